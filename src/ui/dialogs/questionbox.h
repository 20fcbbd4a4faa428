// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>

namespace ui
{

// A Yes/No question that only Yes or No answers: it offers no close box, and
// Escape and a close do nothing, where a plain message box would take them
// for No, and No to "Do You Want to play?" ends the program.
class QuestionBox : public QMessageBox
{
    Q_OBJECT
public:
    // The detail, if any, shows in a smaller line under the prompt.
    QuestionBox(const QString &prompt, const QString &title, const QString &detail,
                QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

} // namespace ui
