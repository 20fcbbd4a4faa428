// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random play: seeded sequences of everything a player can do, each event
// followed by a comparison of the whole window with a model of the rules
// that is written here, apart from the code under test.
#include "geometry.h"
#include "rounddriver.h"
#include "ui/controls/picturebox.h"
#include "ui/controls/timer.h"
#include "words.h"

#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <array>
#include <cmath>
#include <random>

using namespace rounds;

namespace
{

constexpr int eventsPerSeed = 200;
constexpr int seedCount = 660; // over 100,000 events in all, some sequences ending early

// The drawing, as the rules place it, in twips.
using drawing::Shape;
using geometry::figure;
using geometry::gallows;

QString printable(const QString &text)
{
    QString out;
    for (QChar c : text)
        out += c.unicode() < 0x20 || c.unicode() == 0x7f
                   ? QStringLiteral("\\x%1").arg(int(c.unicode()), 2, 16, QChar(u'0'))
                   : QString(c);
    return out;
}

// Stands for "a letter of the word not guessed yet", chosen when the event is played.
constexpr int wordLetter = -2;

// One thing the player does, with every answer it may need drawn in advance.
struct Event {
    enum Kind { Click, Drop, ForeignDrop, DropElsewhere, AccessKey, Type, TimerFires } kind = Click;
    QString target{}; // control name, or a foreign drop's format
    int index = -1;
    int index2 = -1;
    QChar key{};
    // Filled in as the event reaches the window: the control with the focus,
    // and a focused slot's text after the key.
    QString focus{};
    int focusIndex = -1;
    QString observed{};
    std::vector<int> messages{};
    std::vector<QString> inputs{};
    float random = 0;

    QString describe() const
    {
        auto member = [](const QString &name, int i) {
            if (i == wordLetter)
                return name + "(a letter of the word)";
            return i < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(i);
        };
        QString out;
        switch (kind) {
        case Click:
            out = "click " + member(target, index);
            break;
        case Drop:
            out = QStringLiteral("drop lblLetter(%1) on Text1(%2)").arg(index).arg(index2);
            break;
        case ForeignDrop:
            out = QStringLiteral("foreign drop '%1' on Text1(%2)").arg(target).arg(index2);
            break;
        case DropElsewhere:
            out = "tile dropped on " + target;
            break;
        case AccessKey:
            out = QStringLiteral("Alt+%1").arg(key);
            break;
        case Type:
            out = QStringLiteral("type '%1'").arg(printable(key));
            break;
        case TimerFires:
            out = QStringLiteral("timer fires");
            break;
        }
        QStringList answers;
        for (int m : messages)
            answers << QString::number(m);
        for (const QString &s : inputs)
            answers << '"' + printable(s.left(12)) + (s.size() > 12 ? "…\"" : "\"");
        return out + QStringLiteral(" [answers %1; r=%2]")
                         .arg(answers.join(", "))
                         .arg(double(random), 0, 'g', 9);
    }
};

// The rules of the game, over the controls' values.
struct Model {
    QString word, upper;
    int wordLength = 0, hits = 0, misses = 0, dragAnswer = 0;
    QStringList list = wordrules::builtIn;
    std::array<QString, 10> slotText;
    std::array<bool, 10> slotShown{}, slotYellow{};
    std::array<bool, 10> slotEnabled = filled<10>(true);
    std::array<bool, 26> buttonShown{}, tileShown{};
    std::array<bool, 26> buttonEnabled = filled<26>(true), tileEnabled = filled<26>(true);
    QString display;
    bool timer = false, startShown = true;
    bool makeChecked = false, randomChecked = false, makeEnabled = true, randomEnabled = true;
    std::vector<Shape> drawn;
    std::optional<int> exitStatus;

    // Answers of the event being played.
    const Event *event = nullptr;
    std::size_t nextMessage = 0, nextInput = 0;

    template <std::size_t N> static std::array<bool, N> filled(bool v)
    {
        std::array<bool, N> a;
        a.fill(v);
        return a;
    }

