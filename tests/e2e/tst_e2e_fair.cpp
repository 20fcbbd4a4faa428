// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gameprocess.h"
#include "scenarios.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace places;
using scenarios::clickLetter;

namespace
{

// The window without the Exit button, which lights up under the pointer
// while the game is waited on.
QImage board(const GameProcess &game)
{
    return boardWithout(game, game.screenshot(), {exitButton});
}

// Whether the letter's caption is dark, as on a letter that can be guessed.
bool captionDark(const GameProcess &game, const QImage &shot, QChar c)
{
    return inkIn(shot, game.inShot(letter(c).adjusted(4, 4, -4, -4))).pixels > 0;
}

QImage screenArea(const QRect &area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

} // namespace

class TestE2EFair : public QObject
{
    Q_OBJECT
private slots:
    void lostRoundTakesNoGuess();
    void escapeDoesNotAnswerPlayAgain();
};

// After the sixth miss the letters left show disabled, and a click on one,
// of the word or not, changes nothing on the board.
void TestE2EFair::lostRoundTakesNoGuess()
{
    GameProcess game;
    QVERIFY(game.waitForWindow());
    QVERIFY(game.startTypedRound(QStringLiteral("Prolt"), false));
    for (QChar c : QStringLiteral("PABCDE"))
        QVERIFY(clickLetter(game, c));
    QVERIFY(clickLetter(game, u'F'));
    // The whole loss in one picture: "You Lose", the last arm, the P found and
    // the letters left greyed. The board that the timer clears shows no arm
    // and no slot, and hides the letters.
    auto showsTheLoss = [&](const QImage &shot) {
        return scenarios::resultInk(game, shot) > 50 && drawnNear(game, shot, figure[5].to) &&
               inkIn(shot, game.inShot(slotInside(0))).pixels > 0 &&
               !captionDark(game, shot, u'R') && !captionDark(game, shot, u'Z');
    };
    QVERIFY(game.waitFor([&] { return showsTheLoss(game.screenshot()); }));
    QVERIFY(game.waitForIdle());
    const QImage lost = board(game);
    QVERIFY(showsTheLoss(lost));
    game.saveScreenshot(QStringLiteral("lost-then-no-guess"));
    for (QChar c : QStringLiteral("RZ")) {
        game.click(letterCentre(c));
        QVERIFY(game.waitForIdle());
        QVERIFY2(board(game) == lost, qPrintable(QStringLiteral("after a click on %1").arg(c)));
    }
}

// Escape leaves "Do You Want to play?" open and the game running; Yes, by
// its access key, gives the word prompt, and the word typed there is played.
void TestE2EFair::escapeDoesNotAnswerPlayAgain()
{
    GameProcess game;
    QVERIFY(game.waitForWindow());
    game.click(GameProcess::makeUpWord);
    QVERIFY(game.waitForPrompt().isValid());
    GameProcess::xdotool({"type", "--delay", "30", "R2D2"});
    game.key(QStringLiteral("Return"));
    QVERIFY(game.waitForDialog(QStringLiteral("Selection")).isValid());
    game.key(QStringLiteral("alt+n"));
    const QRect question = game.waitForDialog(QStringLiteral("Player"));
    QVERIFY(question.isValid());
    const QImage asked = screenArea(question);
    asked.save(QStringLiteral(SCREENSHOT_DIR "/play-again-question.png"));
    // Tab moves the focus from Yes to No: once that shows, the Escape before it
    // has been handled.
    game.key(QStringLiteral("Escape"));
    game.key(QStringLiteral("Tab"));
    QVERIFY(game.waitFor([&] { return screenArea(question) != asked; }));
    QVERIFY(!GameProcess::findWindow(QStringLiteral("Player"), game.processId(), 0).isEmpty());
    QVERIFY(!game.waitForExit(0));

    game.key(QStringLiteral("alt+y"));
    QVERIFY(game.waitForPrompt().isValid());
    GameProcess::xdotool({"type", "--delay", "30", "Quesk"});
    game.key(QStringLiteral("Return"));
    QVERIFY(game.waitForDialogGone(QStringLiteral("Player")));
    QVERIFY(game.waitForRound());
    game.saveScreenshot(QStringLiteral("played-after-yes"));
    QVERIFY(clickLetter(game, u'Q'));
    QVERIFY(game.waitFor(
        [&] { return inkIn(game.screenshot(), game.inShot(slotInside(0))).pixels > 0; }));
    game.key(QStringLiteral("alt+e"));
    QVERIFY(game.waitForExit(5000));
    QCOMPARE(game.exitCode(), 0);
}

QTEST_MAIN(TestE2EFair)
#include "tst_e2e_fair.moc"
