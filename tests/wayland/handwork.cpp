// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handwork.h"

#include "gameprocess.h"
#include "virtualhand.h"
#include "watch.h"
#include "waylandgame.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <optional>

namespace handwork
{

namespace
{

// Where on the game's surface the pointer of an enter or motion event is.
QPoint placeIn(const LogLine &line)
{
    const qsizetype x = line.name == "enter" ? 2 : 1;
    return QPoint(qRound(line.args.value(x).toDouble()), qRound(line.args.value(x + 1).toDouble()));
}

// The compositor passes each answer of the target (accept) on to the game, the
// drag's source (target), and tells it the action that the target chose
// (action) when that changes. It ends the drag with a drop if that action is
// not none, and cancels it otherwise. What the game's log tells of the first
// drag after the place `from`, at the place that is `offset` from the press.
struct DragState {
    bool started = false;
    bool answered = false; // the compositor has passed on the answer for the last place
    bool drops = false;    // and letting go there drops
    bool dropped = false;
    bool cancelled = false;
};

DragState dragState(const QByteArray &log, qsizetype from, QPoint offset)
{
    DragState state;
    QPoint pointer(-1, -1);
    std::optional<QPoint> end;
    bool atEnd = false, gameAnswered = false;
    int accepts = 0, targets = 0, action = 0;
    qsizetype lineStart = 0;
    while (lineStart < log.size()) {
        const qsizetype lineEnd = log.indexOf('\n', lineStart);
        if (lineEnd < 0)
            break; // a line still being written
        const LogLine line = parseLine(log.mid(lineStart, lineEnd - lineStart));
        const bool afterMark = lineStart >= from;
        lineStart = lineEnd + 1;
        if (line.object == "wl_pointer" && !line.request &&
            (line.name == "enter" || line.name == "motion")) {
            pointer = placeIn(line);
        } else if (afterMark && !end && line.object == "wl_pointer" && line.name == "button" &&
                   line.args.value(3) == "1") {
            end = pointer + offset;
        } else if (!end || state.dropped || state.cancelled) {
            continue;
        } else if (line.request && line.name == "start_drag") {
            state.started = true;
        } else if (!state.started) {
            continue;
        } else if (!line.request && line.object == "wl_data_device" &&
                   (line.name == "enter" || line.name == "motion")) {
            atEnd = placeIn(line) == *end;
            gameAnswered = false;
        } else if (line.request && line.object == "wl_data_offer" && line.name == "accept") {
            ++accepts;
            gameAnswered = atEnd;
        } else if (!line.request && line.object == "wl_data_source" && line.name == "target") {
            ++targets;
        } else if (!line.request && line.object == "wl_data_source" && line.name == "action") {
            action = line.args.value(0).toInt();
        } else if (!line.request && line.object == "wl_data_device" && line.name == "drop") {
            state.dropped = true;
        } else if (!line.request && line.object == "wl_data_source" && line.name == "cancelled") {
            state.cancelled = true;
        }
    }
    state.answered = gameAnswered && targets >= accepts;
    state.drops = state.answered && action != 0;
    return state;
}

} // namespace

LogLine parseLine(const QByteArray &line)
{
    LogLine parsed;
    const qsizetype stamp = line.indexOf("] ");
    const qsizetype open = line.indexOf('(');
    if (!line.startsWith('[') || stamp < 0 || open < stamp || !line.endsWith(')'))
        return {};
    QByteArray target = line.mid(stamp + 2, open - stamp - 2).trimmed();
    if (target.startsWith('{'))
        target = target.mid(target.indexOf('}') + 1).trimmed();
    if (target.startsWith("->")) {
        parsed.request = true;
        target = target.mid(2).trimmed();
    }
    qsizetype id = target.indexOf('@');
    if (id < 0)
        id = target.indexOf('#');
    parsed.object = target.left(id);
    parsed.id = target.mid(id + 1, target.lastIndexOf('.') - id - 1);
    parsed.name = target.mid(target.lastIndexOf('.') + 1);
    for (const QByteArray &arg : line.mid(open + 1, line.size() - open - 2).split(','))
        parsed.args.append(arg.trimmed());
    return parsed;
}

void readGameOutput(QProcess &game, QByteArray &log, qsizetype &passed)
{
    log += game.readAllStandardError();
    for (qsizetype end = log.indexOf('\n', passed); end >= 0; end = log.indexOf('\n', passed)) {
        if (end > passed && log.at(passed) != '[')
            qWarning("game: %s", log.mid(passed, end - passed).constData());
        passed = end + 1;
    }
}

QByteArray idOf(const QByteArray &arg)
{
    qsizetype at = arg.lastIndexOf('@');
    if (at < 0)
        at = arg.lastIndexOf('#');
    return at < 0 ? QByteArray() : arg.mid(at + 1);
}

bool showsFocusFrame(const QImage &shot)
{
    int highlighted = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.blue() > c.red() + 60 && c.blue() > c.green() + 20)
                ++highlighted;
        }
    return highlighted > 20;
}

