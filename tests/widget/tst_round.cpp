// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry.h"
#include "rounddriver.h"
#include "ui/controls/picturebox.h"
#include "ui/controls/timer.h"
#include "words.h"

#include "ui/access/tileaccessible.h"

#include <QAccessible>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QRegularExpression>
#include <cmath>

using namespace rounds;

namespace
{

// The greatest float under 1, that is 1 - 2^-24. The rows that use it expect the last entry of the
// word list, as those with 0.0f expect the first, so an index that runs past the end of the list
// shows up at this value.
const float largestBelowOne = std::nextafter(1.0f, 0.0f);
// The three prompts are compared word for word, and in the order they were asked, with what the
// scripted dialogs recorded. A changed text in the program has to be changed here too.
const QString wordPrompt =
    QStringLiteral("Please Enter a Word. The word can be no longer than 10 letters.");
const QString dragQuestion = QStringLiteral("Do you want to play with drag and drop?");
const QString playQuestion = QStringLiteral("Do You Want to play?");

// Everything a player can see or use, to compare whole boards.
QStringList board(const TestWindow &w)
{
    // One line of text for each control, in a fixed order, so that two boards compare with == and
    // a failed comparison names the first line that differs. Hits and misses are not on the board;
    // tests that need them compare the round's state as well.
    QStringList out;
    // An indexed control gives its object name followed by its index, so slot 2 of Text1 that is
    // empty, visible and enabled reads "Text12 v1 e1 #ffffff" on a white background. The text goes
    // in last, so a percent sign in it cannot be taken for a place still to be filled.
    auto add = [&](const QWidget *c, const QString &extra = {}) {
        out << QStringLiteral("%1%2 v%3 e%4 %5")
                   .arg(c->objectName())
                   .arg(c->property("index").isValid() ? c->property("index").toString()
                                                       : QString())
                   .arg(c->isVisible())
                   .arg(c->isEnabled())
                   .arg(extra);
    };
    for (int i = 0; i < 26; ++i) {
        add(w.window.cmdLetter(i), w.window.cmdLetter(i)->text());
        add(w.window.lblLetter(i), w.window.lblLetter(i)->text());
    }
    // The colour name starts with '#' and follows the slot's text directly. typingIntoASlot relies
    // on this join when it works out the line it expects.
    for (int i = 0; i < 10; ++i)
        add(w.window.Text1(i), w.window.Text1(i)->text() + w.window.Text1(i)->backColour().name());
    add(w.window.lblDisplay, w.window.lblDisplay->text());
    add(w.window.lblStart);
    add(w.window.optMake, QString::number(w.window.optMake->isChecked()));
    add(w.window.optRandom, QString::number(w.window.optRandom->isChecked()));
    // The drawing adds just its number of shapes. Tests that care which shapes are drawn compare
    // them with figureUpTo.
    out << QStringLiteral("shapes %1 timer %2")
               .arg(w.window.picVornak->shapes().size())
               .arg(w.window.Timer1->isEnabled());
    return out;
}

// The drawing expected after a number of misses: the whole gallows, then the first so many shapes
// of the figure, in drawing order. Stage 0 is the gallows alone, which a round shows from its
// start; after a reset even the gallows is gone. The stage must not exceed the number of shapes in
// the figure.
std::vector<drawing::Shape> figureUpTo(int stage)
{
    auto shapes =
        std::vector<drawing::Shape>(std::begin(geometry::gallows), std::end(geometry::gallows));
    for (int s = 1; s <= stage; ++s)
        shapes.push_back(geometry::figure[s - 1]);
    return shapes;
}

// Guesses the letters in order through their buttons. Nothing here checks that they are wrong: the
// caller has to pick capitals that are not in the word and not yet guessed. An empty string
// guesses nothing.
void missTimes(TestWindow &w, const QString &wrongLetters)
{
    for (QChar c : wrongLetters)
        guess(w, c);
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a test once for each row
// of the function with the same name and "_data". The tests build their own TestWindow, whose
// dialogs and random values are scripted, drive it through real clicks, keys and drops, and then
// look at the controls and at the round's state. No test depends on what another one left behind.
class TestRound : public QObject
{
    Q_OBJECT
private slots:
    void guesses_data();
    void guesses();
    void dropIsAGuessWhateverTheSlot();
    void foreignDropsAreRefused_data();
    void foreignDropsAreRefused();
    void typingIntoASlot_data();
    void typingIntoASlot();
    void winEndsTheRound();
    void sixthMissEndsTheGuessing();
    void guessAfterLoss_data();
    void guessAfterLoss();
    void drawingAreaClick_data();
    void drawingAreaClick();
    void clickAfterLossKeepsTheResetDue();
    void resetBeforeTimerCancelsIt();
    void resetTwiceIsResetOnce();
    void roundStart_data();
    void roundStart();
    void selectedOptionStartsNothing();
    void wordList_data();
    void wordList();
    void wordListCapAndDuplicates();
};

// In the filled column a dot stands for an empty slot. Hits count slots filled, not letters
// guessed: P in PEOPLE fills positions 1 and 4 and so gives 2 hits from one guess.
void TestRound::guesses_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("filled");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("misses");
    QTest::newRow("several positions") << "PEOPLE"
                                       << "P"
                                       << "P..P.." << 2 << 0;
    QTest::newRow("positions 2, 3, 5 and 6") << "XAAXAA"
                                             << "A"
                                             << ".AA.AA" << 4 << 0;
    // One guess gives 4 hits for a word of 4 letters, so this round is won at once, by a count
    // that jumps straight from 0 to the word's length.
    QTest::newRow("every slot at once") << "AAAA"
                                        << "A"
                                        << "AAAA" << 4 << 0;
    QTest::newRow("last position only") << "Summary"
                                        << "Y"
                                        << "......Y" << 1 << 0;
    QTest::newRow("lower case matches, slots show capitals") << "quesk"
                                                             << "QK"
                                                             << "Q...K" << 2 << 0;
    QTest::newRow("wrong letter") << "Prolt"
                                  << "Z"
                                  << "....." << 0 << 1;
}

// Each letter is guessed by a click on its button; the guessed button and tile
// are disabled either way.
void TestRound::guesses()
{
    QFETCH(QString, word);
    QFETCH(QString, letters);
    QFETCH(QString, filled);
    QFETCH(int, hits);
    QFETCH(int, misses);
    TestWindow w;
    startTypedRound(w, word);
    for (QChar c : letters)
        guess(w, c);
    QCOMPARE(slotTexts(w), filled);
    QCOMPARE(int(w.code.state.Hits), hits);
    QCOMPARE(int(w.code.state.Misses), misses);
    for (QChar c : letters) {
        QVERIFY(!w.window.cmdLetter(c.unicode() - u'A')->isEnabled());
        QVERIFY(!w.window.lblLetter(c.unicode() - u'A')->isEnabled());
    }
    QCOMPARE(w.window.picVornak->shapes(), figureUpTo(misses));
    QCOMPARE(w.window.lblDisplay->text().isEmpty(), filled.contains(u'.'));
}

void TestRound::dropIsAGuessWhateverTheSlot()
{
    TestWindow w;
    startTypedRound(w, QStringLiteral("PEOPLE"), Yes);
    QVERIFY(w.window.lblLetter(0)->isVisible());
    QVERIFY(!w.window.cmdLetter(0)->isVisible());
    dropTile(w, u'P', 2); // dropped where P does not belong
    QCOMPARE(slotTexts(w), QStringLiteral("P..P.."));
    dropTile(w, u'Z', 0);
    QCOMPARE(int(w.code.state.Misses), 1);
    QVERIFY(!w.window.lblLetter(u'Z' - u'A')->isEnabled());
}

void TestRound::foreignDropsAreRefused_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("plain text") << "text/plain" << QByteArray("E");
    QTest::newRow("file") << "text/uri-list" << QByteArray("file:///etc/passwd\r\n");
    // The format alone must not be enough. These bytes carry the tiles' own type, but the event is
    // made by hand while no drag is running, so there is no tile it could have come from.
    QTest::newRow("our own format, but from no tile")
        << QString(ui::LetterTile::mimeType) << QByteArray("E");
}

