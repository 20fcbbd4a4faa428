// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop.h"
#include "virtualhand.h"

#include <QHash>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

// Mutter headless (with-mutter), bare or with GNOME Shell on it, where Qt
// draws the title bars: its plain one, or on GNOME (the session's desktop
// name) from Qt 6.8 on, its Adwaita one. Mutter tells
// a client nothing of where its windows are: the game's protocol log names
// its windows, their titles, parents and sizes, and the keyboard's window;
// the hand finds where each lies by moving the pointer over it and reading
// where on its surface the game was told the pointer is. The remote desktop
// helper holds the hand and the screen cast that gives the screenshots.
class MutterDesktop : public Desktop
{
public:
    MutterDesktop();

    bool isReady() const override;
    QList<DesktopWindow> windows(qint64 pid, const std::function<QByteArray()> &gameLog) override;
    QImage grab(const QRect &area) const override;
    VirtualHand &hand() override { return *m_hand; }
    QPoint restingPlace() const override;
    qreal scale() const override;
    QString tag() const override
    {
        return m_shell ? QStringLiteral("gnome-shell") : QStringLiteral("gnome");
    }
    QPoint closeBox(const DesktopWindow &window) const override;
    QString maximiseKey() const override { return QStringLiteral("super+Up"); }
    bool drawsTitleBars() const override { return false; }
    QMargins drawnAround() const override;
    bool doubleClickMaximises() const override { return m_adwaita; }
    QString whyMoreButtons() const override;
    QString whyOffCentre(const QByteArray &gameLog) const override;

    // A surface of the game and a place on it.
    struct Hit {
        QByteArray surface;
        QPoint local;
    };

private:
    // The surface under that place of the screen and where on it the place
    // is, as the game was told; an empty id when none, or when the game was
    // not told of it in time.
    Hit probe(QPoint at, const std::function<QByteArray()> &log);
    // Where on the screen that surface starts, of those of the game's
    // surfaces whose windows have those geometries; null when the hand finds
    // it nowhere.
    std::optional<QPoint> locate(const QByteArray &surface,
                                 const QHash<QByteArray, QRect> &geometries,
                                 const std::function<QByteArray()> &log);

    // Qt's title bar and frame around the client area.
    QMargins frame() const;

    const bool m_shell;   // GNOME Shell, not bare mutter
    const bool m_adwaita; // Qt draws its Adwaita title bar
    std::unique_ptr<VirtualHand> m_hand;
    QTemporaryDir m_shots;
    QHash<QByteArray, QRect> m_frames; // the surfaces' windows where last found
};
