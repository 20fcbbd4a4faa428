// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "waylandgame.h"

#include "gameprocess.h"
#include "handwork.h"
#include "virtualhand.h"
#include "watch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QTest>

namespace
{

// The compositor places a new window and may move it once more just after
// it maps; a place that holds over this many looks in a row is its own.
constexpr int stillLooks = 4;
constexpr int lookEveryMs = 50;

void collectViews(const QJsonObject &node, QList<QJsonObject> &views)
{
    if (node.contains(QStringLiteral("pid")))
        views.append(node);
    for (const char *children : {"nodes", "floating_nodes"})
        for (const QJsonValue &child : node.value(QLatin1String(children)).toArray())
            collectViews(child.toObject(), views);
}

// Whether the compositor's configuration has the clients draw their title bars.
bool clientsDecorate()
{
    return WaylandGame::swaymsg({"-t", "get_config"}).contains(QStringLiteral("border csd"));
}

// Whether the window's title bar is drawn by the side that the configuration
// names. Where the client draws it, sway switches the window over from its own
// bar after the window maps, under load a second later, and the client area
// moves down into a surface that has grown by Qt's bar and frame.
bool decorationSettled(const QJsonObject &view, bool byClient)
{
    const bool csd = view.value(QStringLiteral("border")).toString() == QStringLiteral("csd");
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 draws its bar inside the window geometry that it gives sway, so
    // the surface shows no growth to wait for: the window holding still does.
    return csd == byClient;
#else
    return csd == byClient && (!csd || WaylandGame::rectOf(view, "window_rect").height() >
                                           WaylandGame::rectOf(view, "geometry").height());
#endif
}

// Waits until the view holds its place with its title bar settled, while the
// game goes on; the last look at it, or empty if it went away.
QJsonObject waitUntilStill(const QString &title, qint64 pid, qint64 otherThan, Watch &watch)
{
    const bool byClient = clientsDecorate();
    QJsonObject last, seen;
    int same = 0;
    while (!watch.quiet()) {
        const QJsonObject view = WaylandGame::findView(title, pid, otherThan);
        const bool ready = !view.isEmpty() && view.value(QStringLiteral("focused")).toBool() &&
                           decorationSettled(view, byClient);
        if (ready && WaylandGame::rectOf(view, "rect") == WaylandGame::rectOf(last, "rect") &&
            WaylandGame::rectOf(view, "window_rect") == WaylandGame::rectOf(last, "window_rect")) {
            if (++same >= stillLooks)
                return view;
        } else {
            same = 0;
        }
        last = ready ? view : QJsonObject();
        seen = view;
        QTest::qWait(lookEveryMs);
    }
    if (!seen.isEmpty())
        qWarning(
            "\"%s\" never held still with its title bar settled: border %s, window_rect %d high, "
            "geometry %d high, focused %d",
            qPrintable(title), qPrintable(seen.value(QStringLiteral("border")).toString()),
            WaylandGame::rectOf(seen, "window_rect").height(),
            WaylandGame::rectOf(seen, "geometry").height(),
            int(seen.value(QStringLiteral("focused")).toBool()));
    else
        qWarning("\"%s\" never mapped", qPrintable(title));
    watch.warn("no window to act on");
    return {};
}

} // namespace

WaylandGame::WaylandGame(VirtualHand &hand, const QStringList &environment,
                         const QStringList &arguments, const QString &binary)
    : m_hand(hand)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The game chooses its platform as it does on a Wayland desktop.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"));
    // Qt Test sets this for its own process; inherited, it makes Qt's Wayland
    // windows attach a bare placeholder buffer at each expose, which a
    // player's game never does, and which can be the last one shown.
    env.remove(QStringLiteral("QT_QTESTLIB_RUNNING"));
    // Its protocol log tells the drivers how far the game has gone.
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    for (const QString &entry : environment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    m_game.setProcessEnvironment(env);
    m_game.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    m_game.start(binary, arguments);
}

WaylandGame::~WaylandGame()
{
    if (m_game.state() != QProcess::NotRunning) {
        m_game.kill();
        m_game.waitForFinished(5000);
    }
    protocolLog();
}

QString WaylandGame::swaymsg(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("swaymsg"), arguments);
    if (!tool.waitForFinished(10000)) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QJsonObject WaylandGame::findView(const QString &title, qint64 pid, qint64 otherThan)
{
    QList<QJsonObject> views;
    collectViews(QJsonDocument::fromJson(swaymsg({"-t", "get_tree"}).toUtf8()).object(), views);
    for (const QJsonObject &view : std::as_const(views))
        if (view.value(QStringLiteral("pid")).toInteger() == pid &&
            view.value(QStringLiteral("name")).toString() == title &&
            view.value(QStringLiteral("visible")).toBool() &&
            view.value(QStringLiteral("id")).toInteger() != otherThan)
            return view;
    return {};
}