bool pointerArrived(const QByteArray &log, qsizetype mark)
{
    bool over = false;
    const qsizetype end = log.lastIndexOf('\n') + 1;
    for (const QByteArray &text : log.mid(mark, end - mark).split('\n')) {
        if (!text.contains("wl_pointer"))
            continue;
        const LogLine line = parseLine(text);
        if (line.request || line.object != "wl_pointer")
            continue;
        if (line.name == "enter" || line.name == "motion")
            over = true;
        else if (line.name == "leave")
            over = false;
    }
    return over;
}

bool moveOver(VirtualHand &hand, const std::function<QByteArray()> &log, QPoint at)
{
    const qsizetype mark = log().size();
    if (!hand.send(QStringLiteral("move %1 %2").arg(at.x()).arg(at.y())))
        return false;
    QDeadlineTimer deadline(WaylandGame::patienceMs);
    while (!pointerArrived(log(), mark)) {
        if (deadline.hasExpired()) {
            qWarning("the game never heard the pointer at %d,%d", at.x(), at.y());
            return false;
        }
        QTest::qWait(lookEveryMs);
    }
    return true;
}

bool drag(VirtualHand &hand, const std::function<QByteArray()> &log, QPoint start, QPoint end,
          QPoint rest, bool declinedDrops)
{
    const auto move = [&](QPoint p) {
        return hand.send(QStringLiteral("move %1 %2").arg(p.x()).arg(p.y()));
    };
    const qsizetype mark = log().size();
    if (!moveOver(hand, log, start) || !hand.send(QStringLiteral("down")))
        return false;
    // In steps, as a hand moves, with the button held.
    constexpr int steps = 12;
    for (int step = 1; step <= steps; ++step)
        if (!move(start + (end - start) * step / steps))
            return false;
    // Letting go before the compositor has passed on the target's answer for
    // this place would cancel a drop that the target takes.
    QDeadlineTimer deadline(WaylandGame::patienceMs);
    DragState state = dragState(log(), mark, end - start);
    while (!state.answered && !deadline.hasExpired()) {
        QTest::qWait(lookEveryMs);
        state = dragState(log(), mark, end - start);
    }
    if (!state.answered) {
        qWarning(state.started ? "the compositor never answered the drag's last place"
                               : "the drag never started");
        return false;
    }
    const bool drops = state.drops;
    if (!hand.send(QStringLiteral("up")))
        return false;
    // Mutter 48 ends the drag after it has taken the release: a move away
    // before then leaves the target, and the drop is cancelled.
    while (!state.dropped && !state.cancelled && !deadline.hasExpired()) {
        QTest::qWait(lookEveryMs);
        state = dragState(log(), mark, end - start);
    }
    if (!move(rest))
        return false;
    const bool endedAsPromised = drops ? state.dropped && !state.cancelled
                                       : state.cancelled || (declinedDrops && state.dropped);
    if (!endedAsPromised) {
        qWarning("the drag ended with %s", state.dropped     ? "a drop"
                                           : state.cancelled ? "a cancel"
                                                             : "neither drop nor cancel");
        return false;
    }
    return true;
}

QByteArrayList windowEvents(const QByteArray &log)
{
    QByteArrayList events;
    for (const QByteArray &line : log.split('\n'))
        if (line.contains("wl_keyboard") || line.contains("xdg_toplevel") ||
            line.contains("xdg_surface"))
            events.append(line);
    return events;
}

void warnWindowEvents(const QByteArray &log, qsizetype count)
{
    const QByteArrayList events = windowEvents(log);
    for (qsizetype i = std::max<qsizetype>(0, events.size() - count); i < events.size(); ++i)
        qWarning("%s", events[i].constData());
}

