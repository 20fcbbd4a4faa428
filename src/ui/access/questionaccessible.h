// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace ui
{

class QuestionBox;

// What a screen reader learns of a question: an alert, as a message box is,
// named by its title, whose value is the prompt and whose help the detail.
class QuestionAccessible : public QAccessibleWidget
{
public:
    explicit QuestionAccessible(QuestionBox *box);

    QString text(QAccessible::Text t) const override;

private:
    QuestionBox *box() const;
};

} // namespace ui
