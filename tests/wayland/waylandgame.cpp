// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "waylandgame.h"

#include "handwork.h"
#include "watch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace
{

using handwork::lookEveryMs;

// The compositor places a new window and may move it once more just after
// it maps; a place that holds over this many looks in a row is its own.
constexpr int stillLooks = 4;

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
                         const QString &binary)
    : WaylandDriver(hand, QStringLiteral("wayland-"), environment, binary)
{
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

bool WaylandGame::hasKeyboard() const
{
    return window().value(QStringLiteral("focused")).toBool();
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
    // On Qt 6.8 a window that Qt decorates may still take its own size back
    // after the compositor's first one, and move: the place is read again
    // once the prompt shows, until it holds.
    for (;;) {
        if (!waitForStartPrompt())
            return false;
        const QJsonObject now =
            waitUntilStill(QStringLiteral("Vornak"), m_game.processId(), -1, watch);
        if (now.isEmpty())
            return false;
        if (clientArea(now) == m_geometry)
            return true;
        m_geometry = clientArea(now);
    }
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

QImage WaylandGame::grab(const QRect &screenArea)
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

QRect WaylandGame::settledDialog(const QString &title)
{
    Watch watch(m_game, [this] { return protocolLog(); });
    const QJsonObject view = waitUntilStill(title, m_game.processId(), m_windowId, watch);
    return view.isEmpty() ? QRect() : clientArea(view);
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
