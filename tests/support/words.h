// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRegularExpression>
#include <QStringList>

// The word list as the game starts with it, in its sorted order, and which
// texts a round plays, as the rules give them: written here once for the tests.
namespace wordrules
{

inline const QStringList builtIn = {"Aardvark", "People", "Prolt",   "Quesk",
                                    "Sponge",   "static", "Summary", "Tovirel"};

// Played: 1 to 10 letters A to Z, in either case.
inline bool playable(const QString &text)
{
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z]{1,10}$"));
    return letters.match(text).hasMatch();
}

} // namespace wordrules
