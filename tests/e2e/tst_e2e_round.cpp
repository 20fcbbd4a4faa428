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

// Inside the slot's frame, where its letter shows.
QRect slotInside(int i)
{
    return {72 + 32 * i + 5, 280 + 5, 22, 22};
}

const QRect pictureArea(pictureInner, QSize(260, 230));
const QRect headArea(pictureInner + QPoint(100, 40), QSize(80, 80));

bool allYellow(const GameProcess &game, int slotCount)
{
    const QImage shot = game.screenshot();
    for (int i = 0; i < slotCount; ++i)
        if (!isYellow(game, shot, slotCorner(i)))
            return false;
    return true;
}

// A guess by dropping the letter's tile on a slot, done when the tile shows disabled.
bool dropLetter(GameProcess &game, QChar letter, int slot)
{
    return showsEnabled(game, letter) && game.drag(letterCentre(letter), slotCentre(slot)) &&
           game.waitFor([&] { return !showsEnabled(game, letter); });
}

} // namespace

class TestE2ERound : public QObject
{
    Q_OBJECT
private slots:
    void wonWithClicksThenCleared();
    void wonByDragAndDrop();
    void firstAndLastLettersAndSlots_data();
    void firstAndLastLettersAndSlots();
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
        QVERIFY(clickLetter(game, c));
    game.saveScreenshot(dpiTag + QStringLiteral("round-in-play"));
    for (QChar c : QStringLiteral("RL"))
        QVERIFY(clickLetter(game, c));
    QVERIFY(game.waitForIdle());
    QVERIFY(inkIn(game.screenshot(), game.inShot(resultArea)).pixels == 0);
    QElapsedTimer sinceClick;
    sinceClick.start();
    game.click(letterCentre(u'T'));
    QVERIFY(game.waitFor([&] { return allYellow(game, 5); }));
    QElapsedTimer sinceWinShown;
    sinceWinShown.start();
    const QImage won = game.saveScreenshot(dpiTag + QStringLiteral("won-with-clicks"));
    QVERIFY(inkIn(won, game.inShot(resultArea)).pixels > 50); // "You Win"

    // The board clears six seconds after the win: not before the click plus
    // six seconds, and soon after the win showed plus six seconds.
    QVERIFY(game.waitFor([&] { return !isYellow(game, game.screenshot(), slotCorner(0)); }, 12000));
    const qint64 afterClick = sinceClick.elapsed();
    const qint64 afterShown = sinceWinShown.elapsed();
    qInfo("cleared %lld ms after the winning click, %lld ms after the win showed", afterClick,
          afterShown);
    QVERIFY2(afterClick >= 5990, qPrintable(QString::number(afterClick)));
    QVERIFY2(afterShown < 6750, qPrintable(QString::number(afterShown)));
    QVERIFY(game.waitFor([&] {
        const QImage shot = game.screenshot();
        return inkIn(shot, game.inShot(resultArea)).pixels == 0 &&
               inkIn(shot, game.inShot(pictureArea)).pixels == 0;
    }));
    game.saveScreenshot(dpiTag + QStringLiteral("cleared-after-win"));
    game.key(QStringLiteral("alt+e"));
    QVERIFY(game.waitForExit(5000));
    QCOMPARE(game.exitCode(), 0);
}

void TestE2ERound::wonByDragAndDrop()
{
    GameProcess game;
    QVERIFY(game.waitForWindow());
    QVERIFY(game.startTypedRound(QStringLiteral("Quesk"), true));
    const QImage start = game.screenshot();
    // A tile dropped on the drawing area is no guess: it draws no figure part
    // and leaves its tile as it was.
    QVERIFY(game.drag(letterCentre(u'Z'), QPoint(200, 150)));
    QVERIFY(game.waitForIdle());
    const QImage afterZ = game.screenshot();
    QCOMPARE(inkIn(afterZ, game.inShot(headArea)).pixels, 0);
    const QRect zTile = game.inShot(GameProcess::letterArea(u'Z'));
    QCOMPARE(afterZ.copy(zTile), start.copy(zTile));
    // Each tile dropped on any slot fills its own letter's slots.
    const QString word = QStringLiteral("QUESK");
    for (int i = 0; i < word.size(); ++i)
        QVERIFY(dropLetter(game, word.at(i), 4 - i));
    QVERIFY(game.waitFor([&] { return allYellow(game, 5); }));
    const QImage won = game.saveScreenshot(dpiTag + QStringLiteral("won-by-drag"));
    QVERIFY(inkIn(won, game.inShot(resultArea)).pixels > 50);
}

void TestE2ERound::firstAndLastLettersAndSlots_data()
{
    QTest::addColumn<bool>("dragAndDrop");
    QTest::newRow("letter buttons") << false;
    QTest::newRow("letter tiles") << true;
}

// A and Z, guessed by a click or by a drop (Z on the first slot, A on the
// last), fill the first and the tenth slot of a ten-character word; the rest
// wins the round and colours all ten slots.
void TestE2ERound::firstAndLastLettersAndSlots()
{
    QFETCH(bool, dragAndDrop);
    GameProcess game;
    QVERIFY(game.waitForWindow());
    const QString word = QStringLiteral("Abcdefghiz");
    QVERIFY(game.startTypedRound(word, dragAndDrop));
    auto guess = [&](QChar letter, int slot) {
        return dragAndDrop ? dropLetter(game, letter, slot) : clickLetter(game, letter);
    };
    auto slotInk = [&](int slot) {
        return inkIn(game.screenshot(), game.inShot(slotInside(slot))).pixels;
    };
    QCOMPARE(slotInk(0), 0);
    QCOMPARE(slotInk(9), 0);
    QVERIFY(guess(u'A', 9));
    QVERIFY(game.waitFor([&] { return slotInk(0) > 0; }));
    QCOMPARE(slotInk(9), 0);
    QVERIFY(guess(u'Z', 0));
    QVERIFY(game.waitFor([&] { return slotInk(9) > 0; }));
    for (int i = 1; i < 9; ++i)
        QVERIFY(guess(word.at(i).toUpper(), i));
    QVERIFY(game.waitFor([&] { return allYellow(game, 10); }));
    game.saveScreenshot(dpiTag +
                        QStringLiteral("won-ten-by-%1").arg(dragAndDrop ? "drag" : "click"));
}

void TestE2ERound::lost()
{
    GameProcess game;
    QVERIFY(game.waitForWindow());
    QVERIFY(game.startTypedRound(QStringLiteral("Prolt"), false));
    for (QChar c : QStringLiteral("ABCDEF"))
        QVERIFY(clickLetter(game, c));
    // "You Lose", and the arms, the figure's last stage.
    QVERIFY(game.waitFor([&] {
        const QImage shot = game.screenshot();
        return inkIn(shot, game.inShot(resultArea)).pixels > 50 &&
               drawnNear(game, shot, {800, 1600}) && drawnNear(game, shot, {2400, 1600});
    }));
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
