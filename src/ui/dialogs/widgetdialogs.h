// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/dialogs.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace ui
{

// The dialogs as real modal Qt windows over the game window. Every text is
// shown as plain text.
class WidgetDialogs : public runtime::Dialogs
{
public:
    // hasEnded tells whether the program ended while a dialog was open (a
    // nested event did it): the caller is then abandoned, not resumed.
    explicit WidgetDialogs(std::function<bool()> hasEnded);

    void setParent(QWidget *parent) { m_parent = parent; }

    int messageBox(const QString &prompt, const QString &title, const QString &detail) override;
    QString inputBox(const QString &prompt, const QString &title) override;
    void report(const runtime::RuntimeError &error) override;

private:
    void abandonIfEnded() const;

    QPointer<QWidget> m_parent;
    std::function<bool()> m_hasEnded;
};

} // namespace ui
