// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop.h"

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>

#include <optional>

// The built game on a full desktop's compositor, driven as a person drives
// it through the desktop's own input device; the compositor tells where each
// window is and gives the screenshots. The game's protocol log is kept
// (WAYLAND_DEBUG) for its drags.
class DesktopGame
{
public:
    DesktopGame(Desktop &desktop, const QString &tag, const QStringList &environment = {});
    ~DesktopGame();
    DesktopGame(const DesktopGame &) = delete;
    DesktopGame &operator=(const DesktopGame &) = delete;

    // Waits until the game window is mapped, active, holds still and shows its
    // start prompt; false when it never does.
    bool waitForWindow();
    // The window's client area on the screen, in logical pixels.
    QRect geometry() const { return m_window.client; }
    // The game window as the compositor tells of it now.
    std::optional<DesktopWindow> window() const;
    // The game's window with that title (the compositor may add " <2>" to a
    // second one), other than the game window; none if it is not there.
    std::optional<DesktopWindow> findDialog(const QString &title) const;
    // Layout pixels are logical pixels of the screen.
    static QPoint inShot(QPoint at) { return at; }
    static QRect inShot(const QRect &area) { return area; }

    // Points are in the window's layout pixels.
    bool click(QPoint at);
    bool clickOnScreen(QPoint at, int times = 1);
    bool drag(QPoint from, QPoint to);
    bool startTypedRound(const QString &word, bool dragAndDrop);
    // Return on the word prompt, which has its word; the drag question's
    // client area once it shows, empty if the game goes quiet before.
    QRect answerPrompt();
    bool key(const QString &keys);
    bool type(const QString &text);

    QImage screenshot() const { return m_desktop.grab(geometry()); }
    // Saved as the compositor's tag and the name.
    QImage saveScreenshot(const QString &name) const;
    QImage saveScreenshotOf(const QRect &screenArea, const QString &name) const;

    // Waits for the game's window with this title to map, take the keyboard
    // and hold still, and gives its client area; empty once the game has
    // gone quiet without it.
    QRect waitForDialog(const QString &title) const;
    // The round is on once its letters show and the game window has the keyboard again.
    bool waitForRound();

    // What the game has logged of its protocol so far.
    QByteArray protocolLog() const;

    bool waitForExit(int milliseconds);
    int exitCode() const { return m_game.exitCode(); }
    bool crashed() const { return m_game.exitStatus() == QProcess::CrashExit; }

private:
    // Takes the window's place anew from the compositor; false if it has gone.
    bool refreshGeometry();
    bool rest();
    // Where the game's windows are, a shot of them and the game's keyboard and
    // window events, under that name beside the screenshots, for a step that failed.
    void keepEvidence(const QString &name) const;
    // Waits until the window that find gives is active and holds still.
    std::optional<DesktopWindow>
    waitUntilStill(const std::function<std::optional<DesktopWindow>()> &find) const;

    Desktop &m_desktop;
    QString m_tag;
    mutable QProcess m_game; // its log is read as it comes
    DesktopWindow m_window;
    mutable QByteArray m_log;
    // How much of the log has been looked at for the game's messages.
    mutable qsizetype m_passed = 0;
};
