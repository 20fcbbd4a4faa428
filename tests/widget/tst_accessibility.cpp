// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rounddriver.h"
#include "ui/picturebox.h"

#include <QAccessible>
#include <QLabel>

using namespace rounds;

namespace
{

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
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

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
