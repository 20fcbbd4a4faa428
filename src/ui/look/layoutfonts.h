// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

namespace ui
{

// Finds, once, at start-up, the installed family to ask for in place of each
// of the layout's classic fonts: the font itself where it is installed, an
// installed font of the same metrics where it is not. Windows has them all.
void resolveLayoutFonts();

// The family a control asks for to get the layout's font `family`: as
// resolved at start-up, or the name itself.
QString layoutFamily(const char *family);

struct RowFont;

// The font a control asks for to get the font that its row of the layout gives it.
QFont layoutFont(const RowFont &given);

// Makes the window's font the application's, once, at start-up.
void useWindowFontForApplication();

// The desktop's own font, which the dialogs keep: the layout names no font
// for them.
QFont desktopFont();

} // namespace ui
