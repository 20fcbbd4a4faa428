// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/questionbox.h"

#include "ui/fixedstate.h"
#include "ui/look/layoutfonts.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

namespace ui
{

namespace
{

constexpr qreal detailScale = 0.85;

} // namespace

QuestionBox::QuestionBox(const QString &prompt, const QString &title, const QString &detail,
                         QWidget *parent)
    : QMessageBox(QMessageBox::NoIcon, title, prompt, QMessageBox::Yes | QMessageBox::No, parent)
{
    installEventFilter(new FixedState(this));
    // A title bar without a close box, where the window system honours it:
    // the Motif hints then ask for moving alone, and Windows gets no system
    // menu. closeEvent() still turns away a close from elsewhere.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(desktopFont());
    setTextFormat(Qt::PlainText);
    setDefaultButton(QMessageBox::Yes);
    // Orca 51 names a question's window and its focused button, but reads
    // the text of the window only as its description.
    setAccessibleDescription(detail.isEmpty() ? prompt : prompt + u' ' + detail);
    if (detail.isEmpty())
        return;
    setInformativeText(detail);
    // The box's own label for it, which screen readers read with the prompt.
    if (auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"))) {
        label->setTextFormat(Qt::PlainText);
        // One short line: wrapped to the width of the prompt it would break mid-phrase.
        label->setWordWrap(false);
        QFont smaller = label->font();
        smaller.setPointSizeF(smaller.pointSizeF() * detailScale);
        label->setFont(smaller);
    }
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

} // namespace ui
