// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "driver.h"
#include "geometry.h"

#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QStringList>

#include <functional>

// The game on an X display (Xvfb under openbox), or the Windows build under
// wine there, driven with xdotool: real pointer moves, clicks, drags and keys.
class GameProcess : public Driver
{
public:
    // The "Make up Word" option and the Exit button, in layout pixels.
    static inline const QPoint makeUpWord = geometry::makeUpWord.center();
    static inline const QRect exitButton = geometry::exitButton;

    // The game that the tests start: this build's, or the command that
    // VORNAK_E2E_GAME names (the Windows build under wine, for one).
    static QString game();
    // Starts the game, or another build of it, with these variables set.
    explicit GameProcess(const QStringList &environment = {}, const QString &binary = game());
    ~GameProcess() override;

    bool waitForWindow() override;
    QRect geometry() const override { return m_geometry; }
    // The game window's X window id, once it has mapped.
    QString windowId() const { return m_window; }
    // Screen pixels per layout pixel: 2 at scale factor 2, 1.5 on a 144 DPI display.
    qreal scale() const { return m_scale; }
    using Layout::inShot;
    QPoint inShot(QPoint at) const override;

    // xdotool gives no answer: these are true.
    bool click(QPoint at) override;
    bool drag(QPoint from, QPoint to) override;
    bool key(const QString &keys) override;
    bool type(const QString &text) override;
    QImage screenshot() const override { return screenshotOf(m_geometry); }
    QImage screenshotOf(const QRect &screenArea) const override;
    QImage saveScreenshotOf(const QRect &screenArea, const QString &name) const override;

    QRect waitForDialog(const QString &title) override;
    bool hasKeyboard() const override;
    bool waitOnGame(const std::function<bool()> &condition, const QString &what) override;
    bool waitForDialogGone(const QString &title);
    // Waits until the area (layout pixels) of the screen differs from the shot.
    bool waitForChange(const QRect &area, const QImage &before);
    // Waits until everything the game was given before has shown on the screen.
    bool waitForIdle();

    bool waitForExit(int milliseconds) override;
    int exitCode() const override { return m_process.exitCode(); }
    bool crashed() const override { return m_process.exitStatus() == QProcess::CrashExit; }
    qint64 processId() const { return m_process.processId(); }

    static QString xdotool(const QStringList &arguments, int timeoutMs = 10000);
    // A drag with the pointer between two points of the screen, from a window
    // of the source process: waits for the drag's icon to show, to follow the
    // pointer to the target and, if given, for overTarget before the release,
    // and for the icon to go. False if any of that never happens.
    static bool dragOnScreen(QPoint from, QPoint to, qint64 sourcePid,
                             const std::function<bool()> &overTarget = {});
    // The viewable window of that process with exactly that title (case
    // counts), waiting for it up to the timeout; "" if there is none.
    static QString findWindow(const QString &title, qint64 pid, int timeoutMs = 15000);
    // The client area of any window on the screen.
    static QRect windowArea(const QString &id);
    // A window's icons, by width; none while it has none.
    static QMap<int, QImage> windowIcons(const QString &id);

private:
    QPoint toScreen(QPoint at) const;
    // A drag shown in the pointer's cursor, as on Windows (gameprocess.cpp).
    bool dragInCursor(QPoint from, QPoint to);
    // Waits for the window to take the keyboard focus, and gives its area.
    QRect focusedArea(const QString &id);

    QProcess m_process;
    QString m_window;
    QRect m_geometry;
    qreal m_scale = 1;
};