const char *PromptAnswer::missing() const
{
    if (!pressed)
        return "the prompt never got Return's press";
    if (!titled)
        return released ? "the prompt got Return's press and release, and no window titled "
                          "\"Selection\" followed"
                        : "the prompt got Return's press but not yet its release, and no window "
                          "titled \"Selection\" followed";
    return "the question came, titled \"Selection\", and never got the keyboard";
}

PromptAnswer promptAnswer(const QByteArray &log, qsizetype mark)
{
    // Return is key 28 of the evdev codes that wl_keyboard gives.
    constexpr QByteArrayView returnKey = "28";
    PromptAnswer answer;
    QHash<QByteArray, QByteArray> surfaceOfXdg, xdgOfToplevel;
    QByteArray keyboard, prompt, question;
    qsizetype lineStart = 0;
    while (lineStart < log.size()) {
        const qsizetype lineEnd = log.indexOf('\n', lineStart);
        if (lineEnd < 0)
            break; // a line still being written
        const bool after = lineStart >= mark;
        if (after && prompt.isEmpty())
            prompt = keyboard.isEmpty() ? QByteArray("none") : keyboard;
        const QByteArray text = log.mid(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        if (!text.contains("wl_keyboard") && !text.contains("xdg_"))
            continue;
        const LogLine line = parseLine(text);
        if (line.request && line.name == "get_xdg_surface") {
            surfaceOfXdg.insert(idOf(line.args.value(0)), idOf(line.args.value(1)));
        } else if (line.request && line.object == "xdg_surface" && line.name == "get_toplevel") {
            xdgOfToplevel.insert(idOf(line.args.value(0)), line.id);
        } else if (!line.request && line.object == "wl_keyboard" && line.name == "enter") {
            keyboard = idOf(line.args.value(1));
            if (after && !question.isEmpty() && keyboard == question)
                answer.focused = true;
        } else if (!line.request && line.object == "wl_keyboard" && line.name == "leave") {
            keyboard.clear();
        } else if (after && !line.request && line.object == "wl_keyboard" && line.name == "key" &&
                   line.args.value(2) == returnKey) {
            if (line.args.value(3) == "1" && keyboard == prompt)
                answer.pressed = true;
            else if (line.args.value(3) == "0" && answer.pressed)
                answer.released = true;
        } else if (after && answer.pressed && line.request && line.object == "xdg_toplevel" &&
                   line.name == "set_title" && line.args.value(0) == "\"Selection\"") {
            answer.titled = true;
            question = surfaceOfXdg.value(xdgOfToplevel.value(line.id));
            // The compositor may give the keyboard before the title comes.
            if (keyboard == question)
                answer.focused = true;
        }
    }
    return answer;
}

void tellWindowTimes(const QByteArray &log, qsizetype mark, qint64 waitedMs)
{
    const auto clock = [](const QByteArray &line) {
        return line.mid(1, line.indexOf(']') - 1).trimmed().toDouble();
    };
    double released = -1, titled = -1;
    for (const QByteArray &text : log.mid(mark).split('\n')) {
        const LogLine line = parseLine(text);
        if (!line.request && line.object == "wl_pointer" && line.name == "button" &&
            line.args.value(3) == "0")
            released = clock(text);
        else if (released >= 0 && line.request && line.object == "xdg_toplevel" &&
                 line.name == "set_title") {
            titled = clock(text);
            break;
        }
    }
    qInfo("the window titled %.0f ms after the click's release reached the game, ready %lld ms "
          "after the click",
          titled < 0 ? -1 : titled - released, waitedMs);
}

bool waitForQuestion(const QProcess &game, const std::function<QByteArray()> &log, qsizetype mark)
{
    Watch watch(game, log, mark);
    QElapsedTimer since;
    since.start();
    PromptAnswer answer = promptAnswer(log(), mark);
    qint64 titledAt = -1;
    while (!answer.focused) {
        const PromptAnswer now = promptAnswer(log(), mark);
        const bool progress = now.steps() != answer.steps() || now.released != answer.released;
        answer = now;
        if (answer.titled && titledAt < 0)
            titledAt = since.elapsed();
        if (watch.quiet(progress)) {
            watch.warn(answer.missing());
            return false;
        }
        QTest::qWait(lookEveryMs);
    }
    // How long a slow build takes, in the test's output.
    qInfo("the drag question titled within %lld ms of Return, with the keyboard within %lld ms",
          titledAt < 0 ? since.elapsed() : titledAt, since.elapsed());
    return true;
}

} // namespace handwork
