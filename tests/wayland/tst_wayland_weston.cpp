// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a compositor that leaves every decoration to the client
// (weston): Qt draws the title bar from the first frame, and it lies outside
// the client area, which keeps the layout's size.

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace
{

// 7230 x 6840 twips at 96 DPI.
constexpr QSize clientArea{482, 456};
// Qt's title bar is some 30 pixels high; any title bar is more than this.
constexpr int leastTitleBar = 20;

// The plain numbers among the arguments of each such request or event in the
// protocol log, in order.
QList<QList<int>> calls(const QByteArray &log, const char *interface, const char *call)
{
    const QRegularExpression pattern(QStringLiteral("%1[@#][0-9]+\\.%2\\(([^)]*)\\)")
                                         .arg(QLatin1String(interface), QLatin1String(call)));
    QList<QList<int>> found;
    for (const QRegularExpressionMatch &m : pattern.globalMatch(QString::fromUtf8(log))) {
        QList<int> numbers;
        static const QRegularExpression number(QStringLiteral("(?:^|, )(-?[0-9]+)(?=,|$)"));
        for (const QRegularExpressionMatch &n : number.globalMatch(m.captured(1)))
            numbers << n.captured(1).toInt();
        found << numbers;
    }
    return found;
}

} // namespace

class TestWaylandWeston : public QObject
{
    Q_OBJECT
private slots:
    void titleBarOutsideFromTheFirstFrame();
};

void TestWaylandWeston::titleBarOutsideFromTheFirstFrame()
{
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(QStringLiteral(VORNAK_BINARY), {});
    QVERIFY(game.waitForStarted());
    QByteArray log;
    // The first frame: a buffer attached after the first configure.
    const auto firstFrame = [&] {
        log += game.readAll();
        const qsizetype configured = log.indexOf(".configure(");
        return configured >= 0 && log.indexOf(".commit()", configured) >= 0 &&
               !calls(log.mid(configured), "wl_shm_pool", "create_buffer").isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(firstFrame(), 15000);
    QVERIFY2(!log.contains("zxdg_decoration_manager_v1"), "the compositor offers decorations");

    const QByteArray frame = log.mid(log.indexOf(".configure("));
    const QList<QList<int>> geometry = calls(frame, "xdg_surface", "set_window_geometry");
    QVERIFY(!geometry.isEmpty());
    const QSize window(geometry.first().value(2), geometry.first().value(3));
    // (new id, which is not a number,) offset, width, height, stride, format
    const QList<int> buffer = calls(frame, "wl_shm_pool", "create_buffer").first();
    const QSize drawn(buffer.value(1), buffer.value(2));
    qInfo() << "window" << window << "buffer" << drawn;
    QVERIFY2(window.width() >= clientArea.width() &&
                 window.height() >= clientArea.height() + leastTitleBar,
             "the title bar covers the client area");
    QVERIFY(drawn.width() >= window.width() && drawn.height() >= window.height());
    for (const QList<int> &later : geometry)
        QCOMPARE(QSize(later.value(2), later.value(3)), window);

    game.terminate();
    QVERIFY(game.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(TestWaylandWeston)
#include "tst_wayland_weston.moc"
