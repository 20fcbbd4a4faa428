// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/inputbox.h"

#include "runtime/dialogs.h"
#include "ui/fixedstate.h"
#include "ui/look/layoutfonts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>
#include <limits>

namespace ui
{

namespace
{

// The icons of the standard buttons, made once for the life of the application.
QHash<int, QIcon> sharedIcons;

void forgetSharedIcons()
{
    sharedIcons.clear();
}

// Gives the buttons the icons that the first prompt's buttons got. Every
// fresh standard icon loads its pictures anew, and the toolkit's pixmap cache
// files what it draws from them under the new pictures' keys: a new prompt in
// every round added its buttons' pictures to that cache again, some KB a
// round, until the cache's limit of megabytes.
void shareIcons(const QDialogButtonBox &buttons)
{
    for (QAbstractButton *button : buttons.buttons()) {
        if (button->icon().isNull())
            continue;
        const int which = buttons.standardButton(button);
        const auto known = sharedIcons.constFind(which);
        if (known != sharedIcons.cend()) {
            button->setIcon(*known);
            continue;
        }
        // Released with the application, while its platform is still there.
        if (sharedIcons.isEmpty())
            qAddPostRoutine(forgetSharedIcons);
        sharedIcons.insert(which, button->icon());
    }
}

} // namespace

InputBox::InputBox(const QString &prompt, const QString &title, QWidget *parent)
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
    shareIcons(*buttons);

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
