// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/dialogs.h"
#include "ui/dialogs/buttonicons.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace ui
{

class InputBox;

// The dialogs as real modal Qt windows over the game window. Every text is
// shown as plain text.
//
// Each dialog has one owner: the game window, its parent, as a widget owns
// its children (one made with no parent, as in tests, has this object for
// owner). It is held here by a guarded pointer only, which the window's
// deleting it clears; one that is done with and still there is deleted at
// once, which takes it out of the window's children. So it is deleted once,
// whichever goes first.
class WidgetDialogs : public runtime::Dialogs
{
public:
    // hasEnded tells whether the program ended while a dialog was open (the
    // session's end did it): the caller is then abandoned, not resumed.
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
    // The answered prompt goes now.
    void letAnsweredGo();

    QPointer<QWidget> m_parent;
    std::function<bool()> m_hasEnded;
    // The word prompt last answered, still on the screen. The dialog that
    // follows it opens over it and takes the focus from it: had the prompt
    // gone first, no window of the program would be active in between, and
    // Orca 51 then says only the title of the dialog that opens, not its text.
    QPointer<InputBox> m_answered;
    int m_open = 0;
    ButtonIcons m_buttonIcons;
};

} // namespace ui
