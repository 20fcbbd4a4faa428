// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/letterslot.h"

#include "ui/controls/lettertile.h"
#include "ui/look/contrast.h"
#include "ui/look/focusframe.h"
#include "ui/look/outline.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPainter>

namespace ui
{

LetterSlot::LetterSlot(QWidget *parent) : QLineEdit(parent)
{
    setAcceptDrops(true);
    setDragEnabled(false);
    // The slot draws its own edge: a style's frame needs more room than the
    // layout gives, and its colour may not stand out from the fill.
    setFrame(false);
}

QColor LetterSlot::backColour() const
{
    return palette().color(QPalette::Base);
}

void LetterSlot::setBackColour(const QColor &colour)
{
    QPalette changed = palette();
    changed.setColor(QPalette::Base, colour);
    // The letter reads on any fill, also while the slot is disabled after a win.
    const QColor letter =
        contrast::readableOn(colour, palette().color(QPalette::Active, QPalette::Text));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        changed.setColor(group, QPalette::Text, letter);
    setPalette(changed);
}

void LetterSlot::resetBackColour()
{
    setPalette(QPalette());
}

void LetterSlot::paintEvent(QPaintEvent *event)
{
    {
        QPainter fill(this);
        fill.fillRect(rect(), backColour());
    }
    QLineEdit::paintEvent(event);

    QPainter painter(this);
    paintOutline(painter, rect(),
                 contrast::edgeBetween(palette().color(QPalette::Window), backColour()));
    paintFocusFrame(painter, *this, rect().adjusted(2, 2, -2, -2));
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
    return tile && tile->window() == window() && LetterTile::isLetter(tile->text());
}

void LetterSlot::dropTile(LetterTile *tile)
{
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
    LetterTile *tile = acceptedTile(event);
    if (!tile) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit tileDropped(tile, event->position());
}

} // namespace ui
