// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/shape.h"

namespace drawing
{

// A surface that drawing adds shapes to until it is cleared.
class Canvas
{
public:
    virtual ~Canvas() = default;
    virtual void draw(const Shape &shape) = 0;
    virtual void clear() = 0;
};

} // namespace drawing
