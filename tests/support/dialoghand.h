// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

// Acts on the real modal dialogs as they show. A dialog is acted on once it
// is shown and active: its buttons' access keys work only then. A check that
// fails inside an act returns from it with the dialog still open, and a
// dialog that never becomes active fails the test at the deadline: either
// way the dialog is then closed, so that the test fails at once instead of
// waiting in exec().
namespace dialoghand
{

inline void closeFailed(QWidget *shown)
{
    if (!QTest::currentTestFailed() || !shown || !shown->isVisible())
        return;
    if (auto *modal = qobject_cast<QDialog *>(shown))
        modal->done(QDialog::Rejected);
    else
        shown->close();
}

using Act = std::function<void(QWidget *)>;

// Each act takes the next dialog that shows, in turn. An answered word
// prompt stays on the screen, modal, until the next dialog takes over from
// it, so a dialog already acted on is not taken again.
inline void inTurn(std::deque<Act> acts)
{
    struct Turns {
        std::deque<Act> acts;
        std::vector<QPointer<QWidget>> done;
        QDeadlineTimer deadline{10000};
    };
    auto turns = std::make_shared<Turns>();
    turns->acts = std::move(acts);
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, turns] {
        QWidget *dialog = QApplication::activeModalWidget();
        bool seen = false;
        for (const QPointer<QWidget> &done : turns->done)
            seen = seen || done == dialog;
        if (dialog && !seen && dialog->isActiveWindow()) {
            const Act act = std::move(turns->acts.front());
            turns->acts.pop_front();
            turns->done.emplace_back(dialog);
            turns->deadline = QDeadlineTimer(10000);
            if (turns->acts.empty()) {
                poll->stop();
                poll->deleteLater();
            }
            const QPointer<QWidget> shown = dialog;
            act(dialog);
            closeFailed(shown);
        } else if (turns->deadline.hasExpired()) {
            poll->stop();
            poll->deleteLater();
            QTest::qFail(dialog && !seen ? "the dialog never became active" : "no dialog showed",
                         __FILE__, __LINE__);
            closeFailed(dialog);
        }
    });
    poll->start(10);
}

inline void whenDialogShows(Act act)
{
    inTurn({std::move(act)});
}

inline QAbstractButton *buttonOf(QWidget *dialog, const QString &text)
{
    for (auto *button : dialog->findChildren<QAbstractButton *>())
        if (button->text().remove(QLatin1Char('&')) == text)
            return button;
    return nullptr;
}

} // namespace dialoghand
