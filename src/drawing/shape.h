// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

namespace drawing
{

// A line from one point to another, or a circle outline around a centre.
// Coordinates are twips from the drawing area's inner upper-left corner.
struct Shape {
    enum class Kind { Line, Circle };

    Kind kind;
    QPoint from; // a circle's centre
    QPoint to;
    int radius = 0;

    static constexpr Shape line(QPoint from, QPoint to) { return {Kind::Line, from, to, 0}; }
    static constexpr Shape circle(QPoint centre, int radius)
    {
        return {Kind::Circle, centre, centre, radius};
    }
    bool operator==(const Shape &) const = default;
};

} // namespace drawing
