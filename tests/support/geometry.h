// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the tests find things: the window's controls as the game's design
// places them, written here once and checked against the running window by
// tst_layout, and the drawing as the rules place it. Click and look positions
// are in layout pixels at 96 DPI (twips / 15, from the window's client area).

#include "drawing/shape.h"

#include <QChar>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace geometry
{

constexpr int twipsPerPixel = 15;

// A run of controls placed side by side: one control (count 1, index -1), or
// members first to first + count - 1 of a control array, each 480 twips to
// the right of the one before. Tab stops follow the same way.
struct Place {
    const char *name;
    int first = -1;
    int count = 1;
    QRect twips;                        // of the first member, in its container
    const char *container = nullptr;    // nullptr: the window's client area
    const char *caption = "";           // nullptr: the letter of the member's index
    const char *font = "MS Sans Serif"; // the window's own font, unless the control has one
    qreal points = 8;
    int tab = -1;
};

constexpr int pitch = 480;

// Every control of the window at start, as designed.
inline constexpr Place places[] = {
    {.name = "lblDisplay", .twips = {1440, 0, 4335, 495}, .tab = 38},
    {.name = "picVornak", .twips = {1560, 480, 4095, 3615}, .tab = 2},
    {.name = "Frame1", .twips = {120, 840, 1335, 1935}, .caption = "Play Style", .tab = 67},
    {.name = "optRandom",
     .twips = {120, 360, 975, 435},
     .container = "Frame1",
     .caption = "Random File",
     .tab = 68},
    {.name = "optMake",
     .twips = {120, 1080, 975, 495},
     .container = "Frame1",
     .caption = "Make up Word",
     .tab = 69},
    {.name = "lblSelect", .twips = {6120, 480, 975, 255}, .caption = "Select Word:", .tab = 71},
    {.name = "lstWord", .twips = {6000, 960, 1095, 840}, .tab = 70},
    {.name = "Text1", .first = 0, .count = 10, .twips = {1080, 4200, 495, 495}, .tab = 28},
    {.name = "cmdLetter",
     .first = 0,
     .count = 13,
     .twips = {480, 4800, 495, 495},
     .caption = nullptr,
     .points = 13.5,
     .tab = 3},
    {.name = "cmdLetter",
     .first = 13,
     .count = 12,
     .twips = {360, 5280, 495, 495},
     .caption = nullptr,
     .points = 13.5,
     .tab = 16},
    {.name = "cmdLetter",
     .first = 25,
     .twips = {6120, 5280, 495, 495},
     .caption = nullptr,
     .points = 13.5,
     .tab = 66},
    {.name = "lblLetter",
     .first = 0,
     .count = 13,
     .twips = {480, 4800, 495, 495},
     .caption = nullptr,
     .points = 13.5,
     .tab = 40},
    {.name = "lblLetter",
     .first = 13,
     .count = 13,
     .twips = {360, 5280, 495, 495},
     .caption = nullptr,
     .points = 13.5,
     .tab = 53},
    {.name = "lblStart",
     .twips = {240, 4200, 6855, 1695},
     .caption = "To Get Started, Please Select a Play Style. Then Let The Game Begin!",
     .font = "Arial",
     .points = 24,
     .tab = 72},
    {.name = "cmdExit", .twips = {240, 6000, 1455, 495}, .caption = "&Exit", .tab = 0},
    {.name = "cmdPlay", .twips = {2880, 6000, 1215, 495}, .caption = "P&lay", .tab = 1},
    {.name = "cmdReset", .twips = {5520, 6000, 1215, 495}, .caption = "&Reset", .tab = 39},
};

// The run that holds a control, or member index of a control array.
inline const Place &placeOf(std::string_view name, int index = -1)
{
    const auto found = std::find_if(std::begin(places), std::end(places), [&](const Place &p) {
        return name == p.name && index >= p.first && index < p.first + p.count;
    });
    if (found == std::end(places))
        throw std::invalid_argument(std::string(name));
    return *found;
}

// The twips of one control or member, in its container.
inline QRect twips(std::string_view name, int index = -1)
{
    const Place &p = placeOf(name, index);
    return p.twips.translated(pitch * (index - p.first), 0);
}

inline int tabIndex(std::string_view name, int index = -1)
{
    const Place &p = placeOf(name, index);
    return p.tab + index - p.first;
}

inline QRect pixels(const QRect &twips)
{
    return {twips.x() / twipsPerPixel, twips.y() / twipsPerPixel, twips.width() / twipsPerPixel,
            twips.height() / twipsPerPixel};
}

// A control, or member index of a control array, in the window's layout pixels.
inline QRect control(const char *name, int index = -1)
{
    QRect inWindow = twips(name, index);
    if (const char *container = placeOf(name, index).container)
        inWindow.translate(twips(container).topLeft());
    return pixels(inWindow);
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
