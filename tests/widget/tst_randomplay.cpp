// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random play: seeded sequences of everything a player can do, each event
// judged by what the window shows before and after it, against the rules as
// a player knows them: a right letter fills exactly its slots, a wrong one
// draws the next part, six at most; no guess after the end; the board clears.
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

// What a player sees of the window after an event.
struct Sight {
    std::optional<int> exitStatus;
    bool windowShown = true;
    std::array<QString, 10> slotText;
    std::array<bool, 10> slotShown{}, slotEnabled{}, slotYellow{};
    std::array<bool, 26> buttonShown{}, buttonEnabled{}, tileShown{}, tileEnabled{};
    QString display;
    bool startShown = false, timer = false;
    bool makeChecked = false, randomChecked = false, makeEnabled = false, randomEnabled = false;
    std::vector<Shape> drawn;

    bool operator==(const Sight &) const = default;

    // What a hidden control holds is not seen: it looks the same whatever it holds.
    Sight seen() const
    {
        Sight s = *this;
        for (int i = 0; i < 10; ++i)
            if (!s.slotShown[i]) {
                s.slotText[i].clear();
                s.slotEnabled[i] = s.slotYellow[i] = false;
            }
        for (int i = 0; i < 26; ++i) {
            s.buttonEnabled[i] = s.buttonEnabled[i] && s.buttonShown[i];
            s.tileEnabled[i] = s.tileEnabled[i] && s.tileShown[i];
        }
        return s;
    }

    int shownSlots() const { return int(std::count(slotShown.begin(), slotShown.end(), true)); }
    bool ended() const { return !display.isEmpty(); }
    // The figure's parts drawn beside the gallows.
    int parts() const { return std::max(0, int(drawn.size()) - int(std::size(gallows))); }
};

Sight look(const TestWindow &w)
{
    Sight s;
    s.exitStatus = w.exitStatus;
    s.windowShown = w.window.isVisible();
    for (int i = 0; i < 10; ++i) {
        const ui::LetterSlot *slot = w.window.Text1(i);
        s.slotText[i] = slot->text();
        s.slotShown[i] = slot->isVisible();
        s.slotEnabled[i] = slot->isEnabled();
        s.slotYellow[i] = slot->backColour() == QColor(255, 255, 0);
    }
    for (int i = 0; i < 26; ++i) {
        s.buttonShown[i] = w.window.cmdLetter(i)->isVisible();
        s.buttonEnabled[i] = w.window.cmdLetter(i)->isEnabled();
        s.tileShown[i] = w.window.lblLetter(i)->isVisible();
        s.tileEnabled[i] = w.window.lblLetter(i)->isEnabled();
    }
    s.display = w.window.lblDisplay->text();
    s.startShown = w.window.lblStart->isVisible();
    s.timer = w.window.Timer1->isEnabled();
    s.makeChecked = w.window.optMake->isChecked();
    s.randomChecked = w.window.optRandom->isChecked();
    s.makeEnabled = w.window.optMake->isEnabled();
    s.randomEnabled = w.window.optRandom->isEnabled();
    s.drawn = w.window.picVornak->shapes();
    return s.seen();
}

// The rules as a player knows them, judged from what the window shows before
// and after each event. The referee does not know a word picked from the
// list: it keeps every word of the list that fits what the slots have shown,
// and a right letter must fill exactly the slots of one of them.
struct Referee {
    // The list as the player has seen it grow: the built-in words, then every
    // typed word that was played while the list held fewer than 15.
    QStringList list = wordrules::builtIn;
    QStringList candidates; // in capitals; empty outside a round
    QString guessed;        // the letters guessed in this round

    // Makes a "letter of the word" event concrete: a letter that a word
    // still in question holds and that is not guessed yet.
    Event concrete(Event e) const
    {
        if (e.index != wordLetter)
            return e;
        QList<int> open;
        for (const QString &word : candidates)
            for (QChar c : word)
                if (!guessed.contains(c) && !open.contains(c.unicode() - u'A'))
                    open << c.unicode() - u'A';
        e.index = open.isEmpty() ? int(e.random * 26) % 26
                                 : open.at(int(e.random * open.size()) % open.size());
        return e;
    }

