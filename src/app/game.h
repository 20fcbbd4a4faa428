// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/dispatcher.h"
#include "app/program.h"
#include "runtime/defaultrandom.h"
#include "ui/dialogs/widgetdialogs.h"

namespace app
{

// The game as it runs: its dialogs, its random source, the dispatcher and the
// program with its window and the window's code, made in that order, each
// needing the ones before it, and ended in the reverse order.
class Game
{
public:
    Game();

    // Runs the load procedure and shows the window; false when the load
    // ended the program.
    bool start();
    // The status to exit with, given the event loop's own.
    int exitStatus(int loopStatus) const;
    // The desktop ends the session: the game ends as Exit does, whatever
    // dialog is open, and leaves the logout to go on.
    void endSession();

    ui::WidgetDialogs dialogs;
    runtime::DefaultRandom random;
    Dispatcher dispatcher;
    Program program;
};

} // namespace app
