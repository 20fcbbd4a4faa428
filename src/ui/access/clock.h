// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace ui
{

// Rings once, a given time after it was started, by the clock that made it.
class Alarm : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Started again while it runs, it rings that long from now.
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    void rang();
};

// The time that what speaks to a screen reader waits by: the steady clock in
// the program. A test puts a clock that it moves in its place, so that its
// waits take no time.
class Clock
{
public:
    virtual ~Clock() = default;

    // Milliseconds since some fixed point, never going back.
    virtual qint64 nowMs() const = 0;
    virtual Alarm *makeAlarm(QObject *parent) = 0;

    // The clock in use; the steady clock unless another was put in its place.
    static Clock &current();
    // For the whole application, once, at start-up, before any window is made.
    static void replace(Clock &clock);
};

} // namespace ui
