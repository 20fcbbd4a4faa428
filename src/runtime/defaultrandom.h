// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/randomsource.h"

#include <cstdint>
#include <random>

namespace runtime
{

// The program never seeds this source, so every run draws the same sequence.
class DefaultRandom : public RandomSource
{
public:
    float next() override;

    // Maps 32 random bits onto [0, 1): only the top 24 are used, so every
    // result is exact in single precision and none rounds up to 1.
    static float fromBits(std::uint32_t bits);

private:
    std::mt19937 m_engine; // default state, never reseeded
};

} // namespace runtime
