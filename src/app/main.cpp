// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/dispatcher.h"
#include "app/processwide.h"
#include "app/program.h"
#include "runtime/defaultrandom.h"
#include "ui/dialogs/widgetdialogs.h"
#include "ui/look/rawpicture.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QPixmap>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif
#ifdef Q_OS_WASM
#include <emscripten.h>
#include <cstdint>
#endif

namespace
{

QtMessageHandler previousHandler = nullptr;
QStringList startupMessages;
QByteArray chosenPlatform;

// While the application connects to the display, Qt's messages are held
// back. A failure is said in one line, followed by Qt's own reason, and ends
// the program with status 1 instead of Qt's abort with a core dump.
void startupHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    startupMessages.append(qFormatLogMessage(type, context, message));
    if (type != QtFatalMsg)
        return;
    const QByteArray plugin =
        chosenPlatform.isEmpty() ? QByteArray() : " \"" + chosenPlatform + '"';
    std::fprintf(stderr,
                 "vornak: cannot open a display to show the game on: Qt's platform plugin%s is "
                 "missing or failed\n",
                 plugin.constData());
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

#ifdef Q_OS_WASM
// In a page, exec() never returns: the browser's own loop runs the game.
// QCoreApplication::exit() there faulted in QEventLoop::exit() at one Exit in
// two after a dialog had paused the code, so the application's loop is not
// told. The program ends from a callback of its own, after Qt's handler has
// returned, so that the page hears of the end and nothing of Qt's sees the
// unwinding.
void endPage(int status)
{
    emscripten_async_call(
        [](void *status) { emscripten_force_exit(int(reinterpret_cast<std::intptr_t>(status))); },
        reinterpret_cast<void *>(std::intptr_t(status)), 0);
}
#endif

// The game from its first window to its end; the exit status.
int play()
{
    app::Dispatcher *dispatcherRef = nullptr;
    ui::WidgetDialogs dialogs([&] { return dispatcherRef && dispatcherRef->hasEnded(); });
    runtime::DefaultRandom random;
    app::Program *programRef = nullptr;
    app::Dispatcher dispatcher(dialogs, [&](int status) {
        if (programRef)
            programRef->window.hide();
#ifdef Q_OS_WASM
        endPage(status);
#else
        QCoreApplication::exit(status);
#endif
    });
    dispatcherRef = &dispatcher;

    app::Program program(dialogs, random, dispatcher);
    programRef = &program;
    dialogs.setParent(&program.window);

    // The desktop ends the session: the game ends as Exit does, whatever
    // dialog is open, and leaves the logout to go on. (The questions refuse
    // their close box, so the quit that follows would otherwise wait on them.)
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &program.window,
                     [&](QSessionManager &) { dispatcher.run([&] { program.cmdExit_Click(); }); });

    program.load();
    if (dispatcher.hasEnded())
        return dispatcher.exitStatus();
    program.window.show();
    // The icon in every size built in, as raw pixels. It follows right after
    // the window maps, which need not wait for it.
    QTimer::singleShot(0, &program.window, [&program] {
        QIcon icon;
        QDirIterator icons(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
        while (icons.hasNext())
            icon.addPixmap(QPixmap::fromImage(ui::rawPicture(icons.next())));
        program.window.setWindowIcon(icon);
    });
    const int status = QApplication::exec();
    return dispatcher.hasEnded() ? dispatcher.exitStatus() : status;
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
