// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game.h"
#include "app/processwide.h"
#include "ui/look/rawpicture.h"

#include <QApplication>
#include <QByteArrayList>
#include <QDirIterator>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

QtMessageHandler previousHandler = nullptr;
QStringList startupMessages;
QByteArray chosenPlatform;
// What Qt's X11 and Wayland plugins say when no display server answers.
const char *const unreachableSigns[] = {"could not connect to display", "Failed to create wl_display"};
bool serverUnreachable = false;

// The display variables that are set, as "NAME=value", for the message.
QByteArray displaysNamed()
{
    QByteArrayList named;
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (qEnvironmentVariableIsSet(name))
            named.append(name + ('=' + qgetenv(name)));
    }
    return named.isEmpty() ? QByteArrayLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set")
                           : named.join(", ");
}

// While the application connects to the display, Qt's messages are held
// back. A failure is said in one line, followed by Qt's own reason, and ends
// the program with status 1 instead of Qt's abort with a core dump. When the
// plugin is there but no display server answers, Qt's closing advice to
// reinstall the application is wrong, and is left out.
void startupHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        startupMessages.append(qFormatLogMessage(type, context, message));
        for (const char *sign : unreachableSigns)
            serverUnreachable = serverUnreachable || message.startsWith(QLatin1String(sign));
        return;
    }
    if (serverUnreachable) {
        std::fprintf(stderr, "vornak: no display server could be reached to show the game on (%s)\n",
                     displaysNamed().constData());
    } else {
        const QByteArray plugin =
            chosenPlatform.isEmpty() ? QByteArray() : " \"" + chosenPlatform + '"';
        std::fprintf(stderr,
                     "vornak: cannot open a display to show the game on: Qt's platform plugin%s is "
                     "missing or failed\n",
                     plugin.constData());
        startupMessages.append(qFormatLogMessage(type, context, message));
    }
    for (const QString &line : std::as_const(startupMessages))
        std::fprintf(stderr, "%s\n", qPrintable(line));
    std::_Exit(1);
}

// The platform that the player chose, read as Qt reads it: the last
// -platform option wins over QT_QPA_PLATFORM.
QByteArray namedPlatform(int argc, char **argv)
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArrayView arg(argv[i]);
        if (arg == "-platform" || arg == "--platform")
            platform = argv[++i];
    }
    return platform;
}

// Qt 6.4's Wayland client can hang as it closes its connection to the
// compositor: its event thread waits in wl_display_read_events for a read
// that never comes, and the application's destructor waits for that thread.
// The game's own objects are gone by then and nothing is left to save, so on
// Wayland the program ends without that teardown (under the sanitizers after
// the leak check that would otherwise run at exit).
[[noreturn]] void endWithoutTeardown(int status)
{
    std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}


// The game from its first window to its end; the exit status.
int play()
{
    app::Game game;
    if (!game.start())
        return game.dispatcher.exitStatus();
    // The icon in every size built in, as raw pixels. It follows right after
    // the window maps, which need not wait for it.
    ui::Window &window = game.program.window;
    QTimer::singleShot(0, &window, [&window] {
        QIcon icon;
        QDirIterator icons(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
        while (icons.hasNext())
            icon.addPixmap(QPixmap::fromImage(ui::rawPicture(icons.next())));
        window.setWindowIcon(icon);
    });
    return game.exitStatus(QApplication::exec());
}

} // namespace

int main(int argc, char **argv)
{
    chosenPlatform = namedPlatform(argc, argv);
#if !defined(Q_OS_WIN) && !defined(Q_OS_WASM)
    // Without a chosen platform Qt looks for a Wayland or an X display;
    // Windows always has its desktop, and a page its browser.
    if (chosenPlatform.isEmpty() && qgetenv("DISPLAY").isEmpty() &&
        qgetenv("WAYLAND_DISPLAY").isEmpty()) {
        std::fprintf(stderr, "vornak: no display to show the game on: neither DISPLAY nor "
                             "WAYLAND_DISPLAY is set\n");
        return 1;
    }
#endif
    previousHandler = qInstallMessageHandler(startupHandler);
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(VORNAK_APP_ID));
    // The X11 window class, which the menu entry names, whatever the binary is called.
    QCoreApplication::setApplicationName(QStringLiteral(VORNAK_WM_CLASS));
    qInstallMessageHandler(previousHandler);
    for (const QString &line : std::as_const(startupMessages))
        std::fprintf(stderr, "%s\n", qPrintable(line));

    app::installProcessWide();
    const int status = play();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        endWithoutTeardown(status);
    return status;
}
