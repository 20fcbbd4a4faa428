// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "virtualhand.h"

#include "waylandgame.h"

#include <QDeadlineTimer>

namespace
{

// Returns the helper's next output line, trimmed. If the helper exits or the deadline passes
// first, the result is whatever is buffered, possibly nothing, so callers compare it with the
// exact word they expect.
QByteArray readAnswer(QProcess &process)
{
    QDeadlineTimer deadline(WaylandGame::patienceMs);
    // A wake-up may bring only part of a line, so the waits repeat, all sharing one deadline.
    while (!process.canReadLine() && process.state() == QProcess::Running && !deadline.hasExpired())
        process.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)));
    return process.readLine().trimmed();
}

} // namespace

VirtualHand::VirtualHand()
    : VirtualHand(QStringLiteral(VIRTUAL_INPUT),
                  {QString::number(WaylandGame::screenSize.width()),
                   QString::number(WaylandGame::screenSize.height())})
{
}

VirtualHand::VirtualHand(const QString &program, const QStringList &arguments)
{
    // Keeps the helper's error output out of the answers read from its standard output.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, arguments);
    // Reading the greeting here leaves the first command's answer next in line.
    m_ready = m_process.waitForStarted(5000) && readAnswer(m_process) == "ready";
}

VirtualHand::~VirtualHand()
{
    // The helper sees end of input and can quit by itself; it is killed only after five seconds.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool VirtualHand::send(const QString &command)
{
    m_process.write(command.toUtf8() + '\n');
    // Answers carry no identifier, so each command is matched to its answer by order alone.
    const QByteArray answer = readAnswer(m_process);
    if (answer != "ok")
        qWarning("virtual input: %s: %s", qPrintable(command), answer.constData());
    return answer == "ok";
}
