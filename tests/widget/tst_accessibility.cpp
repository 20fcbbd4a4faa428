// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rounddriver.h"
#include "ui/dialogs/inputbox.h"
#include "ui/controls/picturebox.h"

#include <QAccessible>
#include <QLabel>

using namespace rounds;

namespace
{

// The tiles' accessible action, as a screen reader names it.
const QString dropOnTheWord = QStringLiteral("Drop on the word");

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

enum class Way { Click, Space, Arrow, Toggle, Press };

// Selects the option the way a player or a screen reader does, and lets the
// event loop run what that queued. False if the press never came up.
bool select(ui::OptionButton *option, Way way)
{
    QAccessibleActionInterface *actions = accessible(option)->actionInterface();
    switch (way) {
    case Way::Click:
        QTest::mouseClick(option, Qt::LeftButton);
        break;
    case Way::Space:
        option->setFocus();
        QTest::keyClick(option, Qt::Key_Space);
        break;
    case Way::Arrow:
        // From the other option, selected: the arrow moves the selection.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        break;
    case Way::Toggle:
        actions->doAction(QAccessibleActionInterface::toggleAction());
        break;
    case Way::Press:
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The press is animated: the button comes up again a moment later.
        if (!QTest::qWaitFor([option] { return !option->isDown(); }))
            return false;
        break;
    }
    QCoreApplication::processEvents();
    return true;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void namesAndRoles_data();
    void namesAndRoles();
    void statesFollowTheRound();
    void drawingIsDescribed();
    void optionSelection_data();
    void optionSelection();
    void arrowWithNothingSelectedStartsNothing();
    void tilesTakeTheFocus();
    void tileDrop_data();
    void tileDrop();
    void guessedTileOffersNoDrop();
    void returnPressesButtons_data();
    void returnPressesButtons();
    void wordPromptIsNamed();
    void focusMovesOnceAtTheEnd_data();
    void focusMovesOnceAtTheEnd();
    void heldSpaceDropsOneTile_data();
    void heldSpaceDropsOneTile();
};

void TestAccessibility::namesAndRoles_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("Exit") << "cmdExit" << -1 << int(QAccessible::Button) << "Exit";
    QTest::newRow("Reset") << "cmdReset" << -1 << int(QAccessible::Button) << "Reset";
    QTest::newRow("Random File") << "optRandom" << -1 << int(QAccessible::RadioButton)
                                 << "Random File";
    QTest::newRow("Make up Word") << "optMake" << -1 << int(QAccessible::RadioButton)
                                  << "Make up Word";
    QTest::newRow("frame") << "Frame1" << -1 << int(QAccessible::Grouping) << "Play Style";
    QTest::newRow("start prompt")
        << "lblStart" << -1 << int(QAccessible::StaticText)
        << "To Get Started, Please Select a Play Style. Then Let The Game Begin!";
    QTest::newRow("drawing area") << "picVornak" << -1 << int(QAccessible::Graphic) << "Gallows";
    QTest::newRow("button A") << "cmdLetter" << 0 << int(QAccessible::Button) << "A";
    QTest::newRow("button Z") << "cmdLetter" << 25 << int(QAccessible::Button) << "Z";
    QTest::newRow("tile A") << "lblLetter" << 0 << int(QAccessible::StaticText) << "A";
    QTest::newRow("tile Q") << "lblLetter" << 16 << int(QAccessible::StaticText) << "Q";
    QTest::newRow("first slot") << "Text1" << 0 << int(QAccessible::EditableText) << "Letter 1";
    QTest::newRow("last slot") << "Text1" << 9 << int(QAccessible::EditableText) << "Letter 10";
}

void TestAccessibility::namesAndRoles()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(int, role);
    QFETCH(QString, name);
    TestWindow w;
    QAccessibleInterface *face = accessible(w.control(control, index));
    QVERIFY(face);
    QCOMPARE(int(face->role()), role);
    QCOMPARE(face->text(QAccessible::Name), name);
}

