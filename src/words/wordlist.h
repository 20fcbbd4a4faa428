// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <cstdint>

namespace runtime
{
class RandomSource;
}

namespace words
{

// The candidate words, kept in case-insensitive order. It starts with the
// built-in entries, grows to at most 15, never shrinks and is never saved.
// As a model it is what the hidden list box shows, so the words live in one place.
class WordList : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr std::int16_t capacity = 15;

    explicit WordList(QObject *parent = nullptr);

    std::int16_t count() const { return std::int16_t(m_entries.size()); }
    const QStringList &entries() const { return m_entries; }
    // Places text in order after any equal entries; does nothing once full.
    void add(const QString &text);
    // The entry at floor(N * r) for the next r of the source.
    QString pick(runtime::RandomSource &random) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QStringList m_entries;
};

} // namespace words
