// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace ui
{

// Says short texts to a screen reader without showing anything: an empty,
// unpainted widget whose accessible role is a notification, shown once for
// each text. Screen readers drop a notification that arrives in a burst of
// other events, or together with another one, so the texts are queued and
// each is presented on its own, a settling pause after it was asked for and
// a gap after the one before. When the pause ends soon after the window sent
// a burst of accessibility events, as a win and a new round do, another
// follows, long enough for a screen reader to work through the burst: one
// that falls behind throws away what is queued behind it.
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

    explicit Announcer(QWidget *parent = nullptr);

    void announce(const QString &text);

signals:
    void presented(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void presentNext();

    QStringList m_pending;
    QTimer m_timer;
    QElapsedTimer m_sinceShown;
    bool m_afterBurst = false;
};

} // namespace ui
