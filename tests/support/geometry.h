// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the tests find things: the window's controls in layout pixels at 96
// DPI (twips / 15, from the window's client area), taken from the layout
// table, and the drawing as the rules place it, written here once. tst_layout
// pins the table itself to numbers of its own.

#include "drawing/shape.h"
#include "ui/layout.h"

#include <QChar>
#include <QPoint>
#include <QRect>

namespace geometry
{

constexpr int twipsPerPixel = 15;

inline QRect pixels(const QRect &twips)
{
    return {twips.x() / twipsPerPixel, twips.y() / twipsPerPixel, twips.width() / twipsPerPixel,
            twips.height() / twipsPerPixel};
}

// A control, or member index of a control array, in the window's layout pixels.
inline QRect control(const char *name, int index = 0)
{
    const ui::ControlSpec &row = ui::layoutOf(name);
    QRect twips = ui::twipsRect(row, index);
    if (row.container)
        twips.translate(ui::layoutOf(row.container).rect.topLeft());
    return pixels(twips);
}

inline QRect slot(int i)
{
    return control("Text1", i);
}
// Inside the slot's frame, where its letter and its fill show.
inline QRect slotInside(int i)
{
    return slot(i).adjusted(5, 5, -6, -6);
}
inline QPoint slotCorner(int i)
{
    return slotInside(i).topLeft();
}
inline QPoint slotCentre(int i)
{
    return slot(i).center();
}

// A letter's button or tile: the two share one square.
inline QRect letter(QChar c)
{
    return control("cmdLetter", c.unicode() - u'A');
}
inline QPoint letterCentre(QChar c)
{
    return letter(c).center();
}

// Single controls.
inline const QRect result = control("lblDisplay");
inline const QRect prompt = control("lblStart");
inline const QRect frame = control("Frame1");
inline const QRect randomFile = control("optRandom");
inline const QRect makeUpWord = control("optMake");
inline const QRect exitButton = control("cmdExit");
inline const QRect resetButton = control("cmdReset");
inline const QRect picture = control("picVornak");

// The drawing area's inner corner, inside its two-pixel sunken border: the
// origin of the drawing's twips.
inline const QPoint pictureInner = picture.topLeft() + QPoint(2, 2);
// Window background, clear of every control.
constexpr QPoint windowBackground{50, 20};

// The drawing, in twips of the drawing area, in the order it is drawn.
using drawing::Shape;
inline constexpr Shape gallows[] = {
    Shape::line({300, 300}, {300, 3400}),  // post
    Shape::line({10, 3400}, {600, 3400}),  // base
    Shape::line({300, 300}, {1600, 300}),  // cross-beam
    Shape::line({1600, 300}, {1600, 400}), // rope
};
// One part for each miss, 1 to 6.
inline constexpr Shape figure[] = {
    Shape::circle({1600, 1000}, 600),        // head
    Shape::line({1600, 1600}, {1600, 2400}), // body
    Shape::line({1600, 2400}, {800, 3200}),  // left leg
    Shape::line({1600, 2400}, {2400, 3200}), // right leg
    Shape::line({1600, 2000}, {800, 1600}),  // left arm
    Shape::line({1600, 2000}, {2400, 1600}), // right arm
};

} // namespace geometry