// Drops that do not come from one of this window's tiles change nothing: not
// the slot's text, not the round.
void TestRound::foreignDropsAreRefused()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, payload);
    TestWindow w;
    startTypedRound(w, QStringLiteral("PEOPLE"), Yes);
    ui::LetterSlot *slot = w.window.Text1(1);
    const QStringList before = board(w);
    QMimeData mime;
    mime.setData(format, payload);
    const QPoint at = slot->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(slot, &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slot, &drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(board(w), before);
    QCOMPARE(w.code.state.Hits + w.code.state.Misses, 0);
    QVERIFY(w.dialogs.takeReports().empty());
}

// The shown column is the text of all slots after typing, again with dots for empty ones. The rows
// cover a right letter, O, which really belongs in slot 2 of PEOPLE, and must still not count as a
// hit. A small letter stays small, and of "XYZ" the first character is kept.
void TestRound::typingIntoASlot_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Slot 2 of each word, by the keyboard.
    QTest::newRow("a letter of the word") << "PEOPLE"
                                          << "O"
                                          << "..O...";
    QTest::newRow("a letter not in the word") << "PEOPLE"
                                              << "Z"
                                              << "..Z...";
    QTest::newRow("a small letter") << "PEOPLE"
                                    << "q"
                                    << "..q...";
    QTest::newRow("a space") << "PEOPLE"
                             << " "
                             << ".. ...";
    QTest::newRow("one character at most") << "PEOPLE"
                                           << "XYZ"
                                           << "..X...";
}

