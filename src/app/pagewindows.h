// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace app
{

// In a web page no window manager hands the keyboard to a window that
// shows: Qt's windows there stay as they were stacked, and a question that
// follows the word prompt would open under it, without the keyboard. This
// filter does what a desktop does: a window that shows comes to the top and
// takes the keyboard. Installed once, at start-up, in a page only.
class PageWindows : public QObject
{
public:
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace app
