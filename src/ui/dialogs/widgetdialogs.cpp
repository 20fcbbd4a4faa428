// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/widgetdialogs.h"

#include "runtime/programend.h"
#include "runtime/runtimeerror.h"
#include "ui/dialogs/inputbox.h"
#include "ui/dialogs/questionbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ui
{

WidgetDialogs::WidgetDialogs(std::function<bool()> hasEnded) : m_hasEnded(std::move(hasEnded)) {}

int WidgetDialogs::messageBox(const QString &prompt, const QString &title, const QString &detail)
{
    QuestionBox box(prompt, title, detail, m_parent);
    const int answer = box.exec();
    abandonIfEnded();
    return answer == QMessageBox::Yes ? Yes : No;
}

QString WidgetDialogs::inputBox(const QString &prompt, const QString &title)
{
    InputBox box(prompt, title, m_parent);
    const bool accepted = box.exec() == QDialog::Accepted;
    abandonIfEnded();
    return accepted ? box.text() : QString();
}

void WidgetDialogs::report(const runtime::RuntimeError &error)
{
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(displayName),
                    QStringLiteral("Vornak stopped because of an unexpected error.\n\n"
                                   "Error %1: %2")
                        .arg(error.number())
                        .arg(error.description()),
                    QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void WidgetDialogs::abandonIfEnded() const
{
    if (m_hasEnded && m_hasEnded())
        throw runtime::ProgramEnd{};
}

} // namespace ui