// Slots read out their letters, guessed letters read as disabled, and the
// result label reads the outcome: the captions themselves are unchanged.
void TestAccessibility::statesFollowTheRound()
{
    TestWindow w;
    startTypedRound(w, QStringLiteral("Prolt"));
    QVERIFY(!accessible(w.window.Text1(2))->state().invisible);
    QVERIFY(accessible(w.window.Text1(5))->state().invisible);
    guess(w, u'O');
    QCOMPARE(accessible(w.window.Text1(2))->text(QAccessible::Value), QStringLiteral("O"));
    QVERIFY(accessible(w.window.cmdLetter(14))->state().disabled);
    QVERIFY(!accessible(w.window.cmdLetter(0))->state().disabled);
    for (QChar c : QStringLiteral("PRLT"))
        guess(w, c);
    QCOMPARE(accessible(w.window.lblDisplay)->text(QAccessible::Name), QStringLiteral("You Win"));
    QCOMPARE(w.window.lblDisplay->text(), QStringLiteral("You Win"));
}

void TestAccessibility::drawingIsDescribed()
{
    TestWindow w;
    auto description = [&] {
        return accessible(w.window.picVornak)->text(QAccessible::Description);
    };
    QCOMPARE(description(), QStringLiteral("Empty"));
    startTypedRound(w, QStringLiteral("Prolt"));
    QCOMPARE(description(), QStringLiteral("The gallows, nothing hanging from it"));
    for (QChar c : QStringLiteral("ABC"))
        guess(w, c);
    QCOMPARE(description(),
             QStringLiteral("The gallows, with head, body, left leg hanging from it"));
    QTest::mouseClick(w.window.cmdReset, Qt::LeftButton);
    QCOMPARE(description(), QStringLiteral("Empty"));
}

void TestAccessibility::optionSelection_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("click") << Way::Click;
    QTest::newRow("Space") << Way::Space;
    QTest::newRow("arrow key") << Way::Arrow;
    QTest::newRow("accessible Toggle") << Way::Toggle;
    QTest::newRow("accessible Press") << Way::Press;
}

// Any way of selecting starts the round once; selecting the selected option
// again, whichever way, starts nothing.
void TestAccessibility::optionSelection()
{
    QFETCH(Way, way);
    TestWindow w;
    if (way == Way::Arrow) {
        w.window.optRandom->setValue(true);
        w.window.optRandom->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return w.window.optRandom->hasFocus(); }));
    }
    w.dialogs.inputAnswers.push_back(QStringLiteral("Prolt"));
    w.dialogs.messageAnswers.push_back(No);
    QVERIFY(select(w.window.optMake, way));
    QCOMPARE(w.dialogs.shown.size(), std::size_t(2));
    QVERIFY(w.window.optMake->isChecked());
    QVERIFY(!w.window.optRandom->isEnabled());
    QCOMPARE(slotTexts(w), QStringLiteral("....."));

    for (Way again : {Way::Click, Way::Space, Way::Toggle, Way::Press})
        QVERIFY(select(w.window.optMake, again));
    QTest::keyClick(w.window.optMake, Qt::Key_Up);
    QCoreApplication::processEvents();
    // An unscripted dialog would have been recorded, and ended the program.
    QCOMPARE(w.dialogs.shown.size(), std::size_t(2));
    QVERIFY(!w.exitStatus);
    QVERIFY(w.window.optMake->isChecked());
}

void TestAccessibility::arrowWithNothingSelectedStartsNothing()
{
    TestWindow w;
    w.window.optRandom->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return w.window.optRandom->hasFocus(); }));
    QTest::keyClick(w.window.optRandom, Qt::Key_Down);
    QCoreApplication::processEvents();
    QVERIFY(w.window.optMake->hasFocus());
    QVERIFY(!w.window.optMake->isChecked());
    QVERIFY(w.dialogs.shown.empty());
}

