// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

namespace ui
{

// A timer that is either enabled or not. Enabling it while it runs keeps its
// count going; QTimer::start() would begin the interval again.
class Timer : public QObject
{
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);

    void setInterval(int milliseconds) { m_timer.setInterval(milliseconds); }
    int interval() const { return m_timer.interval(); }
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_timer.isActive(); }
    int remainingTime() const { return m_timer.remainingTime(); }

signals:
    void timer();

private:
    QTimer m_timer;
};

} // namespace ui
