// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game.h"

#include <QApplication>
#include <QSessionManager>

#ifdef Q_OS_WASM
#include <emscripten.h>
#include <cstdint>
#endif

namespace app
{

#ifdef Q_OS_WASM
namespace
{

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

} // namespace
#endif

Game::Game()
    : dialogs([this] { return dispatcher.hasEnded(); }),
      dispatcher(dialogs,
                 [this](int status) {
                     program.window.hide();
#ifdef Q_OS_WASM
                     endPage(status);
#else
                     QCoreApplication::exit(status);
#endif
                 }),
      program(dialogs, random, dispatcher)
{
    dialogs.setParent(&program.window);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &program.window,
                     [this](QSessionManager &) { endSession(); });
}

bool Game::start()
{
    program.load();
    if (dispatcher.hasEnded())
        return false;
    program.window.show();
    return true;
}

// Also while a procedure waits in a dialog: the questions refuse their close
// box, so the quit that follows would otherwise wait on them.
void Game::endSession()
{
    dispatcher.runAtOnce([this] { program.code.cmdExit_Click(); });
}

int Game::exitStatus(int loopStatus) const
{
    return dispatcher.hasEnded() ? dispatcher.exitStatus() : loopStatus;
}

} // namespace app