// Typing into a shown slot changes only what that slot shows: no guess, no
// count, no other control.
void TestRound::typingIntoASlot()
{
    QFETCH(QString, word);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TestWindow w;
    startTypedRound(w, word);
    ui::LetterSlot *slot = w.window.Text1(2);
    slot->setFocus(Qt::TabFocusReason);
    QVERIFY(slot->hasFocus());
    QStringList expected = board(w);
    QTest::keyClicks(slot, typed);
    QCOMPARE(slotTexts(w), shown);
    // What the slot shows is the one change to the board.
    const qsizetype row = expected.indexOf(QRegularExpression(QStringLiteral("Text12 .*")));
    QVERIFY(row >= 0);
    expected[row].replace(QStringLiteral(" v1 e1 #"),
                          QStringLiteral(" v1 e1 ") + shown.at(2) + '#');
    QCOMPARE(board(w), expected);
    QCOMPARE(w.code.state.Hits, 0);
    QCOMPARE(w.code.state.Misses, 0);
    QVERIFY(w.dialogs.takeReports().empty());
}

void TestRound::winEndsTheRound()
{
    TestWindow w;
    startTypedRound(w, QStringLiteral("Prolt"));
    for (QChar c : QStringLiteral("PROLT"))
        guess(w, c);
    QCOMPARE(w.window.lblDisplay->text(), QStringLiteral("You Win"));
    QCOMPARE(w.window.lblDisplay->font().pointSizeF(), 24.0);
    for (int i = 0; i < 26; ++i) {
        QVERIFY(!w.window.cmdLetter(i)->isEnabled());
        QVERIFY(!w.window.lblLetter(i)->isEnabled());
    }
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(w.window.Text1(i)->backColour(), QColor(255, 255, 0));
        QVERIFY(!w.window.Text1(i)->isEnabled());
    }
    QVERIFY(w.window.Timer1->isEnabled());
    QCOMPARE(slotTexts(w), QStringLiteral("PROLT"));

    // The reset puts back every letter and all ten slots, the last ones too.
    emit w.window.Timer1->timer();
    QVERIFY(!w.window.Timer1->isEnabled());
    QCOMPARE(w.code.state.Hits, std::int16_t(0));
    QVERIFY(w.window.picVornak->shapes().empty());
    for (int i = 0; i < 26; ++i) {
        QVERIFY2(!w.window.cmdLetter(i)->isVisible() && w.window.cmdLetter(i)->isEnabled(),
                 qPrintable(QString::number(i)));
        QVERIFY2(!w.window.lblLetter(i)->isVisible() && w.window.lblLetter(i)->isEnabled(),
                 qPrintable(QString::number(i)));
    }
    for (int i = 0; i < 10; ++i) {
        const ui::LetterSlot *slot = w.window.Text1(i);
        QVERIFY2(!slot->isVisible() && slot->isEnabled() && slot->text().isEmpty(),
                 qPrintable(QString::number(i)));
        QCOMPARE(slot->backColour(), QApplication::palette().color(QPalette::Base));
    }
}

