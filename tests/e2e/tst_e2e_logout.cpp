// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's logout, from a real X session manager that the game registers
// with: the game ends as Exit does, whatever dialog is open, and lets the
// session end.

#include "gameprocess.h"
#include "sessionmanager.h"

#include <QTest>

class TestE2ELogout : public QObject
{
    Q_OBJECT
private slots:
    void logoutEndsTheGame_data();
    void logoutEndsTheGame();
};

void TestE2ELogout::logoutEndsTheGame_data()
{
    QTest::addColumn<QString>("open");
    QTest::newRow("no dialog") << "";
    QTest::newRow("word prompt") << "prompt";
    QTest::newRow("drag question") << "Selection";
    QTest::newRow("play-again question") << "Player";
}

void TestE2ELogout::logoutEndsTheGame()
{
    QFETCH(QString, open);
    SessionManager manager;
    QVERIFY2(!manager.address().isEmpty(), "the session manager cannot listen");
    GameProcess game({"SESSION_MANAGER=" + manager.address()});
    QVERIFY(game.waitForWindow());
    QTRY_COMPARE_WITH_TIMEOUT(manager.registered(), 1, 10000);

    if (!open.isEmpty()) {
        game.click(GameProcess::makeUpWord);
        QVERIFY(game.waitForPrompt().isValid());
    }
    if (open == "Selection") {
        GameProcess::xdotool({"type", "--delay", "30", "Prolt"});
        game.key(QStringLiteral("Return"));
        QVERIFY(game.waitForDialog(open).isValid());
    } else if (open == "Player") {
        game.key(QStringLiteral("Escape"));
        QVERIFY(game.waitForDialog(QStringLiteral("Selection")).isValid());
        game.key(QStringLiteral("Return"));
        QVERIFY(game.waitForDialog(open).isValid());
    }

    manager.endSession();
    // The game answers that it is done, without cancelling the logout, and
    // ends with status 0 before the session manager tells it to die.
    QTRY_COMPARE_WITH_TIMEOUT(manager.saveDone(), QList<bool>{true}, 10000);
    QVERIFY(game.waitForExit(10000));
    QVERIFY(!game.crashed());
    QCOMPARE(game.exitCode(), 0);
    QCOMPARE(manager.interactRequests(), 0);
}

QTEST_MAIN(TestE2ELogout)
#include "tst_e2e_logout.moc"
