// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QWidget>

namespace ui
{

class Alarm;
class Clock;

// Says short texts to a screen reader without showing anything. Screen
// readers drop a notification that arrives in a burst of other events, or
// together with another one, so the texts are queued and each is presented
// on its own, a settling pause after it was asked for and a gap after the one
// before. When the pause ends soon after the window sent a burst of
// accessibility events, as a win and a new round do, another follows, long
// enough for a screen reader to work through the burst: one that falls
// behind throws away what is queued behind it.
//
// A reader that is late still reads each text as it was said. Where Qt has
// an announcement event (6.8 and later), the event carries the text; it comes
// from this widget, which stays hidden and whose accessible role is a
// notification. Before that, each text shows as a notice of its own in the
// parent (Notice), a notification whose text never changes, kept for
// noticeKeepMs and then removed: the texts come at least gapMs apart, so at
// most noticeKeepMs / gapMs + 1 notices live at once.
class Announcer : public QWidget
{
    Q_OBJECT
public:
    static constexpr int settleMs = 500;
    static constexpr int gapMs = 1000;
    // A screen reader busier than this for longer, by estimate, has been
    // sent a burst.
    static constexpr int busyMs = 250;
    static constexpr int longestHoldMs = 2500;
    // Longer than a screen reader that has not dropped the text takes to
    // read it, on a busy machine.
    static constexpr int noticeKeepMs = 30000;

    // The notices show in parent, the window.
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);

signals:
    void presented(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void presentNext();
    void say(const QString &text);

    // Made with the clock in use (Clock::current()).
    Clock &m_clock;
    Alarm *m_timer;
    QStringList m_pending;
    // When the last text was said; -1 before the first.
    qint64 m_saidAtMs = -1;
    bool m_afterBurst = false;
};

} // namespace ui