// In a tile round the tab order runs from Reset through the enabled tiles.
void TestAccessibility::tilesTakeTheFocus()
{
    TestWindow w;
    startTypedRound(w, QStringLiteral("Prolt"), Yes);
    dropTile(w, u'A', 0);
    w.window.cmdReset->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return w.window.cmdReset->hasFocus(); }));
    QTest::keyClick(w.window.cmdReset, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.window.lblLetter(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.window.lblLetter(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w.window.cmdReset);
    // The pointer does not move the focus: a press starts a drag as before.
    QTest::mousePress(w.window.lblLetter(5), Qt::LeftButton);
    QTest::mouseRelease(w.window.lblLetter(5), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.window.cmdReset);
}

void TestAccessibility::tileDrop_data()
{
    QTest::addColumn<int>("key"); // 0: the accessible action
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("accessible action") << 0;
}

// A key or the action on a focused tile is a drop of that tile on the word:
// a right letter fills its slots, a wrong one draws, the tile is disabled.
void TestAccessibility::tileDrop()
{
    QFETCH(int, key);
    TestWindow w;
    startTypedRound(w, QStringLiteral("Prolt"), Yes);
    auto press = [&](QChar letter) {
        ui::LetterTile *tile = w.window.lblLetter(letter.unicode() - u'A');
        tile->setFocus();
        if (key)
            QTest::keyClick(tile, Qt::Key(key));
        else
            accessible(tile)->actionInterface()->doAction(dropOnTheWord);
    };
    press(u'O');
    QCOMPARE(slotTexts(w), QStringLiteral("..O.."));
    QVERIFY(!w.window.lblLetter(14)->isEnabled());
    press(u'Z');
    QCOMPARE(w.code.state.Misses, std::int16_t(1));
    QCOMPARE(w.window.picVornak->shapes().size(), std::size_t(5));
    for (QChar c : QStringLiteral("PRLT"))
        press(c);
    QCOMPARE(w.window.lblDisplay->text(), QStringLiteral("You Win"));
    QCOMPARE(w.code.state.Hits, std::int16_t(5));
}

void TestAccessibility::returnPressesButtons_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("pressed");
    const int none = Qt::NoModifier;
    QTest::newRow("Return on a letter") << "cmdLetter" << int(Qt::Key_Return) << none << true;
    QTest::newRow("keypad Enter on a letter")
        << "cmdLetter" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Space on a letter") << "cmdLetter" << int(Qt::Key_Space) << none << true;
    QTest::newRow("Return on Exit") << "cmdExit" << int(Qt::Key_Return) << none << true;
    QTest::newRow("Return on Reset") << "cmdReset" << int(Qt::Key_Return) << none << true;
    // No other key, and no other Return, presses a button.
    QTest::newRow("Ctrl+Return on a letter")
        << "cmdLetter" << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
    QTest::newRow("Escape on a letter") << "cmdLetter" << int(Qt::Key_Escape) << none << false;
    QTest::newRow("C on a letter") << "cmdLetter" << int(Qt::Key_C) << none << false;
    QTest::newRow("Escape on Exit") << "cmdExit" << int(Qt::Key_Escape) << none << false;
    QTest::newRow("Tab on Reset") << "cmdReset" << int(Qt::Key_Tab) << none << false;
}

// A key on the focused button, C's letter button in a round with one miss:
// the guess, the end of the game, or the cleared board.
void TestAccessibility::returnPressesButtons()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, pressed);
    TestWindow w;
    startTypedRound(w, QStringLiteral("cat"));
    guess(w, u'X');
    QWidget *button = w.control(control, control == "cmdLetter" ? 2 : -1);
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->hasFocus());
    QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (control == "cmdLetter") {
        QCOMPARE(slotTexts(w), pressed ? QStringLiteral("C..") : QStringLiteral("..."));
        QCOMPARE(button->isEnabled(), !pressed);
    } else if (control == "cmdExit") {
        QCOMPARE(w.exitStatus, pressed ? std::optional<int>(0) : std::nullopt);
    } else {
        QCOMPARE(w.window.Text1(0)->isVisible(), !pressed);
        QCOMPARE(w.code.state.Misses, std::int16_t(pressed ? 0 : 1));
    }
}

void TestAccessibility::guessedTileOffersNoDrop()
{
    TestWindow w;
    startTypedRound(w, QStringLiteral("Prolt"), Yes);
    ui::LetterTile *tile = w.window.lblLetter(25);
    QAccessibleActionInterface *actions = accessible(tile)->actionInterface();
    QVERIFY(actions->actionNames().contains(dropOnTheWord));
    actions->doAction(dropOnTheWord);
    QCOMPARE(w.code.state.Misses, std::int16_t(1));
    QVERIFY(!actions->actionNames().contains(dropOnTheWord));
    actions->doAction(dropOnTheWord);
    tile->dropOnWord();
    QCOMPARE(w.code.state.Misses, std::int16_t(1));
    // Tiles of a button round are hidden and drop nothing either.
    TestWindow buttons;
    startTypedRound(buttons, QStringLiteral("Prolt"), No);
    buttons.window.lblLetter(25)->dropOnWord();
    QCOMPARE(buttons.code.state.Misses, std::int16_t(0));
}

