// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/inputbox.h"

#include "runtime/dialogs.h"
#include "ui/dialogs/buttonicons.h"
#include "ui/fixedstate.h"
#include "ui/look/layoutfonts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>
#include <limits>

namespace ui
{

InputBox::InputBox(const QString &prompt, const QString &title, QWidget *parent,
                   ButtonIcons *icons)
    : QDialog(parent), m_edit(new QLineEdit(this))
{
    installEventFilter(new FixedState(this));
    // Of one size once shown: on Windows without a resizing frame.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFont(desktopFont());
    // Left untitled, the window system would name the prompt after the executable.
    setWindowTitle(title.isEmpty() ? QString::fromLatin1(runtime::Dialogs::displayName) : title);
    setObjectName(QStringLiteral("inputBox"));
    auto *label = new QLabel(prompt, this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    m_edit->setMaxLength(std::numeric_limits<int>::max());
    // A screen reader names the box by what it asks for.
    m_edit->setAccessibleName(prompt);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (icons)
        icons->share(*buttons);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

// Fixed at the size it opens with, which fits its text: a compositor takes a
// window whose least and greatest sizes differ for one it may maximise.
void InputBox::showEvent(QShowEvent *event)
{
    setFixedSize(size());
    QDialog::showEvent(event);
}

QString InputBox::text() const
{
    return m_edit->text();
}

void InputBox::done(int result)
{
    setResult(result);
    emit answered();
}

void InputBox::dismiss()
{
    QDialog::done(result());
}

} // namespace ui
