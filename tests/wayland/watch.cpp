// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "watch.h"

#include "driver.h"
#include "handwork.h"

#include <QProcess>

#include <utility>

Watch::Watch(const QProcess &game, std::function<QByteArray()> log, qsizetype from)
    : m_game(game), m_log(std::move(log)), m_read(m_log().size()),
      m_deadline(Driver::quietForMs)
{
    m_start = from < 0 ? m_read : from;
}

bool Watch::quiet(bool progress)
{
    if (m_game.state() == QProcess::NotRunning)
        return true;
    const QByteArray log = m_log();
    const qsizetype end = log.lastIndexOf('\n') + 1;
    if (end > m_read) {
        progress = progress || !handwork::windowEvents(log.mid(m_read, end - m_read)).isEmpty();
        m_read = end;
    }
    if (progress)
        m_deadline.setRemainingTime(Driver::quietForMs);
    return m_deadline.hasExpired();
}

void Watch::warn(const char *why) const
{
    if (m_game.state() == QProcess::NotRunning)
        qWarning(m_game.exitStatus() == QProcess::CrashExit
                     ? "%s; the game crashed (signal %d), after:"
                     : "%s; the game exited with status %d, after:",
                 why, m_game.exitCode());
    else
        qWarning("%s; the game told nothing new of its windows and keys for %d s, after:", why,
                 Driver::quietForMs / 1000);
    handwork::warnWindowEvents(m_log().mid(m_start));
}
