// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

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

// A full desktop's compositor (KWin), headless, as a test sees it: where its
// windows are, its screen's pixels, and a hand on its seat.
class Desktop
{
public:
    virtual ~Desktop() = default;
    virtual bool isReady() const = 0;
    virtual QList<DesktopWindow> windows() const = 0;
    // The screen's pixels in that area of logical pixels.
    virtual QImage grab(const QRect &area) const = 0;
    virtual VirtualHand &hand() = 0;
    // Where the pointer waits between moves, clear of the windows and of any
    // corner that the compositor acts on.
    virtual QPoint restingPlace() const = 0;
    // The output's scale, as the compositor gives it.
    virtual qreal scale() const = 0;
};