    // What the event asked of the game, as the control it reached takes it.
    enum class Ask { Nothing, Guess, Start, Reset, Exit };

    static Ask asked(const Event &e, const Sight &before, int *letter)
    {
        const bool inPlay = before.shownSlots() > 0 && !before.ended();
        auto press = [&](const QString &name, int index) {
            if (name == "cmdExit")
                return Ask::Exit;
            if (name == "cmdReset")
                return Ask::Reset;
            if (name == "cmdLetter" && inPlay && before.buttonShown[index] &&
                before.buttonEnabled[index]) {
                *letter = index;
                return Ask::Guess;
            }
            if ((name == "optMake" && before.makeEnabled && !before.makeChecked) ||
                (name == "optRandom" && before.randomEnabled && !before.randomChecked))
                return Ask::Start;
            return Ask::Nothing;
        };
        switch (e.kind) {
        case Event::Click:
            return press(e.target, e.index);
        case Event::Drop:
            if (inPlay && before.tileShown[e.index] && before.tileEnabled[e.index] &&
                before.slotShown[e.index2]) {
                *letter = e.index;
                return Ask::Guess;
            }
            return Ask::Nothing;
        case Event::AccessKey:
            return e.key == 'E' ? Ask::Exit : e.key == 'R' ? Ask::Reset : Ask::Nothing;
        case Event::Type:
            // Space presses the focused button or option; on a tile it drops the tile.
            if (e.key != ' ')
                return Ask::Nothing;
            if (e.focus == "lblLetter" && inPlay && before.tileEnabled[e.focusIndex]) {
                *letter = e.focusIndex;
                return Ask::Guess;
            }
            return press(e.focus, e.focusIndex);
        case Event::TimerFires:
            return before.timer ? Ask::Reset : Ask::Nothing;
        case Event::ForeignDrop:
        case Event::DropElsewhere:
            return Ask::Nothing;
        }
        return Ask::Nothing;
    }

    // Every rule a single look at the window shows; an empty text when all hold.
    static QString steady(const Sight &s)
    {
        const int n = s.shownSlots();
        for (int i = 0; i < 10; ++i)
            if (s.slotShown[i] != (i < n))
                return QStringLiteral("the slots shown are not the first %1").arg(n);
        const int buttons = int(std::count(s.buttonShown.begin(), s.buttonShown.end(), true));
        const int tiles = int(std::count(s.tileShown.begin(), s.tileShown.end(), true));
        if (n == 0) {
            if (buttons || tiles || !s.drawn.empty() || s.ended() || s.timer)
                return QStringLiteral("the board holds a round's pieces with no slot shown");
            return {};
        }
        if (!((buttons == 26 && tiles == 0) || (buttons == 0 && tiles == 26)))
            return QStringLiteral("%1 letter buttons and %2 tiles shown").arg(buttons).arg(tiles);
        // The gallows whole, then the figure's parts in their order: six at most.
        const int parts = s.parts();
        if (int(s.drawn.size()) < int(std::size(gallows)) || parts > 6 ||
            !std::equal(std::begin(gallows), std::end(gallows), s.drawn.begin()) ||
            !std::equal(std::begin(figure), std::begin(figure) + parts,
                        s.drawn.begin() + std::ptrdiff_t(std::size(gallows))))
            return QStringLiteral("the drawing is not the gallows and the first parts of the figure");
        if (s.display != "" && s.display != "You Win" && s.display != "You Lose")
            return "the display shows " + s.display;
        if ((s.display == "You Lose") != (parts == 6))
            return QStringLiteral("%1 parts drawn and the display shows '%2'").arg(parts).arg(s.display);
        bool filled = true;
        for (int i = 0; i < n; ++i)
            filled = filled && !s.slotText[i].isEmpty();
        for (int i = 0; i < n; ++i)
            if (s.slotYellow[i] != (s.display == "You Win") ||
                s.slotEnabled[i] != (s.display != "You Win"))
                return QStringLiteral("Text1(%1)'s colour or state does not follow the outcome").arg(i);
        if (s.display == "You Win" && !filled)
            return QStringLiteral("a win with an empty slot");
        if (s.timer != s.ended())
            return QStringLiteral("the timer runs and the round has not ended, or the other way");
        if (s.ended())
            for (int i = 0; i < 26; ++i)
                if (s.buttonEnabled[i] || s.tileEnabled[i])
                    return QStringLiteral("letter %1 can still be guessed after the end")
                        .arg(QChar(u'A' + i));
        return {};
    }

