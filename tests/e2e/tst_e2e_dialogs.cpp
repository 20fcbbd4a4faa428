// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's dialogs on X11 (openbox), as the window manager reads them:
// each is transient for the game window and modal, asks for neither a
// minimise nor a maximise button, cannot be maximised or resized, and shows
// centred over the game window. The word prompt can be closed (as Cancel);
// the questions, which only Yes or No answers, offer no close.

#include "gameprocess.h"
#include "scenarios.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cstdlib>

using namespace scenarios;

namespace
{

// The Motif hints' bits (MwmUtil.h): which functions and decorations a
// window asks for. Where "all" is set, the others are taken away instead.
constexpr uint functionsFlag = 1, decorationsFlag = 2;
constexpr uint allFunctions = 1, minimizeFunction = 8, maximizeFunction = 16, closeFunction = 32;
constexpr uint allDecorations = 1, minimizeButton = 32, maximizeButton = 64;

QString xprop(const QString &id, const QString &property)
{
    QProcess tool;
    tool.start(QStringLiteral("xprop"), {"-id", id, property});
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The window with the frame that the window manager drew around it.
QRect frameOf(const QString &id)
{
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    const QStringList extents = xprop(id, QStringLiteral("_NET_FRAME_EXTENTS"))
                                    .section(u'=', 1)
                                    .split(u',', Qt::SkipEmptyParts);
    if (extents.size() != 4)
        return {};
    return GameProcess::windowArea(id).adjusted(-extents[0].toInt(), -extents[2].toInt(),
                                                extents[1].toInt(), extents[3].toInt());
}

QString activeWindow()
{
    return GameProcess::xdotool({"getactivewindow"}).trimmed();
}

enum class CloseBox { Offered, NotOffered };

// The dialog that has the keyboard belongs to the game window, as the window
// manager reads its hints, and lies centred over it.
void checkDialog(const QString &mainId, const QString &title, CloseBox closeBox)
{
    const QString id = activeWindow();
    QVERIFY(!id.isEmpty() && id != mainId);
    qInfo("\"%s\": %s; %s", qPrintable(title),
          qPrintable(xprop(id, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"))),
          qPrintable(xprop(id, QStringLiteral("_MOTIF_WM_HINTS"))));
    const QString transientFor = xprop(id, QStringLiteral("WM_TRANSIENT_FOR"));
    QVERIFY2(transientFor.endsWith(QStringLiteral("0x%1").arg(mainId.toULongLong(), 0, 16)),
             qPrintable(transientFor));
    QVERIFY(xprop(id, QStringLiteral("_NET_WM_STATE")).contains(u"_NET_WM_STATE_MODAL"));

    const QString actions = xprop(id, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
    // Openbox offers closing whatever the hints say, which the questions turn away.
    QVERIFY(actions.contains(u"_NET_WM_ACTION_CLOSE"));
    // Openbox lets its window menu minimise any window; the buttons are the dialog's to ask for.
    for (const char *refused :
         {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        QVERIFY2(!actions.contains(QLatin1String(refused)), refused);

    // _MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = flags, functions, decorations, ...
    const QString motif = xprop(id, QStringLiteral("_MOTIF_WM_HINTS"));
    qInfo("Motif hints: %s", qPrintable(motif));
    const QStringList hints = motif.section(u'=', 1).split(u',', Qt::SkipEmptyParts);
    QVERIFY(hints.size() >= 3);
    const uint flags = hints[0].trimmed().toUInt(nullptr, 0);
    const uint functions = hints[1].trimmed().toUInt(nullptr, 0);
    const uint decorations = hints[2].trimmed().toUInt(nullptr, 0);
    QVERIFY(flags & functionsFlag);
    // Without a close box Qt asks for moving alone and leaves the
    // decorations to the window manager.
    QCOMPARE(bool(flags & decorationsFlag), closeBox == CloseBox::Offered);
    QCOMPARE(bool(functions & closeFunction), closeBox == CloseBox::Offered);
    // Qt asks for resizing before the dialog takes its fixed size, as it
    // shows; the window manager goes by the size hints for that.
    QVERIFY(!(functions & allFunctions));
    QCOMPARE(functions & (minimizeFunction | maximizeFunction), 0u);
    QVERIFY(!(decorations & allDecorations));
    QCOMPARE(decorations & (minimizeButton | maximizeButton), 0u);

    // Qt centres the dialog over the game window before the window manager
    // has framed it, and openbox then puts its title bar above that place:
    // the dialog stands one title bar higher than the middle.
    const QPoint offCentre = frameOf(id).center() - frameOf(mainId).center();
    const int titleBar = GameProcess::windowArea(id).top() - frameOf(id).top();
    qInfo("off centre by %d,%d, with a title bar %d high", offCentre.x(), offCentre.y(), titleBar);
    QVERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= titleBar + 1,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
}

} // namespace

class TestE2EDialogs : public QObject
{
    Q_OBJECT
private slots:
    void dialogsBelongToTheWindow();
};

void TestE2EDialogs::dialogsBelongToTheWindow()
{
    GameProcess game;
    QVERIFY(game.waitForWindow());
    const QString mainId = GameProcess::findWindow(QStringLiteral("Vornak"), game.processId());
    game.click(GameProcess::makeUpWord);
    QVERIFY(game.waitForPrompt().isValid());
    checkDialog(mainId, GameProcess::promptTitle, CloseBox::Offered);
    if (QTest::currentTestFailed())
        return;
    game.key(QStringLiteral("Escape"));
    QVERIFY(game.waitForDialog(QStringLiteral("Selection")).isValid());
    checkDialog(mainId, QStringLiteral("Selection"), CloseBox::NotOffered);
    if (QTest::currentTestFailed())
        return;
    game.key(QStringLiteral("Return"));
    QVERIFY(game.waitForDialog(QStringLiteral("Player")).isValid());
    checkDialog(mainId, QStringLiteral("Player"), CloseBox::NotOffered);
    if (QTest::currentTestFailed())
        return;
    game.key(QStringLiteral("alt+n"));
    endsWithStatusZero(game);
}

QTEST_MAIN(TestE2EDialogs)
#include "tst_e2e_dialogs.moc"
