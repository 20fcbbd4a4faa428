// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLineEdit;

namespace ui
{

class ButtonIcons;

// Prompt, one line of text, OK and Cancel. Unlike QInputDialog it shows its
// prompt as plain text and does not cut long input short. An answer (OK,
// Cancel, Return, Escape, the close box) sets the result and emits
// answered(), but leaves the box on the screen until dismiss(): a screen reader then
// sees the next dialog take over from it (WidgetDialogs). So it is shown
// with show() and waited on for answered(); exec() would not return.
class InputBox : public QDialog
{
    Q_OBJECT
public:
    // Its buttons take the icons that icons holds, where it is given.
    InputBox(const QString &prompt, const QString &title, QWidget *parent = nullptr,
             ButtonIcons *icons = nullptr);

    QString text() const;
    // Closes the answered box.
    void dismiss();

signals:
    void answered();

protected:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_edit;
};

} // namespace ui
