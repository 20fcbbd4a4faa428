// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fixedstate.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace ui
{

namespace
{

// The states that would take a window beyond its own size.
constexpr Qt::WindowStates largerStates = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

void FixedState::keepSize(QWidget *window)
{
    const QSize fixed = window->minimumSize();
    if (window->size() != fixed)
        window->resize(fixed);
    if (QWindow *native = window->windowHandle(); native && native->size() != fixed)
        native->resize(fixed);
}

bool FixedState::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (event->type() == QEvent::WindowStateChange && widget && widget->isWindow() &&
        widget->minimumSize() == widget->maximumSize() && (widget->windowState() & largerStates)) {
        widget->setWindowState(widget->windowState() & ~largerStates);
        keepSize(widget);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
