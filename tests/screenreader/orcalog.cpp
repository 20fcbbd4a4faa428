// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "orcalog.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

OrcaLog::OrcaLog() : m_path(qEnvironmentVariable("VORNAK_ORCA_LOG")) {}

QStringList OrcaLog::utterances() const
{
    // 12:00:00.000000 - SPEECH OUTPUT: 'Exit push button.'{'established': False}
    static const QRegularExpression line(QStringLiteral("SPEECH OUTPUT: '(.*)'\\s*\\{"));
    QFile file(m_path);
    QStringList said;
    if (!file.open(QIODevice::ReadOnly))
        return said;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(raw));
        if (m.hasMatch())
            said << m.captured(1);
    }
    return said;
}

QStringList OrcaLog::sinceLastMatch() const
{
    return utterances().mid(m_next);
}

QString OrcaLog::waitFor(const QRegularExpression &pattern, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    do {
        const QStringList said = utterances();
        for (qsizetype i = m_next; i < said.size(); ++i) {
            if (pattern.match(said[i]).hasMatch()) {
                m_next = i + 1;
                return said[i];
            }
        }
        QTest::qWait(100);
    } while (!deadline.hasExpired());
    return {};
}

QString OrcaLog::waitFor(const QString &words, int timeoutMs)
{
    return waitFor(QRegularExpression(QRegularExpression::escape(words)), timeoutMs);
}
