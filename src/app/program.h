// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/formcode.h"
#include "ui/window.h"

namespace app
{

class Dispatcher;

// The program: the game window and its code, wired together. Every event of
// the window reaches its procedure in the code through the dispatcher.
class Program
{
public:
    Program(runtime::Dialogs &dialogs, runtime::RandomSource &random, Dispatcher &dispatcher);

    // Runs the load procedure as its event, before the window shows.
    void load();

    ui::Window window;
    game::FormCode code;

private:
    Dispatcher &m_dispatcher;
};

} // namespace app
