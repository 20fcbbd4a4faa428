// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gameprocess.h"

#include <QColor>
#include <QImage>
#include <QRect>

// Places of the game window in layout pixels at 96 DPI (twips / 15), and the
// looks that the end-to-end tests check there, for any display server's driver.
namespace places
{

inline QPoint letterCentre(QChar letter)
{
    return GameProcess::letterArea(letter).topLeft() + QPoint(16, 16);
}

inline QPoint slotCorner(int i)
{
    return {72 + 32 * i + 5, 280 + 5};
}

inline QPoint slotCentre(int i)
{
    return {72 + 32 * i + 16, 280 + 16};
}

inline const QRect resultArea(96, 0, 289, 33);
inline const QPoint pictureInner(106, 34);
inline const QRect promptArea(16, 280, 457, 113);
inline const QRect frameArea(8, 56, 89, 129);
inline const QRect exitArea = GameProcess::exitButton;
inline const QRect resetArea(368, 400, 81, 33);
inline const QPoint randomFile(48, 104);

template <class Game> bool isYellow(const Game &game, const QImage &shot, QPoint at)
{
    const QColor c = shot.pixelColor(game.inShot(at));
    return c.red() > 240 && c.green() > 240 && c.blue() < 30;
}

// Whether the letter's button or tile shows it can be guessed: its caption is
// dark, where a disabled one is grey.
template <class Game> bool showsEnabled(const Game &game, QChar letter)
{
    const QRect inside = Game::letterArea(letter).adjusted(4, 4, -4, -4);
    return inkIn(game.screenshot(), game.inShot(inside)).pixels > 0;
}

// A guess by a click on the letter's button, done when the button shows disabled.
template <class Game> bool clickLetter(Game &game, QChar letter)
{
    if (!showsEnabled(game, letter))
        return false;
    game.click(letterCentre(letter));
    return game.waitFor([&] { return !showsEnabled(game, letter); });
}

// Whether a drawn line or outline passes within a pixel of the point, given in
// twips of the drawing area.
template <class Game> bool drawnNear(const Game &game, const QImage &shot, QPoint twips)
{
    const QPoint p = pictureInner + QPoint(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0));
    return inkIn(shot, game.inShot(QRect(p - QPoint(1, 1), QSize(3, 3)))).pixels > 0;
}

// What is wrong with the whole figure under the gallows, or "" when it is all there.
template <class Game> QString figureFault(const Game &game, const QImage &shot)
{
    const QPoint parts[] = {
        {1600, 350},  {300, 1800},  {300, 3400},  // rope, post, base
        {1600, 400},  {1000, 1000}, {1600, 1600}, // head: top, side, bottom
        {1600, 2200}, {800, 3200},  {2400, 3200}, // body, both legs' ends
        {800, 1600},  {2400, 1600},               // both arms' ends
    };
    for (const QPoint &part : parts)
        if (!drawnNear(game, shot, part))
            return QStringLiteral("nothing drawn at %1,%2").arg(part.x()).arg(part.y());
    if (drawnNear(game, shot, {1600, 1000}))
        return QStringLiteral("the head is filled");
    return {};
}

} // namespace places
