// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gameprocess.h"
#include "scenarios.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace scenarios;

class TestE2EStart : public QObject
{
    Q_OBJECT
private slots:
    void startWindow_data();
    void startWindow();
    void windowSearchIsExact_data();
    void windowSearchIsExact();
    void windowSearchKeepsToItsProcess();
    void fixedWindowLooksFixed();
    void questionsOfferNoClose();
    void windowIconIsTheShippedPicture();
    void closeBoxEnds();
    void runtimeErrorEnds();
};

void TestE2EStart::startWindow_data()
{
    QTest::addColumn<QString>("scaleFactor");
    const QString dpi = qEnvironmentVariable("VORNAK_E2E_DPI", QStringLiteral("96"));
    QTest::addRow("%s DPI", qPrintable(dpi)) << "1";
    if (dpi == "96")
        QTest::newRow("scale factor 2") << "2";
}

// The window maps at its fixed size with its caption; everything of the start
// window shows whole; Alt+E ends the program with status 0.
void TestE2EStart::startWindow()
{
    QFETCH(QString, scaleFactor);
    GameProcess game({"QT_SCALE_FACTOR=" + scaleFactor});
    QVERIFY(game.waitForWindow());
    const qreal s = game.scale();
    QCOMPARE(game.geometry().size(), QSize(qRound(482 * s), qRound(456 * s)));

    const QImage shot =
        game.saveScreenshot(QStringLiteral("start-%1dpi-scale%2")
                                .arg(qEnvironmentVariable("VORNAK_E2E_DPI", "96"), scaleFactor));
    startWindowWhole(game, shot);
    if (QTest::currentTestFailed())
        return;
    game.key(QStringLiteral("alt+e"));
    endsWithStatusZero(game);
}

void TestE2EStart::windowSearchIsExact_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("found");
    QTest::newRow("the game window") << "Vornak" << true;
    // The toolkit's unmapped client leader has this name.
    QTest::newRow("the program's name") << "vornak" << false;
    QTest::newRow("other case") << "VORNAK" << false;
    QTest::newRow("part of the title") << "Vorna" << false;
    QTest::newRow("a pattern") << "Vorna." << false;
    QTest::newRow("a dialog not yet shown") << "Selection" << false;
}

// A window search finds only the viewable window of the game's own process
// with exactly the title asked for.
void TestE2EStart::windowSearchIsExact()
{
    QFETCH(QString, title);
    QFETCH(bool, found);
    GameProcess game;
    QVERIFY(game.waitForWindow());
    QCOMPARE(!GameProcess::findWindow(title, game.processId(), 0).isEmpty(), found);
}

// With two games on the screen, each search finds its own game's window, and
// a process without windows has none.
void TestE2EStart::windowSearchKeepsToItsProcess()
{
    GameProcess first;
    QVERIFY(first.waitForWindow());
    GameProcess second;
    QVERIFY(second.waitForWindow());
    const QString title = QStringLiteral("Vornak");
    const QString firstWindow = GameProcess::findWindow(title, first.processId(), 0);
    const QString secondWindow = GameProcess::findWindow(title, second.processId(), 0);
    QVERIFY(!firstWindow.isEmpty());
    QVERIFY(!secondWindow.isEmpty());
    QVERIFY(firstWindow != secondWindow);
    QVERIFY(GameProcess::findWindow(title, QCoreApplication::applicationPid(), 0).isEmpty());
}

namespace
{

// One property of an X window as xprop gives it, after "NAME = ".
QString windowProperty(const QString &window, const char *name)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), window, QStringLiteral("-notype"), QLatin1String(name)});
    if (!xprop.waitForFinished(5000))
        return {};
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    return line.section(QStringLiteral(" = "), 1);
}

} // namespace

// The window's icon as the desktop sees it: the picture that the icon theme
// ships, pixel for pixel, at the largest size the window takes (64 pixels)
// and at each other shipped size that it offers. At scale 1 it offers all of
// 16, 22, 32, 48 and 64; on a 144 DPI display Qt scales the sizes by 1.5,
// to 24, 33, 48 and 64, of which 48 and 64 are shipped ones.
void TestE2EStart::windowIconIsTheShippedPicture()
{
    GameProcess game;
    QVERIFY(game.waitForWindow());
    QMap<int, QImage> icons;
    QVERIFY(GameProcess::waitFor(
        [&] { return !(icons = GameProcess::windowIcons(game.windowId())).isEmpty(); }));
    const QList<int> shippedSizes = {16, 22, 32, 48, 64};
    QVERIFY2(icons.contains(64), qPrintable(QString::number(icons.firstKey())));
    if (game.scale() == 1)
        QCOMPARE(icons.keys(), shippedSizes);
    for (int size : shippedSizes) {
        if (!icons.contains(size))
            continue;
        const QString path = QStringLiteral(ICON_DIR "/%1x%1/org.vornak.Vornak.png").arg(size);
        const QImage shipped = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(!shipped.isNull(), qPrintable(path));
        QCOMPARE(icons.value(size).convertToFormat(QImage::Format_ARGB32_Premultiplied), shipped);
    }
}