    int message() { return event->messages.at(nextMessage++); }
    QString input() { return event->inputs.at(nextInput++); }

    void draw(const Shape &s)
    {
        if (std::find(drawn.begin(), drawn.end(), s) == drawn.end())
            drawn.push_back(s);
    }

    // Makes a "letter of the word" event concrete, from the rules' own state.
    Event concrete(Event e) const
    {
        if (e.index != wordLetter)
            return e;
        QList<int> open;
        for (uint c : upper.toUcs4())
            if (c >= 'A' && c <= 'Z' && buttonEnabled[c - 'A'] && !open.contains(int(c - 'A')))
                open << int(c - 'A');
        e.index = open.isEmpty() ? int(e.random * 26) % 26
                                 : open.at(int(e.random * open.size()) % open.size());
        return e;
    }

    void play(const Event &e)
    {
        event = &e;
        nextMessage = nextInput = 0;
        if (exitStatus)
            return;
        switch (e.kind) {
        case Event::Click:
            click(e.target, e.index);
            break;
        case Event::Drop:
            if (tileShown[e.index] && tileEnabled[e.index] && slotShown[e.index2] && !startShown)
                guess(e.index);
            break;
        case Event::AccessKey:
            if (e.key == 'E')
                exit();
            else if (e.key == 'R')
                reset();
            else
                typed(e); // Play is hidden: its key goes to the focused control as a key
            break;
        case Event::Type:
            typed(e);
            break;
        case Event::TimerFires:
            if (timer) {
                reset();
                timer = false;
            }
            break;
        case Event::ForeignDrop:
        case Event::DropElsewhere:
            break;
        }
    }

    void click(const QString &name, int i)
    {
        if (name == "cmdLetter") {
            if (buttonEnabled[i])
                guess(i);
        } else if (name == "picVornak") {
            pictureStep();
        } else if (name == "cmdReset") {
            reset();
        } else if (name == "cmdExit") {
            exit();
        } else if (name == "optMake") {
            if (makeEnabled && !makeChecked) {
                makeChecked = true;
                randomChecked = false;
                randomEnabled = false;
                startShown = false;
                roundStart();
            }
        } else if (name == "optRandom") {
            if (randomEnabled && !randomChecked) {
                randomChecked = true;
                makeChecked = false;
                makeEnabled = false;
                startShown = false;
                roundStart();
            }
        }
        // Tiles, slots, labels, the frame and the window take clicks that do nothing.
    }

    void exit() { exitStatus = 0; }

    // A key for the focused control: Space presses a button or an option, and
    // a slot shows what is typed into it, one character at most, running no
    // procedure. An empty slot shows the key; one that shows a character keeps
    // it, or shows the key instead where its text was selected. An access key
    // that no button takes types its small letter; Tab types nothing.
    void typed(const Event &e)
    {
        if (e.focus == "Text1") {
            const QString before = slotText[e.focusIndex];
            const QChar key = e.kind == Event::AccessKey ? e.key.toLower() : e.key;
            const bool types = key != u'\t';
            if ((types && e.observed == key) ||
                ((!types || !before.isEmpty()) && e.observed == before))
                slotText[e.focusIndex] = e.observed;
            else
                slotText[e.focusIndex] = QStringLiteral("<typed '%1' into '%2', shows '%3'>")
                                             .arg(e.key, before, e.observed);
        } else if (e.kind == Event::Type && e.key == ' ') {
            click(e.focus, e.focusIndex);
        }
    }

    void guess(int letter)
    {
        const QChar g(char16_t(u'A' + letter));
        const QList<uint> cps = upper.toUcs4();
        int found = 0;
        for (int p = 0; p < cps.size() && p < wordLength; ++p)
            if (cps[p] == g.unicode()) {
                slotText[p] = g;
                ++hits;
                ++found;
            }
        buttonEnabled[letter] = tileEnabled[letter] = false;
        if (found) {
            if (hits == wordLength)
                win();
            return;
        }
        ++misses;
        pictureStep();
    }

