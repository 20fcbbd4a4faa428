// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/randomsource.h"

#include <deque>
#include <stdexcept>

// A random source that returns the values a test gives it.
class ScriptedRandom : public runtime::RandomSource
{
public:
    std::deque<float> values;

    float next() override
    {
        if (values.empty())
            throw std::logic_error("unscripted random value");
        const float r = values.front();
        values.pop_front();
        return r;
    }
};
