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
#include <QTextLayout>
#include <algorithm>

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

void LetterTile::setText(const QString &text)
{
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    QLabel::setText(text);
    setFocusPolicy(policy);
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

// The label would build its document when it is polished and when it takes
// the focus; a tile's caption is not selected or edited, and needs none.
bool LetterTile::event(QEvent *event)
{
    if (event->type() == QEvent::Polish)
        return QFrame::event(event);
    return QLabel::event(event);
}

void LetterTile::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
}

// A label draws no focus; a tile played by keyboard shows it inside its border.
void LetterTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    drawCaption(painter);
    paintFocusFrame(painter, *this, rect().adjusted(2, 2, -2, -2));
}

// As a focusable label's document lays out its caption: lines as wide as the
// contents, the block centred in height and placed on whole pixels, clipped
// to a rectangle of the contents' size there; the text of the foreground
// role, or the disabled text colour.
void LetterTile::drawCaption(QPainter &painter) const
{
    const QRect contents = contentsRect();
    QTextLayout layout(text(), font(), this);
    QTextOption option(alignment());
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(contents.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    const qreal top = std::max((contents.height() - height) / 2, qreal(0));
    const QRect placed =
        QRectF(contents.x(), contents.y() + top, contents.width(), contents.height())
            .toAlignedRect();
    painter.save();
    painter.setClipRect(placed);
    painter.setPen(isEnabled() ? palette().color(foregroundRole())
                               : palette().color(QPalette::Disabled, QPalette::Text));
    layout.draw(&painter, placed.topLeft());
    painter.restore();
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