    // The board as it is between rounds; startShown: whether the start text
    // shows there, which only the first round takes away.
    static QString cleared(const Sight &s, bool startShown)
    {
        if (s.shownSlots() != 0)
            return QStringLiteral("the board did not clear");
        if (s.makeChecked || s.randomChecked || !s.makeEnabled || !s.randomEnabled)
            return QStringLiteral("the play styles are not both there to choose");
        if (s.startShown != startShown)
            return QStringLiteral("the start text's showing changed");
        return {};
    }

    // A round just begun with a word of n letters and the drag answer given.
    static QString begun(const Sight &s, int n, bool tiles, bool typed)
    {
        if (s.shownSlots() != n)
            return QStringLiteral("%1 slots for a word of %2 letters").arg(s.shownSlots()).arg(n);
        for (int i = 0; i < n; ++i)
            if (!s.slotText[i].isEmpty() || !s.slotEnabled[i])
                return QStringLiteral("Text1(%1) does not start empty and open").arg(i);
        for (int i = 0; i < 26; ++i)
            if ((tiles ? s.tileShown[i] : s.buttonShown[i]) != true ||
                (tiles ? s.tileEnabled[i] : s.buttonEnabled[i]) != true)
                return QStringLiteral("letter %1 is not there to guess").arg(QChar(u'A' + i));
        if (s.parts() != 0 || s.ended() || s.startShown)
            return QStringLiteral("the round does not begin with the gallows alone");
        if (s.makeChecked != typed || s.randomChecked == typed || s.makeEnabled != typed ||
            s.randomEnabled == typed)
            return QStringLiteral("the chosen play style is not the only one checked and open");
        return {};
    }

    // What the event did against what the rules let it do; an empty text when it kept them.
    QString judge(const Event &e, const Sight &before, const Sight &after)
    {
        int letter = -1;
        const Ask ask = asked(e, before, &letter);
        if (ask == Ask::Exit) {
            if (after.exitStatus != 0 || after.windowShown)
                return QStringLiteral("Exit did not end the game");
            return {};
        }
        if (after.exitStatus && ask != Ask::Start)
            return QStringLiteral("the game ended");
        if (const QString broken = steady(after); !broken.isEmpty())
            return broken;
        switch (ask) {
        case Ask::Exit:
            break;
        case Ask::Reset:
            candidates.clear();
            guessed.clear();
            return cleared(after, before.startShown);
        case Ask::Start:
            return started(e, after);
        case Ask::Guess:
            return guess(QChar(u'A' + letter), before, after);
        case Ask::Nothing: {
            // Typing into a slot changes what that slot shows, and nothing else.
            Sight expected = before;
            if (e.focus == "Text1" && (e.kind == Event::Type || e.kind == Event::AccessKey)) {
                const QChar key = e.kind == Event::AccessKey ? e.key.toLower() : e.key;
                const QString shown = after.slotText[e.focusIndex];
                if (shown != before.slotText[e.focusIndex] && (key == u'\t' || shown != key))
                    return QStringLiteral("typing '%1' into Text1(%2) showed '%3'")
                        .arg(printable(key))
                        .arg(e.focusIndex)
                        .arg(printable(shown));
                expected.slotText[e.focusIndex] = shown;
            }
            if (!(after == expected))
                return QStringLiteral("an event that asks nothing of the game changed the board");
            return {};
        }
        }
        return {};
    }