// The window keeps one size, and says so: its Motif hints ask for no
// maximise button or function, and the window manager offers neither
// maximising nor resizing, only moving, minimising and closing. (Openbox
// draws its maximise button on every normal window all the same; it does
// nothing on this one.)
void TestE2EStart::fixedWindowLooksFixed()
{
    GameProcess game;
    QVERIFY(game.waitForWindow());
    // flags, functions, decorations, input mode, status
    const QStringList motif =
        windowProperty(game.windowId(), "_MOTIF_WM_HINTS").split(QStringLiteral(", "));
    QCOMPARE(motif.size(), 5);
    bool ok = false;
    const uint flags = motif[0].toUInt(&ok, 16);
    QVERIFY2(ok && (flags & 0x3) == 0x3, qPrintable(motif.join(u' ')));
    const uint functions = motif[1].toUInt(nullptr, 16);
    const uint decorations = motif[2].toUInt(nullptr, 16);
    QVERIFY2(!(functions & 0x10), qPrintable("maximise function in " + motif[1]));
    QVERIFY2(!(decorations & 0x40), qPrintable("maximise button in " + motif[2]));
    QVERIFY2(decorations & 0x20, qPrintable("no minimise button in " + motif[2]));

    const QStringList allowed =
        windowProperty(game.windowId(), "_NET_WM_ALLOWED_ACTIONS").split(QStringLiteral(", "));
    for (const char *action :
         {"_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE"})
        QVERIFY2(allowed.contains(QLatin1String(action)), action);
    for (const char *action :
         {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        QVERIFY2(!allowed.contains(QLatin1String(action)), action);
}

namespace
{

// Whether a window asks for a close box. Under wine, where the window
// manager's hints are wine's own, by its Windows styles, which the probe that
// VORNAK_E2E_WINE_STYLES names reads: the close box comes with the system
// menu. On X11 by its Motif hints: functions given (flag 1), not all (bit 1),
// and close among them (bit 32).
bool asksForClose(const QString &id, const QString &title)
{
    if (const QString probe = qEnvironmentVariable("VORNAK_E2E_WINE_STYLES"); !probe.isEmpty()) {
        QProcess wine;
        wine.start(QStringLiteral("wine"), {probe, title});
        wine.waitForFinished(30000);
        const QStringList styles = QString::fromUtf8(wine.readAllStandardOutput()).simplified().split(u' ');
        qInfo("\"%s\": window styles %s", qPrintable(title), qPrintable(styles.join(u' ')));
        return !styles.contains(u"WS_CAPTION") || styles.contains(u"WS_SYSMENU");
    }
    // flags, functions, decorations, input mode, status
    const QStringList motif = windowProperty(id, "_MOTIF_WM_HINTS").split(QStringLiteral(", "));
    qInfo("\"%s\": Motif hints %s", qPrintable(title), qPrintable(motif.join(u' ')));
    if (motif.size() != 5)
        return true;
    const uint flags = motif[0].toUInt(nullptr, 16);
    const uint functions = motif[1].toUInt(nullptr, 16);
    return !(flags & 0x1) || (functions & 0x1) || (functions & 0x20);
}

} // namespace

// Only Yes or No answers a question, and so it asks for no close box, which
// Windows and the window managers that honour the Motif hints leave off
// (openbox keeps its close button on every window). No to the second
// question ends the game.
void TestE2EStart::questionsOfferNoClose()
{
    GameProcess game;
    QVERIFY(game.waitForWindow());
    game.click(GameProcess::makeUpWord);
    QVERIFY(game.waitForPrompt().isValid());
    game.key(QStringLiteral("Escape"));
    // Each question and the key that answers it: Yes, then No.
    const struct
    {
        const char *title;
        const char *answer;
    } questions[] = {{"Selection", "Return"}, {"Player", "alt+n"}};
    for (const auto &[title, answer] : questions) {
        QVERIFY2(game.waitForDialog(QLatin1String(title)).isValid(), title);
        const QString id = GameProcess::xdotool({"getactivewindow"}).trimmed();
        QVERIFY(!id.isEmpty() && id != game.windowId());
        QVERIFY2(!asksForClose(id, QLatin1String(title)), title);
        game.key(QLatin1String(answer));
    }
    scenarios::endsWithStatusZero(game);
}

// Closing the window through the window manager ends the program with status 0.
void TestE2EStart::closeBoxEnds()
{
    GameProcess game;
    QVERIFY(game.waitForWindow());
    game.key(QStringLiteral("alt+F4"));
    QVERIFY(game.waitForExit(5000));
    QVERIFY(!game.crashed());
    QCOMPARE(game.exitCode(), 0);
}

void TestE2EStart::runtimeErrorEnds()
{
    GameProcess game({"VORNAK_GONE_CONTROL=cmdLetter"}, QStringLiteral(GONE_PROBE));
    QVERIFY(game.waitForWindow());
    runtimeErrorEndsWithStatusOne(game);
}

QTEST_MAIN(TestE2EStart)
#include "tst_e2e_start.moc"
