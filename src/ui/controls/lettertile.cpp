// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/lettertile.h"

#include "ui/layout.h"
#include "ui/look/focusframe.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace ui
{

LetterTile::LetterTile(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // The tab key reaches it; a press of the pointer starts a drag as before.
    setFocusPolicy(Qt::TabFocus);
}

bool LetterTile::isLetter(const QString &caption)
{
    return caption.size() == 1 && caption.at(0).unicode() >= firstLetterCode &&
           caption.at(0).unicode() < firstLetterCode + letterCount;
}

void LetterTile::dropOnWord()
{
    if (isEnabled() && isVisible())
        emit dropOnWordRequested(this);
}

void LetterTile::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            dropOnWord();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

// A label draws no focus; a tile played by keyboard shows it inside its border.
void LetterTile::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    paintFocusFrame(painter, *this, rect().adjusted(2, 2, -2, -2));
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
    m_pressed = false;

    auto *mime = new QMimeData;
    mime->setData(mimeType, text().toUtf8());
    QDrag drag(this);
    drag.setMimeData(mime);
    drag.setPixmap(grab());
    drag.setHotSpot(m_pressPos);
    drag.exec(Qt::MoveAction);
}

} // namespace ui
