// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/tileaccessible.h"

#include "ui/controls/lettertile.h"

namespace ui
{

// Presents a letter tile as static text, answering for its name and drop action from the tile's
// current state and leaving the rest to QAccessibleWidget.
TileAccessible::TileAccessible(LetterTile *tile) : QAccessibleWidget(tile, QAccessible::StaticText)
{
}

LetterTile *TileAccessible::tile() const
{
    // The cast holds because the constructor takes only a LetterTile.
    return static_cast<LetterTile *>(widget());
}

QString TileAccessible::text(QAccessible::Text t) const
{
    // An accessible name set on the tile wins; without one, a tile captioned "A" is named "A".
    if (t == QAccessible::Name && tile()->accessibleName().isEmpty())
        return tile()->text();
    return QAccessibleWidget::text(t);
}

QStringList TileAccessible::actionNames() const
{
    QStringList names;
    if (tile()->isEnabled())
        names << dropAction;
    return names + QAccessibleWidget::actionNames();
}

QString TileAccessible::localizedActionDescription(const QString &name) const
{
    if (name == dropAction)
        return QStringLiteral("Guesses the tile's letter");
    return QAccessibleWidget::localizedActionDescription(name);
}

void TileAccessible::doAction(const QString &name)
{
    // A tile disabled or hidden since its actions were listed stays put: dropOnWord() checks both.
    if (name == dropAction)
        tile()->dropOnWord();
    else
        QAccessibleWidget::doAction(name);
}

} // namespace ui
