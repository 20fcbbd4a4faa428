// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/widgetdialogs.h"

#include "runtime/programend.h"
#include "runtime/runtimeerror.h"
#include "ui/dialogs/inputbox.h"
#include "ui/dialogs/questionbox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace ui
{

// Runs each dialog in a nested event loop and hands its answer back to the caller. An answered
// input box moves into m_answered and stays up, so each dialog calls handOverFromAnswered() before
// it shows and releases the old box after its own loop. m_open counts the dialogs whose loops are
// running. messageBox() and inputBox() end in abandonIfEnded(), which throws instead of returning
// once the program has ended; report() does not.
WidgetDialogs::WidgetDialogs(std::function<bool()> hasEnded) : m_hasEnded(std::move(hasEnded)) {}

WidgetDialogs::~WidgetDialogs()
{
    letAnsweredGo();
}

void WidgetDialogs::handOverFromAnswered()
{
    if (!m_answered)
        return;
    InputBox *box = m_answered;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, box, [box](QWindow *focus) {
        if (focus && focus != box->windowHandle())
            box->dismiss();
    });
}

void WidgetDialogs::letAnsweredGo()
{
    delete m_answered;
}

int WidgetDialogs::messageBox(const QString &prompt, const QString &title, const QString &detail)
{
    const QPointer<QuestionBox> box = new QuestionBox(prompt, title, detail, m_parent);
    handOverFromAnswered();
    ++m_open;
    const int answer = box->exec();
    --m_open;
    delete box;
    letAnsweredGo();
    abandonIfEnded();
    return answer == QDialogButtonBox::Yes ? Yes : No;
}

QString WidgetDialogs::inputBox(const QString &prompt, const QString &title)
{
    const QPointer<InputBox> box = new InputBox(prompt, title, m_parent, &m_buttonIcons);
    handOverFromAnswered();
    box->setWindowModality(Qt::ApplicationModal);
    QEventLoop answer;
    QObject::connect(box, &InputBox::answered, &answer, &QEventLoop::quit);
    // Gone with the window while it waits: the program is ending.
    QObject::connect(box, &QObject::destroyed, &answer, &QEventLoop::quit);
    ++m_open;
    box->show();
    answer.exec(QEventLoop::DialogExec);
    --m_open;
    const bool accepted = box && box->result() == QDialog::Accepted;
    const QString text = box ? box->text() : QString();
    letAnsweredGo();
    m_answered = box;
    // When no dialog follows, the prompt goes as the program waits for the
    // player again.
    if (box)
        QTimer::singleShot(0, box, [this] {
            if (m_open == 0)
                letAnsweredGo();
        });
    if (m_hasEnded && m_hasEnded())
        letAnsweredGo();
    abandonIfEnded();
    return accepted ? text : QString();
}

void WidgetDialogs::report(const runtime::RuntimeError &error)
{
    handOverFromAnswered();
    const QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Critical, QString::fromLatin1(displayName),
                        QStringLiteral("Vornak stopped because of an unexpected error.\n\n"
                                       "Error %1: %2")
                            .arg(error.number())
                            .arg(error.description()),
                        QMessageBox::Ok, m_parent);
    box->setTextFormat(Qt::PlainText);
    ++m_open;
    box->exec();
    --m_open;
    delete box;
    letAnsweredGo();
}

void WidgetDialogs::abandonIfEnded() const
{
    if (m_hasEnded && m_hasEnded())
        throw runtime::ProgramEnd{};
}

} // namespace ui
