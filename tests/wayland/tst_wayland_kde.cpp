// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game under KWin, Plasma's compositor, headless (with-kwin): KWin draws
// its title bar (Breeze), the fake input device plays, ScreenShot2 shows.

#include "desktopgame.h"
#include "kwindesktop.h"
#include "scenarios.h"

#include <QRegularExpression>
#include <QTest>

#include <cstdlib>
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

// The title bar that KWin draws above the client area.
QRect titleBar(const DesktopWindow &w)
{
    return QRect(w.frame.topLeft(), QPoint(w.frame.right(), w.client.top() - 1));
}

} // namespace

// The dialog with that title is transient for the game window, centred over
// it, neither maximisable nor resizable, and keeps its size when KWin's
// maximise key asks for more.
void checkDialog(DesktopGame &game, const DesktopWindow &main, const QString &title)
{
    QVERIFY(!game.waitForDialog(title).isEmpty());
    const DesktopWindow dialog = *game.findDialog(title);
    qInfo("\"%s\" (titled \"%s\"): %d x %d, centre %d,%d over the window's %d,%d",
          qPrintable(title), qPrintable(dialog.title), dialog.frame.width(), dialog.frame.height(),
          dialog.frame.center().x(), dialog.frame.center().y(), main.frame.center().x(),
          main.frame.center().y());
    QCOMPARE(dialog.transientFor, main.id);
    QVERIFY(!dialog.maximizable);
    // xdg-shell has no word for "not minimisable", and KWin 5.27 offers
    // minimise to every dialog on Wayland: docs/testing.md.
    qInfo("minimisable: %d", int(dialog.minimizable));
    QVERIFY(!dialog.resizable);
    const QPoint offCentre = dialog.frame.center() - main.frame.center();
    QVERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    QVERIFY(game.key(QStringLiteral("super+Prior")));
    QVERIFY(!game.waitForDialog(title).isEmpty());
    QCOMPARE(game.findDialog(title)->frame, dialog.frame);
    game.saveScreenshotOf(main.frame.united(dialog.frame), QStringLiteral("dialog-") + title);
}

class TestWaylandKde : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startWindow();
    void maximiseLeavesSize();
    void dialogsBelongToTheWindow();
    void playAgainQuestionBelongsToTheWindow();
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

// KWin's maximise requests, a double-click on the title bar and Meta+PgUp,
// leave the fixed window as it is.
void TestWaylandKde::maximiseLeavesSize()
{
    DesktopGame game(*m_desktop, QStringLiteral("kde"));
    QVERIFY(game.waitForWindow());
    const DesktopWindow before = *game.window();
    const QSize drawn = lastBuffer(game.protocolLog());
    QVERIFY(game.clickOnScreen(titleBar(before).center(), 2));
    QVERIFY(game.key(QStringLiteral("super+Prior")));
    // Settled once it holds still and still shows its start prompt.
    QVERIFY(game.waitForWindow());
    const DesktopWindow after = *game.window();
    QCOMPARE(after.frame, before.frame);
    QCOMPARE(after.client.size(), clientArea);
    QCOMPARE(lastBuffer(game.protocolLog()), drawn);
    QVERIFY(game.key(QStringLiteral("alt+e")));
    endsWithStatusZero(game);
}

// Each dialog is transient for the game window and modal to it: a click on
// the game window's Exit does nothing while the word prompt is open. KWin
// centres each over the window, and offers no maximise or resize;
// its maximise key leaves the dialog's size as it is.
void TestWaylandKde::dialogsBelongToTheWindow()
{
    DesktopGame game(*m_desktop, QStringLiteral("kde"));
    QVERIFY(game.waitForWindow());
    const DesktopWindow main = *game.window();

    QVERIFY(game.click(makeUpWord.center()));
    checkDialog(game, main, GameProcess::promptTitle);
    if (QTest::currentTestFailed())
        return;
    // Were the prompt not modal, this would end the game, and no question
    // would follow. KWin gives the game window the keyboard; a click on the
    // prompt gives it back.
    QVERIFY(game.clickOnScreen(main.client.topLeft() + exitButton.center()));
    QVERIFY(game.clickOnScreen(game.findDialog(GameProcess::promptTitle)->client.center()));
    QVERIFY(!game.waitForDialog(GameProcess::promptTitle).isEmpty());
    QVERIFY(game.type(QStringLiteral("Quesk")));
    QVERIFY(game.key(QStringLiteral("Return")));
    checkDialog(game, main, QStringLiteral("Selection"));
    if (QTest::currentTestFailed())
        return;
    // No: letter buttons, and No to the play-again question after a cancelled prompt.
    QVERIFY(game.key(QStringLiteral("alt+n")));
    QVERIFY(game.waitForRound());
    QVERIFY(game.key(QStringLiteral("alt+e")));
    endsWithStatusZero(game);
}

void TestWaylandKde::playAgainQuestionBelongsToTheWindow()
{
    DesktopGame game(*m_desktop, QStringLiteral("kde"));
    QVERIFY(game.waitForWindow());
    QVERIFY(game.click(makeUpWord.center()));
    QVERIFY(!game.waitForDialog(GameProcess::promptTitle).isEmpty());
    QVERIFY(game.key(QStringLiteral("Escape")));
    QVERIFY(!game.waitForDialog(QStringLiteral("Selection")).isEmpty());
    QVERIFY(game.key(QStringLiteral("Return")));
    checkDialog(game, *game.window(), QStringLiteral("Player"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(game.key(QStringLiteral("alt+n")));
    endsWithStatusZero(game);
}

// A click on Breeze's close box, at the title bar's right end, ends the
// program with status 0.
void TestWaylandKde::closeBoxEnds()
{
    DesktopGame game(*m_desktop, QStringLiteral("kde"));
    QVERIFY(game.waitForWindow());
    const QRect bar = titleBar(*game.window());
    QVERIFY(game.clickOnScreen(QPoint(bar.right() - bar.height() / 2, bar.center().y())));
    endsWithStatusZero(game);
}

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