void TestAccessibility::wordPromptIsNamed()
{
    const QString prompt =
        QStringLiteral("Please Enter a Word. The word can be no longer than 10 letters.");
    ui::InputBox box(prompt, QString());
    auto *edit = box.findChild<QLineEdit *>();
    QVERIFY(edit);
    QCOMPARE(accessible(edit)->text(QAccessible::Name), prompt);
}

// The last guess hands the focus to Reset once; it does not hop from letter
// to letter, or from slot to slot, as each is disabled. The focus is on the
// guessed letter's button, or in a slot while a tile is dropped by pointer.
void TestAccessibility::focusMovesOnceAtTheEnd_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QChar>("last");
    QTest::addColumn<bool>("inSlot");
    QTest::newRow("the winning guess") << "Ox"
                                       << "O" << QChar(u'X') << false;
    QTest::newRow("the sixth miss") << "Ox"
                                    << "ABCDE" << QChar(u'F') << false;
    QTest::newRow("the winning drop, the focus in a slot") << "Ox"
                                                            << "O" << QChar(u'X') << true;
}

// The last guess of a round disables every letter, and on a win every slot;
// the focus leaves the board once, for Reset, rather than running through them.
void TestAccessibility::focusMovesOnceAtTheEnd()
{
    QFETCH(QString, word);
    QFETCH(QString, before);
    QFETCH(QChar, last);
    QFETCH(bool, inSlot);
    TestWindow w;
    startTypedRound(w, word, inSlot ? Yes : No);
    for (QChar c : before)
        inSlot ? dropTile(w, c, 1) : guess(w, c);
    // In the first slot, the focus would pass to the next before it reached Reset.
    QWidget *focus = inSlot ? static_cast<QWidget *>(w.window.Text1(0))
                            : w.window.cmdLetter(last.unicode() - u'A');
    focus->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return focus->hasFocus(); }));
    QList<QWidget *> focused;
    QObject listening;
    connect(qApp, &QApplication::focusChanged, &listening,
            [&](QWidget *, QWidget *now) { focused << now; });
    if (inSlot)
        dropTile(w, last, 0);
    else
        QTest::keyClick(focus, Qt::Key_Space);
    QVERIFY(!w.window.lblDisplay->text().isEmpty());
    QCOMPARE(focused, QList<QWidget *>{w.window.cmdReset});
}

void TestAccessibility::heldSpaceDropsOneTile_data()
{
    QTest::addColumn<bool>("marked");
    // Wayland marks each repeat; X11 sends a release and a press at one
    // moment, which Qt marks only when it sees them together.
    QTest::newRow("repeats marked") << true;
    QTest::newRow("repeats as a release and a press at one moment") << false;
}

// Space held on a tile: its press drops the tile, and the focus passes to the
// next tile; the repeats that follow while the key is down drop nothing.
void TestAccessibility::heldSpaceDropsOneTile()
{
    QFETCH(bool, marked);
    TestWindow w;
    startTypedRound(w, QStringLiteral("Prolt"), Yes);
    ui::LetterTile *tile = w.window.lblLetter(u'O' - u'A');
    tile->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return tile->hasFocus(); }));
    auto space = [](QEvent::Type type, bool repeat, quint64 at) {
        QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, 65, 32, 0, QStringLiteral(" "),
                        repeat);
        event.setTimestamp(at);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    };
    quint64 at = 1000;
    space(QEvent::KeyPress, false, at);
    QCOMPARE(slotTexts(w), QStringLiteral("..O.."));
    QCOMPARE(QApplication::focusWidget(), w.window.lblLetter(u'P' - u'A'));
    for (int i = 0; i < 5; ++i) {
        at += 33;
        if (marked) {
            space(QEvent::KeyPress, true, at);
        } else {
            space(QEvent::KeyRelease, false, at);
            space(QEvent::KeyPress, false, at);
        }
    }
    space(QEvent::KeyRelease, false, at + 40);
    QCOMPARE(slotTexts(w), QStringLiteral("..O.."));
    QCOMPARE(w.code.state.Misses, std::int16_t(0));
    for (int i = 0; i < 26; ++i)
        QCOMPARE(w.window.lblLetter(i)->isEnabled(), i != u'O' - u'A');
    // The next press of the key, a moment after its release, drops P.
    space(QEvent::KeyPress, false, at + 200);
    QCOMPARE(slotTexts(w), QStringLiteral("P.O.."));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
