// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>

#include <functional>

class QProcess;
class VirtualHand;

// What the Wayland drivers share, whichever compositor they drive.
namespace handwork
{

// How often the Wayland drivers look again at what they wait for.
inline constexpr int lookEveryMs = 50;

// Presses at start, moves to end in steps and lets go once the compositor has
// told the game what the target answered for the last place; then the hand
// rests at rest. False if the drag did not start, was never answered, or did
// not end with the drop or the cancel that the answer promised. log gives the
// game's protocol log so far (WAYLAND_DEBUG=client). KWin passes the drop on
// to a target that declined it too: then declinedDrops.
bool drag(VirtualHand &hand, const std::function<QByteArray()> &log, QPoint start, QPoint end,
          QPoint rest, bool declinedDrops = false);

// Whether the game, in its log after mark, has heard the pointer come over
// one of its surfaces and not leave again. A press sent before then can be
// lost: a compositor that has not yet moved the pointer's focus to the game
// gives the press to nobody and the release to the game.
bool pointerArrived(const QByteArray &log, qsizetype mark);
// Moves the hand to at and waits until the game has heard it there, as a
// person's press comes a moment after the hand arrives; false, with a
// warning, when the game never hears it within WaylandGame::patienceMs.
bool moveOver(VirtualHand &hand, const std::function<QByteArray()> &log, QPoint at);

// Qt takes a dialog for the active window a round trip after the compositor
// gave it the keyboard, and only then do its access keys work. It shows so
// with the highlighted frame of the focused control.
bool showsFocusFrame(const QImage &shot);

// One message of the game's protocol log: "[time] object@id.name(args)" for
// an event, with "-> " before the object for a request. From libwayland 1.23
// on an id is written "object#id", and an event may carry its queue's name,
// "{Default Queue}", before the object.
struct LogLine {
    bool request = false;
    QByteArray object; // without its id
    QByteArray id;
    QByteArray name;
    QList<QByteArray> args;
};

LogLine parseLine(const QByteArray &line);
// Reads what the game has written to its error output into log; its own
// messages, the lines that are not the protocol's (a warning, a sanitizer's
// report), go on to the test's output. passed is how much of log has been looked at.
void readGameOutput(QProcess &game, QByteArray &log, qsizetype &passed);
// The lines of the log that tell of the game's keys, focus and windows, in
// order: what a failed step shows of what the game was told and asked.
QByteArrayList windowEvents(const QByteArray &log);
// The last count of them, as warnings in the test's output.
void warnWindowEvents(const QByteArray &log, qsizetype count = 24);
// The id of the object that an argument names ("wl_surface@25", "new id
// xdg_surface@28"); empty for nil.
QByteArray idOf(const QByteArray &arg);

// How far the game has gone from Return on the word prompt to the drag
// question, in its log after mark: Return's press on the surface that had
// the keyboard at mark, then a window titled "Selection", then the keyboard
// on that window's surface. The key's release is told apart, as the prompt
// takes Return on its press.
struct PromptAnswer {
    bool pressed = false;
    bool released = false;
    bool titled = false;
    bool focused = false;
    // What is still missing, for the failure's message.
    const char *missing() const;
    // The steps reached so far, in order.
    int steps() const { return pressed + (pressed && titled) + (pressed && titled && focused); }
};

PromptAnswer promptAnswer(const QByteArray &log, qsizetype mark);

// Tells in the test's output how long the game took, by its own clock in
// the log after mark, from the click's release to a new window's title, and
// the driver from the click to seeing the window ready (waitedMs).
void tellWindowTimes(const QByteArray &log, qsizetype mark, qint64 waitedMs);

// Waits on the game from Return on the word prompt (pressed when the log had
// mark bytes) until the drag question has the keyboard, for as long as the
// game goes on; false, with why and the log's tail, once it goes quiet or ends.
bool waitForQuestion(const QProcess &game, const std::function<QByteArray()> &log, qsizetype mark);

} // namespace handwork
