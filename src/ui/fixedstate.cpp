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

// A title bar drawn by Qt lies in the window's own buffer, and a state handed
// back changes that frame twice, though the window keeps its size: each time
// the buffer is made anew, empty. Qt then shows the new buffer at the next
// expose with only what was due to be drawn, and nothing was (the client area
// came out black). A changed frame therefore redraws the whole window.
void FixedState::exposed(const QWindow *native)
{
    const QMargins frame = native->frameMargins();
    if (frame == m_frame)
        return;
    m_frame = frame;
    if (m_window && m_window->windowHandle() == native)
        m_window->update();
}

bool FixedState::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched->isWindowType()) {
        exposed(static_cast<QWindow *>(watched));
        return QObject::eventFilter(watched, event);
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !widget->isWindow() || widget->minimumSize() != widget->maximumSize())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Show) {
        if (QWindow *native = widget->windowHandle()) {
            m_window = widget;
            native->installEventFilter(this);
        }
    }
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
