// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop.h"
#include "waylanddriver.h"

#include <functional>
#include <optional>

// The game on a full desktop's compositor (KWin, mutter, GNOME Shell),
// driven through the desktop's own input device (Desktop::hand); the
// compositor tells where each window is and gives the screenshots.
class DesktopGame : public WaylandDriver
{
public:
    DesktopGame(Desktop &desktop, const QStringList &environment = {});

    // Waits until the game window is mapped, active, holds still and shows its
    // start prompt; false when it never does.
    bool waitForWindow() override;
    // The window's client area on the screen, in logical pixels.
    QRect geometry() const override { return m_window.client; }
    // The game window as the compositor tells of it now.
    std::optional<DesktopWindow> window() const;
    // The game's window with that title (the compositor may add " <2>" to a
    // second one), other than the game window; none if it is not there.
    std::optional<DesktopWindow> findDialog(const QString &title) const;

    QImage screenshot() const override { return m_desktop.grab(geometry()); }
    QImage screenshotOf(const QRect &screenArea) const override
    {
        return m_desktop.grab(screenArea);
    }
    bool hasKeyboard() const override;

protected:
    QPoint restingPlace() const override { return m_desktop.restingPlace(); }
    // KWin passes the drop on to a target that declined it too.
    bool passesDeclinedDrops() const override { return true; }
    bool refreshGeometry() override;
    QRect settledDialog(const QString &title) override;
    // Where the game's windows are, a shot of them and the game's keyboard and
    // window events, under that name beside the screenshots.
    void keepEvidence(const QString &name) const override;

private:
    // Waits until the window that find gives is active and holds still.
    std::optional<DesktopWindow>
    waitUntilStill(const std::function<std::optional<DesktopWindow>()> &find) const;

    Desktop &m_desktop;
    DesktopWindow m_window;
};
