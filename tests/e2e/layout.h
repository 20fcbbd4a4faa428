// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>

// Where a point of the window's layout (twips / 15 at 96 DPI) falls in a
// screenshot of the window: what a test needs to find a control there.
class Layout
{
public:
    virtual ~Layout() = default;
    virtual QPoint inShot(QPoint at) const = 0;
    QRect inShot(const QRect &area) const
    {
        return {inShot(area.topLeft()),
                inShot(area.topLeft() + QPoint(area.width(), area.height())) - QPoint(1, 1)};
    }
};
