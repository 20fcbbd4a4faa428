// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's end from each state of its dialogs, by each way out, with
// the game made and ended as main makes and ends it (app::Game): every
// dialog is deleted once, and nothing of the game is left behind.

#include "app/game.h"
#include "dialoghand.h"

#include "ui/controls/optionbutton.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using dialoghand::Act;
using dialoghand::buttonOf;

namespace
{

// Longer than any row takes on a busy machine, under the sanitizers.
constexpr int rowDeadlineMs = 60000;

Act press(const QString &button)
{
    return [button](QWidget *dialog) {
        QAbstractButton *target = buttonOf(dialog, button);
        QVERIFY2(target, qPrintable(button));
        target->click();
    };
}

Act then(Act first, Act second)
{
    return [first, second](QWidget *dialog) {
        first(dialog);
        second(dialog);
    };
}

} // namespace

class TestProgramEnd : public QObject
{
    Q_OBJECT
private slots:
    void endsCleanly_data();
    void endsCleanly();
};

void TestProgramEnd::endsCleanly_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("status");
    // The word prompt; the drag question and "Do You Want to play?", each
    // over the prompt answered before it; and the second prompt answered,
    // the board back to choosing a play style, the prompt's going queued
    // but not yet run when the way out comes.
    for (const char *state : {"prompt", "Selection", "Player", "answered"}) {
        QTest::addRow("%s, Exit", state) << state << "Exit" << 0;
        QTest::addRow("%s, session's end", state) << state << "session" << 0;
        QTest::addRow("%s, runtime error", state) << state << "error" << 1;
    }
    // Qt gives no close to a window under a modal dialog, so the window
    // system's close box ends the game only with no dialog waiting.
    QTest::newRow("answered, close box") << "answered"
                                         << "close" << 0;
}

// The dialogs go in turn: the prompt cancelled, No to the drag question, Yes
// to "Do You Want to play?", the second prompt cancelled, which leaves the
// board choosing a play style again. The way out comes at the state's
// dialog, or once the round start has returned:
// - Exit: as soon as the player can, No to "Do You Want to play?" (the Exit
//   button takes no click while a dialog waits), or the Exit button;
// - the close box: the game window closes;
// - the session's end, as the desktop asks for it;
// - a runtime error: a letter button is lost, as the window system could
//   lose it, and the reset that follows fails on it; its report is answered.
void TestProgramEnd::endsCleanly()
{
    QFETCH(QString, state);
    QFETCH(QString, way);
    QFETCH(int, status);
    int ended = -1;
    {
        app::Game game;
        QVERIFY(game.start());
        QVERIFY(QTest::qWaitForWindowActive(&game.program.window));
        auto loseALetter = [&game] {
            delete game.program.window.findChild<QWidget *>(QStringLiteral("cmdLetter"));
        };
        auto wayOut = [&]() -> Act {
            if (way == "session")
                return [&game](QWidget *) { game.endSession(); };
            if (way == "error")
                return [loseALetter](QWidget *) { loseALetter(); };
            return [](QWidget *) {};
        }();
        std::deque<Act> acts = {press(QStringLiteral("Cancel")), press(QStringLiteral("No")),
                                press(QStringLiteral("Yes")), press(QStringLiteral("Cancel"))};
        const int at = state == "prompt" ? 0 : state == "Selection" ? 1 : state == "Player" ? 2 : -1;
        if (at >= 0) {
            acts[std::size_t(at)] = then(wayOut, acts[std::size_t(at)]);
            // Exit as soon as the player can: No to "Do You Want to play?".
            if (way == "Exit")
                acts[2] = press(QStringLiteral("No"));
        }
        if (way == "error")
            acts.push_back(press(QStringLiteral("OK")));
        // Past the end, the dialogs that no longer wait take no more acts.
        if (way == "session" && at >= 0)
            acts.resize(std::size_t(at + 1));
        else if (way == "Exit" && at >= 0)
            acts.resize(3);
        dialoghand::inTurn(acts);

        QTimer::singleShot(0, &game.program.window, [&] {
            QTest::mouseClick(game.program.window.optMake, Qt::LeftButton);
            if (at >= 0 || game.dispatcher.hasEnded())
                return;
            // The round start has returned; the event loop has not turned since.
            if (way == "Exit")
                QTest::mouseClick(game.program.window.cmdExit, Qt::LeftButton);
            else if (way == "error") {
                loseALetter();
                QTest::mouseClick(game.program.window.cmdReset, Qt::LeftButton);
            } else if (way == "close") {
                QVERIFY(game.program.window.close());
            } else {
                wayOut(nullptr);
            }
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] {
            QTest::qFail("the program did not end", __FILE__, __LINE__);
            QCoreApplication::exit(-1);
        });
        watchdog.start(rowDeadlineMs);
        ended = game.exitStatus(QApplication::exec());
    }
    QCOMPARE(ended, status);
    // Every window of the game went with it.
    QTRY_COMPARE(QApplication::topLevelWidgets().size(), 0);
}

QTEST_MAIN(TestProgramEnd)
#include "tst_programend.moc"
