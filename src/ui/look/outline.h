// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QColor;
class QPainter;

namespace ui
{

enum class Corners { Square, Cut };

// A line one pixel wide just inside rect, in the control's pixels, filled as
// whole pixels rather than stroked: a pen of width 0 is one device pixel,
// which at a scale factor of 2 is half a pixel of the layout, and a rect
// stroked with it leaves the outer half of its right and bottom sides to
// what is beneath. Cut corners leave the four corner pixels out.
void paintOutline(QPainter &painter, const QRect &rect, const QColor &colour,
                  Corners corners = Corners::Square);

} // namespace ui
