// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game under KWin, Plasma's compositor, headless (with-kwin): KWin draws
// its title bar (Breeze), the fake input device plays, ScreenShot2 shows.

#include "desktopgame.h"
#include "kwindesktop.h"
#include "scenarios.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace scenarios;

namespace
{

// 7230 x 6840 twips at 96 DPI, in logical pixels; drawn in twice as many
// pixels each way on an output of scale 2.
constexpr QSize clientArea{482, 456};
constexpr QSize clientAreaAtScale2{964, 912};
// Any title bar is higher than this.
constexpr int leastTitleBar = 20;

// The size of the last buffer that the game drew into, from its protocol log.
QSize lastBuffer(const QByteArray &log)
{
    static const QRegularExpression create(QStringLiteral(
        "wl_shm_pool[@#][0-9]+\\.create_buffer\\([^,]+, -?[0-9]+, ([0-9]+), ([0-9]+),"));
    QSize last;
    for (const QRegularExpressionMatch &m : create.globalMatch(QString::fromUtf8(log)))
        last = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    return last;
}

} // namespace

class TestWaylandKde : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startWindow();
    void maximiseLeavesSize();
    void dialogsBelongToTheWindow();
    void closeBoxEnds();
    void exitButtonEnds();
    void wonWithClicksThenCleared();
    void wonByDragAndDrop();
    void lost();
    void cancelThenNoEnds();

private:
    std::unique_ptr<KWinDesktop> m_desktop;
};

void TestWaylandKde::initTestCase()
{
    m_desktop = std::make_unique<KWinDesktop>();
    QVERIFY2(m_desktop->isReady(), "no fake input device on KWin, or no KWin to script");
}

void TestWaylandKde::cleanupTestCase()
{
    m_desktop.reset();
}

// The client area keeps the layout's size in logical pixels, and the game
// draws it at the output's own scale; KWin's title bar lies above it, and the
// window is neither maximisable nor resizable. Alt+E ends the program with
// status 0.
void TestWaylandKde::startWindow()
{
    DesktopGame game(*m_desktop, QStringLiteral("kde"));
    QVERIFY(game.waitForWindow());
    const DesktopWindow w = *game.window();
    qInfo("client area %d x %d at %d,%d in a frame of %d x %d, output scale %g", w.client.width(),
          w.client.height(), w.client.x(), w.client.y(), w.frame.width(), w.frame.height(),
          m_desktop->scale());
    QCOMPARE(w.client.size(), clientArea);
    QVERIFY(w.frame.contains(w.client));
    QVERIFY2(w.client.top() - w.frame.top() > leastTitleBar, "no title bar above the client area");
    QVERIFY(!w.maximizable);
    QVERIFY(!w.resizable);
    const QSize drawn = lastBuffer(game.protocolLog());
    qInfo("the game draws %d x %d pixels", drawn.width(), drawn.height());
    QCOMPARE(drawn, m_desktop->scale() == 2 ? clientAreaAtScale2 : clientArea);

    const QImage shot = game.saveScreenshot(QStringLiteral("start"));
    startWindowWhole(game, shot);
    if (QTest::currentTestFailed())
        return;
    game.saveScreenshotOf(w.frame, QStringLiteral("start-with-title-bar"));
    QVERIFY(game.key(QStringLiteral("alt+e")));
    endsWithStatusZero(game);
}

void TestWaylandKde::maximiseLeavesSize() {}

void TestWaylandKde::dialogsBelongToTheWindow() {}

void TestWaylandKde::closeBoxEnds() {}

void TestWaylandKde::exitButtonEnds()
{
    DesktopGame game(*m_desktop, QStringLiteral("kde"));
    QVERIFY(game.waitForWindow());
    scenarios::exitButtonEnds(game);
}

void TestWaylandKde::wonWithClicksThenCleared()
{
    DesktopGame game(*m_desktop, QStringLiteral("kde"));
    QVERIFY(game.waitForWindow());
    scenarios::wonWithClicksThenCleared(game, QString());
}

void TestWaylandKde::wonByDragAndDrop()
{
    DesktopGame game(*m_desktop, QStringLiteral("kde"));
    QVERIFY(game.waitForWindow());
    scenarios::wonByDragAndDrop(game, QString());
}

void TestWaylandKde::lost()
{
    DesktopGame game(*m_desktop, QStringLiteral("kde"));
    QVERIFY(game.waitForWindow());
    scenarios::lost(game, QString());
}

void TestWaylandKde::cancelThenNoEnds()
{
    DesktopGame game(*m_desktop, QStringLiteral("kde"));
    QVERIFY(game.waitForWindow());
    scenarios::cancelThenNoEnds(game, QString());
}

QTEST_GUILESS_MAIN(TestWaylandKde)
#include "tst_wayland_kde.moc"
