// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;

namespace ui
{

// A Yes/No question that only Yes or No answers: it offers no close box, and
// Escape and a close do nothing, where a message box would take them for No,
// and No to "Do You Want to play?" ends the program. It looks and reads as a
// message box does, with labels of its own. exec() returns
// QDialogButtonBox::Yes or QDialogButtonBox::No.
class QuestionBox : public QDialog
{
    Q_OBJECT
public:
    // The detail, if any, shows in a smaller line under the prompt.
    QuestionBox(const QString &prompt, const QString &title, const QString &detail,
                QWidget *parent = nullptr);

    QString prompt() const;
    QString detail() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *m_prompt;
    QLabel *m_detail = nullptr;
    QDialogButtonBox *m_buttons;
};

} // namespace ui
