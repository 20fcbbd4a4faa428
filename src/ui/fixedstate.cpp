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
    if (!widget || !widget->isWindow() || widget->minimumSize() != widget->maximumSize())
        return QObject::eventFilter(watched, event);
    // The state as the window system reports it.
    if (event->type() == QEvent::WindowStateChange && (widget->windowState() & largerStates)) {
        widget->setWindowState(widget->windowState() & ~largerStates);
        keepSize(widget);
    }
    // Qt's own title bar asks the native window for the larger state, and
    // newer Qt takes the compositor's granted size before it reports the
    // state: handed back at that resize, before the window paints at it.
    if (event->type() == QEvent::Resize && widget->size() != widget->minimumSize()) {
        QWindow *native = widget->windowHandle();
        if (native && (native->windowStates() & largerStates)) {
            native->setWindowStates(native->windowStates() & ~largerStates);
            keepSize(widget);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
