// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop.h"
#include "virtualhand.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

// KWin headless (with-kwin): its windows from a script that KWin runs and
// that prints them into KWin's log, its pixels from its screenshot interface, and the hand
// of its fake input device.
class KWinDesktop : public Desktop
{
public:
    KWinDesktop();

    bool isReady() const override;
    QList<DesktopWindow> windows(qint64 pid, const std::function<QByteArray()> &gameLog) override;
    QImage grab(const QRect &area) const override;
    VirtualHand &hand() override { return *m_hand; }
    QPoint restingPlace() const override;
    qreal scale() const override;
    QString tag() const override { return QStringLiteral("kde"); }
    QPoint closeBox(const DesktopWindow &window) const override;
    QString maximiseKey() const override { return QStringLiteral("super+Prior"); }
    bool drawsTitleBars() const override { return true; }

    // Runs a script in KWin and gives the text that it printed after "answer",
    // with a null string when it printed none in time.
    QString runScript(const QString &body) const;

private:
    QImage grabThroughPipe(const QRect &area) const;

    std::unique_ptr<VirtualHand> m_hand;
    QTemporaryDir m_scripts;
    QString m_log;
};
