// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/lettertile.h"

#include <QPointer>
#include <cstdint>

namespace ui
{

enum class Event { Load, Click, DragDrop, Timer };

// What an event passes to its procedure: a control array member's index
// first; for a drop also the dragged control and the drop point in twips.
struct EventArgs {
    std::int16_t index = 0;
    QPointer<LetterTile> source{};
    float x = 0;
    float y = 0;
};

} // namespace ui
