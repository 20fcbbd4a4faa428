// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Complete for the signal below: moc's code asks whether the type is
// complete, and GCC 16 rejects a class completed after such a question.
#include "ui/controls/lettertile.h"

#include <QLineEdit>

namespace ui
{

// A one-character box that takes drops of this window's letter tiles and
// nothing else: no text, files or data from other programs, and it never
// inserts dropped text by itself.
class LetterSlot : public QLineEdit
{
    Q_OBJECT
public:
    explicit LetterSlot(QWidget *parent = nullptr);

    QColor backColour() const;
    void setBackColour(const QColor &colour);
    // Back to the system's background colour for text entry (the palette's Base),
    // which is what the slot shows before any round colours it.
    void resetBackColour();

    // A tile of this window dropped here without the pointer, as the
    // keyboard and screen readers do it: the same event as a drop.
    void dropTile(ui::LetterTile *tile);

signals:
    void tileDropped(ui::LetterTile *tile, QPointF position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    LetterTile *acceptedTile(const QDropEvent *event) const;
    bool accepts(const LetterTile *tile) const;
};

} // namespace ui
