// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pagewindows.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace app
{

void PageWindows::install()
{
    qApp->installEventFilter(new PageWindows(qApp));
}

bool PageWindows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && widget->windowType() != Qt::Popup &&
            widget->windowType() != Qt::ToolTip) {
            // After the show: until then a modal window that shows counts as
            // blocked by the one before, which would take the keyboard instead.
            QMetaObject::invokeMethod(
                widget,
                [widget] {
                    widget->raise();
                    widget->activateWindow();
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
