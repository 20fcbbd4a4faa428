// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/announcements.h"

#include "drawing/figure.h"

#include <QStringList>

namespace game::announcements
{

// Builds the sentences that a round announces after a guess, from the letter and what the guess
// did. Both functions only return text; the round passes it to the announcer.
QString rightGuess(const QString &letter, const QList<qsizetype> &positions)
{
    QStringList numbers;
    for (qsizetype p : positions)
        numbers << QString::number(p);
    if (numbers.isEmpty())
        return letter;
    if (numbers.size() == 1)
        return QStringLiteral("%1: letter %2").arg(letter, numbers.front());
    // Taken off before the rest are joined: 1, 4, 5 leaves "1, 4" and "5" for either side of
    // "and".
    const QString last = numbers.takeLast();
    return QStringLiteral("%1: letters %2 and %3")
        .arg(letter, numbers.join(QStringLiteral(", ")), last);
}

QString wrongGuess(const QString &letter, std::int16_t misses)
{
    const QString said = QStringLiteral("%1: not in the word").arg(letter);
    QString part = drawing::stageName(misses);
    if (part.isEmpty())
        return said;
    // The names are stored in lower case, but here one starts a sentence.
    part[0] = part[0].toUpper();
    return QStringLiteral("%1. %2 drawn").arg(said, part);
}

} // namespace game::announcements
