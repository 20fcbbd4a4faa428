// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "driver.h"
#include "geometry.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <span>

// What the end-to-end tests look for at the window's places (geometry.h), in
// a screenshot from any display server's driver.
namespace places
{

using namespace geometry;

inline bool isYellow(const Layout &game, const QImage &shot, QPoint at)
{
    const QColor c = shot.pixelColor(game.inShot(at));
    return c.red() > 240 && c.green() > 240 && c.blue() < 30;
}

// Whether the letter's button or tile shows it can be guessed: its caption is
// dark, where a guessed one is grey.
inline bool letterShown(const Driver &game, QChar c)
{
    return inkIn(game.screenshot(), game.inShot(letter(c).adjusted(4, 4, -4, -4))).pixels > 0;
}

// A screenshot of the board with the places blacked out whose look changes
// under the pointer or with the focus, for a test that compares boards.
inline QImage boardWithout(const Layout &game, QImage shot, std::initializer_list<QRect> changing)
{
    QPainter painter(&shot);
    for (const QRect &place : changing)
        painter.fillRect(game.inShot(place), Qt::black);
    return shot;
}

// Whether a drawn line or outline passes within a pixel of the point, given in
// twips of the drawing area.
inline bool drawnNear(const Layout &game, const QImage &shot, QPoint twips)
{
    const QPoint p = pictureInner + QPoint(qRound(twips.x() / double(twipsPerPixel)),
                                           qRound(twips.y() / double(twipsPerPixel)));
    return inkIn(shot, game.inShot(QRect(p - QPoint(1, 1), QSize(3, 3)))).pixels > 0;
}

// What is wrong with the whole figure under the gallows, or "" when it is all
// there: each line drawn at its middle and its end, the head's outline at its
// top, sides and bottom and not filled.
inline QString figureFault(const Layout &game, const QImage &shot)
{
    auto missing = [&](QPoint at) {
        return drawnNear(game, shot, at)
                   ? QString()
                   : QStringLiteral("nothing drawn at %1,%2").arg(at.x()).arg(at.y());
    };
    for (std::span<const Shape> part :
         {std::span<const Shape>(gallows), std::span<const Shape>(figure)})
        for (const Shape &shape : part) {
            QList<QPoint> points = {(shape.from + shape.to) / 2, shape.to};
            if (shape.kind == Shape::Kind::Circle) {
                const int r = shape.radius;
                points = {shape.from + QPoint(0, -r), shape.from + QPoint(-r, 0),
                          shape.from + QPoint(r, 0), shape.from + QPoint(0, r)};
            }
            for (QPoint at : points)
                if (const QString fault = missing(at); !fault.isEmpty())
                    return fault;
        }
    if (drawnNear(game, shot, figure[0].from))
        return QStringLiteral("the head is filled");
    return {};
}

} // namespace places
