// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gameprocess.h"

#include <QProcess>

// Runs an accessible action of the game's showing control with that name,
// through the accessibility bus, as a screen reader's user does; a button's
// press is done once the game has had its click (ATSPI_ACTION, the helper).
inline bool accessibleAction(const GameProcess &game, const QString &control, const QString &action)
{
    QProcess helper;
    helper.setProcessChannelMode(QProcess::ForwardedChannels);
    helper.start(QStringLiteral(ATSPI_ACTION),
                 {QString::number(game.processId()), control, action});
    return helper.waitForFinished(60000) && helper.exitCode() == 0;
}
