// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/announcements.h"
#include "manualclock.h"
#include "rounddriver.h"
#include "ui/access/announcer.h"
#include "ui/controls/picturebox.h"
#include "ui/controls/timer.h"

#include <QAccessible>
#include <QLabel>

using namespace rounds;

namespace
{

// The pauses a player gets: a text is said half a second after it was asked
// for, once the burst of events that caused it is over, and a second after
// the text before it.
constexpr qint64 settlingPauseMs = 500;
constexpr qint64 gapBetweenTextsMs = 1000;

const QString startPrompt =
    QStringLiteral("To Get Started, Please Select a Play Style. Then Let The Game Begin!");

// Longer than any wait of the announcer: a screen reader has worked through
// whatever a test before sent it.
constexpr qint64 longAgoMs = 60000;

// What the announcer waits by: the test moves it, and no wait takes time.
ManualClock testClock;

// Each text as it is presented to screen readers, with the time since the
// test started. The offscreen platform has no accessibility bridge to send
// it to; what a reader reads of it is tst_announcer's.
struct Heard {
    QString text;
    qint64 at;
};
std::vector<Heard> heard;
qint64 startedAt = 0;

qint64 sinceStart()
{
    return testClock.nowMs() - startedAt;
}

void listenTo(TestWindow &w)
{
    ui::Announcer *announcer = w.window.announcer;
    QObject::connect(announcer, &ui::Announcer::presented, announcer, [](const QString &text) {
        heard.push_back({text, sinceStart()});
    });
}

QStringList texts()
{
    QStringList out;
    for (const Heard &h : heard)
        out << h.text;
    return out;
}

bool hasHeard(qsizetype count)
{
    return testClock.advanceUntil([&] { return qsizetype(heard.size()) >= count; }, 20000);
}

} // namespace

class TestAnnouncements : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void phrases_data();
    void phrases();
    void wonRound();
    void lostRoundAndReset();
    void oneAtATimeAfterTheBurst();
    void showsNothing();
    void pauses();
};

void TestAnnouncements::initTestCase()
{
    ui::Clock::replace(testClock);
}

void TestAnnouncements::init()
{
    testClock.advance(longAgoMs);
    heard.clear();
    startedAt = testClock.nowMs();
}

void TestAnnouncements::phrases_data()
{
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("expected");
    namespace a = game::announcements;
    const QString e = QStringLiteral("E");
    QTest::newRow("one place") << a::rightGuess(e, {2}) << "E: letter 2";
    QTest::newRow("two places") << a::rightGuess(e, {1, 3}) << "E: letters 1 and 3";
    QTest::newRow("four places") << a::rightGuess(e, {2, 3, 5, 6}) << "E: letters 2, 3, 5 and 6";
    QTest::newRow("first miss") << a::wrongGuess(e, 1) << "E: not in the word. Head drawn";
    QTest::newRow("third miss") << a::wrongGuess(e, 3) << "E: not in the word. Left leg drawn";
    QTest::newRow("sixth miss") << a::wrongGuess(e, 6) << "E: not in the word. Right arm drawn";
    QTest::newRow("past the figure") << a::wrongGuess(e, 7) << "E: not in the word";
}

void TestAnnouncements::phrases()
{
    QFETCH(QString, said);
    QFETCH(QString, expected);
    QCOMPARE(said, expected);
}

// The start prompt when the window shows, then each guess, the outcome and
// the cleared board, in the order they happened.
void TestAnnouncements::wonRound()
{
    TestWindow w;
    listenTo(w);
    startTypedRound(w, QStringLiteral("Mama"));
    for (QChar c : QStringLiteral("MXA"))
        guess(w, c);
    QTest::mouseClick(w.window.cmdReset, Qt::LeftButton);
    const QStringList expected = {startPrompt,
                                  QStringLiteral("M: letters 1 and 3"),
                                  QStringLiteral("X: not in the word. Head drawn"),
                                  QStringLiteral("A: letters 2 and 4"),
                                  QStringLiteral("You Win"),
                                  QStringLiteral("Board cleared")};
    QVERIFY(hasHeard(expected.size()));
    QCOMPARE(texts(), expected);
}

void TestAnnouncements::lostRoundAndReset()
{
    TestWindow w;
    listenTo(w);
    startTypedRound(w, QStringLiteral("Ox"));
    for (QChar c : QStringLiteral("ABCDEF"))
        guess(w, c);
    // The drawing area's click repeats the loss, and says it again.
    QTest::mouseClick(w.window.picVornak, Qt::LeftButton);
    // The announcements leave the timer's reset as it was.
    QVERIFY(w.window.Timer1->isEnabled());
    QVERIFY(hasHeard(9));
    QCOMPARE(texts().mid(5, 4),
             (QStringList{QStringLiteral("E: not in the word. Left arm drawn"),
                          QStringLiteral("F: not in the word. Right arm drawn"),
                          QStringLiteral("You Lose"), QStringLiteral("You Lose")}));
    // The timer's reset is announced.
    emit w.window.Timer1->timer();
    QVERIFY(hasHeard(10));
    QCOMPARE(heard.back().text, QStringLiteral("Board cleared"));
    QVERIFY(!w.window.Timer1->isEnabled());
}

// A winning guess disables 62 controls at once, a burst of events in which
// screen readers lose a notification: the announcements come after a
// settling pause and a second apart, never two in one turn of the loop.
void TestAnnouncements::oneAtATimeAfterTheBurst()
{
    TestWindow w;
    listenTo(w);
    QVERIFY(hasHeard(1));
    startTypedRound(w, QStringLiteral("Ox"));
    const qint64 guessed = sinceStart();
    guess(w, u'O');
    guess(w, u'X');

    QVERIFY(hasHeard(4));
    QCOMPARE(texts().mid(1),
             (QStringList{QStringLiteral("O: letter 1"), QStringLiteral("X: letter 2"),
                          QStringLiteral("You Win")}));
    QVERIFY(heard[1].at - guessed >= settlingPauseMs);
    for (std::size_t i = 1; i < heard.size(); ++i)
        QVERIFY2(heard[i].at - heard[i - 1].at >= gapBetweenTextsMs, qPrintable(heard[i].text));
}

// The first text comes after the settling pause, the next a gap after it.
void TestAnnouncements::pauses()
{
    QWidget window;
    auto *announcer = new ui::Announcer(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    testClock.advance(longAgoMs);
    const qint64 asked = testClock.nowMs();
    QList<qint64> at;
    QObject::connect(announcer, &ui::Announcer::presented, announcer,
                     [&] { at.append(testClock.nowMs() - asked); });
    announcer->announce(QStringLiteral("one"));
    announcer->announce(QStringLiteral("two"));
    QVERIFY(testClock.advanceUntil([&] { return at.size() == 2; }, 20000));
    QCOMPARE(at, (QList<qint64>{settlingPauseMs, settlingPauseMs + gapBetweenTextsMs}));
}

void TestAnnouncements::showsNothing()
{
    TestWindow w;
    listenTo(w);
    const QImage before = w.window.grab().toImage();
    QVERIFY(hasHeard(1));
    QCOMPARE(w.window.grab().toImage(), before);
    // What says a text takes neither the focus nor the mouse.
    int saying = 0;
    for (QWidget *widget : w.window.findChildren<QWidget *>()) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        if (!face || face->role() != QAccessible::Notification)
            continue;
        ++saying;
        QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
        QVERIFY(widget->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    QVERIFY(saying > 0);
}

QTEST_MAIN(TestAnnouncements)
#include "tst_announcements.moc"
