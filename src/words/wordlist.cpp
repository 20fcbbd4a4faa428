// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/wordlist.h"

#include "runtime/int16.h"
#include "runtime/randomsource.h"
#include "runtime/runtimeerror.h"

#include <algorithm>

namespace words
{

namespace
{

// Kept in the order of before(), case ignored, since add() finds its place by binary search.
const QStringList builtIn = {
    QStringLiteral("Aardvark"), QStringLiteral("People"),  QStringLiteral("Prolt"),
    QStringLiteral("Quesk"),    QStringLiteral("Sponge"),  QStringLiteral("static"),
    QStringLiteral("Summary"),  QStringLiteral("Tovirel"),
};

bool before(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

} // namespace

WordList::WordList(QObject *parent) : QAbstractListModel(parent), m_entries(builtIn) {}

void WordList::add(const QString &text)
{
    // A full list drops the new word silently.
    if (count() >= capacity)
        return;
    // The place after any equal entry, so duplicates are kept, the newest last: "quesk" goes in at
    // row 4, behind "Quesk".
    const auto at = std::upper_bound(m_entries.begin(), m_entries.end(), text, before);
    const int row = int(at - m_entries.begin());
    // Views must be told of the row before the entries change, and again after.
    beginInsertRows({}, row, row);
    m_entries.insert(row, text);
    endInsertRows();
}

QString WordList::pick(runtime::RandomSource &random) const
{
    // With the eight built-in words, a random 0.7 gives 5.6, so index 5, "static".
    const float n = float(count());
    const float r = random.next();
    // The product of two floats is exact in double precision.
    const std::int16_t index = runtime::floor16(double(n) * double(r));
    // An empty list ends here too: its index 0 is not below a count of 0.
    if (index < 0 || index >= count())
        throw runtime::RuntimeError::subscriptOutOfRange();
    return m_entries.at(index);
}

int WordList::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the root has rows.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant WordList::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_entries.size())
        return {};
    return m_entries.at(index.row());
}

} // namespace words
