// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>

namespace game
{

// What the window's code keeps between events to run one round.
struct RoundState {
    QString Word;                // as picked or typed, case kept
    std::int16_t WordLength = 0; // characters of the last accepted word
    QString UpperWord;           // upper-case copy that all matching uses
    std::int16_t Hits = 0;       // slots filled this round
    std::int16_t Misses = 0;     // wrong letters this round
    std::int16_t DragAnswer = 0; // 6: letter tiles, 7: letter buttons

    bool operator==(const RoundState &) const = default;
};

} // namespace game
