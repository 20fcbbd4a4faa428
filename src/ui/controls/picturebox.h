// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/canvas.h"

#include <QFrame>
#include <vector>

namespace ui
{

// The drawing area: a sunken box that keeps what is drawn on it as a list of
// shapes and paints the list, so a drawing survives being covered. Screen
// readers hear it as a picture (ui/access/accessiblefactory.cpp).
class PictureBox : public QFrame, public drawing::Canvas
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void draw(const drawing::Shape &shape) override;
    void clear() override;
    const std::vector<drawing::Shape> &shapes() const { return m_shapes; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void describeDrawing();

    std::vector<drawing::Shape> m_shapes;
    bool m_pressed = false;
};

} // namespace ui
