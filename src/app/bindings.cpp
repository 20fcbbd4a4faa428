// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/bindings.h"

#include "app/program.h"
#include "ui/controls/letterslot.h"
#include "ui/controls/optionbutton.h"
#include "ui/controls/picturebox.h"
#include "ui/controls/timer.h"

#include <QPushButton>

namespace app
{

namespace
{

using ui::Event;
using ui::EventArgs;
using ui::Window;
using P = Program;

// Maps each event the program answers to the procedure that runs for it: load and Exit go to
// Program itself, the rest to its round. The lambdas capture nothing, so each converts to a plain
// function pointer and the table can be constexpr. The letter and slot rows also pass on the index
// of the array member that raised the event.
constexpr Binding bindings[] = {
    onLoad([](P &p, const EventArgs &) { p.Form_Load(); }),
    on<&Window::cmdExit, Event::Click>([](P &p, const EventArgs &) { p.cmdExit_Click(); }),
    on<&Window::cmdLetter, Event::Click>(
        [](P &p, const EventArgs &a) { p.round.cmdLetter_Click(a.index); }),
    on<&Window::Text1, Event::DragDrop>(
        [](P &p, const EventArgs &a) { p.round.Text1_DragDrop(a.index, a.source, a.x, a.y); }),
    on<&Window::cmdReset, Event::Click>([](P &p, const EventArgs &) { p.round.cmdReset_Click(); }),
    on<&Window::picVornak, Event::Click>(
        [](P &p, const EventArgs &) { p.round.picVornak_Click(); }),
    on<&Window::Timer1, Event::Timer>([](P &p, const EventArgs &) { p.round.Timer1_Timer(); }),
    on<&Window::optMake, Event::Click>([](P &p, const EventArgs &) { p.round.optMake_Click(); }),
    on<&Window::optRandom, Event::Click>(
        [](P &p, const EventArgs &) { p.round.optRandom_Click(); }),
    on<&Window::cmdPlay, Event::Click>([](P &p, const EventArgs &) { p.round.cmdPlay_Click(); }),
};

} // namespace

std::span<const Binding> eventBindings()
{
    // The table has static storage, so the span stays valid for as long as the program runs.
    return bindings;
}

} // namespace app
