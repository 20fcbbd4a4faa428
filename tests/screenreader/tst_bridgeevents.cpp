// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window tells a screen reader of its controls' states: the
// accessibility events that reach the platform's bridge, recorded where the
// bridge would take them. Run on a display with an accessibility bus, where
// the bridge is active.

#include "bridgestandin.h"
#include "rounddriver.h"
#include "ui/access/announcer.h"
#include "ui/access/hiddenstatefilter.h"
#include "ui/dialogs/questionbox.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace rounds;

namespace
{

struct Sent {
    QAccessible::Event type;
    QObject *object;
    QAccessible::State changed;
    bool visible;
};
std::vector<Sent> sent;
bool recording = false;

// Stands where the platform's bridge would be: the program's start-up installs
// its own handler in front of this one.
void platform(QAccessibleEvent *event)
{
    if (!recording)
        return;
    const auto *widget = qobject_cast<QWidget *>(event->object());
    QAccessible::State changed;
    if (event->type() == QAccessible::StateChanged)
        changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
    sent.push_back({event->type(), event->object(), changed, widget && widget->isVisible()});
}

// The controls whose enabled state the platform was told of, in order.
QList<QObject *> enabledChanges()
{
    QList<QObject *> out;
    for (const Sent &s : sent)
        if (s.type == QAccessible::StateChanged && s.changed.disabled)
            out << s.object;
    return out;
}

int hiddenStateChanges()
{
    int n = 0;
    for (const Sent &s : sent)
        n += s.type == QAccessible::StateChanged && !s.visible;
    return n;
}

QWidget *letter(TestWindow &w, bool tiles, QChar c)
{
    const int i = c.unicode() - u'A';
    return tiles ? static_cast<QWidget *>(w.window.lblLetter(i)) : w.window.cmdLetter(i);
}

} // namespace

class TestBridgeEvents : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void textWaitsOutABurst_data();
    void textWaitsOutABurst();
    void outcomeTellsOnlyShownControls_data();
    void outcomeTellsOnlyShownControls();
    void resetTellsOnlyShownControls();
    void missedChangeSentWhenShown_data();
    void missedChangeSentWhenShown();
    void repeatedStateToldOnce();
    void questionIsAnAlert();
};

void TestBridgeEvents::initTestCase()
{
    // This test makes the program's start-up itself, after the stand-in.
    QVERIFY(startUpInFrontOf(platform));
}

void TestBridgeEvents::init()
{
    sent.clear();
    recording = false;
}

void TestBridgeEvents::cleanup()
{
    recording = false;
}

void TestBridgeEvents::outcomeTellsOnlyShownControls_data()
{
    QTest::addColumn<bool>("tiles");
    QTest::addColumn<QString>("guesses");
    // The letters not yet guessed when the last guess comes, all shown.
    QTest::addColumn<int>("lettersLeft");
    QTest::addColumn<int>("shownSlots");
    QTest::newRow("won with buttons") << false << "MXA" << 23 << 4;
    QTest::newRow("won with tiles") << true << "AXM" << 23 << 4;
    QTest::newRow("won in one guess") << false << "A" << 25 << 3;
}

// The guess that wins disables every letter and slot, shown or hidden; the
// platform hears of the shown ones only, each once.
void TestBridgeEvents::outcomeTellsOnlyShownControls()
{
    QFETCH(bool, tiles);
    QFETCH(QString, guesses);
    QFETCH(int, lettersLeft);
    QFETCH(int, shownSlots);
    TestWindow w;
    const QString word = guesses.size() == 1 ? QStringLiteral("aaa") : QStringLiteral("Mama");
    startTypedRound(w, word, tiles ? Yes : No);
    for (QChar c : guesses.chopped(1)) {
        if (tiles)
            dropTile(w, c, 0);
        else
            guess(w, c);
    }
    recording = true;
    if (tiles)
        dropTile(w, guesses.back(), 0);
    else
        guess(w, guesses.back());
    recording = false;
    QCOMPARE(w.window.lblDisplay->text(), QStringLiteral("You Win"));

    QCOMPARE(hiddenStateChanges(), 0);
    const QList<QObject *> told = enabledChanges();
    QCOMPARE(told.size(), lettersLeft + 1 + shownSlots);
    QSet<QObject *> once(told.begin(), told.end());
    QCOMPARE(once.size(), told.size());
    QVERIFY(once.contains(letter(w, tiles, u'Z')));
    QVERIFY(once.contains(letter(w, tiles, guesses.back())));
    QVERIFY(once.contains(w.window.Text1(0)));
    QVERIFY(!once.contains(letter(w, !tiles, u'Z')));
    QVERIFY(!once.contains(w.window.Text1(shownSlots)));
}

// The reset hides the board and enables it again: of the hidden controls the
// platform hears nothing but that they went.
void TestBridgeEvents::resetTellsOnlyShownControls()
{
    TestWindow w;
    startTypedRound(w, QStringLiteral("Ox"));
    guess(w, u'O');
    guess(w, u'X');
    recording = true;
    QTest::mouseClick(w.window.cmdReset, Qt::LeftButton);
    recording = false;
    QCOMPARE(hiddenStateChanges(), 0);
    int hidden = 0;
    for (const Sent &s : sent)
        hidden += s.type == QAccessible::ObjectHide;
    // 26 letter buttons and two slots.
    QCOMPARE(hidden, 28);
    // Only the options are enabled again where a reader can see them.
    QCOMPARE(enabledChanges(), QList<QObject *>{w.window.optRandom});
}

