// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "orcalog.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

// Reads a speech log that may still be growing and lets a caller wait for words in it. Nothing is
// cached: each query rereads the whole file, and stream() joins the words of its utterances with
// single spaces. waitFor() polls that stream and moves m_next past each match, and
// sinceLastMatch() maps the same offset back to utterances. The offset therefore holds only while
// the text before it stays unchanged.
OrcaLog::OrcaLog() : m_path(qEnvironmentVariable("VORNAK_ORCA_LOG")) {}

QStringList OrcaLog::utterances() const
{
    // 12:00:00.000000 - SPEECH OUTPUT: 'Exit push button.'{'established': False}
    static const QRegularExpression line(QStringLiteral("SPEECH OUTPUT: '(.*)'\\s*\\{"));
    QFile file(m_path);
    QStringList said;
    // A log that cannot be opened counts as silence, so waitFor() keeps polling until its
    // deadline.
    if (!file.open(QIODevice::ReadOnly))
        return said;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(raw));
        if (m.hasMatch())
            said << m.captured(1);
    }
    return said;
}

QString OrcaLog::wordsOf(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+"));
    QStringList found;
    for (const QRegularExpressionMatch &m : word.globalMatch(text))
        found << m.captured();
    return found.join(u' ');
}

QRegularExpression OrcaLog::words(const QString &text)
{
    // The lookahead leaves the following space unconsumed: the next search starts there and needs
    // it, as ^ matches only at the stream's start.
    return QRegularExpression(QStringLiteral("(?:^| )%1(?= |$)")
                                  .arg(QRegularExpression::escape(wordsOf(text))));
}

QString OrcaLog::stream(QList<qsizetype> *starts) const
{
    QString all;
    for (const QString &utterance : utterances()) {
        const QString words = wordsOf(utterance);
        if (words.isEmpty())
            continue;
        if (!all.isEmpty())
            all += u' ';
        if (starts)
            starts->append(all.size());
        all += words;
    }
    return all;
}

QStringList OrcaLog::sinceLastMatch() const
{
    QList<qsizetype> starts;
    stream(&starts);
    QStringList said;
    const QStringList all = utterances();
    // Utterances without words have no start: count only those with words.
    qsizetype withWords = 0;
    for (const QString &utterance : all) {
        if (wordsOf(utterance).isEmpty())
            continue;
        // After "Exit push button" m_next is 16 and the next utterance starts at 17, so the
        // matched one is kept; the last has no successor and always is.
        const qsizetype end = withWords + 1 < starts.size() ? starts[withWords + 1] : -1;
        if (end < 0 || end > m_next)
            said << utterance;
        ++withWords;
    }
    return said;
}

QString OrcaLog::waitFor(const QRegularExpression &pattern, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    do {
        const QString said = stream();
        const QRegularExpressionMatch m = pattern.match(said, m_next);
        if (m.hasMatch()) {
            // A timeout leaves m_next where it was.
            m_next = m.capturedEnd();
            return m.captured().trimmed();
        }
        QTest::qWait(100);
    } while (!deadline.hasExpired());
    return {};
}

QString OrcaLog::waitFor(const QString &text, int timeoutMs)
{
    return waitFor(words(text), timeoutMs);
}
