// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry.h"

#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QStringList>

#include <functional>

// The built game, started as a person starts it and driven through the X
// display with xdotool: real pointer moves, clicks, drags and keys.
class GameProcess
{
public:
    // The "Make up Word" option and the Exit button, in layout pixels.
    static inline const QPoint makeUpWord = geometry::makeUpWord.center();
    static inline const QRect exitButton = geometry::exitButton;
    // How often a wait looks again.
    static constexpr int pollMs = 20;
    // How long the game may go on changing nothing that a driver watches (its
    // windows; on Wayland what its protocol log tells of its windows and keys)
    // while the driver waits on it. The sanitizer build on 2 busy cores was
    // silent for up to 12.7 s between Return on the word prompt and the
    // question's title.
    static constexpr int quietForMs = 30000;
    // The word prompt is titled with the program's display name, as the game window is.
    static inline const QString promptTitle = QStringLiteral("Vornak");

    // The game that the tests start: this build's, or the command that
    // VORNAK_E2E_GAME names (the Windows build under wine, for one).
    static QString game();
    // Starts the game, or another build of it, with these variables set.
    explicit GameProcess(const QStringList &environment = {}, const QString &binary = game());
    ~GameProcess();

    // Waits until the game window is mapped and painted; false when it never is.
    bool waitForWindow();
    QRect geometry() const { return m_geometry; }
    // The game window's X window id, once it has mapped.
    QString windowId() const { return m_window; }
    // Screen pixels per layout pixel: 2 at scale factor 2, 1.5 on a 144 DPI display.
    qreal scale() const { return m_scale; }
    // A place or area in layout pixels, in the screenshot's pixels.
    QPoint inShot(QPoint at) const;
    QRect inShot(const QRect &area) const;

    // Points are in the window's layout pixels (twips / 15 at 96 DPI). Neither
    // waits for the game to act on the input; the caller waits for what it sees.
    void click(QPoint at);
    // A drag of the game's own; false if it never started or followed the pointer.
    bool drag(QPoint from, QPoint to);
    // Starts a Make up Word round: types the word into the prompt and answers
    // the drag question (Yes: tiles) with the keyboard. True once the question
    // has gone and the letters show; false if a dialog never shows.
    bool startTypedRound(const QString &word, bool dragAndDrop);
    // Waits until the round is on: the drag question has gone and the letters show.
    bool waitForRound();
    void key(const QString &keys);
    QImage screenshot() const;
    // Saves a screenshot under the build's screenshots folder, and returns it.
    QImage saveScreenshot(const QString &name) const;

    // Waits for the window with this exact title to map and take the keyboard
    // focus, and gives its area; an invalid area once the game has gone
    // quiet without it.
    QRect waitForDialog(const QString &title);
    // The word prompt: the game's other window with the game window's title.
    QRect waitForPrompt();
    bool waitForDialogGone(const QString &title);
    // Waits until the area (layout pixels) of the screen differs from the shot.
    bool waitForChange(const QRect &area, const QImage &before);
    // Waits until everything the game was given before has shown on the screen.
    bool waitForIdle();
    // Polls the condition until it holds or the deadline passes.
    static bool waitFor(const std::function<bool()> &condition, int timeoutMs = 10000);

    bool waitForExit(int milliseconds);
    int exitCode() const { return m_process.exitCode(); }
    qint64 processId() const { return m_process.processId(); }
    bool crashed() const { return m_process.exitStatus() == QProcess::CrashExit; }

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
    // Polls the condition for as long as the game goes on making, mapping or
    // dropping windows; false, with what was awaited and the windows seen,
    // once none of them has changed for quietForMs.
    bool waitOnGame(const std::function<bool()> &condition, const QString &what);

    QProcess m_process;
    QString m_window;
    QRect m_geometry;
    qreal m_scale = 1;
};

// Counts "ink" (dark) pixels and the separate bands of rows holding them.
struct Ink {
    int pixels = 0;
    int bands = 0;
    int lastRow = -1; // relative to the area's top
};
Ink inkIn(const QImage &image, const QRect &area);
