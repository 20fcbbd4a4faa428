// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>
#include <vector>

class QWidget;

// Test code: where a shown control's caption lands against the box it is drawn in, all
// in the control's own pixels. Text whose lines do not fit their box is
// clipped to it, and everything to the control, so the caption is whole when
// its glyphs lie inside what is left: nothing is cut off or spills over.
struct CaptionFit {
    QString control; // the layout name, with the index of an array member
    QString caption;
    bool enabled = true;
    QRect bounds; // the control
    QRect box;
    QRect glyphs;
    QRect clip; // the box, or the control where the lines fit the box

    bool whole() const { return clip.contains(glyphs); }
    // One line: control, caption, enabled or disabled, the rects, whole or cut.
    QString line() const;
};

// The captions of every shown control of the window, as the window's style
// lays them out.
std::vector<CaptionFit> captionFits(const QWidget &window);

// The lines of the captions that are cut, one a line; "" when all are whole.
QString cutCaptions(const QWidget &window);
