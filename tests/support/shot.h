// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Test code: a control's picture as the screen gets it, in device pixels, read
// at the control's own (logical) coordinates. At a scale factor of 2 a
// logical pixel is two device pixels each way, at 1.5 one and a half: a
// logical pixel is read at the device pixel under its middle, and a logical
// area takes the device pixels that Qt fills for it.

#include <QImage>
#include <QRect>
#include <QWidget>

#include <cmath>

class Shot
{
public:
    explicit Shot(QWidget *widget) : m_image(widget->grab().toImage()), m_size(widget->size()) {}

    const QImage &image() const { return m_image; }
    qreal ratio() const { return m_image.devicePixelRatio(); }
    // In logical pixels, as the widget's own coordinates run.
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }
    QRect rect() const { return {QPoint(), m_size}; }

    QColor at(int x, int y) const { return m_image.pixelColor(device(x), device(y)); }
    QColor at(QPoint p) const { return at(p.x(), p.y()); }
    // The device pixel that a logical point falls in, which a line drawn
    // through the point covers at any scale: Qt centres a pen wider than a
    // device pixel on its path, and puts a pen of one right of and below it.
    QPoint devicePoint(int x, int y) const
    {
        return {int(std::floor(x * ratio())), int(std::floor(y * ratio()))};
    }
    QColor onPoint(int x, int y) const { return m_image.pixelColor(devicePoint(x, y)); }
    // The device pixels of a logical area.
    QRect device(const QRect &area) const
    {
        return QRect(QPoint(first(area.left()), first(area.top())),
                     QPoint(first(area.right() + 1) - 1, first(area.bottom() + 1) - 1));
    }
    // The logical pixels whose areas hold the device pixels of an area.
    QRect logical(const QRect &area) const
    {
        return QRect(QPoint(logical(area.left()), logical(area.top())),
                     QPoint(logical(area.right()), logical(area.bottom())));
    }

private:
    int device(int logical) const { return int(std::floor((logical + 0.5) * ratio())); }
    // The first device pixel of an area that starts at a logical edge: Qt
    // fills a rectangle from the device pixel edge nearest to its own.
    int first(int edge) const { return int(std::floor(edge * ratio() + 0.5)); }
    // The logical pixel whose area holds the device pixel.
    int logical(int device) const { return int(std::ceil((device + 0.5) / ratio())) - 1; }

    QImage m_image;
    QSize m_size;
};
