// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace runtime
{
class Dialogs;
}

namespace app
{

// Runs each event's procedure. An unhandled runtime error is caught at the top
// of the event that caused it, reported, and ends the program; the End
// service ends it too. No exception leaves run(), so none crosses the event loop.
//
// One procedure at a time: while one waits in a dialog, the window takes no
// input. A modal dialog keeps the mouse and the keys from the window, but not
// a screen reader's action nor a timer, which the dispatcher holds off itself.
class Dispatcher
{
public:
    static constexpr int errorStatus = 1;

    using Exit = std::function<void(int status)>;
    Dispatcher(runtime::Dialogs &dialogs, Exit exit);

    // An event of a window control. While another procedure runs it starts
    // nothing: the player gave it to a window that was not taking input.
    void run(const std::function<void()> &procedure) noexcept;
    // A timer's event, which waits until the running procedure has returned,
    // as in one queue of events; a source that falls due again meanwhile adds
    // nothing, as a timer's ticks do not pile up.
    void runWhenFree(const void *source, std::function<void()> procedure) noexcept;
    // The session's end, which comes also while a procedure waits, and ends
    // the program and that procedure with it.
    void runAtOnce(const std::function<void()> &procedure) noexcept;

    bool hasEnded() const { return m_ended; }
    int exitStatus() const { return m_status; }

private:
    void call(const std::function<void()> &procedure) noexcept;
    void runHeld() noexcept;
    void end(int status) noexcept;

    runtime::Dialogs &m_dialogs;
    Exit m_exit;
    bool m_ended = false;
    int m_status = 0;
    // Procedures under way: more than one only at the session's end.
    int m_running = 0;
    std::vector<std::pair<const void *, std::function<void()>>> m_held;
};

} // namespace app
