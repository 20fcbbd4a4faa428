// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/round.h"
#include "ui/window.h"

namespace app
{

class Dispatcher;

// The program: the game window, its round, and the load and Exit
// procedures. Every event reaches its procedure through the dispatcher.
class Program
{
public:
    Program(runtime::Dialogs &dialogs, runtime::RandomSource &random, Dispatcher &dispatcher);

    // Runs the load procedure as its event, before the window shows.
    void load();

    void Form_Load();
    void cmdExit_Click();

    ui::Window window;
    game::Round round;

private:
    Dispatcher &m_dispatcher;
};

} // namespace app
