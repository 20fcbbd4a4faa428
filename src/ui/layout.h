// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <span>

namespace ui
{

enum class Kind { Label, Picture, Frame, Option, List, Slot, Button, Tile, Timer };

// The font that a row of the layout gives its control.
struct RowFont {
    const char *family = nullptr; // nullptr: the window's default font
    qreal points = 0;
    int weight = 400;
};

// One row of the window layout. Places and sizes are in twips from the
// container's upper-left corner. A control array has count members, each
// placed and tab-ordered by the row's functions of the member's index.
struct ControlRow {
    const char *name;
    Kind kind;
    const char *container = nullptr; // nullptr: the window's client area
    int count = 0;                   // 0: a single control
    QRect rect{};
    QPoint (*place)(int index) = nullptr;
    const char *caption = "";
    RowFont font{};
    bool visible = true;
    int tabIndex = -1; // -1: no tab index (the timer)
    int (*tabOf)(int index) = nullptr;
    // Further properties.
    int maxLength = 0;
    bool centred = false;
    bool border = false;
    bool enabled = true;
    int interval = 0;
};

// The control arrays of the board: a letter button and a letter tile for each
// capital letter A to Z, member i carrying the letter of code firstLetterCode + i,
// and one slot for each character of the longest word.
inline constexpr int letterCount = 26;
inline constexpr char32_t firstLetterCode = U'A';
inline constexpr int slotCount = 10;

inline constexpr const char *windowName = "frmVornak";
// The property that holds a control array member's index.
inline constexpr const char *indexProperty = "index";
// The program's name, as the build names it (CMakeLists.txt).
inline constexpr const char *windowCaption = VORNAK_DISPLAY_NAME;
inline constexpr QSize clientArea{7230, 6840};
// The window's own font, sized for the layout rather than taken from the desktop.
inline constexpr RowFont windowFont{"MS Sans Serif", 8};

std::span<const ControlRow> layoutTable();
const ControlRow &layoutOf(const char *name);

// The rect of one control, or of member index of a control array, in twips.
QRect twipsRect(const ControlRow &row, int index);
int tabIndexOf(const ControlRow &row, int index);

} // namespace ui
