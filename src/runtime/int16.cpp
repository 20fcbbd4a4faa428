// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/int16.h"

#include "runtime/runtimeerror.h"

#include <cmath>
#include <limits>

namespace runtime
{

namespace
{
using Limits = std::numeric_limits<std::int16_t>;

std::int16_t narrow(double value)
{
    // Also catches NaN, which compares false with everything.
    if (!(value >= Limits::min() && value <= Limits::max()))
        throw RuntimeError::overflow();
    return static_cast<std::int16_t>(value);
}
} // namespace

std::int16_t add16(std::int16_t a, std::int16_t b)
{
    return narrow(double(a) + double(b));
}

std::int16_t floor16(double value)
{
    return narrow(std::floor(value));
}

} // namespace runtime
