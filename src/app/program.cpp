// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include "app/bindings.h"
#include "app/dispatcher.h"
#include "runtime/programend.h"
#include "runtime/text.h"
#include "ui/access/announcer.h"
#include "ui/controls/lettertile.h"
#include "ui/layout.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace app
{

Program::Program(runtime::Dialogs &dialogs, runtime::RandomSource &random, Dispatcher &dispatcher)
    : round(window, dialogs, random, [this] { cmdExit_Click(); }), m_dispatcher(dispatcher)
{
    window.lstWord->setModel(&round.wordList);
    for (const Binding &binding : eventBindings()) {
        if (binding.event == ui::Event::Load)
            continue;
        // A timer's tick waits its turn, as in the one queue of events; a
        // control's event that comes while a procedure waits starts nothing.
        binding.connect(window, [this, &binding](const ui::EventArgs &args) {
            if (binding.event == ui::Event::Timer)
                m_dispatcher.runWhenFree(&binding, [this, &binding, args] {
                    binding.procedure(*this, args);
                });
            else
                m_dispatcher.run([&] { binding.procedure(*this, args); });
        });
    }
}

void Program::load()
{
    for (const Binding &binding : eventBindings())
        if (binding.event == ui::Event::Load)
            m_dispatcher.run([&] { binding.procedure(*this, {}); });
    // Screen readers say the window and its focused button as it shows, but
    // not the prompt that tells the player where to start.
    if (window.lblStart->isVisibleTo(&window))
        window.announcer->announce(window.lblStart->text());
}

void Program::Form_Load()
{
    using ui::firstLetterCode, ui::letterCount;
    for (char32_t k = firstLetterCode; k < firstLetterCode + letterCount; ++k)
        window.cmdLetter(int(k - firstLetterCode))->setText(runtime::text::character(k));
    for (char32_t k = firstLetterCode; k < firstLetterCode + letterCount; ++k)
        window.lblLetter(int(k - firstLetterCode))->setText(runtime::text::character(k));
    window.lblStart->setVisible(true);
}

void Program::cmdExit_Click()
{
    window.hide();
    throw runtime::ProgramEnd{};
}

} // namespace app
