// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A screen reader's action through the real accessibility bridge, as Orca
// and other assistive tools send it: a modal dialog does not stop it, and
// the game must take it for what it is, a click on a window that waits.

#include "accessibleaction.h"
#include "gameprocess.h"

#include <QTest>

namespace
{

const QString dragTitle = QStringLiteral("Selection");
const QString playTitle = QStringLiteral("Player");

bool lettersShow(const GameProcess &game)
{
    return inkIn(game.screenshot(), game.inShot(geometry::letter(u'A'))).pixels > 0;
}

} // namespace

class TestE2EAtspi : public QObject
{
    Q_OBJECT
private slots:
    void resetWhileAskedStartsNothing();
};

// Random File, then Reset pressed through its action while the drag question
// waits, then No: the round starts with its word, and no reset ran inside the
// round start to take the word away and have "Do You Want to play?" asked.
void TestE2EAtspi::resetWhileAskedStartsNothing()
{
    GameProcess game;
    QVERIFY(game.waitForWindow());
    game.click(geometry::randomFile.center());
    QVERIFY(game.waitForDialog(dragTitle).isValid());
    QVERIFY(accessibleAction(game, QStringLiteral("Reset"), QStringLiteral("Press")));
    game.key(QStringLiteral("alt+n"));
    const auto asked = [&game] {
        return !GameProcess::findWindow(playTitle, game.processId(), 0).isEmpty();
    };
    QVERIFY(GameProcess::waitFor([&] { return asked() || lettersShow(game); }));
    game.saveScreenshot(QStringLiteral("atspi-reset-while-asked"));
    QVERIFY2(!asked(), "\"Do You Want to play?\" was asked: the reset ran inside the round start");
    QVERIFY(game.waitForRound());
}

QTEST_MAIN(TestE2EAtspi)
#include "tst_e2e_atspi.moc"