QRect WaylandGame::rectOf(const QJsonObject &view, const char *key)
{
    const QJsonObject r = view.value(QLatin1String(key)).toObject();
    if (r.isEmpty())
        return {};
    return {r.value(QStringLiteral("x")).toInt(), r.value(QStringLiteral("y")).toInt(),
            r.value(QStringLiteral("width")).toInt(), r.value(QStringLiteral("height")).toInt()};
}

// Where the compositor draws the title bar, the window's rect holds the
// client's surface inside a border as wide below as on the sides; sway's tree
// does not always count the title bar above it, so the surface is found from
// the rect's lower edge. Where the client draws the title bar, the surface
// holds it too, and the client area is the window's own size inside it.
QRect WaylandGame::clientArea(const QJsonObject &view)
{
    const QRect rect = rectOf(view, "rect");
    const QRect inner = rectOf(view, "window_rect");
    const int border = inner.x();
    const QRect surface(QPoint(rect.x() + border, rect.bottom() + 1 - border - inner.height()),
                        inner.size());
    const QSize size = rectOf(view, "geometry").size();
    const int side = (surface.width() - size.width()) / 2;
    const int top = surface.height() - size.height() - side;
    return {surface.topLeft() + QPoint(side, top), size};
}

QJsonObject WaylandGame::window() const
{
    QList<QJsonObject> views;
    collectViews(QJsonDocument::fromJson(swaymsg({"-t", "get_tree"}).toUtf8()).object(), views);
    for (const QJsonObject &view : std::as_const(views))
        if (view.value(QStringLiteral("id")).toInteger() == m_windowId)
            return view;
    return {};
}

bool WaylandGame::clientDecorated() const
{
    return window().value(QStringLiteral("border")).toString() == QStringLiteral("csd");
}

// Qt's title bar is 30 pixels high, with square buttons at its right end.
QRect WaylandGame::titleButton(int fromRight) const
{
    const QRect surface = rectOf(window(), "rect");
    constexpr int size = 18, spacing = 5, rightMargin = 8, barHeight = 30;
    return {surface.right() + 1 - rightMargin - size * (fromRight + 1) - spacing * fromRight,
            surface.top() + (barHeight - size) / 2, size, size};
}

bool WaylandGame::waitForWindow()
{
    if (!m_game.waitForStarted(5000))
        return false;
    Watch watch(m_game, [this] { return protocolLog(); });
    const QJsonObject view =
        waitUntilStill(QStringLiteral("Vornak"), m_game.processId(), -1, watch);
    if (view.isEmpty())
        return false;
    m_windowId = view.value(QStringLiteral("id")).toInteger();
    m_geometry = clientArea(view);
    // The first paint is there once the window shows its start prompt. On Qt
    // 6.8 a window that Qt decorates may still take its own size back after
    // the compositor's first one, and move: the place is read again once the
    // prompt shows, until it holds.
    for (;;) {
        while (inkIn(screenshot(), geometry::prompt).bands != 3) {
            if (watch.quiet()) {
                watch.warn("the start prompt never showed");
                return false;
            }
            QTest::qWait(lookEveryMs);
        }
        const QJsonObject now =
            waitUntilStill(QStringLiteral("Vornak"), m_game.processId(), -1, watch);
        if (now.isEmpty())
            return false;
        if (clientArea(now) == m_geometry)
            return true;
        m_geometry = clientArea(now);
    }
}

bool WaylandGame::input(const QString &command)
{
    return m_hand.send(command);
}

// The compositor draws the pointer into the screenshots: after a click or a
// drop the hand moves it to the screen's corner, clear of every window.
bool WaylandGame::rest()
{
    return input(QStringLiteral("move 0 0"));
}

bool WaylandGame::clickOnScreen(QPoint at)
{
    return input(QStringLiteral("move %1 %2").arg(at.x()).arg(at.y())) &&
           input(QStringLiteral("down")) && input(QStringLiteral("up")) && rest();
}

// The window can move after it has mapped, as when its title bar changes
// hands; a new place counts once it holds over a few looks.
bool WaylandGame::refreshGeometry()
{
    QRect last;
    int same = 0;
    Watch watch(m_game, [this] { return protocolLog(); });
    while (!watch.quiet()) {
        const QJsonObject view = window();
        if (view.isEmpty())
            return false;
        const QRect area = clientArea(view);
        if (area == m_geometry)
            return true;
        same = area == last ? same + 1 : 0;
        last = area;
        if (same >= stillLooks) {
            qInfo("the window moved from %d,%d to %d,%d", m_geometry.x(), m_geometry.y(), area.x(),
                  area.y());
            m_geometry = area;
            return true;
        }
        QTest::qWait(lookEveryMs);
    }
    watch.warn("the window never held still");
    return false;
}

bool WaylandGame::click(QPoint at)
{
    return refreshGeometry() && clickOnScreen(m_geometry.topLeft() + at);
}

