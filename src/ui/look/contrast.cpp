// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look/contrast.h"

#include <algorithm>
#include <cmath>

namespace ui::contrast
{

namespace
{

// x to the power 2.4 for x in (0, 1]: x squared times the fifth root of x
// squared, found by Newton's method from above, within a few units in the
// last place of std::pow. std::pow would bring the maths library's tables
// into memory at start, some 240 KB.
double powerTwoPointFour(double x)
{
    const double square = x * x;
    double root = 1;
    for (;;) {
        const double fourth = root * root * root * root;
        // One Newton step for the root of r^5 = square. For x = 0.5 the square is 0.25, and the
        // root goes from 1 to 0.85, then to about 0.776, towards 0.758.
        const double next = (4 * root + square / fourth) / 5;
        // From above, the steps only fall until rounding stops them, which ends the loop.
        if (next >= root)
            return square * root;
        root = next;
    }
}

double channel(double value)
{
    // The power is reached only with arguments above about 0.09, so its range of (0, 1] holds.
    return value <= 0.04045 ? value / 12.92 : powerTwoPointFour((value + 0.055) / 1.055);
}

QColor mix(const QColor &from, const QColor &to, double t)
{
    // At t = 0 this gives from and at t = 1 it gives to; halfway between 0 and 255 rounds to 128.
    auto step = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(step(from.red(), to.red()), step(from.green(), to.green()),
                  step(from.blue(), to.blue()));
}

} // namespace

double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

double ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps the divisor above zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &background, const QColor &preferred, double minimum)
{
    if (ratio(background, preferred) >= minimum)
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // The two ratios multiply to 21, so the better one is at least 4.58. That meets the default
    // minimum, but a higher one may be missed.
    return ratio(background, black) >= ratio(background, white) ? black : white;
}

QColor edgeBetween(const QColor &outside, const QColor &inside)
{
    QColor best;
    double bestRatio = 0;
    for (int level = 0; level < 256; ++level) {
        const QColor grey(level, level, level);
        const double worse = std::min(ratio(grey, outside), ratio(grey, inside));
        // The first grey always passes, as a ratio is at least 1, so best is always set. On a tie
        // the darker grey stays.
        if (worse > bestRatio) {
            bestRatio = worse;
            best = grey;
        }
    }
    return best;
}

QColor outlineBetween(const QColor &outside, const QColor &inside, const QColor &preferred,
                      double minimum)
{
    constexpr int steps = 64;
    const QColor edge = edgeBetween(outside, inside);
    for (int i = 0; i < steps; ++i) {
        // Starts with preferred itself and moves by 1/64 towards the edge. If no step reaches
        // minimum, the edge is returned even when it falls short too.
        const QColor candidate = mix(preferred, edge, double(i) / steps);
        if (std::min(ratio(candidate, outside), ratio(candidate, inside)) >= minimum)
            return candidate;
    }
    return edge;
}

QColor mutedOn(const QColor &background, const QColor &text, double minimum)
{
    constexpr int steps = 64;
    QColor muted = text;
    for (int i = 1; i <= steps; ++i) {
        const QColor candidate = mix(text, background, double(i) / steps);
        // Stops at the first step that reads too weakly and keeps the one before. If the very
        // first fails, text comes back unchanged, whatever its own ratio.
        if (ratio(candidate, background) < minimum)
            break;
        muted = candidate;
    }
    return muted;
}

} // namespace ui::contrast
