// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/figure.h"

#include <QStringList>
#include <algorithm>

namespace drawing
{

namespace
{

// Holds the drawing as constant tables of shapes, draws it piece by piece on a canvas and puts it
// into words. The same tables serve both ways: the draw functions send their shapes out, and
// describe() looks for those shapes in what it is given.
constexpr Shape gallows[] = {
    Shape::line({300, 300}, {300, 3400}),  // upright post
    Shape::line({10, 3400}, {600, 3400}),  // base
    Shape::line({300, 300}, {1600, 300}),  // cross-beam
    Shape::line({1600, 300}, {1600, 400}), // rope
};

// Legs come before arms: each miss adds the next stage.
constexpr Shape stages[] = {
    Shape::circle({1600, 1000}, 600),        // 1 head; its top is the rope's end
    Shape::line({1600, 1600}, {1600, 2400}), // 2 body
    Shape::line({1600, 2400}, {800, 3200}),  // 3 left leg
    Shape::line({1600, 2400}, {2400, 3200}), // 4 right leg
    Shape::line({1600, 2000}, {800, 1600}),  // 5 left arm
    Shape::line({1600, 2000}, {2400, 1600}), // 6 right arm
};

// One name for each entry of stages, in the same order: both tables are read with the same index,
// so they must change together.
const char *const stageNames[] = {"head", "body", "left leg", "right leg", "left arm", "right arm"};

void drawAll(Canvas &canvas, std::span<const Shape> shapes)
{
    for (const Shape &shape : shapes)
        canvas.draw(shape);
}

} // namespace

std::span<const Shape> gallowsShapes()
{
    return gallows;
}

std::span<const Shape> stageShapes(std::int16_t stage)
{
    if (stage < 1 || stage > std::int16_t(std::size(stages)))
        return {};
    // Stages count from 1, the array from 0: stage 3 gives the single shape at index 2, the left
    // leg.
    return std::span<const Shape>(stages).subspan(std::size_t(stage - 1), 1);
}

QString stageName(std::int16_t stage)
{
    if (stage < 1 || stage > std::int16_t(std::size(stageNames)))
        return {};
    return QString::fromLatin1(stageNames[stage - 1]);
}

QString describe(std::span<const Shape> shapes)
{
    // Shapes compare by value, so neither their order nor a repeat changes the answer.
    auto has = [&](const Shape &part) {
        return std::find(shapes.begin(), shapes.end(), part) != shapes.end();
    };
    QStringList parts;
    // Walks the table rather than the given shapes, so parts are named in stage order, once each.
    for (std::size_t i = 0; i < std::size(stages); ++i)
        if (has(stages[i]))
            parts << QString::fromLatin1(stageNames[i]);
    // All four segments must be there; with one lacking, only the parts are named, such as "head,
    // body".
    const bool gallowsDrawn = std::all_of(std::begin(gallows), std::end(gallows), has);
    if (!gallowsDrawn)
        return parts.isEmpty() ? QStringLiteral("Empty") : parts.join(QStringLiteral(", "));
    if (parts.isEmpty())
        return QStringLiteral("The gallows, nothing hanging from it");
    return QStringLiteral("The gallows, with %1 hanging from it")
        .arg(parts.join(QStringLiteral(", ")));
}

void DrawGallows(Canvas &canvas)
{
    drawAll(canvas, gallowsShapes());
}

void DrawFigureStage(Canvas &canvas, std::int16_t stage)
{
    drawAll(canvas, stageShapes(stage));
}

void ClearDrawing(Canvas &canvas)
{
    canvas.clear();
}

} // namespace drawing
