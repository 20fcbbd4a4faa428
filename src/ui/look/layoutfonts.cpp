// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look/layoutfonts.h"

#include "ui/layout.h"

#include <QFont>

namespace ui
{

#ifdef Q_OS_WIN

// Windows has the layout's fonts itself, and maps MS Sans Serif on its own.
void substituteLayoutFonts() {}

#else

namespace
{

// The layout was drawn for classic fonts, Arial and MS Sans Serif, which
// Windows has. Elsewhere Liberation Sans matches Arial's metrics and is no
// wider than MS Sans Serif at the layout's sizes, where a wider fallback
// would cut captions off.
constexpr const char *installedFamily = "Liberation Sans";

void substitute(const FontSpec &font)
{
    if (font.family)
        QFont::insertSubstitution(QString::fromLatin1(font.family),
                                  QString::fromLatin1(installedFamily));
}

} // namespace

void substituteLayoutFonts()
{
    substitute(windowFont);
    for (const ControlSpec &row : layoutTable())
        substitute(row.font);
}

#endif

} // namespace ui
