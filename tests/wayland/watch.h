// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDeadlineTimer>

#include <functional>

class QProcess;

// A wait on the game, open for as long as the game goes on telling of its
// windows and keys in its protocol log (log), over once it has told nothing
// new for Driver::quietForMs or has ended. A failure tells the window
// events after byte from of the log, or after where the log was when the
// wait began.
class Watch
{
public:
    Watch(const QProcess &game, std::function<QByteArray()> log, qsizetype from = -1);
    // Whether the game has been quiet too long, or has ended. A step that the
    // caller saw the game take (progress) opens the wait again too.
    bool quiet(bool progress = false);
    // Says why a wait failed, with the game's window events since the wait began.
    void warn(const char *why) const;

private:
    const QProcess &m_game;
    std::function<QByteArray()> m_log;
    qsizetype m_start = 0;
    qsizetype m_read = 0;
    QDeadlineTimer m_deadline;
};
