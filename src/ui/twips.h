// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRect>

namespace ui
{

// Converts the layout's twips (1440 per inch) to pixels at the screen's
// logical DPI, so that places and fonts scale together.
class Twips
{
public:
    static constexpr int perInch = 1440;

    explicit Twips(qreal dpi) : m_dpi(dpi) {}

    qreal dpi() const { return m_dpi; }
    int toPixels(int twips) const;
    QPoint toPixels(QPoint twips) const;
    // Edges are rounded, not sizes, so neighbouring controls keep their overlap.
    QRect toPixels(const QRect &twips) const;
    QPointF fromPixels(QPointF pixels) const;

private:
    qreal m_dpi;
};

} // namespace ui
