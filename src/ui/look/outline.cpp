// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look/outline.h"

#include <QPainter>

namespace ui
{

void paintOutline(QPainter &painter, const QRect &rect, const QColor &colour, Corners corners)
{
    const int cut = corners == Corners::Cut ? 1 : 0;
    const int left = rect.left(), top = rect.top(), right = rect.right(), bottom = rect.bottom();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(left + cut, top), QPoint(right - cut, top)), colour);
    painter.fillRect(QRect(QPoint(left + cut, bottom), QPoint(right - cut, bottom)), colour);
    painter.fillRect(QRect(QPoint(left, top + 1), QPoint(left, bottom - 1)), colour);
    painter.fillRect(QRect(QPoint(right, top + 1), QPoint(right, bottom - 1)), colour);
    painter.restore();
}

} // namespace ui
