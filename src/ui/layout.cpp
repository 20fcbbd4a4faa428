// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout.h"

#include <cstring>
#include <stdexcept>

namespace ui
{

namespace
{

// Describes the whole window as one constant table, a row for each control or control array, in
// twips. Rows of the letter and slot arrays carry functions that work out a member's place and tab
// index from its index. twipsRect() and tabIndexOf() call these where a row has them and otherwise
// return the row's fixed values. Callers walk the table through layoutTable() or fetch one row
// with layoutOf().
constexpr int cell = 495;
constexpr int pitch = 480; // neighbours overlap by 15 twips

QPoint slotPlace(int i)
{
    // Slot 0 starts at 1080 and slot 9 at 1080 + 480 * 9 = 5400, so the row ends at 5895, inside
    // the client area.
    return {1080 + pitch * i, 4200};
}

// Buttons and tiles share one square per letter: A to M above, N to Z below.
QPoint letterPlace(int i)
{
    constexpr int row = letterCount / 2;
    // M, index 12, lands at (6240, 4800) and N, index 13, starts the lower row at (360, 5280). The
    // rows are one pitch apart, so they overlap by 15 twips as well.
    return i < row ? QPoint(480 + pitch * i, 4800) : QPoint(360 + pitch * (i - row), 5280);
}

int slotTab(int i)
{
    return 28 + i;
}

int letterButtonTab(int i)
{
    // A to Y take 3 to 27. The slots begin at 28, so Z takes 66, the number after the last tile.
    return i < 25 ? 3 + i : 66;
}

int letterTileTab(int i)
{
    // Gives 40 to 65, between cmdReset at 39 and the Z button at 66.
    return 40 + i;
}

constexpr RowFont letterFont{"MS Sans Serif", 13.5, 400};

// Together with the functions above, the rows use each tab index from 0 to 72 once; a new control
// must not repeat one. In a row with a place function only the size of rect counts.
constexpr ControlRow table[] = {
    {.name = "lblDisplay", .kind = Kind::Label, .rect = {1440, 0, 4335, 495}, .tabIndex = 38},
    {.name = "picVornak", .kind = Kind::Picture, .rect = {1560, 480, 4095, 3615}, .tabIndex = 2},
    {.name = "Frame1",
     .kind = Kind::Frame,
     .rect = {120, 840, 1335, 1935},
     .caption = "Play Style",
     .tabIndex = 67},
    {.name = "optRandom",
     .kind = Kind::Option,
     .container = "Frame1",
     .rect = {120, 360, 975, 435},
     .caption = "Random File",
     .tabIndex = 68},
    {.name = "optMake",
     .kind = Kind::Option,
     .container = "Frame1",
     .rect = {120, 1080, 975, 495},
     .caption = "Make up Word",
     .tabIndex = 69},
    {.name = "lblSelect",
     .kind = Kind::Label,
     .rect = {6120, 480, 975, 255},
     .caption = "Select Word:",
     .visible = false,
     .tabIndex = 71},
    // Shows the word list, which keeps its entries sorted itself.
    {.name = "lstWord",
     .kind = Kind::List,
     .rect = {6000, 960, 1095, 840},
     .visible = false,
     .tabIndex = 70},
    {.name = "Text1",
     .kind = Kind::Slot,
     .count = slotCount,
     .rect = {0, 0, cell, cell},
     .place = slotPlace,
     .visible = false,
     .tabOf = slotTab,
     .maxLength = 1,
     .centred = true},
    {.name = "cmdLetter",
     .kind = Kind::Button,
     .count = letterCount,
     .rect = {0, 0, cell, cell},
     .place = letterPlace,
     .font = letterFont,
     .visible = false,
     .tabOf = letterButtonTab},
    {.name = "lblLetter",
     .kind = Kind::Tile,
     .count = letterCount,
     .rect = {0, 0, cell, cell},
     .place = letterPlace,
     .font = letterFont,
     .visible = false,
     .tabOf = letterTileTab,
     .centred = true,
     .border = true},
    {.name = "lblStart",
     .kind = Kind::Label,
     .rect = {240, 4200, 6855, 1695},
     .caption = "To Get Started, Please Select a Play Style. Then Let The Game Begin!",
     .font = {"Arial", 24, 400},
     .visible = false,
     .tabIndex = 72},
    {.name = "cmdExit",
     .kind = Kind::Button,
     .rect = {240, 6000, 1455, 495},
     .caption = "&Exit",
     .tabIndex = 0},
    {.name = "cmdPlay",
     .kind = Kind::Button,
     .rect = {2880, 6000, 1215, 495},
     .caption = "P&lay",
     .visible = false,
     .tabIndex = 1},
    {.name = "cmdReset",
     .kind = Kind::Button,
     .rect = {5520, 6000, 1215, 495},
     .caption = "&Reset",
     .tabIndex = 39},
    {.name = "Timer1", .kind = Kind::Timer, .enabled = false, .interval = 6000},
};

} // namespace

std::span<const ControlRow> layoutTable()
{
    return table;
}

const ControlRow &layoutOf(const char *name)
{
    for (const ControlRow &row : table)
        if (std::strcmp(row.name, name) == 0)
            return row;
    // The match is exact, case included, and an unknown name throws, so the returned reference is
    // always to a row of the table.
    throw std::invalid_argument(name);
}

QRect twipsRect(const ControlRow &row, int index)
{
    if (!row.place)
        return row.rect;
    // Member 3 of Text1 gives (2520, 4200) at 495 by 495. The index must lie below the row's
    // count, as the place functions compute a point for any number.
    return {row.place(index), row.rect.size()};
}

int tabIndexOf(const ControlRow &row, int index)
{
    return row.tabOf ? row.tabOf(index) : row.tabIndex;
}

} // namespace ui
