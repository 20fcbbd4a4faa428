// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace ui
{

// One text said to a screen reader: an empty, unpainted widget that a
// screen reader hears of as a notification when it shows, and whose text
// never changes, so a reader that comes to it late reads what was said.
class Notice : public QWidget
{
    Q_OBJECT
public:
    Notice(const QString &text, QWidget *parent);

    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QString m_text;
};

} // namespace ui
