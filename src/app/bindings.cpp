// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/bindings.h"

#include "game/formcode.h"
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
using F = game::FormCode;

constexpr Binding bindings[] = {
    onLoad([](F &f, const EventArgs &) { f.Form_Load(); }),
    on<&Window::cmdExit, Event::Click>([](F &f, const EventArgs &) { f.cmdExit_Click(); }),
    on<&Window::cmdLetter, Event::Click>(
        [](F &f, const EventArgs &a) { f.cmdLetter_Click(a.index); }),
    on<&Window::Text1, Event::DragDrop>(
        [](F &f, const EventArgs &a) { f.Text1_DragDrop(a.index, a.source, a.x, a.y); }),
    on<&Window::cmdReset, Event::Click>([](F &f, const EventArgs &) { f.cmdReset_Click(); }),
    on<&Window::picVornak, Event::Click>([](F &f, const EventArgs &) { f.picVornak_Click(); }),
    on<&Window::Timer1, Event::Timer>([](F &f, const EventArgs &) { f.Timer1_Timer(); }),
    on<&Window::optMake, Event::Click>([](F &f, const EventArgs &) { f.optMake_Click(); }),
    on<&Window::optRandom, Event::Click>([](F &f, const EventArgs &) { f.optRandom_Click(); }),
    on<&Window::cmdPlay, Event::Click>([](F &f, const EventArgs &) { f.cmdPlay_Click(); }),
};

} // namespace

std::span<const Binding> eventBindings()
{
    // The table has static storage, so the span stays valid for as long as the program runs.
    return bindings;
}

} // namespace app