    void win()
    {
        display = "You Win";
        buttonEnabled.fill(false);
        tileEnabled.fill(false);
        slotYellow.fill(true);
        slotEnabled.fill(false);
        timer = true;
    }

    void pictureStep()
    {
        if (misses < 1 || misses > 6)
            return;
        draw(figure[misses - 1]);
        if (misses == 6) {
            display = "You Lose";
            timer = true;
            // A loss ends the guessing, as a win does.
            buttonEnabled.fill(false);
            tileEnabled.fill(false);
        }
    }

    void reset()
    {
        word.clear();
        upper.clear();
        drawn.clear();
        hits = misses = 0;
        buttonShown.fill(false);
        buttonEnabled.fill(true);
        tileShown.fill(false);
        tileEnabled.fill(true);
        slotShown.fill(false);
        for (QString &t : slotText)
            t.clear();
        slotYellow.fill(false);
        slotEnabled.fill(true);
        display.clear();
        makeChecked = randomChecked = false;
        makeEnabled = randomEnabled = true;
        timer = false;
    }

    void roundStart()
    {
        const bool typed = !randomChecked;
        if (typed) {
            word = input();
        } else {
            const double index = std::floor(double(float(list.size())) * double(event->random));
            word = list.at(int(index));
        }
        dragAnswer = message();
        if (wordrules::playable(word)) {
            setUp(typed);
            return;
        }
        if (message() != Yes) {
            exit();
            return;
        }
        // The word typed next is played with the same drag answer, or the
        // board goes back to choosing a play style.
        word = input();
        if (wordrules::playable(word))
            setUp(true);
        else
            reset();
    }

