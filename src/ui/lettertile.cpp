// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/lettertile.h"

#include "ui/layout.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

namespace ui
{

// A label that can be dragged by the left button. A press records its position, and a move far
// enough from it starts a drag that carries the caption as UTF-8.
LetterTile::LetterTile(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

bool LetterTile::isLetter(const QString &caption)
{
    // The accepted codes run from 65 to 90, as 65 + 26 = 91 is excluded.
    return caption.size() == 1 && caption.at(0).unicode() >= firstLetterCode &&
           caption.at(0).unicode() < firstLetterCode + letterCount;
}

void LetterTile::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    m_pressPos = event->position().toPoint();
}

void LetterTile::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    if ((event->position().toPoint() - m_pressPos).manhattanLength() <
        QApplication::startDragDistance())
        return;
    // Cleared before the drag runs, so another drag needs a new press.
    m_pressed = false;

    auto *mime = new QMimeData;
    mime->setData(mimeType, text().toUtf8());
    QDrag drag(this);
    drag.setMimeData(mime);
    drag.setPixmap(grab());
    // Keeps the picture under the pointer at the point where the tile was gripped.
    drag.setHotSpot(m_pressPos);
    drag.exec(Qt::MoveAction);
}

} // namespace ui
