// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace runtime
{
class Dialogs;
}

namespace app
{

// Runs each event's procedure. An unhandled runtime error is caught at the top
// of the event that caused it, reported, and ends the program; the End
// service ends it too. No exception leaves run(), so none crosses the event loop.
class Dispatcher
{
public:
    static constexpr int errorStatus = 1;

    using Exit = std::function<void(int status)>;
    Dispatcher(runtime::Dialogs &dialogs, Exit exit);

    void run(const std::function<void()> &procedure) noexcept;
    bool hasEnded() const { return m_ended; }
    int exitStatus() const { return m_status; }

private:
    void end(int status) noexcept;

    runtime::Dialogs &m_dialogs;
    Exit m_exit;
    bool m_ended = false;
    int m_status = 0;
};

} // namespace app