    void setUp(bool typed)
    {
        if (typed && list.size() < 15) {
            auto at = std::upper_bound(list.begin(), list.end(), word,
                                       [](const QString &a, const QString &b) {
                                           return QString::compare(a, b, Qt::CaseInsensitive) < 0;
                                       });
            list.insert(at, word);
        }
        wordLength = int(word.size());
        upper = word.toUpper();
        for (int i = 0; i < wordLength; ++i)
            slotShown[i] = true;
        (dragAnswer == Yes ? tileShown : buttonShown).fill(true);
        for (const Shape &s : gallows)
            draw(s);
    }
};

// Texts a player may type or paste, the ordinary and the hostile.
QString randomText(std::mt19937 &rng)
{
    static const QStringList pool = {
        "",
        " ",
        "\t",
        "cat",
        "PEOPLE",
        "Quesk",
        "abcdefghij",
        "abcdefghijk",
        "AAAA",
        "a b",
        "R2",
        "straße",
        "ﬁx",
        "ıt",
        "ǅa",
        "ſun",
        "😀ok",
        "e\u0301",
        "שלום",
        "<b>x</b>",
        "&amp;",
        QString::fromUtf16(u"a\0b", 3),
        "\x01\x1b",
        "Zyzzyva",
        "mississippi",
        "XYZZY",
        "q",
    };
    const int pick = int(rng() % (pool.size() + 3));
    if (pick < pool.size())
        return pool.at(pick);
    // A random short text over letters and a few others.
    static const QString alphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz ß1");
    QString s;
    const int length = int(rng() % 13);
    for (int i = 0; i < length; ++i)
        s += alphabet.at(int(rng() % alphabet.size()));
    return s;
}

std::vector<Event> randomEvents(unsigned seed)
{
    std::mt19937 rng(seed);
    auto chance = [&](int percentTenths) { return int(rng() % 1000) < percentTenths; };
    static const QStringList singles = {"picVornak", "cmdReset",   "optMake",  "optRandom",
                                        "cmdPlay",   "lblDisplay", "lblStart", "Frame1",
                                        "lblSelect", "lstWord"};
    std::vector<Event> events;
    for (int n = 0; n < eventsPerSeed; ++n) {
        Event e;
        const int roll = int(rng() % 1000);
        if (roll < 450) {
            e.target = "cmdLetter";
            // Often a letter the word holds, as a player who thinks would pick.
            e.index = rng() % 3 ? int(rng() % 26) : wordLetter;
        } else if (roll < 500) {
            e.target = rng() % 2 ? "lblLetter" : "Text1";
            e.index = int(rng() % (e.target == "Text1" ? 10 : 26));
        } else if (roll < 700) {
            e.target = singles.at(int(rng() % singles.size()));
            if (e.target.startsWith("opt") && rng() % 2)
                e.target = rng() % 2 ? "optMake" : "optRandom";
        } else if (roll < 880) {
            e.kind = Event::Drop;
            e.index = rng() % 3 ? int(rng() % 26) : wordLetter;
            e.index2 = int(rng() % 10);
        } else if (roll < 910) {
            e.kind = Event::ForeignDrop;
            e.target = rng() % 2 ? "text/plain" : "text/uri-list";
            e.index2 = int(rng() % 10);
        } else if (roll < 930) {
            e.kind = Event::DropElsewhere;
            e.target = singles.at(int(rng() % 2)); // the drawing area or a button
        } else if (roll < 945) {
            e.kind = Event::TimerFires;
        } else if (roll < 990) {
            e.kind = Event::Type;
            static const QString keys = QStringLiteral("  \tAEQZaqxz");
            e.key = keys.at(int(rng() % keys.size()));
        } else if (roll < 994) {
            e.kind = Event::AccessKey;
            e.key = rng() % 2 ? 'R' : 'L';
        } else if (chance(100)) {
            // Ending the program ends the sequence.
            e.kind = chance(500) ? Event::AccessKey : Event::Click;
            e.key = 'E';
            e.target = "cmdExit";
        } else {
            e.target = "picVornak";
        }
        // The drag question either way; "play again?" mostly Yes, so fewer sequences end early.
        e.messages.push_back(rng() % 2 ? Yes : No);
        for (int i = 0; i < 2; ++i)
            e.messages.push_back(rng() % 10 ? Yes : No);
        for (int i = 0; i < 2; ++i)
            e.inputs.push_back(randomText(rng));
        const int r = int(rng() % 20);
        e.random = r == 0   ? 0.0f
                   : r == 1 ? std::nextafter(1.0f, 0.0f)
                            : std::generate_canonical<float, 24>(rng);
        if (e.random >= 1.0f)
            e.random = std::nextafter(1.0f, 0.0f);
        events.push_back(e);
    }
    return events;
}

// The named control that a click at this point of the window reaches.
std::pair<QString, int> hitAt(ui::Window &window, QPoint at)
{
    for (QWidget *w = window.childAt(at); w && w != &window; w = w->parentWidget())
        if (!w->objectName().isEmpty())
            return {w->objectName(),
                    w->property("index").isValid() ? w->property("index").toInt() : -1};
    return {window.objectName(), -1};
}

// Delivers an event the way Qt delivers a player's input, and gives the event
// as it reached the window: a click goes to whatever shows at its place.
Event deliver(TestWindow &w, const Event &e)
{
    Event reached = e;
    w.dialogs.messageAnswers.assign(e.messages.begin(), e.messages.end());
    w.dialogs.inputAnswers.assign(e.inputs.begin(), e.inputs.end());
    w.random.values = {e.random};
    switch (e.kind) {
    case Event::Click: {
        // At the control's centre, through the window: whatever is shown there takes it.
        QWidget *target = w.control(e.target, e.index);
        const QPoint at = target->mapTo(&w.window, target->rect().center());
        std::tie(reached.target, reached.index) = hitAt(w.window, at);
        QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {}, at);
        break;
    }
    case Event::Drop: {
        // A tile can be dragged only while it shows and is enabled, onto a slot that shows.
        ui::LetterTile *tile = w.window.lblLetter(e.index);
        ui::LetterSlot *slot = w.window.Text1(e.index2);
        if (tile->isVisible() && tile->isEnabled() && slot->isVisible())
            emit slot->tileDropped(tile, QPointF(10, 10));
        break;
    }
    case Event::ForeignDrop:
    case Event::DropElsewhere: {
        QWidget *target =
            e.kind == Event::ForeignDrop ? w.window.Text1(e.index2) : w.control(e.target);
        QMimeData mime;
        mime.setData(e.kind == Event::ForeignDrop ? e.target : QString(ui::LetterTile::mimeType),
                     "E");
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        break;
    }
    case Event::AccessKey:
    case Event::Type: {
        if (QWidget *focus = QApplication::focusWidget(); focus && w.window.isAncestorOf(focus))
            std::tie(reached.focus, reached.focusIndex) = std::pair(
                focus->objectName(),
                focus->property("index").isValid() ? focus->property("index").toInt() : -1);
        if (e.kind == Event::AccessKey) {
            QTest::keyClick(w.window.windowHandle(), Qt::Key(e.key.unicode()), Qt::AltModifier);
            // A shortcut holds its button down for 100 ms before the click.
            for (QPushButton *b : {w.window.cmdReset, w.window.cmdExit, w.window.cmdPlay})
                if (!QTest::qWaitFor([b] { return !b->isDown(); }, 5000))
                    qFatal("%s stayed down", qPrintable(b->objectName()));
        } else if (e.key == '\t') {
            QTest::keyClick(w.window.windowHandle(), Qt::Key_Tab);
        } else {
            QTest::keyClick(w.window.windowHandle(), e.key.toLatin1());
        }
        if (reached.focus == "Text1")
            reached.observed = w.window.Text1(reached.focusIndex)->text();
        break;
    }
    case Event::TimerFires:
        if (w.window.Timer1->isEnabled()) // a stopped timer never fires
            emit w.window.Timer1->timer();
        break;
    }
    return reached;
}

