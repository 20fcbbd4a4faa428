// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game under the compositors of the two big desktops, headless, as
// their players see it: KWin (with-kwin), which draws the title bar
// (Breeze), played by its fake input device; mutter (with-mutter), where Qt
// draws it, played through its remote desktop.

#include "desktopgame.h"
#include "handwork.h"
#include "kwindesktop.h"
#include "mutterdesktop.h"
#include "virtualhand.h"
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
// The output that with-kwin and with-mutter give the compositor, in pixels.
constexpr QSize output{1024, 768};

// The size of the largest buffer that the game drew into, the game window's,
// from its protocol log.
QSize largestBuffer(const QByteArray &log)
{
    static const QRegularExpression create(QStringLiteral(
        "wl_shm_pool[@#][0-9]+\\.create_buffer\\([^,]+, -?[0-9]+, ([0-9]+), ([0-9]+),"));
    QSize last;
    for (const QRegularExpressionMatch &m : create.globalMatch(QString::fromUtf8(log)))
        last = last.expandedTo(QSize(m.captured(1).toInt(), m.captured(2).toInt()));
    return last;
}

// From one of the buttons of Qt's title bar to the next: 18 pixels and a gap of 5.
constexpr int qtButtonPitch = 23;

// The scale that the compositor gave the game's output, in its protocol log.
int outputScale(const QByteArray &log)
{
    static const QRegularExpression scale(
        QStringLiteral("wl_output[@#][0-9]+\\.scale\\(([0-9]+)\\)"));
    const QRegularExpressionMatch m = scale.match(QString::fromUtf8(log));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// How often the game's pointer has entered one of its surfaces, in its protocol log.
qsizetype pointerEnters(const QByteArray &log)
{
    static const QRegularExpression enter(QStringLiteral("wl_pointer[@#][0-9]+\\.enter\\("));
    return QString::fromUtf8(log).count(enter);
}

// The title bar above the client area.
QRect titleBar(const DesktopWindow &w)
{
    return QRect(w.frame.topLeft(), QPoint(w.frame.right(), w.client.top() - 1));
}

// The buttons at the right end of a title bar: runs of dark columns apart
// from each other by some empty ones, right of the title. A close box counts
// one; Qt's maximise box, an open square, two.
int titleButtons(const QImage &bar)
{
    // Room for three of Qt's buttons, and none of the title of a narrow window.
    constexpr int width = 75, gap = 3;
    int buttons = 0, empty = gap;
    for (int x = bar.width() - width; x < bar.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < bar.height() && !ink; ++y)
            ink = qGray(bar.pixel(x, y)) < 100;
        if (ink && empty >= gap)
            ++buttons;
        empty = ink ? 0 : empty + 1;
    }
    return buttons;
}

} // namespace

// The dialog with that title is transient for the game window, centred over
// it, neither maximisable nor resizable, and keeps its size when the
// compositor's maximise key asks for more. Qt's title bar on it has a close
// box alone.
void checkDialog(Desktop &desktop, DesktopGame &game, const DesktopWindow &main,
                 const QString &title)
{
    QVERIFY(!game.waitForDialog(title).isEmpty());
    const std::optional<DesktopWindow> found = game.findDialog(title);
    QVERIFY2(found, "the dialog was not found again");
    const DesktopWindow dialog = *found;
    qInfo("\"%s\" (titled \"%s\"): %d x %d, centre %d,%d over the window's %d,%d",
          qPrintable(title), qPrintable(dialog.title), dialog.frame.width(), dialog.frame.height(),
          dialog.frame.center().x(), dialog.frame.center().y(), main.frame.center().x(),
          main.frame.center().y());
    game.saveScreenshotOf(main.frame.united(dialog.frame), QStringLiteral("dialog-") + title);
    if (dialog.transientFor != main.id)
        handwork::warnWindowEvents(game.protocolLog(), 60);
    QCOMPARE(dialog.transientFor, main.id);
    QVERIFY(!dialog.maximizable);
    if (desktop.drawsTitleBars()) {
        // xdg-shell has no word for "not minimisable", and KWin 5.27 offers
        // minimise to every dialog on Wayland: docs/testing.md.
        qInfo("minimisable: %d", int(dialog.minimizable));
    } else {
        const int buttons = titleButtons(desktop.grab(titleBar(dialog)));
        qInfo("%d button(s) on Qt's title bar", buttons);
        if (const QString why = desktop.whyMoreButtons(); !why.isNull())
            QEXPECT_FAIL("", qPrintable(why), Continue);
        QCOMPARE(buttons, 1);
    }
    QVERIFY(!dialog.resizable);
    // Wherever the compositor puts it, the player sees all of it.
    QVERIFY(QRect(QPoint(), output / desktop.scale()).contains(dialog.frame));
    const QPoint offCentre = dialog.frame.center() - main.frame.center();
    if (const QString why = desktop.whyOffCentre(game.protocolLog()); !why.isNull())
        QEXPECT_FAIL("", qPrintable(why), Continue);
    QVERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    QVERIFY(game.key(desktop.maximiseKey()));
    QVERIFY(!game.waitForDialog(title).isEmpty());
    QCOMPARE(game.findDialog(title)->frame.size(), dialog.frame.size());
}

