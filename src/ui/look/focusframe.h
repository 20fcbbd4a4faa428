// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QPainter;
class QWidget;

namespace ui
{

// The focus frame of every control that draws its own: the window style's
// frame (WindowStyle::drawFocusFrame) at frame, in the control's pixels, when
// the control has the keyboard focus; nothing otherwise.
void paintFocusFrame(QPainter &painter, const QWidget &control, const QRect &frame);

} // namespace ui