void TestBridgeEvents::missedChangeSentWhenShown_data()
{
    QTest::addColumn<bool>("enabledAgain");
    QTest::newRow("disabled while hidden") << false;
    QTest::newRow("disabled and enabled again while hidden") << true;
}

// A control whose state changed while it was hidden is told of it when it
// shows, unless it is back as it was.
void TestBridgeEvents::missedChangeSentWhenShown()
{
    QFETCH(bool, enabledAgain);
    QWidget window;
    auto *label = new QLabel(QStringLiteral("L"), &window);
    label->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    recording = true;
    label->setEnabled(false);
    if (enabledAgain)
        label->setEnabled(true);
    QCOMPARE(hiddenStateChanges(), 0);
    label->show();
    recording = false;
    const auto shown = std::find_if(sent.begin(), sent.end(), [&](const Sent &s) {
        return s.type == QAccessible::ObjectShow && s.object == label;
    });
    QVERIFY(shown != sent.end());
    const QList<QObject *> told = enabledChanges();
    if (enabledAgain) {
        QVERIFY(told.isEmpty());
        return;
    }
    QCOMPARE(told, QList<QObject *>{label});
    const auto change = std::find_if(sent.begin(), sent.end(), [&](const Sent &s) {
        return s.type == QAccessible::StateChanged;
    });
    QVERIFY(change > shown);
}

void TestBridgeEvents::textWaitsOutABurst_data()
{
    QTest::addColumn<int>("events");
    QTest::addColumn<bool>("stream");
    QTest::addColumn<int>("soonestMs");
    QTest::addColumn<int>("latestMs");
    // Half a second's settling pause.
    QTest::newRow("no burst") << 0 << false << 500 << 1000;
    // More than a win sends: 80 events at 25 ms each keep a reader busy for
    // 2 s, of which 1.5 s are left when the pause ends.
    QTest::newRow("burst") << 80 << false << 2000 - 50 << 2000 + 350;
    // A burst, then a stream of events that keeps a reader as busy: the text
    // is held once, for the longest hold of 2.5 s, and then said while the
    // stream goes on.
    QTest::newRow("burst, then a steady stream") << 120 << true << 3000 - 50 << 3000 + 350;
}

// A text asked for just before a burst of events is held back until a screen
// reader can have worked through them: one that falls behind throws away
// what is queued behind the burst. It is held only once, and not too long.
void TestBridgeEvents::textWaitsOutABurst()
{
    QFETCH(int, events);
    QFETCH(bool, stream);
    QFETCH(int, soonestMs);
    QFETCH(int, latestMs);
    TestWindow w;
    ui::Announcer *announcer = w.window.announcer;
    bool promptSaid = false;
    connect(announcer, &ui::Announcer::presented, announcer, [&] { promptSaid = true; });
    // The start prompt has been said, a second ago.
    QVERIFY(QTest::qWaitFor([&] { return promptSaid; }, 10000));
    QElapsedTimer sincePrompt;
    sincePrompt.start();
    QVERIFY(QTest::qWaitFor([&] { return sincePrompt.elapsed() >= 1000; }, 2000));
    // The events of the window's start are worked through.
    QVERIFY(QTest::qWaitFor([] { return ui::HiddenStateFilter::catchUpMs() == 0; }, 60000));

    QElapsedTimer clock;
    qint64 at = -1;
    connect(announcer, &ui::Announcer::presented, announcer, [&] { at = clock.elapsed(); });
    // Each change of a shown control's enabled state is an event.
    auto send = [&](int count) {
        for (int i = 0; i < count / 2; ++i) {
            w.window.cmdExit->setEnabled(false);
            w.window.cmdExit->setEnabled(true);
        }
    };
    // Two events every 50 ms, as many as a reader takes: it never catches up.
    QTimer streaming;
    connect(&streaming, &QTimer::timeout, announcer, [&] { send(2); });
    clock.start();
    announcer->announce(QStringLiteral("Heard"));
    send(events);
    if (stream)
        streaming.start(50);
    QVERIFY(QTest::qWaitFor([&] { return at >= 0; }, 10000));
    streaming.stop();
    qInfo("said %lld ms after it was asked for", at);
    QVERIFY2(at >= soonestMs && at <= latestMs, qPrintable(QString::number(at)));
}

// A second report of a state that the reader already has is not passed on
// (Qt 6.11 reports each enabling and disabling twice); the change back is.
void TestBridgeEvents::repeatedStateToldOnce()
{
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("B"), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    recording = true;
    button->setEnabled(false);
    QAccessible::State disabled;
    disabled.disabled = true;
    QAccessibleStateChangeEvent again(button, disabled);
    QAccessible::updateAccessibility(&again);
    button->setEnabled(true);
    recording = false;
    QCOMPARE(enabledChanges(), (QList<QObject *>{button, button}));
}

// A question tells the platform, as it shows, that an alert came, as a
// message box does: a screen reader then reads it out.
void TestBridgeEvents::questionIsAnAlert()
{
    ui::QuestionBox box(QStringLiteral("Do You Want to play?"), QStringLiteral("Player"),
                        QStringLiteral("A word has 1 to 10 letters, A to Z."));
    recording = true;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    recording = false;
    QVERIFY(std::any_of(sent.begin(), sent.end(), [&](const Sent &s) {
        return s.type == QAccessible::Alert && s.object == &box;
    }));
}

QTEST_MAIN(TestBridgeEvents)
#include "tst_bridgeevents.moc"
