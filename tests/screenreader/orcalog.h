// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRegularExpression>
#include <QStringList>

// What the Orca screen reader has said, read from its debug log as it is
// written (tests/screenreader/with-orca names it). Orca's versions word the
// same speech with other punctuation and split it into utterances at other
// places, so what it says is read as one stream of words: letters and digits,
// one space between words, nothing else.
class OrcaLog
{
public:
    static constexpr int patienceMs = 30000;

    OrcaLog();
    bool isOpen() const { return !m_path.isEmpty(); }

    // The words of a text as they stand in the stream.
    static QString wordsOf(const QString &text);
    // A pattern that matches these words, whole and in this order, in the stream.
    static QRegularExpression words(const QString &text);

    // Waits for the words that match, later in the stream than the match
    // before, and gives them; "" when none come in time. A pattern is matched
    // against the stream: start it with (?:^| ) and end it with (?= |$) to
    // match whole words.
    QString waitFor(const QRegularExpression &pattern, int timeoutMs = patienceMs);
    QString waitFor(const QString &text, int timeoutMs = patienceMs);
    // Everything said since the start, one utterance a line, as Orca said it.
    QStringList utterances() const;
    // The utterances from the one where the last match ended.
    QStringList sinceLastMatch() const;

private:
    // The stream, and where in it each utterance starts.
    QString stream(QList<qsizetype> *starts = nullptr) const;

    QString m_path;
    qsizetype m_next = 0;
};
