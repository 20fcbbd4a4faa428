// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/defaultrandom.h"

#include <algorithm>
#include <array>
#include <functional>

namespace runtime
{

namespace
{

// The whole state of the engine from the system's entropy source, so no two
// starts share a sequence as they would from a single 32-bit value.
std::mt19937 fromSystem()
{
    std::random_device system;
    std::array<std::uint32_t, std::mt19937::state_size> words;
    std::generate(words.begin(), words.end(), std::ref(system));
    std::seed_seq state(words.begin(), words.end());
    return std::mt19937(state);
}

} // namespace

DefaultRandom::DefaultRandom() : m_engine(fromSystem()) {}

float DefaultRandom::next()
{
    return fromBits(std::uint32_t(m_engine()));
}

float DefaultRandom::fromBits(std::uint32_t bits)
{
    constexpr float unit = 1.0f / float(1u << 24);
    return float(bits >> 8) * unit;
}

} // namespace runtime
