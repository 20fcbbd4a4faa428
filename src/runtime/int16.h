// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace runtime
{

// 16-bit arithmetic as the procedures' counters need it: an out-of-range
// result is a runtime error, never a wrap-around.
std::int16_t add16(std::int16_t a, std::int16_t b);
std::int16_t floor16(double value);

} // namespace runtime
