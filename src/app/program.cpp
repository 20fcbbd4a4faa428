// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include "app/bindings.h"
#include "app/dispatcher.h"
#include "ui/access/announcer.h"

#include <QLabel>

namespace app
{

Program::Program(runtime::Dialogs &dialogs, runtime::RandomSource &random, Dispatcher &dispatcher)
    : code(window, dialogs, random), m_dispatcher(dispatcher)
{
    for (const Binding &binding : eventBindings()) {
        if (binding.event == ui::Event::Load)
            continue;
        // A timer's tick waits its turn, as in the one queue of events; a
        // control's event that comes while a procedure waits starts nothing.
        binding.connect(window, [this, &binding](const ui::EventArgs &args) {
            if (binding.event == ui::Event::Timer)
                m_dispatcher.runWhenFree(&binding,
                                         [this, &binding, args] { binding.procedure(code, args); });
            else
                m_dispatcher.run([&] { binding.procedure(code, args); });
        });
    }
}

void Program::load()
{
    for (const Binding &binding : eventBindings())
        if (binding.event == ui::Event::Load)
            m_dispatcher.run([&] { binding.procedure(code, {}); });
    // Screen readers say the window and its focused button as it shows, but
    // not the prompt that tells the player where to start.
    if (window.lblStart->isVisibleTo(&window))
        window.announcer->announce(window.lblStart->text());
}

} // namespace app