// The sixth miss draws the last arm and loses, and ends the guessing: no
// letter is left to guess, the slots keep what they show and nothing is revealed.
void TestRound::sixthMissEndsTheGuessing()
{
    TestWindow w;
    startTypedRound(w, QStringLiteral("cat"));
    guess(w, u'A');
    missTimes(w, QStringLiteral("BDEFG"));
    QVERIFY(w.window.lblDisplay->text().isEmpty());
    QVERIFY(!w.window.Timer1->isEnabled());
    QVERIFY(w.window.cmdLetter(u'C' - u'A')->isEnabled());
    guess(w, u'H');
    QCOMPARE(w.window.lblDisplay->text(), QStringLiteral("You Lose"));
    QCOMPARE(w.window.lblDisplay->font().pointSizeF(), 24.0);
    QVERIFY(w.window.Timer1->isEnabled());
    QCOMPARE(w.window.picVornak->shapes(), figureUpTo(6));
    for (int i = 0; i < 26; ++i) {
        QVERIFY2(!w.window.cmdLetter(i)->isEnabled(), qPrintable(QString::number(i)));
        QVERIFY2(!w.window.lblLetter(i)->isEnabled(), qPrintable(QString::number(i)));
    }
    QCOMPARE(slotTexts(w), QStringLiteral(".A."));
    for (int i = 0; i < 10; ++i) {
        QVERIFY(w.window.Text1(i)->isEnabled());
        QCOMPARE(w.window.Text1(i)->backColour(), QApplication::palette().color(QPalette::Base));
    }
    QCOMPARE(w.code.state.Misses, std::int16_t(6));
    QCOMPARE(w.code.state.Hits, std::int16_t(1));
}

// The letter tried after the loss must not be one of B, D, E, F, G and H, which the test uses up
// to lose. C and T are in the word "cat", Z is not, so both a late hit and a late miss are
// covered.
void TestRound::guessAfterLoss_data()
{
    QTest::addColumn<bool>("tiles");
    QTest::addColumn<QString>("way"); // click, drop, key or action
    QTest::addColumn<QChar>("letter");
    QTest::newRow("button click, a letter of the word") << false << "click" << QChar(u'C');
    QTest::newRow("button click, a wrong letter") << false << "click" << QChar(u'Z');
    QTest::newRow("button, Space") << false << "key" << QChar(u'C');
    QTest::newRow("button, press action") << false << "action" << QChar(u'T');
    QTest::newRow("tile dragged to a slot, a letter of the word") << true << "drop" << QChar(u'C');
    QTest::newRow("tile dragged to a slot, a wrong letter") << true << "drop" << QChar(u'Z');
    QTest::newRow("tile, Space") << true << "key" << QChar(u'C');
    QTest::newRow("tile, drop action") << true << "action" << QChar(u'T');
}

// Each way of guessing loses the round by the sixth miss and then, tried on
// a letter left, changes nothing: a lost round is never won.
void TestRound::guessAfterLoss()
{
    QFETCH(bool, tiles);
    QFETCH(QString, way);
    QFETCH(QChar, letter);
    TestWindow w;
    startTypedRound(w, QStringLiteral("cat"), tiles ? Yes : No);
    auto control = [&](QChar c) -> QWidget * {
        const int i = c.unicode() - u'A';
        return tiles ? static_cast<QWidget *>(w.window.lblLetter(i)) : w.window.cmdLetter(i);
    };
    auto guessBy = [&](QChar c) {
        QWidget *target = control(c);
        if (way == "click") {
            QTest::mouseClick(target, Qt::LeftButton);
        } else if (way == "drop") {
            if (target->isEnabled()) {
                dropTile(w, c, 1);
                return;
            }
            // A disabled tile takes no press, so no drag starts from it.
            QTest::mousePress(target, Qt::LeftButton);
            QTest::mouseMove(target, target->rect().bottomRight() + QPoint(40, 40));
            QTest::mouseRelease(target, Qt::LeftButton);
        } else if (way == "key") {
            QTest::keyClick(target, Qt::Key_Space);
        } else {
            QAccessible::queryAccessibleInterface(target)->actionInterface()->doAction(
                tiles ? ui::TileAccessible::dropAction : QAccessibleActionInterface::pressAction());
            // A button's press action holds it down for 100 ms before the click.
            if (auto *button = qobject_cast<QPushButton *>(target))
                QVERIFY(QTest::qWaitFor([&] { return !button->isDown(); }));
        }
    };
    for (QChar c : QStringLiteral("BDEFGH"))
        guessBy(c);
    QCOMPARE(w.window.lblDisplay->text(), QStringLiteral("You Lose"));
    QVERIFY(!control(letter)->isEnabled());
    const QStringList lost = board(w);
    const game::RoundState state = w.code.state;
    guessBy(letter);
    QCOMPARE(board(w), lost);
    QCOMPARE(w.code.state, state);
    QVERIFY(w.dialogs.takeReports().empty());
}

