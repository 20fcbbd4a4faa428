// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "layout.h"

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>

#include <functional>

// The built game, started as a person starts it and driven as a person
// drives it, on one desktop: real pointer moves, clicks, drags and keys
// through that desktop's own input path, and what the player sees from its
// screen. Each desktop's driver (GameProcess on X11 and under wine,
// WaylandGame on sway, DesktopGame under KWin, mutter and GNOME Shell) gives
// the steps below; the scenarios (scenarios.h) are written once against them.
class Driver : public Layout
{
public:
    // The word prompt is titled with the program's display name, as the game window is.
    static inline const QString promptTitle = QStringLiteral("Vornak");
    // How long the game may go on changing nothing that a driver watches (its
    // windows; on Wayland what its protocol log tells of its windows and keys)
    // while the driver waits on it. The sanitizer build on 2 busy cores was
    // silent for up to 12.7 s between Return on the word prompt and the
    // question's title.
    static constexpr int quietForMs = 30000;

    virtual ~Driver() = default;

    // Start: waits until the game window is mapped, has been given the
    // keyboard and shows its first paint; false when it never does.
    virtual bool waitForWindow() = 0;
    // The game window's client area on the screen.
    virtual QRect geometry() const = 0;

    // Place: where a control of the layout shows in the screenshots
    // (Layout::inShot).

    // Input, at points in layout pixels. None waits for the game to act on
    // it; the caller waits for what it sees. False where the desktop's input
    // path says that it did not take the input.
    virtual bool click(QPoint at) = 0;
    // A drag of the game's own; false if it never started, never followed
    // the pointer or did not end.
    virtual bool drag(QPoint from, QPoint to) = 0;
    // Keys as xdotool names them ("alt+e", "Return"), to the window that
    // has the keyboard.
    virtual bool key(const QString &keys) = 0;
    virtual bool type(const QString &text) = 0;

    // Screenshots: the game window's client area, or an area of the screen.
    virtual QImage screenshot() const = 0;
    virtual QImage screenshotOf(const QRect &screenArea) const = 0;
    // Saved under the build's screenshots folder, and returned.
    virtual QImage saveScreenshotOf(const QRect &screenArea, const QString &name) const = 0;
    QImage saveScreenshot(const QString &name) const;

    // Wait for a window: the game's dialog with this exact title, other than
    // the game window, once it has mapped, has the keyboard and shows its
    // focused control; its client area on the screen, or an invalid area
    // once the game has gone quiet without it.
    virtual QRect waitForDialog(const QString &title) = 0;
    QRect waitForPrompt() { return waitForDialog(promptTitle); }
    // Whether the game window has the keyboard now.
    virtual bool hasKeyboard() const = 0;
    // Polls the condition for as long as the game goes on (see quietForMs);
    // false, saying what was awaited, once it has gone quiet without it.
    virtual bool waitOnGame(const std::function<bool()> &condition, const QString &what) = 0;
    // Polls the condition until it holds or the deadline passes.
    static bool waitFor(const std::function<bool()> &condition, int timeoutMs = 10000);

    // Exit status.
    virtual bool waitForExit(int milliseconds) = 0;
    virtual int exitCode() const = 0;
    virtual bool crashed() const = 0;

    // Return on the word prompt, which has its word; false if the game went
    // quiet before it answered (on Wayland, before the drag question had the
    // keyboard, as the protocol log tells).
    virtual bool answerPrompt() { return key(QStringLiteral("Return")); }

    // Starts a Make up Word round: types the word into the prompt and answers
    // the drag question (Yes: tiles) with the keyboard. True once the round
    // is on; false if a dialog never shows.
    bool startTypedRound(const QString &word, bool dragAndDrop);
    // Waits until the round is on, as the player sees it: the game window has
    // the keyboard again, and the letters show for guessing.
    bool waitForRound();

protected:
    // Types the word into the prompt that shows in that area of the screen;
    // false if it never showed there. X orders the keys of one client, so
    // those typed come before the Return that follows.
    virtual bool typeIntoPrompt(const QRect &prompt, const QString &word)
    {
        Q_UNUSED(prompt);
        return type(word);
    }
    // Told that the word prompt showed, waitedMs after the click that asked for it.
    virtual void promptShown(qint64 waitedMs) { Q_UNUSED(waitedMs); }
    // The test's own environment for the game, without what would choose its
    // platform or its scaling for it (it chooses as it does for a player),
    // and with these variables ("NAME=value") set.
    static QProcessEnvironment gameEnvironment(const QStringList &variables);
    // Ends the game if it still runs, as a test that failed may leave it.
    static void stop(QProcess &game);
    // Keeps what the driver can of a step that failed, under that name.
    virtual void keepEvidence(const QString &name) const { Q_UNUSED(name); }
};

// Counts "ink" (dark) pixels and the separate bands of rows holding them.
struct Ink {
    int pixels = 0;
    int bands = 0;
    int lastRow = -1; // relative to the area's top
};
Ink inkIn(const QImage &image, const QRect &area);
