// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace ui
{

// Keeps a window of one size out of the maximised and full-screen states,
// whoever asks: Qt's own title bar offers maximise on every window, and newer
// compositors grant it. The state is handed back as it arrives, or with the
// granted size where that comes first, before the window draws itself at
// that size, which asks the compositor to undo it. Installed as an event
// filter on the window it keeps, and on that window's native window.
class FixedState : public QObject
{
public:
    using QObject::QObject;

    // Gives a window of one size that size again, the widget and its native
    // window alike.
    static void keepSize(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void exposed(const QWindow *native);

    QPointer<QWidget> m_window;
    QMargins m_frame;
};

} // namespace ui
