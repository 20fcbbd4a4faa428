// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "places.h"
#include "virtualhand.h"
#include "waylandgame.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

using namespace places;

namespace
{

QString tag(const WaylandGame &game, const QString &name)
{
    return (game.clientDecorated() ? QStringLiteral("csd-") : QStringLiteral("ssd-")) + name;
}

// A letter button or tile shows its letter dark while it takes guesses, grey once guessed.
bool letterShown(const WaylandGame &game, QChar letter)
{
    return inkIn(game.screenshot(), QRect(letterCentre(letter) - QPoint(7, 8), QSize(14, 16)))
               .pixels > 0;
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startWindow();
    void closeBoxEnds();
    void exitButtonEnds();
    void wonWithClicksThenCleared();
    void wonByDragAndDrop();
    void lost();
    void cancelThenNoEnds();

private:
    std::unique_ptr<VirtualHand> m_hand;
};

void TestWayland::initTestCase()
{
    m_hand = std::make_unique<VirtualHand>();
    QVERIFY2(m_hand->isReady(), "no virtual pointer and keyboard on the seat");
}

void TestWayland::cleanupTestCase()
{
    m_hand.reset();
}

// The game runs natively on Wayland: its window carries the title and the app
// id, maps at its fixed size and shows the whole start window; Alt+E ends the
// program with status 0.
void TestWayland::startWindow()
{
    WaylandGame game(*m_hand);
    QVERIFY(game.waitForWindow());
    const QJsonObject view = game.window();
    QCOMPARE(view.value(QStringLiteral("shell")).toString(), QStringLiteral("xdg_shell"));
    QCOMPARE(view.value(QStringLiteral("app_id")).toString(), QStringLiteral("org.vornak.Vornak"));
    QCOMPARE(game.geometry().size(), QSize(482, 456));

    const QImage shot = game.saveScreenshot(tag(game, "start"));
    const Ink promptInk = inkIn(shot, promptArea);
    // Three whole lines of text, the last clear of the box's lower edge.
    QCOMPARE(promptInk.bands, 3);
    QVERIFY2(promptInk.lastRow < promptArea.height() - 3,
             qPrintable(QString::number(promptInk.lastRow)));
    QVERIFY(inkIn(shot, frameArea.adjusted(0, 0, 0, -frameArea.height() * 5 / 6)).pixels > 20);
    QVERIFY(inkIn(shot, frameArea.adjusted(0, frameArea.height() / 6, 0, 0)).bands >= 4);
    QVERIFY(inkIn(shot, exitArea).pixels > 10);
    QVERIFY(inkIn(shot, resetArea).pixels > 10);

    QVERIFY(game.key(QStringLiteral("alt+e")));
    QVERIFY(game.waitForExit(5000));
    QVERIFY(!game.crashed());
    QCOMPARE(game.exitCode(), 0);
}

// Closing the window ends the program with status 0: by the close box of the
// title bar that Qt draws, or by the compositor's close where it draws the bar.
void TestWayland::closeBoxEnds()
{
    WaylandGame game(*m_hand);
    QVERIFY(game.waitForWindow());
    if (game.clientDecorated())
        QVERIFY(game.clickOnScreen(game.titleButton(0).center()));
    else
        QVERIFY(game.closeFromCompositor());
    QVERIFY(game.waitForExit(5000));
    QVERIFY(!game.crashed());
    QCOMPARE(game.exitCode(), 0);
}

// A click on Exit, in the middle of a round, ends the program with status 0.
void TestWayland::exitButtonEnds()
{
    WaylandGame game(*m_hand);
    QVERIFY(game.waitForWindow());
    QVERIFY(game.click(randomFile));
    QVERIFY(!game.waitForDialog(QStringLiteral("Selection")).isEmpty());
    QVERIFY(game.key(QStringLiteral("Return")));
    QTRY_VERIFY_WITH_TIMEOUT(game.window().value(QStringLiteral("focused")).toBool(), 10000);
    QVERIFY(game.click(exitArea.center()));
    QVERIFY(game.waitForExit(5000));
    QVERIFY(!game.crashed());
    QCOMPARE(game.exitCode(), 0);
}

void TestWayland::wonWithClicksThenCleared()
{
    WaylandGame game(*m_hand);
    QVERIFY(game.waitForWindow());
    QVERIFY(game.startTypedRound(QStringLiteral("Prolt"), false));
    // Two misses on the way do not stop the win.
    for (QChar c : QStringLiteral("PZOX")) {
        QVERIFY(game.click(letterCentre(c)));
        QTRY_VERIFY_WITH_TIMEOUT(!letterShown(game, c), 10000);
    }
    game.saveScreenshot(tag(game, "round-in-play"));
    for (QChar c : QStringLiteral("RL")) {
        QVERIFY(game.click(letterCentre(c)));
        QTRY_VERIFY_WITH_TIMEOUT(!letterShown(game, c), 10000);
    }
    QCOMPARE(inkIn(game.screenshot(), resultArea).pixels, 0);
    QElapsedTimer sinceClick;
    sinceClick.start();
    QVERIFY(game.click(letterCentre(u'T')));
    QTRY_VERIFY_WITH_TIMEOUT(isYellow(game, game.screenshot(), slotCorner(0)), 10000);
    QElapsedTimer sinceWinShown;
    sinceWinShown.start();

    const QImage won = game.saveScreenshot(tag(game, "won-with-clicks"));
    for (int i = 0; i < 5; ++i)
        QVERIFY2(isYellow(game, won, slotCorner(i)), qPrintable(QString::number(i)));
    QVERIFY(inkIn(won, resultArea).pixels > 50); // "You Win"

    // The board clears six seconds after the win: not before the click plus
    // six seconds, and soon after the win showed plus six seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!isYellow(game, game.screenshot(), slotCorner(0)), 12000);
    const qint64 afterClick = sinceClick.elapsed();
    const qint64 afterShown = sinceWinShown.elapsed();
    qInfo("cleared %lld ms after the winning click, %lld ms after the win showed", afterClick,
          afterShown);
    QVERIFY2(afterClick >= 5990, qPrintable(QString::number(afterClick)));
    QVERIFY2(afterShown < 6750, qPrintable(QString::number(afterShown)));
    const QImage cleared = game.saveScreenshot(tag(game, "cleared-after-win"));
    QCOMPARE(inkIn(cleared, resultArea).pixels, 0);
    QCOMPARE(inkIn(cleared, QRect(pictureInner, QSize(260, 230))).pixels, 0);
    QVERIFY(game.key(QStringLiteral("alt+e")));
    QVERIFY(game.waitForExit(5000));
    QCOMPARE(game.exitCode(), 0);
}

void TestWayland::wonByDragAndDrop()
{
    // The drags wait on the compositor's answers in the game's protocol log.
    WaylandGame game(*m_hand, {"WAYLAND_DEBUG=client"});
    QVERIFY(game.waitForWindow());
    QVERIFY(game.startTypedRound(QStringLiteral("Quesk"), true));
    // A tile dropped where the head would be drawn is no guess.
    const QRect head(pictureInner + QPoint(100, 40), QSize(80, 80));
    QVERIFY(game.drag(letterCentre(u'Z'), head.center()));
    QTRY_COMPARE_WITH_TIMEOUT(inkIn(game.screenshot(), head).pixels, 0, 10000);
    // Each tile dropped on any slot fills its own letter's slots.
    const QString word = QStringLiteral("QUESK");
    for (int i = 0; i < word.size(); ++i) {
        QVERIFY(game.drag(letterCentre(word.at(i)), slotCentre(4 - i)));
        QTRY_VERIFY_WITH_TIMEOUT(!letterShown(game, word.at(i)), 10000);
        // The tile dropped beside the slots before this one is still in play.
        if (i == 0)
            QVERIFY(letterShown(game, u'Z'));
    }
    QTRY_VERIFY_WITH_TIMEOUT(isYellow(game, game.screenshot(), slotCorner(0)), 10000);
    const QImage won = game.saveScreenshot(tag(game, "won-by-drag"));
    for (int i = 0; i < 5; ++i)
        QVERIFY2(isYellow(game, won, slotCorner(i)), qPrintable(QString::number(i)));
    QVERIFY(inkIn(won, resultArea).pixels > 50);
    QCOMPARE(inkIn(won, head).pixels, 0);
}

void TestWayland::lost()
{
    WaylandGame game(*m_hand);
    QVERIFY(game.waitForWindow());
    QVERIFY(game.startTypedRound(QStringLiteral("Prolt"), false));
    for (QChar c : QStringLiteral("ABCDEF")) {
        QVERIFY(game.click(letterCentre(c)));
        QTRY_VERIFY_WITH_TIMEOUT(!letterShown(game, c), 10000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(inkIn(game.screenshot(), resultArea).pixels > 50, 10000);
    const QImage lost = game.saveScreenshot(tag(game, "lost"));
    const QString fault = figureFault(game, lost);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Cancelling the word prompt leads to the play-again question, which sway
// shows on top and gives the keyboard; No ends the program with status 0.
void TestWayland::cancelThenNoEnds()
{
    WaylandGame game(*m_hand);
    QVERIFY(game.waitForWindow());
    QVERIFY(game.click(GameProcess::makeUpWord));
    QVERIFY(!game.waitForDialog(GameProcess::promptTitle).isEmpty());
    QVERIFY(game.key(QStringLiteral("Escape")));
    QVERIFY(!game.waitForDialog(QStringLiteral("Selection")).isEmpty());
    QVERIFY(game.key(QStringLiteral("Return")));
    const QJsonObject question = game.waitForDialog(QStringLiteral("Player"));
    QVERIFY(!question.isEmpty());
    WaylandGame::screenshotOf(WaylandGame::rectOf(question, "rect"))
        .save(
            QStringLiteral(SCREENSHOT_DIR "/wayland-%1.png").arg(tag(game, "play-again-question")));
    QVERIFY(game.key(QStringLiteral("alt+n")));
    QVERIFY(game.waitForExit(5000));
    QVERIFY(!game.crashed());
    QCOMPARE(game.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
