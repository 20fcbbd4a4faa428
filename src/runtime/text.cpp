// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/text.h"

#include "runtime/runtimeerror.h"

#include <QChar>
#include <vector>

namespace runtime::text
{

namespace
{

// Decodes UTF-16 into code points, keeping a lone surrogate as a character of
// its own instead of replacing it, so nothing the player typed is lost.
std::vector<char32_t> codePoints(const QString &text)
{
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The bounds test comes before the look ahead, so a high surrogate at the very end is kept
        // as a lone one.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.push_back(QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else {
            out.push_back(c.unicode());
        }
    }
    return out;
}

void append(QString &out, char32_t code)
{
    if (QChar::requiresSurrogates(code)) {
        out.append(QChar(QChar::highSurrogate(code)));
        out.append(QChar(QChar::lowSurrogate(code)));
    } else {
        out.append(QChar(char16_t(code)));
    }
}

char32_t upperOf(char32_t code)
{
    return QChar::toUpper(code);
}

} // namespace

QString upper(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (char32_t code : codePoints(text))
        append(out, upperOf(code));
    return out;
}

// Pairs surrogates by the same rule as codePoints, so the count agrees with the positions search
// returns: "a" followed by an emoji is three UTF-16 units but gives 2.
qsizetype length(const QString &text)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++n;
    }
    return n;
}

// Compares upper-cased code points at each position from start: search(3, "Banana", "A") begins at
// index 2, finds the match at index 3 and returns 4.
qsizetype search(qsizetype start, const QString &text, const QString &sought)
{
    if (start < 1)
        throw RuntimeError::invalidArgument();
    const auto hay = codePoints(text);
    const auto needle = codePoints(sought);
    const auto from = std::size_t(start - 1);
    // A start just past the end is still allowed through: with an empty sought text, search(4,
    // "abc", "") returns 4, while a start of 5 returns 0.
    if (from > hay.size())
        return 0;
    if (needle.empty())
        return start;
    // Adding on the left avoids an unsigned subtraction that would wrap around when the sought
    // text is the longer one.
    for (std::size_t i = from; i + needle.size() <= hay.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && upperOf(hay[i + k]) == upperOf(needle[k]))
            ++k;
        if (k == needle.size())
            return qsizetype(i + 1);
    }
    return 0;
}

QString character(char32_t code)
{
    // Surrogate values are no characters by themselves, so they are refused here although
    // codePoints can yield them.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        throw RuntimeError::invalidArgument();
    QString out;
    append(out, code);
    return out;
}

char32_t firstCode(const QString &text)
{
    if (text.isEmpty())
        throw RuntimeError::invalidArgument();
    // Two UTF-16 units always hold the whole first code point, so the rest need not be decoded.
    return codePoints(text.left(2)).front();
}

} // namespace runtime::text
