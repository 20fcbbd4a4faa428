// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/widgetdialogs.h"

#include "runtime/programend.h"
#include "runtime/runtimeerror.h"
#include "ui/dialogs/inputbox.h"
#include "ui/dialogs/questionbox.h"

#include <QApplication>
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

WidgetDialogs::~WidgetDialogs() = default;

void WidgetDialogs::handOverFromAnswered()
{
    if (!m_answered)
        return;
    // The box is also the context of the connection, which therefore ends when m_answered is
    // reset.
    InputBox *box = m_answered.get();
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, box, [box](QWindow *focus) {
        // The focus window is null while no window of the program has the focus, and the prompt
        // stays up then.
        if (focus && focus != box->windowHandle())
            box->dismiss();
    });
}

int WidgetDialogs::messageBox(const QString &prompt, const QString &title, const QString &detail)
{
    QuestionBox box(prompt, title, detail, m_parent);
    handOverFromAnswered();
    ++m_open;
    const int answer = box.exec();
    --m_open;
    // dismiss() leaves the object alive, so it is released here, ahead of a possible throw.
    m_answered.reset();
    abandonIfEnded();
    return answer == QMessageBox::Yes ? Yes : No;
}

QString WidgetDialogs::inputBox(const QString &prompt, const QString &title)
{
    auto box = std::make_unique<InputBox>(prompt, title, m_parent);
    handOverFromAnswered();
    box->setWindowModality(Qt::ApplicationModal);
    QEventLoop answer;
    QObject::connect(box.get(), &InputBox::answered, &answer, &QEventLoop::quit);
    ++m_open;
    box->show();
    answer.exec(QEventLoop::DialogExec);
    --m_open;
    // Result and text are read before the move below, which leaves box null.
    const bool accepted = box->result() == QDialog::Accepted;
    const QString text = box->text();
    m_answered = std::move(box);
    // When no dialog follows, the prompt goes as the program waits for the
    // player again.
    QTimer::singleShot(0, m_answered.get(), [this] {
        // A count above zero means that the next dialog is already running its loop over the
        // prompt and will release it itself.
        if (m_open == 0)
            m_answered.reset();
    });
    if (m_hasEnded && m_hasEnded())
        m_answered.reset();
    abandonIfEnded();
    // Cancel gives a null string.
    return accepted ? text : QString();
}

void WidgetDialogs::report(const runtime::RuntimeError &error)
{
    handOverFromAnswered();
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(displayName),
                    QStringLiteral("Vornak stopped because of an unexpected error.\n\n"
                                   "Error %1: %2")
                        .arg(error.number())
                        .arg(error.description()),
                    QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    ++m_open;
    box.exec();
    --m_open;
    m_answered.reset();
}

void WidgetDialogs::abandonIfEnded() const
{
    if (m_hasEnded && m_hasEnded())
        throw runtime::ProgramEnd{};
}

} // namespace ui
