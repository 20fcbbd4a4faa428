// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/picturebox.h"

#include "drawing/figure.h"
#include "ui/look/focusframe.h"
#include "ui/look/outline.h"
#include "ui/look/windowstyle.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace ui
{

PictureBox::PictureBox(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
    describeDrawing();
}

void PictureBox::describeDrawing()
{
    setAccessibleDescription(drawing::describe(m_shapes));
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void PictureBox::draw(const drawing::Shape &shape)
{
    // Drawing a shape over itself changes nothing, so a repeated one is not
    // kept twice: repeated clicks cannot grow the list.
    if (std::find(m_shapes.begin(), m_shapes.end(), shape) != m_shapes.end())
        return;
    m_shapes.push_back(shape);
    describeDrawing();
    update();
}

void PictureBox::clear()
{
    m_shapes.clear();
    describeDrawing();
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The style's sunken border is in shades of the window colour, too faint
    // on some palettes to show where the drawing area ends: its outer line
    // stands out from the window on both sides.
    const QColor window = palette().color(QPalette::Window);
    paintOutline(painter, rect(),
                 WindowStyle::outline(window, palette().color(backgroundRole()),
                                      palette().color(QPalette::Dark)));
    painter.setClipRect(contentsRect());
    painter.translate(contentsRect().topLeft());
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(Qt::NoBrush);
    const Twips twips(logicalDpiY());
    for (const drawing::Shape &shape : m_shapes) {
        const QPoint from = twips.toPixels(shape.from);
        if (shape.kind == drawing::Shape::Kind::Line) {
            painter.drawLine(from, twips.toPixels(shape.to));
        } else {
            const int r = twips.toPixels(shape.radius);
            painter.drawEllipse(QRect(from - QPoint(r, r), QSize(2 * r, 2 * r)));
        }
    }
    // The focus shows as a frame just inside the border.
    painter.resetTransform();
    painter.setClipping(false);
    paintFocusFrame(painter, *this,
                    rect().adjusted(1, 1, -1, -1).marginsRemoved(contentsMargins()));
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

} // namespace ui
