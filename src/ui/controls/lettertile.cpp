// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/lettertile.h"

#include "ui/layout.h"
#include "ui/look/focusframe.h"

#include <QAccessible>
#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace ui
{

LetterTile::LetterTile(QWidget *parent) : QFrame(parent)
{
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
    if (text == m_text)
        return;
    m_text = text;
    update();
    // A reader hears the tile by its caption unless it was given a name.
    if (accessibleName().isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void LetterTile::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void LetterTile::dropOnWord()
{
    if (isEnabled() && isVisible())
        emit dropOnWordRequested(this);
}

namespace
{

bool isDropKey(const QKeyEvent *event)
{
    const int key = event->key();
    return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
           event->modifiers() == Qt::NoModifier;
}

// A held key repeats on X11 as a release and a press at the same moment. Qt
// marks the pair a repeat only if the press is already queued as it reads the
// release; otherwise both reach the game as a player's own, and the press
// would drop the tile that took the focus from the one just dropped. A press
// at the time of the last release of the same key is taken as the repeat it is.
struct Released {
    quint64 timestamp = 0;
    quint32 scanCode = 0;
} lastRelease;

bool repeats(const QKeyEvent *event)
{
    return event->isAutoRepeat() ||
           (event->timestamp() != 0 && event->timestamp() == lastRelease.timestamp &&
            event->nativeScanCode() == lastRelease.scanCode);
}

} // namespace

void LetterTile::keyPressEvent(QKeyEvent *event)
{
    if (isDropKey(event)) {
        if (!repeats(event))
            dropOnWord();
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

void LetterTile::keyReleaseEvent(QKeyEvent *event)
{
    if (isDropKey(event)) {
        lastRelease = {event->timestamp(), event->nativeScanCode()};
        event->accept();
        return;
    }
    QFrame::keyReleaseEvent(event);
}

// A tile played by keyboard shows its focus inside its border.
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
    QTextLayout layout(m_text, font(), this);
    QTextOption option(m_alignment);
    option.setWrapMode(QTextOption::ManualWrap);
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
    mime->setData(mimeType, m_text.toUtf8());
    QDrag drag(this);
    drag.setMimeData(mime);
    drag.setPixmap(grab());
    drag.setHotSpot(m_pressPos);
    drag.exec(Qt::MoveAction);
}

} // namespace ui
