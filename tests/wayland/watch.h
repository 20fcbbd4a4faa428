// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDeadlineTimer>

#include <functional>

// A wait on the game, open for as long as the game goes on telling of its
// windows and keys in its protocol log (log), over once it has told nothing
// new for GameProcess::quietForMs. A failure tells the window events after
// byte from of the log, or after where the log was when the wait began.
class Watch
{
public:
    explicit Watch(std::function<QByteArray()> log, qsizetype from = -1);
    // Whether the game has been quiet too long. A step that the caller saw
    // the game take (progress) opens the wait again too.
    bool quiet(bool progress = false);
    // Says why a wait failed, with the game's window events since the wait began.
    void warn(const char *why) const;

private:
    std::function<QByteArray()> m_log;
    qsizetype m_start = 0;
    qsizetype m_read = 0;
    QDeadlineTimer m_deadline;
};
