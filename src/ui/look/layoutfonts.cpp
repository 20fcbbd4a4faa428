// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look/layoutfonts.h"

#include "ui/layout.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>

namespace ui
{

namespace
{

// The family asked for in place of each classic font that is not installed.
QHash<QString, QString> &resolvedFamilies()
{
    static QHash<QString, QString> families;
    return families;
}

#ifndef Q_OS_WIN

// The layout was drawn for classic fonts, Arial and MS Sans Serif, which
// Windows has. Elsewhere Liberation Sans matches Arial's metrics and is no
// wider than MS Sans Serif at the layout's sizes, where a wider fallback
// would cut captions off.
constexpr const char *installedFamily = "Liberation Sans";

// Asked for by an installed name, a font is matched at once. A name that is
// not installed costs Qt a search of its fallbacks first, and a substitute
// counts as a fallback, so it is searched again for the substitute's.
void resolve(const QStringList &installed, const RowFont &font)
{
    if (!font.family)
        return;
    const QString family = QString::fromLatin1(font.family);
    if (!installed.contains(family, Qt::CaseInsensitive))
        resolvedFamilies().insert(family, QString::fromLatin1(installedFamily));
}

#endif

} // namespace

void resolveLayoutFonts()
{
#ifndef Q_OS_WIN
    // The list of families, unlike QFontDatabase::hasFamily, asks fontconfig
    // for no aliases: a million instructions or more for each name.
    const QStringList installed = QFontDatabase::families();
    resolve(installed, windowFont);
    for (const ControlRow &row : layoutTable())
        resolve(installed, row.font);
#endif
}

QString layoutFamily(const char *family)
{
    const QString name = QString::fromLatin1(family);
    return resolvedFamilies().value(name, name);
}

QFont layoutFont(const RowFont &given)
{
    QFont font(layoutFamily(given.family));
    font.setPointSizeF(given.points);
    font.setWeight(QFont::Weight(given.weight));
    return font;
}

void useWindowFontForApplication()
{
    // A text box lays out its empty text in the application's font as it is
    // made, before it takes its own. With the desktop's font there, the ten
    // hidden letter slots loaded a second font before the window mapped:
    // 4.9 of 57.7 million instructions, and the 192 KB of its file
    // (docs/benchmarks.md).
    QApplication::setFont(layoutFont(windowFont));
}

QFont desktopFont()
{
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

} // namespace ui
