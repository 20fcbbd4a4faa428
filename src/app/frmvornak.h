// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "../game/round.h"
#include "../ui/form.h"

namespace app
{

class Dispatcher;

// The game window object: its controls, its round, and the load and Exit
// procedures. Every event reaches its procedure through the dispatcher.
class FrmVornak
{
public:
    FrmVornak(runtime::Dialogs &dialogs, runtime::RandomSource &random, Dispatcher &dispatcher);

    // Runs the load procedure as its event, before the window shows.
    void load();

    void Form_Load();
    void cmdExit_Click();

    ui::Form form;
    game::Round round;

private:
    Dispatcher &m_dispatcher;
};

} // namespace app