    QString started(const Event &e, const Sight &after)
    {
        const bool typed = e.target == "optMake" || e.focus == "optMake";
        const bool tiles = e.messages.at(0) == Yes;
        QString word = typed ? e.inputs.at(0) : QString();
        if (typed && !wordrules::playable(word)) {
            // Refused: asked whether to play on, and then for a second word.
            if (e.messages.at(1) != Yes)
                return after.exitStatus == 0 && !after.windowShown
                           ? QString()
                           : QStringLiteral("No to playing on did not end the game");
            word = e.inputs.at(1);
            // The start text goes with the first choice of a play style, played or not.
            if (!wordrules::playable(word))
                return cleared(after, false);
        }
        if (after.exitStatus)
            return QStringLiteral("the game ended");
        const int n = after.shownSlots();
        if (typed) {
            candidates = {word.toUpper()};
            if (list.size() < 15)
                list << word;
        } else {
            candidates.clear();
            for (const QString &known : list)
                if (known.size() == n && !candidates.contains(known.toUpper()))
                    candidates << known.toUpper();
            if (candidates.isEmpty())
                return QStringLiteral("%1 slots fit no word of the list").arg(n);
        }
        guessed.clear();
        return begun(after, typed ? int(word.size()) : n, tiles, typed);
    }

    QString guess(QChar g, const Sight &before, const Sight &after)
    {
        const int i = g.unicode() - u'A';
        guessed += g;
        QStringList fitting;
        for (const QString &word : candidates) {
            Sight expected = before;
            bool complete = true;
            bool right = false;
            for (int p = 0; p < word.size(); ++p) {
                if (word[p] == g) {
                    expected.slotText[p] = g;
                    right = true;
                }
                complete = complete && guessed.contains(word[p]);
            }
            expected.buttonEnabled[i] = expected.tileEnabled[i] = false;
            if (!right)
                expected.drawn.push_back(figure[before.parts()]);
            // The outcome's own marks the steady rules judge; here only whether it came.
            const bool ends = right ? complete : before.parts() + 1 == 6;
            if (ends) {
                expected.display = right ? "You Win" : "You Lose";
                expected.buttonEnabled.fill(false);
                expected.tileEnabled.fill(false);
                expected.timer = true;
                if (right) {
                    expected.slotYellow.fill(true);
                    expected.slotEnabled.fill(false);
                }
            }
            if (after == expected.seen())
                fitting << word;
        }
        if (fitting.isEmpty())
            return QStringLiteral("no word in question (%1) fits what the guess of %2 showed")
                .arg(candidates.join(' '), g);
        candidates = fitting;
        return {};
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

// Plays events in a fresh window; gives the index of the first event after
// which the window broke a rule (and which), or -1.
struct Tally {
    long events = 0, rounds = 0, wins = 0, losses = 0, exits = 0;
};

std::pair<int, QString> replay(const std::vector<Event> &events, Tally *tally = nullptr)
{
    TestWindow w;
    // The test fires the timer itself; a real one must not fire in between.
    w.window.Timer1->setInterval(24 * 3600 * 1000);
    Referee referee;
    Sight before = look(w);
    for (int i = 0; i < int(events.size()); ++i) {
        const Event reached = deliver(w, referee.concrete(events[i]));
        const Sight after = look(w);
        if (tally) {
            ++tally->events;
            tally->rounds += before.shownSlots() == 0 && after.shownSlots() > 0;
            tally->wins += before.display != "You Win" && after.display == "You Win";
            tally->losses += before.display != "You Lose" && after.display == "You Lose";
            tally->exits += !before.exitStatus && after.exitStatus;
        }
        QString broken = referee.judge(reached, before, after);
        if (broken.isEmpty() && !w.dialogs.takeReports().empty())
            broken = QStringLiteral("a runtime error was reported");
        if (!broken.isEmpty())
            return {i, broken};
        if (after.exitStatus)
            break;
        before = after;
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
    QFAIL(qPrintable(QStringLiteral("seed %1 broke a rule at event %2 (%3); reproduced by:\n%4")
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
