// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/inputbox.h"

#include "runtime/dialogs.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <limits>

namespace runtime
{

InputBox::InputBox(const QString &prompt, const QString &title, QWidget *parent)
    : QDialog(parent), m_edit(new QLineEdit(this))
{
    // Left untitled, the window system would name the prompt after the executable.
    setWindowTitle(title.isEmpty() ? QString::fromLatin1(Dialogs::displayName) : title);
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

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

QString InputBox::text() const
{
    return m_edit->text();
}

} // namespace runtime