void TestRound::drawingAreaClick_data()
{
    QTest::addColumn<QString>("misses");
    QTest::addColumn<QString>("display");
    QTest::newRow("before any miss: nothing") << ""
                                              << "";
    QTest::newRow("after two misses: the body again") << "XY"
                                                      << "";
    QTest::newRow("after a loss: the loss again") << "BDEFGH"
                                                  << "You Lose";
}

void TestRound::drawingAreaClick()
{
    QFETCH(QString, misses);
    QFETCH(QString, display);
    TestWindow w;
    startTypedRound(w, QStringLiteral("cat"));
    missTimes(w, misses);
    // The display is emptied so that the click has to write it again. Without this, the "You Lose"
    // left from the loss would pass the check below even if the click did nothing.
    w.window.lblDisplay->clear();
    const auto shapes = w.window.picVornak->shapes();
    QTest::mouseClick(w.window.picVornak, Qt::LeftButton);
    // Drawing the figure again must not add its shapes a second time: after two misses the list is
    // still the gallows and two shapes.
    QCOMPARE(w.window.picVornak->shapes(), shapes);
    QCOMPARE(w.window.lblDisplay->text(), display);
    // The timer may run just where a loss is expected. A click on the drawing during an open round
    // must not start a reset.
    QCOMPARE(w.window.Timer1->isEnabled(), !display.isEmpty());
}

// Enabling a running timer keeps its count: the reset stays due when the loss set it.
void TestRound::clickAfterLossKeepsTheResetDue()
{
    TestWindow w;
    startTypedRound(w, QStringLiteral("cat"));
    missTimes(w, QStringLiteral("BDEFGH"));
    // Once the count has visibly run down, a restarted count would show.
    QVERIFY(QTest::qWaitFor([&] { return w.window.Timer1->remainingTime() < 6000 - 250; }, 5000));
    const int before = w.window.Timer1->remainingTime();
    QTest::mouseClick(w.window.picVornak, Qt::LeftButton); // enables the timer again
    QVERIFY(w.window.Timer1->isEnabled());
    QVERIFY2(
        w.window.Timer1->remainingTime() <= before,
        qPrintable(QStringLiteral("%1 > %2").arg(w.window.Timer1->remainingTime()).arg(before)));
    // And it comes: the board is cleared and the timer stopped.
    QTRY_VERIFY_WITH_TIMEOUT(w.window.picVornak->shapes().empty(), 20000);
    QVERIFY(w.window.lblDisplay->text().isEmpty());
    QVERIFY(!w.window.Timer1->isEnabled());
}

void TestRound::resetBeforeTimerCancelsIt()
{
    TestWindow w;
    startTypedRound(w, QStringLiteral("cat"));
    missTimes(w, QStringLiteral("BDEFGH"));
    // The button does by hand what the timer would have done later, so it must also stop the
    // timer; otherwise the reset would come due again in the middle of the next round.
    QTest::mouseClick(w.window.cmdReset, Qt::LeftButton);
    QVERIFY(!w.window.Timer1->isEnabled());
    QVERIFY(w.window.lblDisplay->text().isEmpty());
    QVERIFY(w.window.picVornak->shapes().empty());
    QVERIFY(!w.window.optMake->isChecked() && !w.window.optRandom->isChecked());
    QVERIFY(w.window.optMake->isEnabled() && w.window.optRandom->isEnabled());
    QVERIFY(!w.window.lblStart->isVisible());
}

void TestRound::resetTwiceIsResetOnce()
{
    TestWindow once;
    TestWindow twice;
    for (TestWindow *w : {&once, &twice}) {
        startTypedRound(*w, QStringLiteral("Sponge"), Yes);
        dropTile(*w, u'S', 0);
        dropTile(*w, u'X', 0);
    }
    QTest::mouseClick(once.window.cmdReset, Qt::LeftButton);
    QTest::mouseClick(twice.window.cmdReset, Qt::LeftButton);
    QTest::mouseClick(twice.window.cmdReset, Qt::LeftButton);
    QCOMPARE(board(twice), board(once));
    QCOMPARE(twice.code.state, once.code.state);
    // Reset keeps the length and the drag answer of the last round.
    QCOMPARE(once.code.state.WordLength, std::int16_t(6));
    QCOMPARE(once.code.state.DragAnswer, std::int16_t(Yes));
    QVERIFY(once.code.state.Word.isEmpty() && once.code.state.UpperWord.isEmpty());
    // Unchecking the options through the reset started no round.
    QCOMPARE(once.dialogs.shown.size(), std::size_t(2));
    QVERIFY(once.dialogs.takeReports().empty());
}

