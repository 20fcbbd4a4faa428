// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Text functions over Unicode code points: "é" or an emoji is one character,
// whatever its UTF-16 length. Positions count from 1.
namespace runtime::text
{

// Upper case, one code point for one code point, so the result addresses the
// same character positions as its source ("ß" stays "ß", not "SS").
QString upper(const QString &text);
qsizetype length(const QString &text);
// First occurrence of sought at or after start, without regard to case; 0 if none.
qsizetype search(qsizetype start, const QString &text, const QString &sought);
QString character(char32_t code);
char32_t firstCode(const QString &text);

} // namespace runtime::text
