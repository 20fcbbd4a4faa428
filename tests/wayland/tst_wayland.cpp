// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenarios.h"
#include "virtualhand.h"
#include "waylandgame.h"

#include <QTest>

#include <memory>

using namespace scenarios;

namespace
{

QString tag(const WaylandGame &game, const QString &name)
{
    return (game.clientDecorated() ? QStringLiteral("csd-") : QStringLiteral("ssd-")) + name;
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startWindow();
    void closeBoxEnds();
    void played_data();
    void played();
    void runtimeErrorEnds();

private:
    std::unique_ptr<VirtualHand> m_hand;
};

void TestWayland::initTestCase()
{
    m_hand = std::make_unique<VirtualHand>();
    QVERIFY2(m_hand->isReady(), "no virtual pointer and keyboard on the seat");
}

void TestWayland::cleanupTestCase()
{
    m_hand.reset();
}

// The game runs natively on Wayland: its window carries the title and the app
// id, maps at its fixed size and shows the whole start window; Alt+E ends the
// program with status 0.
void TestWayland::startWindow()
{
    WaylandGame game(*m_hand);
    QVERIFY(game.waitForWindow());
    const QJsonObject view = game.window();
    QCOMPARE(view.value(QStringLiteral("shell")).toString(), QStringLiteral("xdg_shell"));
    QCOMPARE(view.value(QStringLiteral("app_id")).toString(), QStringLiteral("org.vornak.Vornak"));
    QCOMPARE(game.geometry().size(), QSize(482, 456));

    const QImage shot = game.saveScreenshot(tag(game, "start"));
    startWindowWhole(game, shot);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(game.key(QStringLiteral("alt+e")));
    endsWithStatusZero(game);
}

// Closing the window ends the program with status 0: by the close box of the
// title bar that Qt draws, or by the compositor's close where it draws the bar.
void TestWayland::closeBoxEnds()
{
    WaylandGame game(*m_hand);
    QVERIFY(game.waitForWindow());
    if (game.clientDecorated())
        QVERIFY(game.clickOnScreen(game.titleButton(0).center()));
    else
        QVERIFY(game.closeFromCompositor());
    QVERIFY(game.waitForExit(5000));
    QVERIFY(!game.crashed());
    QCOMPARE(game.exitCode(), 0);
}

void TestWayland::played_data()
{
    addPlayedRows();
}

void TestWayland::played()
{
    WaylandGame game(*m_hand);
    QVERIFY(game.waitForWindow());
    playRow(game, tag(game, QString()));
}

// After a Wayland session the program ends without Qt's teardown, with the
// status that the session left.
void TestWayland::runtimeErrorEnds()
{
    WaylandGame game(*m_hand, {"VORNAK_GONE_CONTROL=cmdLetter"}, QStringLiteral(GONE_PROBE));
    QVERIFY(game.waitForWindow());
    scenarios::runtimeErrorEndsWithStatusOne(game);
}

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
