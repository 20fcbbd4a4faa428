// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tests' own meter of colour contrast, written from WCAG 2's definitions
// of relative luminance and contrast ratio, so that a test measuring the
// window's colours never measures with the program's own function.

#include <QColor>

#include <algorithm>
#include <cmath>

// What WCAG 2 AA asks of text against its background, and of a control's
// edge or a line of the drawing.
inline constexpr double wcagText = 4.5;
inline constexpr double wcagGraphics = 3.0;

// From 0 (black) to 1 (white).
inline double wcagLuminance(QColor colour)
{
    auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// From 1 (the same) to 21 (black on white), in either order.
inline double wcagContrast(QColor a, QColor b)
{
    const double la = wcagLuminance(a);
    const double lb = wcagLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
