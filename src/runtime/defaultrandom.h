// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/randomsource.h"

#include <cstdint>
#include <random>

namespace runtime
{

// Seeds itself once, when it is made, from std::random_device, so each run
// of the program draws its own sequence; nothing seeds it again afterwards.
class DefaultRandom : public RandomSource
{
public:
    DefaultRandom();

    float next() override;

    // Maps 32 random bits onto [0, 1): only the top 24 are used, so every
    // result is exact in single precision and none rounds up to 1.
    static float fromBits(std::uint32_t bits);

private:
    std::mt19937 m_engine;
};

} // namespace runtime
