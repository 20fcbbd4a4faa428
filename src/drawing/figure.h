// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/canvas.h"

#include <QString>
#include <cstdint>
#include <span>

namespace drawing
{

// The gallows, in the order its four segments are drawn.
std::span<const Shape> gallowsShapes();
// The part of the figure for a stage 1 to 6; empty for any other stage.
std::span<const Shape> stageShapes(std::int16_t stage);

// The part of the figure that a stage 1 to 6 draws ("head"); empty for any other stage.
QString stageName(std::int16_t stage);

// In words, for a screen reader: which parts hang from the gallows.
QString describe(std::span<const Shape> shapes);

void DrawGallows(Canvas &canvas);
void DrawFigureStage(Canvas &canvas, std::int16_t stage);
void ClearDrawing(Canvas &canvas);

} // namespace drawing
