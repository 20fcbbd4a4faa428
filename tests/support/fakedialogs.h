// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/dialogs.h"
#include "runtime/runtimeerror.h"

#include <QString>
#include <deque>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

// Dialogs whose answers a test scripts in advance. Every dialog shown is
// recorded; one that was not scripted throws, which the dispatcher reports as
// a runtime error. Reports are read once, with takeReports(): TestWindow
// fails a test that leaves one unread.
class FakeDialogs : public runtime::Dialogs
{
public:
    struct Shown {
        QString prompt;
        QString title;
        QString detail;
    };

    std::deque<int> messageAnswers;
    std::deque<QString> inputAnswers;
    std::vector<Shown> shown;
    // Runs while the dialog is shown, before it answers: the procedure that
    // asked waits in it meanwhile.
    std::function<void(const Shown &)> whileShown;

    int messageBox(const QString &prompt, const QString &title, const QString &detail) override
    {
        shown.push_back({prompt, title, detail});
        if (whileShown)
            whileShown(Shown(shown.back()));
        if (messageAnswers.empty())
            throw std::logic_error("unscripted message box: " + prompt.toStdString());
        const int answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }

    QString inputBox(const QString &prompt, const QString &title) override
    {
        shown.push_back({prompt, title, QString()});
        if (whileShown)
            whileShown(Shown(shown.back()));
        if (inputAnswers.empty())
            throw std::logic_error("unscripted input box: " + prompt.toStdString());
        QString answer = inputAnswers.front();
        inputAnswers.pop_front();
        return answer;
    }

    void report(const runtime::RuntimeError &error) override
    {
        m_reports.emplace_back(error.number(), error.description());
    }

    // The runtime errors reported since the last call: number and description.
    std::vector<std::pair<int, QString>> takeReports() { return std::exchange(m_reports, {}); }

private:
    std::vector<std::pair<int, QString>> m_reports;
};
