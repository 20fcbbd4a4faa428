// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmvornak.h"

#include "../runtime/programend.h"
#include "../runtime/text.h"
#include "../ui/lettertile.h"
#include "bindings.h"
#include "dispatcher.h"

#include <QListView>
#include <QPushButton>

namespace app
{

// Joins a form and its round to the event table and supplies the load and Exit procedures. The
// constructor connects the control events, while load() runs the Load rows. Both go through the
// dispatcher, which catches the ProgramEnd that cmdExit_Click throws; the round holds that
// procedure as a callback, so it can end the program too.
FrmVornak::FrmVornak(runtime::Dialogs &dialogs, runtime::RandomSource &random,
                     Dispatcher &dispatcher)
    : round(form, dialogs, random, [this] { cmdExit_Click(); }), m_dispatcher(dispatcher)
{
    form.lstWord->setModel(&round.wordList);
    for (const Binding &binding : eventBindings()) {
        if (binding.event == ui::Event::Load)
            continue;
        form.connectEvent(binding.control, binding.event,
                          [this, procedure = binding.procedure](const ui::EventArgs &args) {
                              m_dispatcher.run([&] { procedure(*this, args); });
                          });
    }
}

void FrmVornak::load()
{
    for (const Binding &binding : eventBindings())
        if (binding.event == ui::Event::Load)
            m_dispatcher.run([&] { binding.procedure(*this, {}); });
}

void FrmVornak::Form_Load()
{
    // Codes 65 to 90 are A to Z, so the index runs from 0 for A to 25 for Z.
    for (char32_t k = 65; k <= 90; ++k)
        form.cmdLetter(int(k - 65))->setText(runtime::text::character(k));
    for (char32_t k = 65; k <= 90; ++k)
        form.lblLetter(int(k - 65))->setText(runtime::text::character(k));
    form.lblStart->setVisible(true);
}

void FrmVornak::cmdExit_Click()
{
    form.hide();
    throw runtime::ProgramEnd{};
}

} // namespace app
