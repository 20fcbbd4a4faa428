// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/lettertile.h"

#include <QPointer>
#include <cstdint>
#include <type_traits>

namespace ui
{

enum class Event { Load, Click, DragDrop, Timer };

// An event as a type, for the window's overloads that connect it: a control
// can be bound only to the events that it raises.
template <Event event> using EventTag = std::integral_constant<Event, event>;

// What an event passes to its procedure: a control array member's index
// first; for a drop also the dragged control and the drop point in twips.
struct EventArgs {
    std::int16_t index = 0;
    QPointer<LetterTile> source{};
    float x = 0;
    float y = 0;
};

} // namespace ui
