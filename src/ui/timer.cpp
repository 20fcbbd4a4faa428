/*
 * Relays a QTimer's timeouts; enabling it while running does not restart the current interval.
 */
#include "timer.h"

namespace ui
{

Timer::Timer(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &Timer::timer);
}

void Timer::setEnabled(bool enabled)
{
    if (!enabled)
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
}

} // namespace ui
