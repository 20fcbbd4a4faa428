// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

namespace ui
{

// Colour contrast as readers perceive it (WCAG 2 relative luminance), and the
// colours the window picks with it so that its states stay readable whatever
// palette the desktop hands it.
namespace contrast
{

// What text needs against its background, and what a control's edge or a
// line of the drawing needs (WCAG 2 AA).
inline constexpr double forText = 4.5;
inline constexpr double forGraphics = 3.0;

double luminance(const QColor &colour);
// From 1 (the same) to 21 (black on white), in either order.
double ratio(const QColor &a, const QColor &b);

// preferred when it reads on background at least at minimum; otherwise black
// or white, whichever reads better.
QColor readableOn(const QColor &background, const QColor &preferred, double minimum = forText);
// A grey that stands out from both colours as much as one grey can: an edge
// between a box's fill and what lies around it.
QColor edgeBetween(const QColor &outside, const QColor &inside);
// The colour nearest to preferred, on the way from it to the edge between the
// two, that stands out from both at minimum: a style's own outline, made as
// strong as a control's edge needs.
QColor outlineBetween(const QColor &outside, const QColor &inside, const QColor &preferred,
                      double minimum = forGraphics);
// The colour between text and background, as far from text as it can be while
// it still reads on background at minimum: text of a disabled control.
QColor mutedOn(const QColor &background, const QColor &text, double minimum = forGraphics);

} // namespace contrast

} // namespace ui
