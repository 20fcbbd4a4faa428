// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "driver.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>

class VirtualHand;

// What the drivers share on every Wayland compositor: the game as a native
// Wayland client with its protocol log kept (WAYLAND_DEBUG=client), which
// tells how far it has gone; a hand on the compositor's seat (VirtualHand)
// for real moves, clicks, drags and keys; and waits that last as long as the
// game goes on telling of its windows and keys. Each compositor's driver
// tells where the windows are and gives the screen's pixels.
class WaylandDriver : public Driver
{
public:
    // How long a wait on the compositor alone may take.
    static constexpr int patienceMs = 15000;

    ~WaylandDriver() override;
    WaylandDriver(const WaylandDriver &) = delete;
    WaylandDriver &operator=(const WaylandDriver &) = delete;

    // Layout pixels are logical pixels of the screen.
    using Layout::inShot;
    QPoint inShot(QPoint at) const override { return at; }

    bool click(QPoint at) override;
    // A click, or several, at a place of the screen; then the hand rests.
    bool clickOnScreen(QPoint at, int times = 1);
    // Presses on a tile, moves in steps and lets go once the compositor has told
    // the game what the target answered for the last place; false if the drag
    // did not start, was never answered, or did not end with the drop or the
    // cancel that the answer promised.
    bool drag(QPoint from, QPoint to) override;
    bool key(const QString &keys) override;
    bool type(const QString &text) override;
    QImage saveScreenshotOf(const QRect &screenArea, const QString &name) const override;

    QRect waitForDialog(const QString &title) override;
    bool answerPrompt() override;
    bool waitOnGame(const std::function<bool()> &condition, const QString &what) override;

    // What the game has logged of its protocol so far.
    QByteArray protocolLog() const;

    bool waitForExit(int milliseconds) override;
    int exitCode() const override { return m_game.exitCode(); }
    bool crashed() const override { return m_game.exitStatus() == QProcess::CrashExit; }
    qint64 pid() const { return m_game.processId(); }

protected:
    // Starts the game, or a probe build of it, with these variables set; its
    // screenshots' names begin with shotPrefix.
    WaylandDriver(VirtualHand &hand, const QString &shotPrefix, const QStringList &environment,
                  const QString &binary);

    // Where the pointer waits between moves, clear of the windows and of any
    // corner that the compositor acts on.
    virtual QPoint restingPlace() const = 0;
    // Whether the compositor passes a drop on to a target that declined it (KWin).
    virtual bool passesDeclinedDrops() const = 0;
    // Takes the game window's place anew from the compositor, once it holds
    // still; false if it has gone.
    virtual bool refreshGeometry() = 0;
    // Waits until the game's window with this title, other than the game
    // window, has mapped, has the keyboard and holds still, and gives its
    // client area on the screen; an invalid area once the game has gone quiet.
    virtual QRect settledDialog(const QString &title) = 0;
    // Waits until the window shows its start prompt, its first paint.
    bool waitForStartPrompt();

    // Waits until the word's letters show in the prompt's text box, dark on
    // its light face.
    bool typeIntoPrompt(const QRect &prompt, const QString &word) override;
    void promptShown(qint64 waitedMs) override;

    VirtualHand &m_hand;
    // Its log is read as it comes.
    mutable QProcess m_game;

private:
    bool rest();

    QString m_shotPrefix;
    mutable QByteArray m_log;
    // How much of the log has been looked at for the game's messages.
    mutable qsizetype m_passed = 0;
    // How long the log was at the last click.
    qsizetype m_clicked = 0;
};
