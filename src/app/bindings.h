// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/event.h"

#include <span>

namespace app
{

class Program;

// Which procedure an event of a control runs.
struct Binding {
    const char *control;
    ui::Event event;
    void (*procedure)(Program &program, const ui::EventArgs &args);
};

std::span<const Binding> eventBindings();

} // namespace app