// The first difference between window and model, or an empty text.
QString differences(TestWindow &w, const Model &m)
{
    QStringList out;
    auto check = [&](const QString &what, const auto &actual, const auto &expected) {
        if (!(actual == expected))
            out << what;
    };
    const game::RoundState &s = w.round.state;
    check("exit status", w.exitStatus, m.exitStatus);
    if (m.exitStatus) {
        check("window shown after exit", w.window.isVisible(), false);
        return out.join(", ");
    }
    check("reports", w.dialogs.takeReports().size(), std::size_t(0));
    check("Word", s.Word, m.word);
    check("UpperWord", s.UpperWord, m.upper);
    check("WordLength", int(s.WordLength), m.wordLength);
    check("Hits", int(s.Hits), m.hits);
    check("Misses", int(s.Misses), m.misses);
    check("DragAnswer", int(s.DragAnswer), m.dragAnswer);
    check("word list", w.round.wordList.entries(), m.list);
    for (int i = 0; i < 10; ++i) {
        ui::LetterSlot *slot = w.window.Text1(i);
        check(QStringLiteral("Text1(%1) text").arg(i), slot->text(), m.slotText[i]);
        check(QStringLiteral("Text1(%1) shown").arg(i), slot->isVisible(), m.slotShown[i]);
        check(QStringLiteral("Text1(%1) enabled").arg(i), slot->isEnabled(), m.slotEnabled[i]);
        check(QStringLiteral("Text1(%1) colour").arg(i), slot->backColour(),
              m.slotYellow[i] ? QColor(255, 255, 0)
                              : QApplication::palette().color(QPalette::Base));
    }
    for (int i = 0; i < 26; ++i) {
        check(QStringLiteral("cmdLetter(%1) shown").arg(i), w.window.cmdLetter(i)->isVisible(),
              m.buttonShown[i]);
        check(QStringLiteral("cmdLetter(%1) enabled").arg(i), w.window.cmdLetter(i)->isEnabled(),
              m.buttonEnabled[i]);
        check(QStringLiteral("lblLetter(%1) shown").arg(i), w.window.lblLetter(i)->isVisible(),
              m.tileShown[i]);
        check(QStringLiteral("lblLetter(%1) enabled").arg(i), w.window.lblLetter(i)->isEnabled(),
              m.tileEnabled[i]);
    }
    check("lblDisplay", w.window.lblDisplay->text(), m.display);
    check("lblStart shown", w.window.lblStart->isVisible(), m.startShown);
    check("timer", w.window.Timer1->isEnabled(), m.timer);
    check("optMake value", w.window.optMake->isChecked(), m.makeChecked);
    check("optRandom value", w.window.optRandom->isChecked(), m.randomChecked);
    check("optMake enabled", w.window.optMake->isEnabled(), m.makeEnabled);
    check("optRandom enabled", w.window.optRandom->isEnabled(), m.randomEnabled);
    check("drawing", w.window.picVornak->shapes(), m.drawn);
    return out.join(", ");
}

