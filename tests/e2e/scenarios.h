// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rounds a player plays end to end, written once against the Driver
// (driver.h) and run by each desktop's: GameProcess on X11 and under wine
// (tst_e2e_start, tst_e2e_round and the others of tests/e2e), WaylandGame
// on sway (tst_wayland), and DesktopGame under KWin, mutter and GNOME Shell
// (tst_wayland_desktop). Each scenario takes the game with its window
// shown, and a tag that its screenshots' names begin with.

#include "driver.h"
#include "places.h"

#include <QElapsedTimer>
#include <QTest>

#include <iterator>

namespace scenarios
{

using namespace places;

inline bool allYellow(const Driver &game, int count)
{
    const QImage shot = game.screenshot();
    for (int i = 0; i < count; ++i)
        if (!isYellow(game, shot, slotCorner(i)))
            return false;
    return true;
}

// A guess by a click on the letter's button, done when the button shows guessed.
inline bool clickLetter(Driver &game, QChar c)
{
    return letterShown(game, c) && game.click(letterCentre(c)) &&
           Driver::waitFor([&] { return !letterShown(game, c); });
}

// A guess by dropping the letter's tile on a slot, done when the tile shows guessed.
inline bool dropLetter(Driver &game, QChar c, int slot)
{
    return letterShown(game, c) && game.drag(letterCentre(c), slotCentre(slot)) &&
           Driver::waitFor([&] { return !letterShown(game, c); });
}

inline int resultInk(const Driver &game, const QImage &shot)
{
    return inkIn(shot, game.inShot(result)).pixels;
}

// Inline, as the places they are made of: Clang 14 initialises a constant of
// the header's own before the inline ones it includes, which are then empty.
inline const QRect drawingArea(pictureInner, QSize(260, 230));
inline const QRect headArea(pictureInner + QPoint(100, 40), QSize(80, 80));

// The start window shows whole: the prompt's three lines, the frame's
// caption and its two two-line options, Exit and Reset.
inline void startWindowWhole(const Layout &game, const QImage &shot)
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

inline void endsWithStatusZero(Driver &game)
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
inline void runtimeErrorEndsWithStatusOne(Driver &game)
{
    QVERIFY(game.key(QStringLiteral("alt+r")));
    QVERIFY(game.waitForPrompt().isValid());
    QVERIFY(game.key(QStringLiteral("Return")));
    QVERIFY(game.waitForExit(endsWithinMs));
    QVERIFY(!game.crashed());
    QCOMPARE(game.exitCode(), 1);
}

// Won by clicks, two misses on the way; the board clears six seconds after
// the win, and Alt+E ends the program with status 0.
inline void wonWithClicksThenCleared(Driver &game, const QString &tag)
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
    QVERIFY(game.click(letterCentre(u'T')));
    QVERIFY(Driver::waitFor([&] { return allYellow(game, 5); }));
    QElapsedTimer sinceWinShown;
    sinceWinShown.start();
    const QImage won = game.saveScreenshot(tag + QStringLiteral("won-with-clicks"));
    QVERIFY(resultInk(game, won) > 50); // "You Win"

    // Not before the click plus six seconds, and soon after the win showed
    // plus six seconds.
    QVERIFY(Driver::waitFor(
        [&] { return !isYellow(game, game.screenshot(), slotCorner(0)); }, 12000));
    const qint64 afterClick = sinceClick.elapsed();
    const qint64 afterShown = sinceWinShown.elapsed();
    qInfo("cleared %lld ms after the winning click, %lld ms after the win showed", afterClick,
          afterShown);
    QVERIFY2(afterClick >= 5990, qPrintable(QString::number(afterClick)));
    QVERIFY2(afterShown < 6750, qPrintable(QString::number(afterShown)));
    QVERIFY(Driver::waitFor([&] {
        const QImage shot = game.screenshot();
        return resultInk(game, shot) == 0 && inkIn(shot, game.inShot(drawingArea)).pixels == 0;
    }));
    game.saveScreenshot(tag + QStringLiteral("cleared-after-win"));
    QVERIFY(game.key(QStringLiteral("alt+e")));
    endsWithStatusZero(game);
}

// Won by drags: a tile dropped where the head would be drawn is no guess and
// stays in play; each tile dropped on any slot fills its own letter's slots.
inline void wonByDragAndDrop(Driver &game, const QString &tag)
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
    QVERIFY(Driver::waitFor([&] { return allYellow(game, 5); }));
    const QImage won = game.saveScreenshot(tag + QStringLiteral("won-by-drag"));
    QVERIFY(resultInk(game, won) > 50); // "You Win"
    QCOMPARE(inkIn(won, game.inShot(headArea)).pixels, 0);
}

// Lost by six misses: "You Lose", and the whole figure under the gallows.
inline void lost(Driver &game, const QString &tag)
{
    QVERIFY(game.startTypedRound(QStringLiteral("Prolt"), false));
    for (QChar c : QStringLiteral("ABCDEF"))
        QVERIFY2(clickLetter(game, c), qPrintable(QString(c)));
    const Shape &rightArm = figure[5];
    QVERIFY(Driver::waitFor([&] {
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
inline void cancelThenNoEnds(Driver &game, const QString &tag)
{
    QVERIFY(game.click(makeUpWord.center()));
    QVERIFY(game.waitForPrompt().isValid());
    QVERIFY(game.key(QStringLiteral("Escape")));
    QVERIFY(game.waitForDialog(QStringLiteral("Selection")).isValid());
    QVERIFY(game.key(QStringLiteral("Return")));
    const QRect question = game.waitForDialog(QStringLiteral("Player"));
    QVERIFY(question.isValid());
    game.saveScreenshotOf(question, tag + QStringLiteral("play-again-question"));
    QVERIFY(game.key(QStringLiteral("alt+n")));
    endsWithStatusZero(game);
}

// A click on Exit, in the middle of a round, ends the program with status 0.
inline void exitButtonEnds(Driver &game)
{
    QVERIFY(game.click(randomFile.center()));
    QVERIFY(game.waitForDialog(QStringLiteral("Selection")).isValid());
    QVERIFY(game.key(QStringLiteral("Return")));
    QVERIFY(game.waitForRound());
    QVERIFY(game.click(exitButton.center()));
    endsWithStatusZero(game);
}

// The rounds above that every desktop's test plays the same way, each in a
// game of its own with its window shown: a data table's rows, which the
// test's slot plays with playRow.
struct Played {
    const char *name;
    void (*play)(Driver &game, const QString &tag);
};

inline const Played played[] = {
    {"won with clicks then cleared", wonWithClicksThenCleared},
    {"won by drag and drop", wonByDragAndDrop},
    {"lost", lost},
    {"cancel then No ends", cancelThenNoEnds},
    {"Exit button ends", [](Driver &game, const QString &) { exitButtonEnds(game); }},
};

inline void addPlayedRows()
{
    QTest::addColumn<int>("round");
    for (int i = 0; i < int(std::size(played)); ++i)
        QTest::newRow(played[i].name) << i;
}

inline void playRow(Driver &game, const QString &tag)
{
    QFETCH(int, round);
    played[round].play(game, tag);
}

} // namespace scenarios
