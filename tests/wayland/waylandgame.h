// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "waylanddriver.h"

#include <QJsonObject>

// The game on sway, headless: the hand is the virtualinput helper's wlroots
// virtual pointer and keyboard; sway's tree tells where each window is, and
// grim takes the screenshots.
class WaylandGame : public WaylandDriver
{
public:
    static constexpr QSize screenSize{1280, 1024};

    // The binary is this build's game, or a probe build of it.
    explicit WaylandGame(VirtualHand &hand, const QStringList &environment = {},
                         const QString &binary = QStringLiteral(VORNAK_BINARY));

    // Waits until the game window is mapped, has the keyboard, holds still
    // and shows its start prompt; false when it never does.
    bool waitForWindow() override;
    QRect geometry() const override { return m_geometry; }
    // The window's node in the compositor's tree, as it is now.
    QJsonObject window() const;
    // Whether Qt draws the window's title bar, not the compositor.
    bool clientDecorated() const;
    // A button of the title bar that Qt draws, counted from its right end
    // (0 closes, 1 maximises), on the screen.
    QRect titleButton(int fromRight) const;

    QImage screenshot() const override { return grab(m_geometry); }
    QImage screenshotOf(const QRect &screenArea) const override { return grab(screenArea); }
    static QImage grab(const QRect &screenArea);
    bool hasKeyboard() const override;

    // Asks the compositor to close the game window, as its close key does.
    bool closeFromCompositor() const;
    // Asks the compositor to give the game window another size, as a maximise does.
    bool resizeFromCompositor(QSize size) const;

    static QString swaymsg(const QStringList &arguments);
    // The mapped window of that process with exactly that title, other than the
    // node otherThan, or an empty object.
    static QJsonObject findView(const QString &title, qint64 pid, qint64 otherThan = -1);
    // The client area of a window node, without the decorations.
    static QRect clientArea(const QJsonObject &view);
    static QRect rectOf(const QJsonObject &view, const char *key);

protected:
    // The screen's corner, clear of every window.
    QPoint restingPlace() const override { return {}; }
    bool passesDeclinedDrops() const override { return false; }
    bool refreshGeometry() override;
    QRect settledDialog(const QString &title) override;

private:
    QRect m_geometry;
    qint64 m_windowId = -1; // the game window's node in the compositor's tree
};
