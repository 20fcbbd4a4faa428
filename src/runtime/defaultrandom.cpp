// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/defaultrandom.h"

namespace runtime
{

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