// Plays events in a fresh window; gives the index of the first event after
// which window and model differ (and what differs), or -1.
struct Tally {
    long events = 0, rounds = 0, wins = 0, losses = 0, exits = 0;
};

std::pair<int, QString> replay(const std::vector<Event> &events, Tally *tally = nullptr)
{
    TestWindow w;
    // The test fires the timer itself; a real one must not fire in between.
    w.window.Timer1->setInterval(24 * 3600 * 1000);
    Model m;
    for (int i = 0; i < int(events.size()); ++i) {
        const Model before = m;
        m.play(deliver(w, m.concrete(events[i])));
        if (tally) {
            ++tally->events;
            tally->rounds += !before.slotShown[0] && m.slotShown[0];
            tally->wins += before.display != "You Win" && m.display == "You Win";
            tally->losses += before.display.isEmpty() && m.display == "You Lose";
            tally->exits += !before.exitStatus && m.exitStatus;
        }
        if (const QString diff = differences(w, m); !diff.isEmpty())
            return {i, diff};
        if (m.exitStatus)
            break;
    }
    return {-1, {}};
}

// Drops events one at a time while the difference stays, for a short reproduction.
std::vector<Event> shrink(std::vector<Event> events)
{
    events.resize(std::size_t(replay(events).first + 1));
    for (int i = int(events.size()) - 2; i >= 0; --i) {
        std::vector<Event> fewer = events;
        fewer.erase(fewer.begin() + i);
        if (const auto [at, diff] = replay(fewer); at >= 0) {
            fewer.resize(std::size_t(at + 1));
            events = fewer;
            i = std::min(i, int(events.size()) - 1);
        }
    }
    return events;
}

} // namespace

class TestRandomPlay : public QObject
{
    Q_OBJECT
private slots:
    void play_data();
    void play();
    void cleanupTestCase();

private:
    Tally m_tally;
};

void TestRandomPlay::play_data()
{
    // VORNAK_SHARD=k/n plays every n-th seed from k, so the seeds spread over test processes.
    const QStringList shard = qEnvironmentVariable("VORNAK_SHARD", "0/1").split('/');
    const int k = shard.value(0).toInt();
    const int n = std::max(1, shard.value(1).toInt());
    QTest::addColumn<unsigned>("seed");
    for (int seed = k; seed < seedCount; seed += n)
        QTest::addRow("seed %d", seed) << unsigned(seed);
}

void TestRandomPlay::play()
{
    QFETCH(unsigned, seed);
    const std::vector<Event> events = randomEvents(seed);
    const auto [at, diff] = replay(events, &m_tally);
    if (at < 0)
        return;
    QStringList steps;
    for (const Event &e : shrink(events))
        steps << "  " + e.describe();
    QFAIL(qPrintable(QStringLiteral("seed %1 differs after event %2 (%3); reproduced by:\n%4")
                         .arg(seed)
                         .arg(at)
                         .arg(diff, steps.join('\n'))));
}

void TestRandomPlay::cleanupTestCase()
{
    qInfo("played %ld events: %ld rounds started, %ld won, %ld lost, %ld ended by the player",
          m_tally.events, m_tally.rounds, m_tally.wins, m_tally.losses, m_tally.exits);
}

QTEST_MAIN(TestRandomPlay)
#include "tst_randomplay.moc"
