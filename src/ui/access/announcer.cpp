// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/announcer.h"

#include "ui/access/clock.h"
#include "ui/access/hiddenstatefilter.h"
#include "ui/access/notice.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <algorithm>

namespace ui
{

Announcer::Announcer(QWidget *parent)
    : QWidget(parent), m_clock(Clock::current()), m_timer(m_clock.makeAlarm(this))
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
    connect(m_timer, &Alarm::rang, this, &Announcer::presentNext);
}

void Announcer::announce(const QString &text)
{
    if (text.isEmpty())
        return;
    m_pending.append(text);
    // A pause that is already running keeps its end: it is at least the settling time.
    if (m_timer->isActive())
        return;
    qint64 wait = settleMs;
    if (m_saidAtMs >= 0)
        wait = std::max(wait, gapMs - (m_clock.nowMs() - m_saidAtMs));
    m_timer->start(int(wait));
}

void Announcer::presentNext()
{
    // The window must be on the screen for the text to reach a screen reader.
    if (m_pending.isEmpty())
        return;
    if (!window()->isVisible()) {
        m_timer->start(settleMs);
        return;
    }
    // Once, and not too long: a steady stream of events, or a reader that is
    // quicker than estimated, does not hold the text back for ever.
    const int busy = HiddenStateFilter::catchUpMs();
    if (busy > busyMs && !m_afterBurst) {
        m_afterBurst = true;
        m_timer->start(std::min(busy, longestHoldMs));
        return;
    }
    m_afterBurst = false;
    const QString text = m_pending.takeFirst();
    say(text);
    m_saidAtMs = m_clock.nowMs();
    emit presented(text);
    if (!m_pending.isEmpty())
        m_timer->start(gapMs);
}

void Announcer::say(const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, text);
    QAccessible::updateAccessibility(&event);
#else
    // A reader hears of the notice as it shows and reads its text when it
    // gets to it; until then the notice stays.
    auto *notice = new Notice(text, parentWidget());
    notice->show();
    Alarm *gone = m_clock.makeAlarm(notice);
    connect(gone, &Alarm::rang, notice, [notice] {
        notice->hide();
        notice->deleteLater();
    });
    gone->start(noticeKeepMs);
#endif
}

void Announcer::paintEvent(QPaintEvent *) {}

} // namespace ui