void TestRound::roundStart_data()
{
    QTest::addColumn<bool>("random");       // Random File, else Make up Word
    QTest::addColumn<float>("r");           // the random value of Random File
    QTest::addColumn<QStringList>("typed"); // the texts typed, in order
    QTest::addColumn<int>("drag");
    QTest::addColumn<int>("playAgain"); // 0: not asked
    QTest::addColumn<QString>("word");  // the word played, "" for none
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QStringList>("joined"); // what joins the word list
    QTest::addColumn<bool>("exits");

    const QStringList none;
    // A random round asks for no word and goes straight to the drag question.
    const QStringList random = {dragQuestion};
    QTest::newRow("Random File r=0, tiles")
        << true << 0.0f << none << Yes << 0 << "Aardvark" << random << none << false;
    QTest::newRow("Random File, largest r, buttons")
        << true << largestBelowOne << none << No << 0 << "Tovirel" << random << none << false;
    const QStringList typed = {wordPrompt, dragQuestion};
    QTest::newRow("lower case, buttons") << false << 0.0f << QStringList{"cat"} << No << 0 << "cat"
                                         << typed << QStringList{"cat"} << false;
    // The list does not check for equal words: one Tovirel is built in, and the typed one joins it
    // as a second entry.
    QTest::newRow("a built-in word, tiles: kept twice")
        << false << 0.0f << QStringList{"Tovirel"} << Yes << 0 << "Tovirel" << typed
        << QStringList{"Tovirel"} << false;
    QTest::newRow("10 characters fit")
        << false << 0.0f << QStringList{"ABCDEFGHIJ"} << No << 0 << "ABCDEFGHIJ" << typed
        << QStringList{"ABCDEFGHIJ"} << false;
    // The drag question comes before the typed word is turned down, so even a cancelled prompt is
    // followed by it and then by the question whether to play. An empty string in the typed column
    // is a cancelled prompt.
    const QStringList ended = {wordPrompt, dragQuestion, playQuestion};
    QTest::newRow("cancelled, then No ends")
        << false << 0.0f << QStringList{""} << Yes << No << "" << ended << none << true;
    QTest::newRow("11 characters, then No ends")
        << false << 0.0f << QStringList{"ABCDEFGHIJK"} << No << No << "" << ended << none << true;
    // After Yes the word typed next is played as the first would have been,
    // with the drag answer already given; cancelled or refused, it leads back
    // to choosing a play style, and nothing is asked again.
    const QStringList again = {wordPrompt, dragQuestion, playQuestion, wordPrompt};
    QTest::newRow("11 characters, then Yes and a word, buttons")
        << false << 0.0f << QStringList{"ABCDEFGHIJK", "later"} << No << Yes << "later" << again
        << QStringList{"later"} << false;
    QTest::newRow("cancelled, then Yes and a word, tiles")
        << false << 0.0f << QStringList{"", "sun"} << Yes << Yes << "sun" << again
        << QStringList{"sun"} << false;
    // 1 << 20 is 1048576 letters, all of them allowed ones, so length alone is the reason for the
    // refusal.
    QTest::newRow("a megabyte, then Yes and a word")
        << false << 0.0f << QStringList{QString(1 << 20, u'm'), "moth"} << No << Yes << "moth"
        << again << QStringList{"moth"} << false;
    QTest::newRow("cancelled, then Yes and cancelled")
        << false << 0.0f << QStringList{"", ""} << No << Yes << "" << again << none << false;
    QTest::newRow("a digit, then Yes and cancelled")
        << false << 0.0f << QStringList{"R2D2", ""} << No << Yes << "" << again << none << false;
    // Both texts are short enough, with 9 and 4 characters. They are refused for the space and for
    // the accented letter, which lies outside A to Z.
    QTest::newRow("a space, then Yes and refused again")
        << false << 0.0f << QStringList{"ice cream", "café"} << Yes << Yes << "" << again << none
        << false;
}

