// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>

#include <functional>

class VirtualHand;

// What the Wayland drivers share, whichever compositor they drive.
namespace handwork
{

// Presses at start, moves to end in steps and lets go once the compositor has
// told the game what the target answered for the last place; then the hand
// rests at rest. False if the drag did not start, was never answered, or did
// not end with the drop or the cancel that the answer promised. log gives the
// game's protocol log so far (WAYLAND_DEBUG=client). KWin passes the drop on
// to a target that declined it too: then declinedDrops.
bool drag(VirtualHand &hand, const std::function<QByteArray()> &log, QPoint start, QPoint end,
          QPoint rest, bool declinedDrops = false);

// Qt takes a dialog for the active window a round trip after the compositor
// gave it the keyboard, and only then do its access keys work. It shows so
// with the highlighted frame of the focused control.
bool showsFocusFrame(const QImage &shot);

} // namespace handwork
