// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRegularExpression>
#include <QStringList>

// What the Orca screen reader has said, read from its debug log as it is
// written (tests/screenreader/with-orca names it).
class OrcaLog
{
public:
    static constexpr int patienceMs = 30000;

    OrcaLog();
    bool isOpen() const { return !m_path.isEmpty(); }

    // Waits for an utterance that matches, later than the one matched last,
    // and gives it; "" when none comes in time.
    QString waitFor(const QRegularExpression &pattern, int timeoutMs = patienceMs);
    QString waitFor(const QString &words, int timeoutMs = patienceMs);
    // Everything said since the start, one utterance a line.
    QStringList utterances() const;
    // Everything said since the utterance matched last.
    QStringList sinceLastMatch() const;

private:
    QString m_path;
    qsizetype m_next = 0;
};