// What a round start asks, what joins the word list and what is played: the
// board of the word, or, when nothing is played, the board of a reset.
void TestRound::roundStart()
{
    QFETCH(bool, random);
    QFETCH(float, r);
    QFETCH(QStringList, typed);
    QFETCH(int, drag);
    QFETCH(int, playAgain);
    QFETCH(QString, word);
    QFETCH(QStringList, dialogs);
    QFETCH(QStringList, joined);
    QFETCH(bool, exits);
    TestWindow w;
    w.random.values = {r};
    w.dialogs.inputAnswers.assign(typed.begin(), typed.end());
    w.dialogs.messageAnswers.push_back(drag);
    if (playAgain)
        w.dialogs.messageAnswers.push_back(playAgain);
    QTest::mouseClick(random ? w.window.optRandom : w.window.optMake, Qt::LeftButton);
    QVERIFY(w.dialogs.inputAnswers.empty() && w.dialogs.messageAnswers.empty());

    QStringList shownPrompts;
    for (const auto &shown : w.dialogs.shown)
        shownPrompts << shown.prompt;
    QCOMPARE(shownPrompts, dialogs);
    // The play-again question says why the word was not played; the others add nothing.
    for (const auto &shown : w.dialogs.shown) {
        QCOMPARE(shown.title, shown.prompt == dragQuestion   ? QStringLiteral("Selection")
                              : shown.prompt == playQuestion ? QStringLiteral("Player")
                                                             : QString());
        QCOMPARE(shown.detail, shown.prompt == playQuestion
                                   ? QStringLiteral("A word has 1 to 10 letters, A to Z.")
                                   : QString());
    }
    QStringList added = w.code.wordList.entries();
    for (const QString &entry : wordrules::builtIn)
        QVERIFY2(added.removeOne(entry), qPrintable(entry));
    QCOMPARE(added, joined);
    QVERIFY(w.dialogs.takeReports().empty());
    QCOMPARE(w.exitStatus.has_value(), exits);
    if (exits) {
        QCOMPARE(*w.exitStatus, 0);
        return;
    }
    QCOMPARE(w.code.state.Word, word);
    if (word.isEmpty()) {
        TestWindow reset;
        startTypedRound(reset, QStringLiteral("cat"));
        QTest::mouseClick(reset.window.cmdReset, Qt::LeftButton);
        QCOMPARE(board(w), board(reset));
        return;
    }
    QCOMPARE(int(w.code.state.DragAnswer), drag);
    QCOMPARE(int(w.code.state.WordLength), int(word.size()));
    QCOMPARE(w.code.state.UpperWord, word.toUpper());
    QVERIFY(!w.window.lblStart->isVisible());
    QVERIFY(random ? w.window.optRandom->isChecked() && !w.window.optMake->isEnabled()
                   : w.window.optMake->isChecked() && !w.window.optRandom->isEnabled());
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(w.window.Text1(i)->isVisible(), i < word.size());
        if (i < word.size())
            QCOMPARE(w.window.Text1(i)->font().pointSizeF(), 16.0);
    }
    for (int i = 0; i < 26; ++i) {
        QCOMPARE(w.window.lblLetter(i)->isVisible(), drag == Yes);
        QCOMPARE(w.window.cmdLetter(i)->isVisible(), drag != Yes);
    }
    QCOMPARE(w.window.picVornak->shapes(), figureUpTo(0));
    // The round plays: its letters fill their slots.
    QString letters;
    for (QChar c : word.toUpper())
        if (!letters.contains(c))
            letters += c;
    for (QChar c : letters) {
        if (drag == Yes)
            dropTile(w, c, 0);
        else
            guess(w, c);
    }
    QCOMPARE(slotTexts(w), word.toUpper());
    QCOMPARE(w.window.lblDisplay->text(), QStringLiteral("You Win"));
}

// A click on the option that is already selected starts no second round on
// the uncleared board.
void TestRound::selectedOptionStartsNothing()
{
    TestWindow w;
    w.dialogs.inputAnswers = {QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("again")};
    w.dialogs.messageAnswers = {No, Yes};
    QTest::mouseClick(w.window.optMake, Qt::LeftButton);
    QCOMPARE(w.dialogs.shown.size(), std::size_t(4));
    QVERIFY(w.window.optMake->isChecked());
    QTest::mouseClick(w.window.optMake, Qt::LeftButton);
    QTest::keyClick(w.window.optMake, Qt::Key_Space);
    QCOMPARE(w.dialogs.shown.size(), std::size_t(4));
    QVERIFY(w.dialogs.takeReports().empty());
}

