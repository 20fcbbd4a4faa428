// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/captionreporter.h"
#include "app/dispatcher.h"
#include "app/program.h"
#include "runtime/defaultrandom.h"
#include "runtime/widgetdialogs.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{

QtMessageHandler previousHandler = nullptr;
QStringList startupMessages;

// While the application connects to the display, Qt's messages are held
// back: a failure is said in one line and ends the program with status 1,
// instead of several lines and Qt's abort with a core dump.
void startupHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "vornak: cannot open a display to show the game on\n");
        std::_Exit(1);
    }
    startupMessages.append(message);
}

bool displayNamed()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    if (!displayNamed()) {
        std::fprintf(stderr, "vornak: no display to show the game on (DISPLAY is not set)\n");
        return 1;
    }
    previousHandler = qInstallMessageHandler(startupHandler);
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(VORNAK_APP_ID));
    // The X11 window class, which the menu entry names, whatever the binary is called.
    QCoreApplication::setApplicationName(QStringLiteral(VORNAK_WM_CLASS));
    qInstallMessageHandler(previousHandler);
    for (const QString &message : std::as_const(startupMessages))
        qWarning().noquote() << message;

    app::Dispatcher *dispatcherRef = nullptr;
    runtime::WidgetDialogs dialogs([&] { return dispatcherRef && dispatcherRef->hasEnded(); });
    runtime::DefaultRandom random;
    app::Program *programRef = nullptr;
    app::Dispatcher dispatcher(dialogs, [&](int status) {
        if (programRef)
            programRef->window.hide();
        QCoreApplication::exit(status);
    });
    dispatcherRef = &dispatcher;

    app::Program program(dialogs, random, dispatcher);
    programRef = &program;
    dialogs.setParent(&program.window);

    program.load();
    if (dispatcher.hasEnded())
        return dispatcher.exitStatus();
    std::unique_ptr<app::CaptionReporter> captions;
    if (qEnvironmentVariableIsSet(app::CaptionReporter::variable))
        captions = std::make_unique<app::CaptionReporter>(
            program.window, qEnvironmentVariable(app::CaptionReporter::variable));
    program.window.show();
    // The icon in every size built in, read as PNG by name: a reader left to
    // guess the format would load every image plugin (SVG too) to ask it. It
    // follows right after the window maps, which need not wait for it.
    QTimer::singleShot(0, &program.window, [&program] {
        QIcon icon;
        QDirIterator icons(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
        while (icons.hasNext()) {
            QImageReader reader(icons.next(), "png");
            reader.setAutoDetectImageFormat(false);
            icon.addPixmap(QPixmap::fromImage(reader.read()));
        }
        program.window.setWindowIcon(icon);
    });
    const int status = QApplication::exec();
    return dispatcher.hasEnded() ? dispatcher.exitStatus() : status;
}
