// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/defaultrandom.h"
#include "runtime/int16.h"
#include "runtime/runtimeerror.h"
#include "runtime/text.h"

#include <QTest>
#include <cmath>
#include <optional>
#include <vector>

namespace text = runtime::text;

// Runs f and gives the number of the runtime error it raised, if any.
template <class F> std::optional<int> errorOf(F f)
{
    // Only a RuntimeError is turned into a number; an exception of another type passes through to
    // the caller. What f returns is dropped.
    try {
        f();
    } catch (const runtime::RuntimeError &e) {
        return e.number();
    }
    return std::nullopt;
}

class TestRuntime : public QObject
{
    Q_OBJECT
private slots:
    void upperKeepsLength_data();
    void upperKeepsLength();
    void length_data();
    void length();
    void search_data();
    void search();
    void codes();
    void add16_data();
    void add16();
    void floor16_data();
    void floor16();
    void randomEdges();
    void randomDiffersFromSourceToSource();
};

void TestRuntime::upperKeepsLength_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ascii") << "Summary"
                           << "SUMMARY";
    QTest::newRow("tab kept") << "Aardvark\t"
                              << "AARDVARK\t";
    QTest::newRow("accent") << "éte"
                            << "ÉTE";
    // Full Unicode uppercasing makes SS of the sharp s and FI of the ligature below, which would
    // lengthen the text and shift every position after it. Here both stay as they are.
    QTest::newRow("sharp s stays one character") << "straße"
                                                 << "STRAßE";
    QTest::newRow("ligature stays one character") << "ﬁx"
                                                  << "ﬁX";
    QTest::newRow("dotless i") << "ı"
                               << "I";
    // One character holding a capital D and a small z with caron; its uppercase is another single
    // character, not two.
    QTest::newRow("titlecase digraph") << "ǅ"
                                       << "Ǆ";
    // The last letter takes two UTF-16 units and still has an uppercase, so case has to be mapped
    // by code point; the emoji has none and stays.
    QTest::newRow("outside the basic plane") << "a😀𐐨"
                                             << "A😀𐐀";
    // A high surrogate followed by a plain letter forms no pair: it is kept, and the letter after
    // it is still raised.
    QTest::newRow("lone surrogate kept")
        << QString(QChar(0xD800)) + "a" << QString(QChar(0xD800)) + "A";
}

void TestRuntime::upperKeepsLength()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const QString upper = text::upper(input);
    QCOMPARE(upper, expected);
    QCOMPARE(text::length(upper), text::length(input));
}

void TestRuntime::length_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("tab") << "\t" << 1;
    QTest::newRow("precomposed accent") << "é" << 1;
    // The text is counted as it stands, without composing the e and the accent into one character.
    QTest::newRow("combining accent is its own character") << "e\u0301" << 2;
    // Four UTF-16 units but three code points, so QString's own size would be wrong here.
    QTest::newRow("emoji once") << "a😀b" << 3;
    QTest::newRow("lone surrogate") << QString(QChar(0xDC00)) << 1;
    QTest::newRow("ten letters") << "ABCDEFGHIJ" << 10;
}

void TestRuntime::length()
{
    QFETCH(QString, input);
    QFETCH(int, expected);
    QCOMPARE(text::length(input), expected);
}

void TestRuntime::search_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sought");
    QTest::addColumn<int>("expected");
    // Positions count from 1, and 0 means not found.
    QTest::newRow("first") << 1 << "PEOPLE"
                           << "P" << 1;
    // The search takes in the start position itself and still answers from the beginning of the
    // text: from 2 on, the next P of PEOPLE is at 4.
    QTest::newRow("from a later start") << 2 << "PEOPLE"
                                        << "P" << 4;
    QTest::newRow("last character") << 5 << "PEOPLE"
                                    << "E" << 6;
    // A start beyond the text is an ordinary miss, not an error, unlike a start of 0, which raises
    // error 5 in codes().
    QTest::newRow("past the end") << 7 << "PEOPLE"
                                  << "E" << 0;
    QTest::newRow("far past the end") << 40 << "PEOPLE"
                                      << "E" << 0;
    QTest::newRow("case ignored") << 1 << "static"
                                  << "T" << 2;
    QTest::newRow("absent") << 1 << "PEOPLE"
                            << "Z" << 0;
    QTest::newRow("empty text") << 1 << ""
                                << "A" << 0;
    // Each emoji is two UTF-16 units, so an index into the QString would give 5 instead of 3.
    QTest::newRow("positions count code points") << 1 << "😀😀A"
                                                 << "A" << 3;
    QTest::newRow("sharp s is not S") << 1 << "STRAßE"
                                      << "S" << 1;
    // Were the sharp s folded to SS for the comparison, this would find it at 5.
    QTest::newRow("no S after the first") << 2 << "STRAßE"
                                          << "S" << 0;
}

void TestRuntime::search()
{
    QFETCH(int, start);
    QFETCH(QString, text);
    QFETCH(QString, sought);
    QFETCH(int, expected);
    // The fetched variable called text does not hide the namespace here: a name before :: is
    // looked up among namespaces and types only.
    QCOMPARE(text::search(start, text, sought), expected);
}

