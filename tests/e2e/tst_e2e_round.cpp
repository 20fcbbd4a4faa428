// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gameprocess.h"
#include "places.h"

#include <QElapsedTimer>
#include <QTest>

using namespace places;

namespace
{

const QString dpiTag = qEnvironmentVariable("VORNAK_E2E_DPI", QStringLiteral("96")) + "dpi-";

} // namespace

class TestE2ERound : public QObject
{
    Q_OBJECT
private slots:
    void wonWithClicksThenCleared();
    void wonByDragAndDrop();
    void lost();
    void cancelThenNoEnds();
};

void TestE2ERound::wonWithClicksThenCleared()
{
    GameProcess game;
    QVERIFY(game.waitForWindow());
    QVERIFY(game.startTypedRound(QStringLiteral("Prolt"), false));
    // Two misses on the way do not stop the win.
    for (QChar c : QStringLiteral("PZOX"))
        game.click(letterCentre(c));
    game.saveScreenshot(dpiTag + QStringLiteral("round-in-play"));
    for (QChar c : QStringLiteral("RL"))
        game.click(letterCentre(c));
    QVERIFY(inkIn(game.screenshot(), game.inShot(resultArea)).pixels == 0);
    game.click(letterCentre(u'T'));
    QElapsedTimer sinceWin;
    sinceWin.start();

    const QImage won = game.saveScreenshot(dpiTag + QStringLiteral("won-with-clicks"));
    for (int i = 0; i < 5; ++i)
        QVERIFY2(isYellow(game, won, slotCorner(i)), qPrintable(QString::number(i)));
    QVERIFY(inkIn(won, game.inShot(resultArea)).pixels > 50); // "You Win"

    // The board clears about six seconds after the win, not before.
    QTest::qWait(4000);
    QVERIFY(isYellow(game, game.screenshot(), slotCorner(0)));
    QTRY_VERIFY_WITH_TIMEOUT(!isYellow(game, game.screenshot(), slotCorner(0)), 6000);
    QVERIFY2(sinceWin.elapsed() > 5500, qPrintable(QString::number(sinceWin.elapsed())));
    const QImage cleared = game.saveScreenshot(dpiTag + QStringLiteral("cleared-after-win"));
    QCOMPARE(inkIn(cleared, game.inShot(resultArea)).pixels, 0);
    QCOMPARE(inkIn(cleared, game.inShot(QRect(pictureInner, QSize(260, 230)))).pixels, 0);
    game.key(QStringLiteral("alt+e"));
    QVERIFY(game.waitForExit(5000));
    QCOMPARE(game.exitCode(), 0);
}

void TestE2ERound::wonByDragAndDrop()
{
    GameProcess game;
    QVERIFY(game.waitForWindow());
    QVERIFY(game.startTypedRound(QStringLiteral("Quesk"), true));
    // A tile dropped on the drawing area is no guess.
    game.drag(letterCentre(u'Z'), QPoint(200, 150));
    QCOMPARE(
        inkIn(game.screenshot(), game.inShot(QRect(pictureInner + QPoint(100, 40), QSize(80, 80))))
            .pixels,
        0);
    // Each tile dropped on any slot fills its own letter's slots.
    const QString word = QStringLiteral("QUESK");
    for (int i = 0; i < word.size(); ++i)
        game.drag(letterCentre(word.at(i)), slotCentre(4 - i));
    const QImage won = game.saveScreenshot(dpiTag + QStringLiteral("won-by-drag"));
    for (int i = 0; i < 5; ++i)
        QVERIFY2(isYellow(game, won, slotCorner(i)), qPrintable(QString::number(i)));
    QVERIFY(inkIn(won, game.inShot(resultArea)).pixels > 50);
}

void TestE2ERound::lost()
{
    GameProcess game;
    QVERIFY(game.waitForWindow());
    QVERIFY(game.startTypedRound(QStringLiteral("Prolt"), false));
    for (QChar c : QStringLiteral("ABCDEF"))
        game.click(letterCentre(c));
    const QImage lost = game.saveScreenshot(dpiTag + QStringLiteral("lost"));
    QVERIFY(inkIn(lost, game.inShot(resultArea)).pixels > 50); // "You Lose"
    const QString fault = figureFault(game, lost);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestE2ERound::cancelThenNoEnds()
{
    GameProcess game;
    QVERIFY(game.waitForWindow());
    game.click(GameProcess::makeUpWord);
    QVERIFY(game.waitForPrompt().isValid());
    game.key(QStringLiteral("Escape"));
    QVERIFY(game.waitForDialog(QStringLiteral("Selection")).isValid());
    game.key(QStringLiteral("Return"));
    QVERIFY(game.waitForDialog(QStringLiteral("Player")).isValid());
    game.saveScreenshot(dpiTag + QStringLiteral("play-again-question"));
    game.key(QStringLiteral("alt+n"));
    QVERIFY(game.waitForExit(5000));
    QVERIFY(!game.crashed());
    QCOMPARE(game.exitCode(), 0);
}

QTEST_MAIN(TestE2ERound)
#include "tst_e2e_round.moc"
