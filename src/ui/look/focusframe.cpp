// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look/focusframe.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace ui
{

// Leaves the look of the focus frame to the control's own style, passing it the control's state.
void paintFocusFrame(QPainter &painter, const QWidget &control, const QRect &frame)
{
    if (!control.hasFocus())
        return;
    QStyleOptionFocusRect focus;
    focus.initFrom(&control);
    // Set after initFrom(), which fills in the rect of the whole control.
    focus.rect = frame;
    control.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, &control);
}

} // namespace ui
