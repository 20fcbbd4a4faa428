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
// a gap after the one before.
class Announcer : public QWidget
{
    Q_OBJECT
public:
    static constexpr int settleMs = 500;
    static constexpr int gapMs = 1000;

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
};

} // namespace ui