void TestRound::wordList_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QStringList>("entries");
    const QStringList &builtIn = wordrules::builtIn;
    QTest::newRow("built-in, r=0") << QStringList() << 0.0f << "Aardvark" << builtIn;
    QTest::newRow("built-in, largest r")
        << QStringList() << largestBelowOne << "Tovirel" << builtIn;
    // The expected picks fit r times the number of entries, cut to a whole number: 0.5 * 8 is 4,
    // and entry 4, counted from 0, is Sponge.
    QTest::newRow("built-in, r=0.5") << QStringList() << 0.5f << "Sponge" << builtIn;
    // Each position counts the texts put in before it, so the order of these three lines matters.
    // The list is sorted without regard to case: "sun" goes between Summary and Tovirel, and the
    // empty text comes first. The word list itself accepts an empty text; it is the start of a
    // round that turns one down.
    QStringList withAdded = builtIn;
    withAdded.insert(0, "");
    withAdded.insert(2, "ant");
    withAdded.insert(9, "sun");
    QTest::newRow("added texts take their places")
        << QStringList{"sun", "", "ant"} << 0.0f << "" << withAdded;
    // 0.25 * 9 is 2.25, so entry 2 is drawn, which is now People. Without "ant" the same r gives
    // 0.25 * 8 = 2 and would draw Prolt.
    QTest::newRow("indexes after an added text move up")
        << QStringList{"ant"} << 0.25f << "People"
        << QStringList{"Aardvark", "ant",    "People",  "Prolt",  "Quesk",
                       "Sponge",   "static", "Summary", "Tovirel"};
    // Eight built-in words leave room for seven more. The texts b to h take those places, and i is
    // dropped although it would sort among them.
    QTest::newRow("15 entries at most: the eighth added text is not kept")
        << QStringList{"b", "c", "d", "e", "f", "g", "h", "i"} << 0.0f << "Aardvark"
        << QStringList{"Aardvark", "b",     "c",     "d",      "e",      "f",       "g",      "h",
                       "People",   "Prolt", "Quesk", "Sponge", "static", "Summary", "Tovirel"};
}

void TestRound::wordList()
{
    QFETCH(QStringList, added);
    QFETCH(float, r);
    QFETCH(QString, picked);
    QFETCH(QStringList, entries);
    // The list is tested by itself, without a window or a round.
    words::WordList list;
    for (const QString &text : added)
        list.add(text);
    QCOMPARE(list.entries(), entries);
    ScriptedRandom random;
    random.values = {r};
    QCOMPARE(list.pick(random), picked);
}

// Seven played words fill the list to 15; the eighth is played but not kept.
// An equal word is kept twice. Refused texts never join, so every entry that
// a Random File round can draw is a word it can play.
void TestRound::wordListCapAndDuplicates()
{
    TestWindow w;
    const QStringList texts = {"Quesk", "",  "ABCDEFGHIJKLMNOP", "quesk", "x",    "y",
                               "z",     "w", "ice cream",        "v",     "extra"};
    for (const QString &text : texts) {
        w.dialogs.inputAnswers.push_back(text);
        w.dialogs.messageAnswers.push_back(No);
        if (!wordrules::playable(text)) {
            w.dialogs.messageAnswers.push_back(Yes);
            w.dialogs.inputAnswers.push_back(QString()); // cancelled: back to the play styles
        }
        QTest::mouseClick(w.window.optMake, Qt::LeftButton);
        QTest::mouseClick(w.window.cmdReset, Qt::LeftButton);
    }
    QVERIFY(w.dialogs.inputAnswers.empty() && w.dialogs.messageAnswers.empty());
    QCOMPARE(int(w.code.wordList.count()), 15);
    QVERIFY(!w.code.wordList.entries().contains("extra"));
    QCOMPARE(w.code.wordList.entries().count("Quesk") + w.code.wordList.entries().count("quesk"),
             3);
    QCOMPARE(w.window.lstWord->model()->rowCount(), 15);
    for (const QString &entry : w.code.wordList.entries())
        QVERIFY2(wordrules::playable(entry), qPrintable(entry));
    // The first and the last entry, drawn by Random File, are both played.
    for (float r : {0.0f, largestBelowOne}) {
        startRandomRound(w, r);
        QVERIFY(w.window.Text1(0)->isVisible());
        QCOMPARE(w.dialogs.shown.back().prompt, dragQuestion);
        QTest::mouseClick(w.window.cmdReset, Qt::LeftButton);
    }
    QVERIFY(w.dialogs.takeReports().empty());
}

// Supplies main with the application object that widgets need. The include after it is required
// because a class with Q_OBJECT is defined in this source file: moc's output for it has to be
// compiled here, after the class.
QTEST_MAIN(TestRound)
#include "tst_round.moc"
