// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/questionaccessible.h"

#include "ui/dialogs/questionbox.h"

namespace ui
{

QuestionAccessible::QuestionAccessible(QuestionBox *box)
    : QAccessibleWidget(box, QAccessible::AlertMessage)
{
}

QString QuestionAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Value:
        return box()->prompt();
    case QAccessible::Help:
        return box()->detail();
    default:
        return QAccessibleWidget::text(t);
    }
}

QuestionBox *QuestionAccessible::box() const
{
    return static_cast<QuestionBox *>(widget());
}

} // namespace ui
