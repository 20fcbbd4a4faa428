// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// What a round says to a screen reader, beyond what the window shows.
namespace game::announcements
{

// "A: letter 2", "E: letters 1 and 3", "S: letters 1, 4 and 5" for the
// 1-based positions that a right guess filled.
QString rightGuess(const QString &letter, const QList<qsizetype> &positions);
// "Z: not in the word. Head drawn", naming the part that this miss drew;
// without the drawing past the last stage.
QString wrongGuess(const QString &letter, std::int16_t misses);

inline const QString boardCleared = QStringLiteral("Board cleared");

} // namespace game::announcements
