// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRadioButton>

namespace ui
{

// An option button whose caption wraps inside its box, as the layout's
// two-line captions need; QRadioButton cuts long text off instead.
class OptionButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit OptionButton(QWidget *parent = nullptr);

    // Where the caption is drawn, wrapped, and how.
    QRect captionRect() const;
    static constexpr int captionFlags =
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

    // Clearing works even on the checked member of an exclusive group.
    void setValue(bool selected);

signals:
    // The player selected this option, whichever way: once for each
    // selection. Selecting an option that is already selected changes nothing
    // and raises nothing.
    void selectedByUser();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    void raiseSelection();

    bool m_justSelected = false;
};

} // namespace ui
