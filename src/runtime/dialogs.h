// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace runtime
{

class RuntimeError;

// The modal dialogs: the round start's questions and word prompt, and the
// report of an unhandled error. The program reaches them only through this
// interface, so tests can script the answers.
class Dialogs
{
public:
    static constexpr int Yes = 6;
    static constexpr int No = 7;
    // The program's name as its dialogs show it, also on a dialog given no
    // title; the build names it (CMakeLists.txt).
    static constexpr const char *displayName = VORNAK_DISPLAY_NAME;

    virtual ~Dialogs() = default;
    // Yes/No question, no icon, Yes the default, with the detail, if any, in a
    // smaller line under the prompt. Returns Yes or No; the player cannot
    // dismiss it without an answer.
    virtual int messageBox(const QString &prompt, const QString &title, const QString &detail) = 0;
    // Returns the typed text, or the empty text on Cancel. An empty title
    // shows the program's display name.
    virtual QString inputBox(const QString &prompt, const QString &title) = 0;
    // The report of an unhandled error, shown just before the program ends.
    virtual void report(const RuntimeError &error) = 0;
};

} // namespace runtime
