// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop.h"
#include "virtualhand.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

// KWin nested in a virtual X display (with-kwin): its windows from a script
// that KWin runs and that prints them into KWin's log, its pixels from the X
// display, and the hand of its fake input device.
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
    QMargins drawnAround() const override { return {}; }
    // Breeze's title bar, as every KWin title bar.
    bool doubleClickMaximises() const override { return true; }
    QString whyMoreButtons() const override { return {}; }
    QString whyOffCentre(const QByteArray &) const override { return {}; }

    // Runs a script in KWin and gives the text that it printed after "answer",
    // with a null string when it printed none in time.
    QString runScript(const QString &body) const;

private:
    std::unique_ptr<VirtualHand> m_hand;
    QTemporaryDir m_scripts;
    QString m_log;
    QString m_display;
};
