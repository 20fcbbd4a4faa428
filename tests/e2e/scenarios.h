// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rounds a player plays end to end, written once and run by each
// desktop's driver: GameProcess on X11 (tst_e2e_start, tst_e2e_round and
// the others of tests/e2e), WaylandGame on sway (tst_wayland) and
// DesktopGame under mutter and KWin (tst_wayland_desktop). Each scenario
// takes the game with its window shown, and a tag that its screenshots'
// names begin with.

#include "gameprocess.h"
#include "places.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTest>

#include <type_traits>

namespace scenarios
{

using namespace places;

// Where the two drivers differ: X11's input gives no answer, Wayland's says
// whether the hand took it; a dialog is an area on X11 and the compositor's
// node on Wayland.
template <class Game> bool click(Game &game, QPoint at)
{
    if constexpr (std::is_void_v<decltype(game.click(at))>) {
        game.click(at);
        return true;
    } else {
        return game.click(at);
    }
}

template <class Game> bool key(Game &game, const QString &keys)
{
    if constexpr (std::is_void_v<decltype(game.key(keys))>) {
        game.key(keys);
        return true;
    } else {
        return game.key(keys);
    }
}

inline bool shown(const QRect &dialog)
{
    return dialog.isValid();
}

inline bool shown(const QJsonObject &dialog)
{
    return !dialog.isEmpty();
}

template <class Game> bool promptShows(Game &game)
{
    if constexpr (requires { game.waitForPrompt(); })
        return shown(game.waitForPrompt());
    else
        return shown(game.waitForDialog(GameProcess::promptTitle));
}

// Whether the letter's button or tile shows it can be guessed: its caption is
// dark, where a guessed one is grey.
template <class Game> bool letterShown(const Game &game, QChar c)
{
    return inkIn(game.screenshot(), game.inShot(letter(c).adjusted(4, 4, -4, -4))).pixels > 0;
}

// The round is on once its letters show and the game window has the keyboard again.
template <class Game> bool roundShows(Game &game)
{
    if constexpr (requires { game.waitForRound(); })
        return game.waitForRound();
    else
        return GameProcess::waitFor([&] {
            return letterShown(game, u'A') &&
                   game.window().value(QStringLiteral("focused")).toBool();
        });
}

template <class Game> bool allYellow(const Game &game, int count)
{
    const QImage shot = game.screenshot();
    for (int i = 0; i < count; ++i)
        if (!isYellow(game, shot, slotCorner(i)))
            return false;
    return true;
}

// A guess by a click on the letter's button, done when the button shows guessed.
template <class Game> bool clickLetter(Game &game, QChar c)
{
    return letterShown(game, c) && click(game, letterCentre(c)) &&
           GameProcess::waitFor([&] { return !letterShown(game, c); });
}

// A guess by dropping the letter's tile on a slot, done when the tile shows guessed.
template <class Game> bool dropLetter(Game &game, QChar c, int slot)
{
    return letterShown(game, c) && game.drag(letterCentre(c), slotCentre(slot)) &&
           GameProcess::waitFor([&] { return !letterShown(game, c); });
}

template <class Game> int resultInk(const Game &game, const QImage &shot)
{
    return inkIn(shot, game.inShot(result)).pixels;
}

// Inline, as the places they are made of: Clang 14 initialises a constant of
// the header's own before the inline ones it includes, which are then empty.
inline const QRect drawingArea(pictureInner, QSize(260, 230));
inline const QRect headArea(pictureInner + QPoint(100, 40), QSize(80, 80));

// The start window shows whole: the prompt's three lines, the frame's
// caption and its two two-line options, Exit and Reset.
template <class Game> void startWindowWhole(const Game &game, const QImage &shot)
{
    const QRect promptBox = game.inShot(prompt);
    const Ink promptInk = inkIn(shot, promptBox);
    // Three whole lines of text, the last clear of the box's lower edge.
    QCOMPARE(promptInk.bands, 3);
    QVERIFY2(promptInk.lastRow < promptBox.height() - 3,
             qPrintable(QString::number(promptInk.lastRow)));
    const QRect frameBox = game.inShot(frame);
    QVERIFY(inkIn(shot, frameBox.adjusted(0, 0, 0, -frameBox.height() * 5 / 6)).pixels >
            20); // "Play Style"
    QVERIFY(inkIn(shot, frameBox.adjusted(0, frameBox.height() / 6, 0, 0)).bands >= 4);
    QVERIFY(inkIn(shot, game.inShot(exitButton)).pixels > 10);
    QVERIFY(inkIn(shot, game.inShot(resetButton)).pixels > 10);
}

// How long a game that was told to end may take to end: far above its
// slowest end. Its end takes 0.2 s of processor time under the sanitizers
// (0.02 s without the leak check), and 0.3 to 1.4 s from the key to its end
// on a machine whose cores are all busy; on two cores that many tests
// share, the same work takes some times longer. Only a game that does not
// end at all fails here.
constexpr int endsWithinMs = 60000;

template <class Game> void endsWithStatusZero(Game &game)
{
    QElapsedTimer ending;
    ending.start();
    QVERIFY(game.waitForExit(endsWithinMs));
    qInfo("the game ended %lld ms into the wait for its end", qlonglong(ending.elapsed()));
    QVERIFY(!game.crashed());
    QCOMPARE(game.exitCode(), 0);
}

// A runtime error ends the program with status 1 once its report is
// answered. The game is the probe build that has lost its first letter
// button (GONE_PROBE, VORNAK_GONE_CONTROL=cmdLetter): Reset uses every letter
// button, so Alt+R makes the error; its report is titled as the window.
template <class Game> void runtimeErrorEndsWithStatusOne(Game &game)
{
    QVERIFY(key(game, QStringLiteral("alt+r")));
    QVERIFY(promptShows(game));
    QVERIFY(key(game, QStringLiteral("Return")));
    QVERIFY(game.waitForExit(endsWithinMs));
    QVERIFY(!game.crashed());
    QCOMPARE(game.exitCode(), 1);
}

// Won by clicks, two misses on the way; the board clears six seconds after
// the win, and Alt+E ends the program with status 0.
template <class Game> void wonWithClicksThenCleared(Game &game, const QString &tag)
{
    QVERIFY(game.startTypedRound(QStringLiteral("Prolt"), false));
    for (QChar c : QStringLiteral("PZOX"))
        QVERIFY2(clickLetter(game, c), qPrintable(QString(c)));
    game.saveScreenshot(tag + QStringLiteral("round-in-play"));
    for (QChar c : QStringLiteral("RL"))
        QVERIFY2(clickLetter(game, c), qPrintable(QString(c)));
    QCOMPARE(resultInk(game, game.screenshot()), 0);
    QElapsedTimer sinceClick;
    sinceClick.start();
    QVERIFY(click(game, letterCentre(u'T')));
    QVERIFY(GameProcess::waitFor([&] { return allYellow(game, 5); }));
    QElapsedTimer sinceWinShown;
    sinceWinShown.start();
    const QImage won = game.saveScreenshot(tag + QStringLiteral("won-with-clicks"));
    QVERIFY(resultInk(game, won) > 50); // "You Win"

    // Not before the click plus six seconds, and soon after the win showed
    // plus six seconds.
    QVERIFY(GameProcess::waitFor(
        [&] { return !isYellow(game, game.screenshot(), slotCorner(0)); }, 12000));
    const qint64 afterClick = sinceClick.elapsed();
    const qint64 afterShown = sinceWinShown.elapsed();
    qInfo("cleared %lld ms after the winning click, %lld ms after the win showed", afterClick,
          afterShown);
    QVERIFY2(afterClick >= 5990, qPrintable(QString::number(afterClick)));
    QVERIFY2(afterShown < 6750, qPrintable(QString::number(afterShown)));
    QVERIFY(GameProcess::waitFor([&] {
        const QImage shot = game.screenshot();
        return resultInk(game, shot) == 0 && inkIn(shot, game.inShot(drawingArea)).pixels == 0;
    }));
    game.saveScreenshot(tag + QStringLiteral("cleared-after-win"));
    QVERIFY(key(game, QStringLiteral("alt+e")));
    endsWithStatusZero(game);
}

// Won by drags: a tile dropped where the head would be drawn is no guess and
// stays in play; each tile dropped on any slot fills its own letter's slots.
template <class Game> void wonByDragAndDrop(Game &game, const QString &tag)
{
    QVERIFY(game.startTypedRound(QStringLiteral("Quesk"), true));
    QVERIFY(game.drag(letterCentre(u'Z'), headArea.center()));
    const QString word = QStringLiteral("QUESK");
    for (int i = 0; i < word.size(); ++i) {
        QVERIFY2(dropLetter(game, word.at(i), 4 - i), qPrintable(QString(word.at(i))));
        // The tile dropped on the drawing before this one is still in play,
        // and drew nothing.
        if (i == 0) {
            QVERIFY(letterShown(game, u'Z'));
            QCOMPARE(inkIn(game.screenshot(), game.inShot(headArea)).pixels, 0);
        }
    }
    QVERIFY(GameProcess::waitFor([&] { return allYellow(game, 5); }));
    const QImage won = game.saveScreenshot(tag + QStringLiteral("won-by-drag"));
    QVERIFY(resultInk(game, won) > 50); // "You Win"
    QCOMPARE(inkIn(won, game.inShot(headArea)).pixels, 0);
}

// Lost by six misses: "You Lose", and the whole figure under the gallows.
template <class Game> void lost(Game &game, const QString &tag)
{
    QVERIFY(game.startTypedRound(QStringLiteral("Prolt"), false));
    for (QChar c : QStringLiteral("ABCDEF"))
        QVERIFY2(clickLetter(game, c), qPrintable(QString(c)));
    const Shape &rightArm = figure[5];
    QVERIFY(GameProcess::waitFor([&] {
        const QImage shot = game.screenshot();
        return resultInk(game, shot) > 50 && drawnNear(game, shot, rightArm.to);
    }));
    const QImage shot = game.saveScreenshot(tag + QStringLiteral("lost"));
    QVERIFY(resultInk(game, shot) > 50); // "You Lose"
    const QString fault = figureFault(game, shot);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Cancelling the word prompt leads to the play-again question, which takes
// the keyboard; No ends the program with status 0.
template <class Game> void cancelThenNoEnds(Game &game, const QString &tag)
{
    QVERIFY(click(game, makeUpWord.center()));
    QVERIFY(promptShows(game));
    QVERIFY(key(game, QStringLiteral("Escape")));
    QVERIFY(shown(game.waitForDialog(QStringLiteral("Selection"))));
    QVERIFY(key(game, QStringLiteral("Return")));
    const auto question = game.waitForDialog(QStringLiteral("Player"));
    QVERIFY(shown(question));
    if constexpr (std::is_same_v<std::decay_t<decltype(question)>, QJsonObject>)
        Game::screenshotOf(Game::rectOf(question, "rect"))
            .save(QStringLiteral(SCREENSHOT_DIR "/wayland-%1play-again-question.png").arg(tag));
    else
        game.saveScreenshot(tag + QStringLiteral("play-again-question"));
    QVERIFY(key(game, QStringLiteral("alt+n")));
    endsWithStatusZero(game);
}

// A click on Exit, in the middle of a round, ends the program with status 0.
template <class Game> void exitButtonEnds(Game &game)
{
    QVERIFY(click(game, randomFile.center()));
    QVERIFY(shown(game.waitForDialog(QStringLiteral("Selection"))));
    QVERIFY(key(game, QStringLiteral("Return")));
    QVERIFY(roundShows(game));
    QVERIFY(click(game, exitButton.center()));
    endsWithStatusZero(game);
}

} // namespace scenarios
