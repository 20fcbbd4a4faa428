// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QStringList>

class VirtualHand;

// The built game on a Wayland compositor (sway), driven as a person drives
// it: the hand's virtual pointer and keyboard on the seat give real moves,
// clicks, drags and keys; the compositor's tree tells where each window is,
// and grim takes the screenshots.
class WaylandGame
{
public:
    static constexpr QSize screenSize{1280, 1024};
    // How long a wait on the compositor alone may take.
    static constexpr int patienceMs = 15000;

    // The game's protocol log (WAYLAND_DEBUG) is kept for protocolLog(); its
    // other messages are passed on. The binary is this build's game, or a
    // probe build of it.
    explicit WaylandGame(VirtualHand &hand, const QStringList &environment = {},
                         const QStringList &arguments = {},
                         const QString &binary = QStringLiteral(VORNAK_BINARY));
    ~WaylandGame();
    WaylandGame(const WaylandGame &) = delete;
    WaylandGame &operator=(const WaylandGame &) = delete;

    // Waits until the game window is mapped and holds still; false when it never does.
    bool waitForWindow();
    // The window's client area on the screen.
    QRect geometry() const { return m_geometry; }
    // The window's node in the compositor's tree, as it is now.
    QJsonObject window() const;
    // Whether Qt draws the window's title bar, not the compositor.
    bool clientDecorated() const;
    // A button of the title bar that Qt draws, counted from its right end
    // (0 closes, 1 maximises), on the screen.
    QRect titleButton(int fromRight) const;
    // Layout pixels are screen pixels here: the output has scale 1.
    static QPoint inShot(QPoint at) { return at; }
    static QRect inShot(const QRect &area) { return area; }

    // Points are in the window's layout pixels.
    bool click(QPoint at);
    bool clickOnScreen(QPoint at);
    // Presses on a tile, moves in steps and lets go once the compositor has told
    // the game what the target answered for the last place; false if the drag
    // did not start, was never answered, or did not end with the drop or the
    // cancel that the answer promised.
    bool drag(QPoint from, QPoint to);
    // Starts a Make up Word round: types the word into the prompt and answers
    // the drag question (Yes: tiles) with the keyboard. False if a dialog never shows.
    bool startTypedRound(const QString &word, bool dragAndDrop);
    bool key(const QString &keys);
    bool type(const QString &text);

    QImage screenshot() const { return screenshotOf(m_geometry); }
    static QImage screenshotOf(const QRect &screenArea);
    QImage saveScreenshot(const QString &name) const;

    // Waits for the game's window with this exact title to map, take the
    // keyboard and hold still, and gives its node; empty once the game has
    // gone quiet without it.
    QJsonObject waitForDialog(const QString &title);
    // Asks the compositor to close the game window, as its close key does.
    bool closeFromCompositor() const;

    // Asks the compositor to give the game window another size, as a maximise does.
    bool resizeFromCompositor(QSize size) const;
    // What the game has logged so far.
    QByteArray protocolLog();

    bool waitForExit(int milliseconds);
    int exitCode() const { return m_game.exitCode(); }
    bool crashed() const { return m_game.exitStatus() == QProcess::CrashExit; }
    qint64 pid() const { return m_game.processId(); }

    static QString swaymsg(const QStringList &arguments);
    // The mapped window of that process with exactly that title, other than the
    // node otherThan, or an empty object.
    static QJsonObject findView(const QString &title, qint64 pid, qint64 otherThan = -1);
    // The client area of a window node, without the decorations.
    static QRect clientArea(const QJsonObject &view);
    static QRect rectOf(const QJsonObject &view, const char *key);

private:
    // Takes the window's place anew from the compositor's tree; false if it has gone.
    bool refreshGeometry();
    bool input(const QString &command);
    bool rest();

    VirtualHand &m_hand;
    QProcess m_game;
    QRect m_geometry;
    qint64 m_windowId = -1; // the game window's node in the compositor's tree
    QByteArray m_log;
    qsizetype m_passed = 0; // how much of the log has been looked at for the game's messages
};
