// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/dialogs.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace ui
{

class InputBox;

// The dialogs as real modal Qt windows over the game window. Every text is
// shown as plain text.
class WidgetDialogs : public runtime::Dialogs
{
public:
    // hasEnded tells whether the program ended while a dialog was open (a
    // nested event did it): the caller is then abandoned, not resumed.
    explicit WidgetDialogs(std::function<bool()> hasEnded);
    ~WidgetDialogs() override;

    void setParent(QWidget *parent) { m_parent = parent; }

    int messageBox(const QString &prompt, const QString &title, const QString &detail) override;
    QString inputBox(const QString &prompt, const QString &title) override;
    void report(const runtime::RuntimeError &error) override;

private:
    void abandonIfEnded() const;
    // Before a dialog shows: the answered prompt goes once another window
    // has the focus.
    void handOverFromAnswered();

    QPointer<QWidget> m_parent;
    std::function<bool()> m_hasEnded;
    // The word prompt last answered, still on the screen. The dialog that
    // follows it opens over it and takes the focus from it: had the prompt
    // gone first, no window of the program would be active in between, and
    // Orca 51 then says only the title of the dialog that opens, not its text.
    std::unique_ptr<InputBox> m_answered;
    int m_open = 0;
};

} // namespace ui
