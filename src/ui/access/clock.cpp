// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/clock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace ui
{

namespace
{

class SteadyAlarm : public Alarm
{
public:
    explicit SteadyAlarm(QObject *parent) : Alarm(parent)
    {
        m_timer.setSingleShot(true);
        // A coarse timer may ring up to 5 % early.
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &Alarm::rang);
    }

    void start(int ms) override { m_timer.start(ms); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

class SteadyClock : public Clock
{
public:
    SteadyClock() { m_since.start(); }

    qint64 nowMs() const override { return m_since.elapsed(); }
    Alarm *makeAlarm(QObject *parent) override { return new SteadyAlarm(parent); }

private:
    QElapsedTimer m_since;
};

Clock *replaced = nullptr;

} // namespace

Clock &Clock::current()
{
    if (replaced)
        return *replaced;
    static SteadyClock steady;
    return steady;
}

void Clock::replace(Clock &clock)
{
    replaced = &clock;
}

} // namespace ui
