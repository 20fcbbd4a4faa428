// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>

#include <functional>

class VirtualHand;

// A window as a desktop's compositor tells of it.
struct DesktopWindow {
    QString id;
    qint64 pid = -1;
    QString title;
    QRect frame;  // with the title bar that the compositor draws
    QRect client; // what the client draws, in logical pixels of the screen
    bool active = false;
    bool maximizable = false;
    bool minimizable = false;
    bool resizable = false;
    bool modal = false;
    QString transientFor; // the id of its parent, if any
};

// A full desktop's compositor (KWin, mutter), headless, as a test sees it: where its
// windows are, its screen's pixels, and a hand on its seat.
class Desktop
{
public:
    virtual ~Desktop() = default;
    virtual bool isReady() const = 0;
    // The windows, as the compositor tells of them, or, where it tells
    // nothing, those of the game with that pid as its protocol log so far
    // (gameLog) and the hand find them.
    virtual QList<DesktopWindow> windows(qint64 pid,
                                         const std::function<QByteArray()> &gameLog) = 0;
    // The screen's pixels in that area of logical pixels.
    virtual QImage grab(const QRect &area) const = 0;
    virtual VirtualHand &hand() = 0;
    // Where the pointer waits between moves, clear of the windows and of any
    // corner that the compositor acts on.
    virtual QPoint restingPlace() const = 0;
    // The output's scale, as the compositor gives it.
    virtual qreal scale() const = 0;
    // What screenshots' names begin with: "kde", "gnome", "gnome-shell".
    virtual QString tag() const = 0;
    // The middle of the window's close box, on the screen.
    virtual QPoint closeBox(const DesktopWindow &window) const = 0;
    // The compositor's key that maximises the active window.
    virtual QString maximiseKey() const = 0;
    // Whether the compositor draws the title bars; where it does not, Qt does.
    virtual bool drawsTitleBars() const = 0;
    // What the game draws around its client area in its own buffer: its
    // title bar, frame and shadows where Qt draws them, none where the
    // compositor does.
    virtual QMargins drawnAround() const = 0;
    // Whether a double-click on the title bar asks for the window maximised.
    virtual bool doubleClickMaximises() const = 0;
    // Why the title bar of a fixed dialog shows more buttons than its close
    // box; null where it shows that alone.
    virtual QString whyMoreButtons() const = 0;
    // Why the game's dialogs do not open centred over its window, from what
    // the game's protocol log tells; null where they do.
    virtual QString whyOffCentre(const QByteArray &gameLog) const = 0;
};