bool WaylandGame::drag(QPoint from, QPoint to)
{
    if (!refreshGeometry())
        return false;
    return handwork::drag(
        m_hand, [this] { return protocolLog(); }, m_geometry.topLeft() + from,
        m_geometry.topLeft() + to, QPoint(0, 0));
}

bool WaylandGame::key(const QString &keys)
{
    return input(QStringLiteral("key ") + keys);
}

bool WaylandGame::type(const QString &text)
{
    return input(QStringLiteral("type ") + text);
}

bool WaylandGame::startTypedRound(const QString &word, bool dragAndDrop)
{
    const qsizetype mark = protocolLog().size();
    QElapsedTimer clicked;
    clicked.start();
    if (!click(GameProcess::makeUpWord))
        return false;
    const QJsonObject prompt = waitForDialog(GameProcess::promptTitle);
    if (prompt.isEmpty()) {
        qWarning("the word prompt did not show");
        return false;
    }
    handwork::tellWindowTimes(protocolLog(), mark, clicked.elapsed());
    // The word is in the prompt's text box once its letters show there.
    const QRect promptArea = clientArea(prompt);
    const int inkBefore =
        inkIn(screenshotOf(promptArea), QRect(QPoint(), promptArea.size())).pixels;
    if (!type(word))
        return false;
    Watch typed(m_game, [this] { return protocolLog(); });
    while (inkIn(screenshotOf(promptArea), QRect(QPoint(), promptArea.size())).pixels <
           inkBefore + 10 * word.size()) {
        if (typed.quiet()) {
            typed.warn("the word never showed in the prompt");
            return false;
        }
        QTest::qWait(lookEveryMs);
    }
    const qsizetype returned = protocolLog().size();
    if (!key(QStringLiteral("Return")))
        return false;
    if (!handwork::waitForQuestion(
            m_game, [this] { return protocolLog(); }, returned))
        return false;
    if (waitForDialog(QStringLiteral("Selection")).isEmpty()) {
        qWarning("the drag question did not show");
        return false;
    }
    if (!key(dragAndDrop ? QStringLiteral("Return") : QStringLiteral("alt+n")))
        return false;
    // The round is set up once the game window has the keyboard again and shows
    // its first slot, white and empty, and its letters; under load the slots
    // show a frame or more before the letters.
    Watch round(m_game, [this] { return protocolLog(); });
    while (!round.quiet()) {
        const QImage shot = screenshot();
        if (window().value(QStringLiteral("focused")).toBool() &&
            shot.pixelColor(72 + 16, 280 + 3) == Qt::white &&
            inkIn(shot, geometry::letter(u'A')).pixels > 0)
            return true;
        QTest::qWait(lookEveryMs);
    }
    round.warn("the round did not start");
    return false;
}

QImage WaylandGame::screenshotOf(const QRect &screenArea)
{
    QProcess grim;
    grim.start(QStringLiteral("grim"), {"-g",
                                        QStringLiteral("%1,%2 %3x%4")
                                            .arg(screenArea.x())
                                            .arg(screenArea.y())
                                            .arg(screenArea.width())
                                            .arg(screenArea.height()),
                                        "-t", "ppm", "-"});
    if (!grim.waitForFinished(10000))
        return {};
    return QImage::fromData(grim.readAllStandardOutput()).convertToFormat(QImage::Format_RGB32);
}

QImage WaylandGame::saveScreenshot(const QString &name) const
{
    const QImage image = screenshot();
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    image.save(QStringLiteral(SCREENSHOT_DIR "/wayland-%1.png").arg(name));
    return image;
}

QJsonObject WaylandGame::waitForDialog(const QString &title)
{
    Watch watch(m_game, [this] { return protocolLog(); });
    // The word prompt has the game window's title: the dialog is the other one.
    const QJsonObject view = waitUntilStill(title, m_game.processId(), m_windowId, watch);
    if (view.isEmpty())
        return {};
    while (!handwork::showsFocusFrame(screenshotOf(clientArea(view)))) {
        if (watch.quiet()) {
            watch.warn("the dialog never showed its focused control");
            return {};
        }
        QTest::qWait(lookEveryMs);
    }
    return view;
}

bool WaylandGame::closeFromCompositor() const
{
    return swaymsg({QStringLiteral("[pid=%1 title=\"^Vornak$\"] kill").arg(m_game.processId())})
        .contains(QStringLiteral("\"success\": true"));
}

bool WaylandGame::resizeFromCompositor(QSize size) const
{
    return swaymsg({QStringLiteral("[pid=%1 title=\"^Vornak$\"] resize set %2 %3")
                        .arg(m_game.processId())
                        .arg(size.width())
                        .arg(size.height())})
        .contains(QStringLiteral("\"success\": true"));
}

QByteArray WaylandGame::protocolLog()
{
    handwork::readGameOutput(m_game, m_log, m_passed);
    return m_log;
}

bool WaylandGame::waitForExit(int milliseconds)
{
    return m_game.state() == QProcess::NotRunning || m_game.waitForFinished(milliseconds);
}
