// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/event.h"
#include "ui/window.h"

#include <span>

namespace game
{
class FormCode;
}

namespace app
{

using Procedure = void (*)(game::FormCode &code, const ui::EventArgs &args);

// Which procedure of the window's code an event of a control runs. A row names
// its control as a member of the window, and compiles only for an event that
// the control raises.
struct Binding {
    ui::Event event;
    // Routes the event from the window's control to handler; none for the
    // window's own load, which the program runs before the window shows.
    void (*connect)(ui::Window &window, const ui::Window::Handler &handler);
    Procedure procedure;
};

// A row for an event of a control of the window, or of every member of a
// control array, named by its member: &ui::Window::cmdExit, Event::Click.
template <auto control, ui::Event event> constexpr Binding on(Procedure procedure)
{
    return {event,
            [](ui::Window &window, const ui::Window::Handler &handler) {
                window.connectEvent(window.*control, ui::EventTag<event>{}, handler);
            },
            procedure};
}

constexpr Binding onLoad(Procedure procedure)
{
    return {ui::Event::Load, nullptr, procedure};
}

std::span<const Binding> eventBindings();

} // namespace app
