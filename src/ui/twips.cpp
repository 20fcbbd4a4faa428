// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/twips.h"

#include <QtMath>

namespace ui
{

int Twips::toPixels(int twips) const
{
    // At 96 DPI a pixel is 15 twips, so 100 twips give 6.67, rounded to 7.
    return qRound(twips * m_dpi / perInch);
}

QPoint Twips::toPixels(QPoint twips) const
{
    return {toPixels(twips.x()), toPixels(twips.y())};
}

QRect Twips::toPixels(const QRect &twips) const
{
    const QPoint topLeft = toPixels(twips.topLeft());
    // At 96 DPI, left 20 and width 20 give edges 1 and 3: two pixels, where the width alone would
    // round to one.
    const QPoint bottomRight = toPixels(twips.topLeft() + QPoint(twips.width(), twips.height()));
    return {topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())};
}

QPointF Twips::fromPixels(QPointF pixels) const
{
    return pixels * perInch / m_dpi;
}

} // namespace ui