void TestRuntime::codes()
{
    QCOMPARE(text::character(65), QStringLiteral("A"));
    QCOMPARE(text::character(90), QStringLiteral("Z"));
    QCOMPARE(text::character(0x1F600), QStringLiteral("😀"));
    QCOMPARE(text::firstCode(QStringLiteral("Quesk")), char32_t(81));
    QCOMPARE(text::firstCode(QStringLiteral("😀x")), char32_t(0x1F600));
    // Surrogates are no characters of their own, and 0x110000 is one past the last code point;
    // both raise the same error as an empty text or a start of 0.
    QCOMPARE(errorOf([] { text::character(0xD800); }), 5);
    QCOMPARE(errorOf([] { text::character(0x110000); }), 5);
    QCOMPARE(errorOf([] { text::firstCode(QString()); }), 5);
    QCOMPARE(errorOf([] { text::search(0, QStringLiteral("A"), QStringLiteral("A")); }), 5);
}

void TestRuntime::add16_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("sum"); // 0 with overflow set
    QTest::addColumn<bool>("overflow");
    QTest::newRow("small") << 5 << 1 << 6 << false;
    QTest::newRow("up to the top") << 32766 << 1 << 32767 << false;
    QTest::newRow("past the top") << 32767 << 1 << 0 << true;
    QTest::newRow("past the bottom") << -32768 << -1 << 0 << true;
}

void TestRuntime::add16()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, sum);
    QFETCH(bool, overflow);
    std::int16_t result = 0;
    // The result is set through the reference only when add16 returns; after an error it is still
    // 0 and is not compared.
    const auto error = errorOf([&] { result = runtime::add16(std::int16_t(a), std::int16_t(b)); });
    // Without an overflow the expected value is no error at all, so an unexpected one fails here
    // before the sum is looked at.
    QCOMPARE(error, overflow ? std::optional<int>(6) : std::nullopt);
    if (!overflow)
        QCOMPARE(int(result), sum);
}

void TestRuntime::floor16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("overflow");
    // The float product is exactly 8 - 2^-21, about 7.9999995: the largest draw below 1 scaled to
    // eight choices. Rounding to nearest would give 8, one past the last of 0 to 7.
    QTest::newRow("just below 8") << double(8.0f * std::nextafter(1.0f, 0.0f)) << 7 << false;
    // Floor goes towards minus infinity; a plain cast to an integer would give 0.
    QTest::newRow("negative fraction") << -0.5 << -1 << false;
    // The range applies to the floored value: 32767.9 is above the top but its floor fits, while
    // -32768.5 floors to -32769 and does not.
    QTest::newRow("top") << 32767.9 << 32767 << false;
    QTest::newRow("above the top") << 32768.0 << 0 << true;
    QTest::newRow("below the bottom") << -32768.5 << 0 << true;
    // NaN compares false with every number, so a check that only asks whether the value is too
    // small or too large would let it through.
    QTest::newRow("not a number") << std::nan("") << 0 << true;
}

void TestRuntime::floor16()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QFETCH(bool, overflow);
    std::int16_t result = 0;
    const auto error = errorOf([&] { result = runtime::floor16(value); });
    QCOMPARE(error, overflow ? std::optional<int>(6) : std::nullopt);
    if (!overflow)
        QCOMPARE(int(result), expected);
}

// Exact comparisons: a fuzzy one would take a value of 1 for the largest below it.
void TestRuntime::randomEdges()
{
    using runtime::DefaultRandom;
    // All bits set: 1 - 2^-24, the largest single-precision value below 1.
    QVERIFY(DefaultRandom::fromBits(0xFFFFFFFFu) == 0x1.fffffep-1f);
    QVERIFY(DefaultRandom::fromBits(0xFFFFFFFFu) < 1.0f);
    QVERIFY(DefaultRandom::fromBits(0) == 0.0f);
    QVERIFY(DefaultRandom::fromBits(0xFFu) == 0.0f); // the low 8 bits are not used
    // The lowest bit that counts: 0x100 without its low 8 bits is 1, and 1 / 2^24 is the smallest
    // step between values.
    QVERIFY(DefaultRandom::fromBits(0x100u) == 0x1p-24f);
    // The top bit alone leaves 2^23 of 2^24, exactly a half. A float holds 24 significant bits, so
    // none of these values is rounded.
    QVERIFY(DefaultRandom::fromBits(0x80000000u) == 0.5f);
    DefaultRandom random;
    // A sample of real draws against the same bounds, 0 included and 1 left out.
    for (int i = 0; i < 100000; ++i) {
        const float r = random.next();
        QVERIFY(r >= 0.0f && r < 1.0f);
    }
}

// Each source starts from the system's entropy, as each start of the program
// makes one: two made one after the other draw different sequences.
void TestRuntime::randomDiffersFromSourceToSource()
{
    runtime::DefaultRandom first;
    runtime::DefaultRandom second;
    std::vector<float> a, b;
    // Eight draws each, compared as whole sequences: a single equal pair does not fail the test,
    // and eight in a row by chance are out of the question.
    for (int i = 0; i < 8; ++i) {
        a.push_back(first.next());
        b.push_back(second.next());
    }
    QVERIFY(a != b);
}

// No application object is made, as nothing here needs an event loop or a window.
QTEST_APPLESS_MAIN(TestRuntime)
#include "tst_runtime.moc"
