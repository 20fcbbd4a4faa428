// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rounddriver.h"
#include "ui/dialogs/inputbox.h"
#include "words.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace rounds;

namespace
{

// What a player would count as characters: code points.
QList<uint> characters(const QString &text)
{
    return text.toUcs4();
}

// The capital A to Z a character turns into, or 0 when no letter guess can fill it.
QChar fillingLetter(uint c)
{
    const uint up = QChar::toUpper(c);
    return up >= 'A' && up <= 'Z' ? QChar(char16_t(up)) : QChar();
}

} // namespace

class TestHostile : public QObject
{
    Q_OBJECT
private slots:
    void typedWord_data();
    void typedWord();
    void everythingShownIsPlainText();
    void megabyteThroughTheRealPrompt();
};

void TestHostile::typedWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("only spaces") << "   ";
    QTest::newRow("a TAB") << "\t";
    QTest::newRow("exactly 10") << "abcdefghij";
    QTest::newRow("11") << "abcdefghijk";
    QTest::newRow("a megabyte") << QString(1 << 20, u'q');
    QTest::newRow("NUL inside") << QString::fromUtf16(u"a\0b", 3);
    QTest::newRow("control characters") << "\x01\x1b[31m\x7f";
    QTest::newRow("CR LF") << "a\r\nb";
    QTest::newRow("emoji") << "😀ok";
    QTest::newRow("family emoji, five code points") << "👨‍👩‍👧";
    QTest::newRow("mathematical bold A") << "𝐀B";
    QTest::newRow("combining accent") << "e\u0301te";
    QTest::newRow("right to left") << "שלום";
    QTest::newRow("right-to-left override") << "\u202Eabc";
    QTest::newRow("sharp s") << "straße";
    QTest::newRow("fi ligature") << "ﬁsh";
    QTest::newRow("dotless i") << "ıt";
    QTest::newRow("titlecase dz") << "ǅa";
    QTest::newRow("long s") << "ſun";
    QTest::newRow("markup") << "<b>x</b>";
    QTest::newRow("entity") << "&amp;";
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "x";
    QTest::newRow("hyphen") << "ice-cream";
    QTest::newRow("a space inside") << "ice cream";
    QTest::newRow("a TAB after letters") << "Aardvark\t";
    QTest::newRow("trailing space") << "word ";
    QTest::newRow("digits") << "R2D2";
    QTest::newRow("accented letter") << "café";
    QTest::newRow("Cyrillic A") << "\u0410pple";
    QTest::newRow("fullwidth letters") << "\uFF21\uFF22";
    QTest::newRow("one letter") << "q";
    QTest::newRow("ten letters, mixed case") << "AbCdEfGhIj";
}

// Every text is given to a round start. Only 1 to 10 letters A to Z, in
// either case, are played, and then guessed A to Z: the slots, the counters
// and the outcome follow from its characters alone. Anything else asks
// "Do You Want to play?", and Yes plays the word typed next instead.
void TestHostile::typedWord()
{
    QFETCH(QString, text);
    TestWindow w;
    const auto chars = characters(text);
    const bool accepted = wordrules::playable(text);
    w.dialogs.inputAnswers = {text, QStringLiteral("again")};
    w.dialogs.messageAnswers = {No, Yes};
    QTest::mouseClick(w.window.optMake, Qt::LeftButton);
    QVERIFY(w.dialogs.takeReports().empty());
    QVERIFY(!w.exitStatus);
    QCOMPARE(w.code.wordList.count(), std::int16_t(9));
    QCOMPARE(w.code.wordList.entries().contains(text), accepted);
    // Refused, the player is asked whether to play on; what Yes leads to is
    // tst_round's roundStart.
    if (!accepted) {
        QCOMPARE(w.dialogs.shown.size(), std::size_t(4)); // prompt, drag, play again, prompt
        QCOMPARE(w.dialogs.shown.at(2).prompt, QStringLiteral("Do You Want to play?"));
        return;
    }
    QCOMPARE(w.dialogs.shown.size(), std::size_t(2));
    QCOMPARE(int(w.code.state.WordLength), chars.size());
    for (int i = 0; i < 10; ++i)
        QCOMPARE(w.window.Text1(i)->isVisible(), i < chars.size());

    // Guess A to Z in order, as a small model of its own predicts.
    QString expected(chars.size(), u'.');
    int hits = 0, misses = 0;
    bool won = false;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        guess(w, QChar(letter));
        // A win or the sixth miss ends the guessing: the letters after it change nothing.
        if (won || misses == 6)
            continue;
        int found = 0;
        for (int i = 0; i < chars.size(); ++i)
            if (fillingLetter(chars[i]) == QChar(letter)) {
                expected[i] = QChar(letter);
                ++found;
            }
        hits += found;
        misses += found ? 0 : 1;
        won = hits == chars.size();
    }
    QCOMPARE(slotTexts(w), expected);
    QCOMPARE(int(w.code.state.Hits), hits);
    QCOMPARE(int(w.code.state.Misses), misses);
    QCOMPARE(w.window.lblDisplay->text(), won           ? QStringLiteral("You Win")
                                          : misses >= 6 ? QStringLiteral("You Lose")
                                                        : QString());
    QVERIFY(w.dialogs.takeReports().empty());
    QVERIFY(!w.exitStatus);
}

void TestHostile::everythingShownIsPlainText()
{
    TestWindow w;
    for (QLabel *label : w.window.findChildren<QLabel *>())
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
    ui::InputBox box(QStringLiteral("<b>prompt</b>"), QString());
    for (QLabel *label : box.findChildren<QLabel *>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
}

// The real word prompt keeps a megabyte pasted into it, whole.
void TestHostile::megabyteThroughTheRealPrompt()
{
    ui::InputBox box(QStringLiteral("Please Enter a Word."), QString());
    const QString megabyte(1 << 20, u'w');
    box.findChild<QLineEdit *>()->insert(megabyte);
    QCOMPARE(box.text(), megabyte);
}

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
