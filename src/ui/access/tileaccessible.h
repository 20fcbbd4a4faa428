// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace ui
{

class LetterTile;

// What a screen reader learns of a letter tile: its letter, and an action
// that drops it on the word, as a drag with the pointer would.
class TileAccessible : public QAccessibleWidget
{
public:
    static inline const QString dropAction = QStringLiteral("Drop on the word");

    explicit TileAccessible(LetterTile *tile);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    QString localizedActionDescription(const QString &name) const override;
    void doAction(const QString &name) override;

private:
    LetterTile *tile() const;
};

} // namespace ui
