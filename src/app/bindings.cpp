// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/bindings.h"

#include "app/program.h"

namespace app
{

namespace
{

using ui::Event;
using ui::EventArgs;
using W = Program;

constexpr Binding bindings[] = {
    {"frmVornak", Event::Load, [](W &w, const EventArgs &) { w.Form_Load(); }},
    {"cmdExit", Event::Click, [](W &w, const EventArgs &) { w.cmdExit_Click(); }},
    {"cmdLetter", Event::Click, [](W &w, const EventArgs &a) { w.round.cmdLetter_Click(a.index); }},
    {"Text1", Event::DragDrop,
     [](W &w, const EventArgs &a) { w.round.Text1_DragDrop(a.index, a.source, a.x, a.y); }},
    {"cmdReset", Event::Click, [](W &w, const EventArgs &) { w.round.cmdReset_Click(); }},
    {"picVornak", Event::Click, [](W &w, const EventArgs &) { w.round.picVornak_Click(); }},
    {"Timer1", Event::Timer, [](W &w, const EventArgs &) { w.round.Timer1_Timer(); }},
    {"optMake", Event::Click, [](W &w, const EventArgs &) { w.round.optMake_Click(); }},
    {"optRandom", Event::Click, [](W &w, const EventArgs &) { w.round.optRandom_Click(); }},
    {"cmdPlay", Event::Click, [](W &w, const EventArgs &) { w.round.cmdPlay_Click(); }},
};

} // namespace

std::span<const Binding> eventBindings()
{
    return bindings;
}

} // namespace app
