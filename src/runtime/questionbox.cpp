// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/questionbox.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace runtime
{

// Yes/No message box that neither the Cancel key nor a close request dismisses, so the player has
// to pick a button.
QuestionBox::QuestionBox(const QString &prompt, const QString &title, QWidget *parent)
    : QMessageBox(QMessageBox::NoIcon, title, prompt, QMessageBox::Yes | QMessageBox::No, parent)
{
    // Otherwise Qt would guess the format and could render a prompt's markup characters as rich
    // text.
    setTextFormat(Qt::PlainText);
    setDefaultButton(QMessageBox::Yes);
}

void QuestionBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void QuestionBox::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

} // namespace runtime
