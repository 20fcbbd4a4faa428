// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "driver.h" // inkIn
#include "virtualhand.h"
#include "waylandgame.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace
{

// A protocol message in the log: libwayland writes an object as
// "xdg_toplevel@29" up to 1.22 and as "xdg_toplevel#29" from 1.23 on.
QRegularExpression message(const char *interface, const char *call)
{
    return QRegularExpression(
        QStringLiteral("%1[@#][0-9]+\\.%2\\(").arg(QLatin1String(interface), QLatin1String(call)));
}

// Whether the messages come in this order in the log, from the place given on.
bool inOrder(const QByteArray &log, qsizetype from, const QList<QRegularExpression> &messages)
{
    const QString text = QString::fromUtf8(log);
    from = QString::fromUtf8(log.left(from)).size();
    for (const QRegularExpression &pattern : messages) {
        const QRegularExpressionMatch match = pattern.match(text, from);
        if (!match.hasMatch())
            return false;
        from = match.capturedEnd();
    }
    return true;
}

// The last window geometry that the game declared before that place of its log.
QByteArray declaredGeometry(const QByteArray &log, qsizetype before)
{
    const QByteArray call = ".set_window_geometry(";
    const qsizetype at = log.lastIndexOf(call, before - call.size());
    if (at < 0)
        return {};
    const qsizetype start = at + call.size();
    return log.mid(start, log.indexOf(')', start) - start);
}

} // namespace

// The window's title bar and size on Wayland. A run of its own: the window
// answers the compositor's resize without a new frame, and sway 1.7 then
// mislays the later windows of the same run (their clicks go nowhere).
class TestWaylandDecorations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void maximiseChangesNothing();

private:
    std::unique_ptr<VirtualHand> m_hand;
};

void TestWaylandDecorations::initTestCase()
{
    m_hand = std::make_unique<VirtualHand>();
    QVERIFY2(m_hand->isReady(), "no virtual pointer and keyboard on the seat");
}

void TestWaylandDecorations::cleanupTestCase()
{
    m_hand.reset();
}

// A window of fixed size keeps its size. The title bar that Qt draws offers a
// maximise button all the same, and pressing it asks the compositor to
// maximise the window; sway leaves it as it is. A compositor that grants a
// maximise sends the window a larger size, as sway's resize does, and the
// window ends as it was.
void TestWaylandDecorations::maximiseChangesNothing()
{
    WaylandGame game(*m_hand, {"WAYLAND_DEBUG=client"});
    QVERIFY(game.waitForWindow());
    const QRect before = WaylandGame::rectOf(game.window(), "geometry");
    QCOMPARE(before.size(), QSize(482, 456));
    if (game.clientDecorated()) {
        const QRect maximise = game.titleButton(1);
        const QImage button = game.screenshotOf(maximise);
        QVERIFY2(inkIn(button, button.rect()).pixels > 0, "no maximise button drawn");
        const qsizetype mark = game.protocolLog().size();
        QVERIFY(game.clickOnScreen(maximise.center()));
        QTRY_VERIFY_WITH_TIMEOUT(
            inOrder(game.protocolLog(), mark, {message(" -> xdg_toplevel", "set_maximized")}),
            10000);
    }
    const qsizetype mark = game.protocolLog().size();
    QVERIFY(game.resizeFromCompositor(QSize(1000, 800)));
    // The window answers the new size with the size it gives itself.
    QTRY_VERIFY_WITH_TIMEOUT(inOrder(game.protocolLog(), mark,
                                     {message("xdg_toplevel", "configure"),
                                      message(" -> xdg_surface", "ack_configure")}),
                             10000);
    // Qt 6.8 first draws a frame of the compositor's size; the window then
    // takes its own size back. It declares a geometry again, which may come
    // a moment after the answer to the configure.
    const QByteArray own = declaredGeometry(game.protocolLog(), mark);
    QTRY_VERIFY_WITH_TIMEOUT(game.protocolLog().lastIndexOf(".set_window_geometry(") > mark,
                             10000);
    QTRY_COMPARE_WITH_TIMEOUT(declaredGeometry(game.protocolLog(), game.protocolLog().size()), own,
                              10000);
}

QTEST_GUILESS_MAIN(TestWaylandDecorations)
#include "tst_wayland_decorations.moc"