class TestWaylandDesktop : public QObject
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
    void played_data();
    void played();

private:
    std::unique_ptr<Desktop> m_desktop;
};

void TestWaylandDesktop::initTestCase()
{
    const QString desktop = qEnvironmentVariable("VORNAK_DESKTOP");
    if (desktop == u"kde")
        m_desktop = std::make_unique<KWinDesktop>();
    else if (desktop == u"gnome")
        m_desktop = std::make_unique<MutterDesktop>();
    QVERIFY2(m_desktop, "no desktop to run on: start the test under with-kwin or with-mutter");
    QVERIFY2(m_desktop->isReady(), "no hand on the compositor's seat, or no view of its windows");
}

void TestWaylandDesktop::cleanupTestCase()
{
    m_desktop.reset();
}

// The client area keeps the layout's size in logical pixels, and the game
// draws it at the output's own scale; the title bar lies above it, and the
// window is neither maximisable nor resizable. Alt+E ends the program with
// status 0.
void TestWaylandDesktop::startWindow()
{
    DesktopGame game(*m_desktop);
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
    const QSize drawn = largestBuffer(game.protocolLog());
    qInfo("the game draws %d x %d pixels", drawn.width(), drawn.height());
    // The compositor's own output scale, as the harness set it.
    QCOMPARE(outputScale(game.protocolLog()), int(m_desktop->scale()));
    // Where Qt draws the title bar, it draws it into the same buffer, with
    // its frame on either side and below, and any shadow around them.
    QCOMPARE(drawn, (m_desktop->scale() == 2 ? clientAreaAtScale2 : clientArea)
                        .grownBy(m_desktop->drawnAround() * int(m_desktop->scale())));

    const QImage shot = game.saveScreenshot(QStringLiteral("start"));
    startWindowWhole(game, shot);
    if (QTest::currentTestFailed())
        return;
    game.saveScreenshotOf(w.frame, QStringLiteral("start-with-title-bar"));
    QVERIFY(game.key(QStringLiteral("alt+e")));
    endsWithStatusZero(game);
}

// The maximise requests, a double-click on the title bar where it takes
// one, Qt's maximise button where it shows one, and the compositor's
// maximise key, leave the fixed window's size as it is.
void TestWaylandDesktop::maximiseLeavesSize()
{
    DesktopGame game(*m_desktop);
    QVERIFY(game.waitForWindow());
    const DesktopWindow before = *game.window();
    const QSize drawn = largestBuffer(game.protocolLog());
    if (m_desktop->drawsTitleBars()) {
        QVERIFY(game.clickOnScreen(titleBar(before).center(), 2));
    } else if (m_desktop->doubleClickMaximises()) {
        // A press on Qt's title bar asks the compositor to move the window,
        // and the compositor keeps the pointer until the release: the
        // second click comes once the game hears the pointer again, as a
        // person's comes a moment after the first.
        VirtualHand &hand = m_desktop->hand();
        const QPoint at = titleBar(before).center();
        QVERIFY(hand.send(QStringLiteral("move %1 %2").arg(at.x()).arg(at.y())));
        QVERIFY(Driver::waitFor([&] { return pointerEnters(game.protocolLog()) > 0; }));
        const qsizetype enters = pointerEnters(game.protocolLog());
        QVERIFY(hand.send(QStringLiteral("down")) && hand.send(QStringLiteral("up")));
        QVERIFY(Driver::waitFor([&] { return pointerEnters(game.protocolLog()) > enters; }));
        QVERIFY(game.clickOnScreen(at));
        QVERIFY(
            Driver::waitFor([&] { return game.protocolLog().contains(".set_maximized("); }));
    } else if (titleButtons(m_desktop->grab(titleBar(before))) > 1) {
        // Qt 6.4's plain title bar takes no double-click; where it offers
        // more than its close box, the next one maximises, by asking the
        // compositor.
        QVERIFY(game.clickOnScreen(m_desktop->closeBox(before) - QPoint(qtButtonPitch, 0)));
        QVERIFY(
            Driver::waitFor([&] { return game.protocolLog().contains(".set_maximized("); }));
    }
    QVERIFY(game.key(m_desktop->maximiseKey()));
    // Settled once it holds still and still shows its start prompt.
    QVERIFY(game.waitForWindow());
    const DesktopWindow after = *game.window();
    qInfo("the window at %d,%d before, %d,%d after", before.frame.x(), before.frame.y(),
          after.frame.x(), after.frame.y());
    QCOMPARE(after.frame.size(), before.frame.size());
    QCOMPARE(after.client.size(), clientArea);
    QCOMPARE(largestBuffer(game.protocolLog()), drawn);
    QVERIFY(game.key(QStringLiteral("alt+e")));
    endsWithStatusZero(game);
}

