// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game.h"

#include <QApplication>
#include <QSessionManager>

namespace app
{

Game::Game()
    : dialogs([this] { return dispatcher.hasEnded(); }),
      dispatcher(dialogs,
                 [this](int status) {
                     program.window.hide();
                     QCoreApplication::exit(status);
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
    dispatcher.runAtOnce([this] { program.cmdExit_Click(); });
}

int Game::exitStatus(int loopStatus) const
{
    return dispatcher.hasEnded() ? dispatcher.exitStatus() : loopStatus;
}

} // namespace app
