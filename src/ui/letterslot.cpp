// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/letterslot.h"

#include "ui/lettertile.h"

#include <QDropEvent>
#include <QMimeData>

namespace ui
{

// A line edit that accepts letter tiles and announces each with tileDropped, leaving its own text
// as it is. Drag enter, move and drop all ask acceptedTile(), which checks the data format and
// then accepts(); dropTile() reaches the same signal without a drag.
LetterSlot::LetterSlot(QWidget *parent) : QLineEdit(parent)
{
    setAcceptDrops(true);
    setDragEnabled(false);
}

QColor LetterSlot::backColour() const
{
    return palette().color(QPalette::Base);
}

void LetterSlot::setBackColour(const QColor &colour)
{
    QPalette changed = palette();
    changed.setColor(QPalette::Base, colour);
    setPalette(changed);
}

void LetterSlot::resetBackColour()
{
    // An empty palette sets no role of its own, so every inherited colour returns, not just the
    // base.
    setPalette(QPalette());
}

LetterTile *LetterSlot::acceptedTile(const QDropEvent *event) const
{
    // source() is set only for drags started in this process.
    auto *tile = qobject_cast<LetterTile *>(event->source());
    if (!event->mimeData()->hasFormat(LetterTile::mimeType))
        return nullptr;
    return accepts(tile) ? tile : nullptr;
}

bool LetterSlot::accepts(const LetterTile *tile) const
{
    // The cast in acceptedTile() gives null for a source that is no tile, so null is refused here,
    // as is a tile of another window.
    return tile && tile->window() == window() && LetterTile::isLetter(tile->text());
}

void LetterSlot::dropTile(LetterTile *tile)
{
    // No drag event precedes this call, so it checks for itself that the slot is shown and
    // enabled.
    if (accepts(tile) && isVisible() && isEnabled())
        emit tileDropped(tile, QRectF(rect()).center());
}

void LetterSlot::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptedTile(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LetterSlot::dragMoveEvent(QDragMoveEvent *event)
{
    if (acceptedTile(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LetterSlot::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}

void LetterSlot::dropEvent(QDropEvent *event)
{
    // QLineEdit's own handler is not called, as it would insert dropped text into the line.
    LetterTile *tile = acceptedTile(event);
    if (!tile) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit tileDropped(tile, event->position());
}

} // namespace ui
