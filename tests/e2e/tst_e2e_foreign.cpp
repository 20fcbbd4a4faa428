// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gameprocess.h"
#include "places.h"

#include <QTest>

namespace
{

// The helper program of another process, and where its window is.
struct Helper {
    QProcess process;
    QRect area;
    QString printed;

    // Shows the helper's window at a place of its own, clear of the game's.
    Helper(const QStringList &arguments, const QString &title, QPoint place)
    {
        process.start(QStringLiteral(DRAG_HELPER), arguments);
        process.waitForStarted();
        const QString id = GameProcess::findWindow(title, process.processId());
        GameProcess::xdotool(
            {"windowmove", "--sync", id, QString::number(place.x()), QString::number(place.y())});
        area = GameProcess::windowArea(id);
    }
    ~Helper()
    {
        process.kill();
        process.waitForFinished(3000);
    }
    QString output()
    {
        printed += QString::fromUtf8(process.readAllStandardOutput());
        return printed;
    }
};

} // namespace

class TestE2EForeign : public QObject
{
    Q_OBJECT
private slots:
    void dropsFromAnotherProgramAreRefused_data();
    void dropsFromAnotherProgramAreRefused();
};

void TestE2EForeign::dropsFromAnotherProgramAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("plain text") << "text";
    QTest::newRow("file URL") << "file";
}

// Text and files dragged from another process onto a visible slot are refused
// and change nothing. The same drag onto a text box of another program is
// taken, which shows that the drag does cross between programs here.
void TestE2EForeign::dropsFromAnotherProgramAreRefused()
{
    QFETCH(QString, kind);
    GameProcess game;
    QVERIFY(game.waitForWindow());
    QVERIFY(game.startTypedRound(QStringLiteral("Quesk"), true));

    Helper source({"source", kind}, "Drag helper source", {40, 40});
    QVERIFY(source.area.isValid());
    if (kind == "text") {
        Helper target({"target"}, "Drag helper target", {40, 400});
        QVERIFY(GameProcess::dragOnScreen(
            source.area.center(), target.area.center(), source.process.processId(),
            [&] { return target.output().contains("target drag over"); }));
        QTRY_VERIFY_WITH_TIMEOUT(target.output().contains("target got:"), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(source.output().contains("drag ended: accepted"), 3000);
    }

    // The focus mark in the Play Style frame shows which program has the
    // focus, which the drag itself moves; the rest of the board must stay.
    auto board = [&](const QImage &shot) {
        return places::boardWithout(game, shot,
                                    {places::frame, places::exitButton, places::resetButton});
    };
    const QImage before = board(game.screenshot());
    const QPoint slot = game.geometry().topLeft() + places::slotCentre(0);
    QVERIFY(GameProcess::dragOnScreen(source.area.center(), slot, source.process.processId()));
    // The game refuses the drop before the source hears of it.
    QTRY_VERIFY_WITH_TIMEOUT(source.output().contains("drag ended: refused"), 3000);
    const QImage after = board(game.saveScreenshot("foreign-drop-" + kind));
    QCOMPARE(after, before);

    game.key(QStringLiteral("alt+e"));
    QVERIFY(game.waitForExit(5000));
    QCOMPARE(game.exitCode(), 0);
}

QTEST_MAIN(TestE2EForeign)
#include "tst_e2e_foreign.moc"
