// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gameprocess.h"
#include "scenarios.h"

#include <QTest>

using namespace scenarios;

namespace
{

const QString dpiTag = qEnvironmentVariable("VORNAK_E2E_DPI", QStringLiteral("96")) + "dpi-";

} // namespace

class TestE2ERound : public QObject
{
    Q_OBJECT
private slots:
    void played_data();
    void played();
    void firstAndLastLettersAndSlots_data();
    void firstAndLastLettersAndSlots();
    void returnPressesTheFocusedButton();
    void heldSpaceDropsOneTile();
};

void TestE2ERound::played_data()
{
    addPlayedRows();
}

void TestE2ERound::played()
{
    GameProcess game;
    QVERIFY(game.waitForWindow());
    playRow(game, dpiTag);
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

// Return presses the button that has the focus, as Space does: on a letter
// button it guesses, on Reset it clears the board, on Exit it ends the game.
void TestE2ERound::returnPressesTheFocusedButton()
{
    GameProcess game;
    QVERIFY(game.waitForWindow());
    QVERIFY(game.startTypedRound(QStringLiteral("Art"), false));
    auto ink = [&](const QRect &area) {
        return inkIn(game.screenshot(), game.inShot(area)).pixels;
    };
    QCOMPARE(ink(slotInside(0)), 0);
    // The focus is back on the option; Tab goes on to Exit, the drawing and A.
    for (int i = 0; i < 3; ++i)
        game.key(QStringLiteral("Tab"));
    game.key(QStringLiteral("Return"));
    QVERIFY(game.waitFor([&] { return ink(slotInside(0)) > 0; }));
    // From B, the next letter, back past the drawing, Exit, the option and Z to Reset.
    for (int i = 0; i < 5; ++i)
        game.key(QStringLiteral("shift+Tab"));
    game.key(QStringLiteral("Return"));
    QVERIFY(game.waitFor([&] { return ink(slot(0)) == 0 && ink(letter(u'B')) == 0; }));
    game.saveScreenshot(dpiTag + QStringLiteral("reset-by-return"));
    // Back past the drawing to Exit.
    for (int i = 0; i < 2; ++i)
        game.key(QStringLiteral("shift+Tab"));
    game.key(QStringLiteral("Return"));
    endsWithStatusZero(game);
}

// Space held on a tile with the display's own auto-repeat: the press drops A
// and the focus passes to B; the repeats while the key is down drop nothing.
void TestE2ERound::heldSpaceDropsOneTile()
{
    // This display repeats a held key after a fifth of a second, 30 times a second.
    QProcess xset;
    xset.start(QStringLiteral("xset"), {"r", "rate", "200", "30"});
    QVERIFY(xset.waitForFinished(10000) && xset.exitCode() == 0);
    GameProcess game;
    QVERIFY(game.waitForWindow());
    QVERIFY(game.startTypedRound(QStringLiteral("Art"), true));
    auto ink = [&](const QRect &area) {
        return inkIn(game.screenshot(), game.inShot(area)).pixels;
    };
    // The focus is back on the option; Tab goes on to Exit, the drawing, the
    // three slots, Reset and tile A.
    for (int i = 0; i < 7; ++i)
        game.key(QStringLiteral("Tab"));
    game.xdotool({"keydown", "space"});
    QVERIFY(game.waitFor([&] { return !letterShown(game, u'A') && ink(slotInside(0)) > 0; }));
    // Held for a second, some 25 repeats: B, which has the focus now, stays in
    // play. The wait ends early only if it is guessed.
    const bool bGuessed = game.waitFor([&] { return !letterShown(game, u'B'); }, 1000);
    game.xdotool({"keyup", "space"});
    QVERIFY(!bGuessed);
    QVERIFY(letterShown(game, u'B'));
    QCOMPARE(ink(headArea), 0); // no miss drawn
    game.saveScreenshot(dpiTag + QStringLiteral("held-space"));
}

QTEST_MAIN(TestE2ERound)
#include "tst_e2e_round.moc"
