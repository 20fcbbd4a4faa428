// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/access/clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <functional>
#include <vector>

// A clock that stands still until the test moves it on; each alarm that falls
// due on the way rings at its own time, the earliest first.
class ManualClock : public ui::Clock
{
public:
    qint64 nowMs() const override { return m_now; }

    ui::Alarm *makeAlarm(QObject *parent) override
    {
        auto *alarm = new ManualAlarm(*this, parent);
        m_alarms.emplace_back(alarm);
        return alarm;
    }

    // Moves on, from alarm to alarm, until done() holds or limitMs have
    // passed; whether done() holds.
    bool advanceUntil(const std::function<bool()> &done, qint64 limitMs)
    {
        const qint64 end = m_now + limitMs;
        for (;;) {
            QCoreApplication::processEvents();
            if (done())
                return true;
            ManualAlarm *next = nextDue();
            if (!next || next->dueAt > end) {
                m_now = end;
                return false;
            }
            m_now = next->dueAt;
            next->active = false;
            emit next->rang();
        }
    }

    // Moves on by ms, ringing what falls due.
    void advance(qint64 ms)
    {
        advanceUntil([] { return false; }, ms);
    }

private:
    class ManualAlarm : public ui::Alarm
    {
    public:
        ManualAlarm(ManualClock &clock, QObject *parent) : ui::Alarm(parent), m_clock(clock) {}

        void start(int ms) override
        {
            dueAt = m_clock.m_now + ms;
            order = ++m_clock.m_started;
            active = true;
        }
        void stop() override { active = false; }
        bool isActive() const override { return active; }

        qint64 dueAt = 0;
        // Of two alarms due at once, the one started first rings first.
        quint64 order = 0;
        bool active = false;

    private:
        ManualClock &m_clock;
    };

    ManualAlarm *nextDue()
    {
        std::erase_if(m_alarms, [](const QPointer<ManualAlarm> &a) { return a.isNull(); });
        ManualAlarm *next = nullptr;
        for (const QPointer<ManualAlarm> &a : m_alarms)
            if (a->active && (!next || a->dueAt < next->dueAt ||
                              (a->dueAt == next->dueAt && a->order < next->order)))
                next = a;
        return next;
    }

    qint64 m_now = 0;
    quint64 m_started = 0;
    std::vector<QPointer<ManualAlarm>> m_alarms;
};