// Each dialog is transient for the game window and modal to it: a click on
// the game window's Exit does nothing while the word prompt is open.
void TestWaylandDesktop::dialogsBelongToTheWindow()
{
    DesktopGame game(*m_desktop);
    QVERIFY(game.waitForWindow());
    const DesktopWindow main = *game.window();

    QVERIFY(game.click(makeUpWord.center()));
    checkDialog(*m_desktop, game, main, Driver::promptTitle);
    if (QTest::currentTestFailed())
        return;
    // Were the prompt not modal, this would end the game, and no question
    // would follow. The compositor may give the game window the keyboard; a
    // click on the prompt gives it back.
    QVERIFY(game.clickOnScreen(main.client.topLeft() + exitButton.center()));
    QVERIFY(game.clickOnScreen(game.findDialog(Driver::promptTitle)->client.center()));
    QVERIFY(!game.waitForDialog(Driver::promptTitle).isEmpty());
    QVERIFY(game.type(QStringLiteral("Quesk")));
    QVERIFY(game.answerPrompt());
    checkDialog(*m_desktop, game, main, QStringLiteral("Selection"));
    if (QTest::currentTestFailed())
        return;
    // No: letter buttons, and No to the play-again question after a cancelled prompt.
    QVERIFY(game.key(QStringLiteral("alt+n")));
    QVERIFY(game.waitForRound());
    QVERIFY(game.key(QStringLiteral("alt+e")));
    endsWithStatusZero(game);
}

void TestWaylandDesktop::playAgainQuestionBelongsToTheWindow()
{
    DesktopGame game(*m_desktop);
    QVERIFY(game.waitForWindow());
    // Taken while the game is idle: under mutter the hand finds a window by the
    // game hearing the pointer over it, and right after Return the sanitizer
    // build is busy for seconds making the next question.
    const std::optional<DesktopWindow> main = game.window();
    QVERIFY(main);
    QVERIFY(game.click(makeUpWord.center()));
    QVERIFY(!game.waitForDialog(Driver::promptTitle).isEmpty());
    QVERIFY(game.key(QStringLiteral("Escape")));
    QVERIFY(!game.waitForDialog(QStringLiteral("Selection")).isEmpty());
    QVERIFY(game.key(QStringLiteral("Return")));
    checkDialog(*m_desktop, game, *main, QStringLiteral("Player"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(game.key(QStringLiteral("alt+n")));
    endsWithStatusZero(game);
}

// A click on the close box ends the program with status 0.
void TestWaylandDesktop::closeBoxEnds()
{
    DesktopGame game(*m_desktop);
    QVERIFY(game.waitForWindow());
    QVERIFY(game.clickOnScreen(m_desktop->closeBox(*game.window())));
    endsWithStatusZero(game);
}

void TestWaylandDesktop::played_data()
{
    addPlayedRows();
}

void TestWaylandDesktop::played()
{
    DesktopGame game(*m_desktop);
    QVERIFY(game.waitForWindow());
    playRow(game, QString());
}

QTEST_GUILESS_MAIN(TestWaylandDesktop)
#include "tst_wayland_desktop.moc"
