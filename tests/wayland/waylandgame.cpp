// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "waylandgame.h"

#include "gameprocess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QTest>

namespace
{

constexpr int patienceMs = 15000;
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

// Waits until the view holds its place; the last look at it, or empty if it went away.
QJsonObject waitUntilStill(const QString &title, qint64 pid, QDeadlineTimer deadline)
{
    QJsonObject last;
    int same = 0;
    while (!deadline.hasExpired()) {
        const QJsonObject view = WaylandGame::findView(title, pid);
        const bool ready = !view.isEmpty() && view.value(QStringLiteral("focused")).toBool();
        if (ready && WaylandGame::rectOf(view, "rect") == WaylandGame::rectOf(last, "rect") &&
            WaylandGame::rectOf(view, "window_rect") == WaylandGame::rectOf(last, "window_rect")) {
            if (++same >= stillLooks)
                return view;
        } else {
            same = 0;
        }
        last = ready ? view : QJsonObject();
        QTest::qWait(lookEveryMs);
    }
    return {};
}

} // namespace

WaylandGame::WaylandGame(const QStringList &environment, const QStringList &arguments)
{
    // The hand comes first, so the seat has its pointer and keyboard when the game starts.
    m_input.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_input.start(QStringLiteral(VIRTUAL_INPUT),
                  {QString::number(screenSize.width()), QString::number(screenSize.height())});
    QDeadlineTimer ready(patienceMs);
    while (!m_input.canReadLine() && m_input.state() != QProcess::NotRunning && !ready.hasExpired())
        m_input.waitForReadyRead(int(std::max<qint64>(ready.remainingTime(), 1)));
    const bool handReady = m_input.readLine().trimmed() == "ready";

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The game chooses its platform as it does on a Wayland desktop.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"));
    for (const QString &entry : environment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    m_game.setProcessEnvironment(env);
    m_game.setProcessChannelMode(env.contains(QStringLiteral("WAYLAND_DEBUG"))
                                     ? QProcess::ForwardedOutputChannel
                                     : QProcess::ForwardedChannels);
    if (handReady)
        m_game.start(QStringLiteral(VORNAK_BINARY), arguments);
    else
        qWarning("virtual input did not start");
}

WaylandGame::~WaylandGame()
{
    for (QProcess *process : {&m_game, &m_input}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->kill();
        process->waitForFinished(5000);
    }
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

QJsonObject WaylandGame::findView(const QString &title, qint64 pid)
{
    QList<QJsonObject> views;
    collectViews(QJsonDocument::fromJson(swaymsg({"-t", "get_tree"}).toUtf8()).object(), views);
    for (const QJsonObject &view : std::as_const(views))
        if (view.value(QStringLiteral("pid")).toInteger() == pid &&
            view.value(QStringLiteral("name")).toString() == title &&
            view.value(QStringLiteral("visible")).toBool())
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

// Where the compositor draws the title bar, the window's rect holds only the
// client's surface; where the client draws it, the surface holds the title
// bar too, and the client area is the window's own size inside it.
QRect WaylandGame::clientArea(const QJsonObject &view)
{
    const QRect rect = rectOf(view, "rect");
    const QRect surface = rectOf(view, "window_rect").translated(rect.topLeft());
    const QSize size = rectOf(view, "geometry").size();
    const int side = (surface.width() - size.width()) / 2;
    const int top = surface.height() - size.height() - side;
    return {surface.topLeft() + QPoint(side, top), size};
}

QJsonObject WaylandGame::window() const
{
    return findView(QStringLiteral("Vornak"), m_game.processId());
}

bool WaylandGame::waitForWindow()
{
    if (!m_game.waitForStarted(5000))
        return false;
    const QJsonObject view =
        waitUntilStill(QStringLiteral("Vornak"), m_game.processId(), QDeadlineTimer(patienceMs));
    if (view.isEmpty())
        return false;
    m_geometry = clientArea(view);
    // The first paint is there once the window shows its start prompt.
    QDeadlineTimer deadline(patienceMs);
    while (inkIn(screenshot(), QRect(16, 280, 457, 113)).bands != 3 && !deadline.hasExpired())
        QTest::qWait(lookEveryMs);
    return !deadline.hasExpired();
}

bool WaylandGame::input(const QString &command)
{
    m_input.write(command.toUtf8() + '\n');
    QDeadlineTimer deadline(patienceMs);
    while (!m_input.canReadLine() && m_input.state() == QProcess::Running && !deadline.hasExpired())
        m_input.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)));
    const QByteArray answer = m_input.readLine().trimmed();
    if (answer != "ok")
        qWarning("virtual input: %s: %s", qPrintable(command), answer.constData());
    return answer == "ok";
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

bool WaylandGame::click(QPoint at)
{
    return clickOnScreen(m_geometry.topLeft() + at);
}

bool WaylandGame::drag(QPoint from, QPoint to)
{
    const QPoint start = m_geometry.topLeft() + from;
    const QPoint end = m_geometry.topLeft() + to;
    // The compositor draws the dragged tile beside the pointer once the drag is
    // under way; this part of it is clear of the pointer's arrow.
    const QRect besidePointer(end + QPoint(14, 4), QSize(18, 24));
    const QImage before = screenshotOf(besidePointer);
    if (!input(QStringLiteral("move %1 %2").arg(start.x()).arg(start.y())) ||
        !input(QStringLiteral("down")))
        return false;
    // In steps, as a hand moves, with the button held.
    constexpr int steps = 12;
    for (int step = 1; step <= steps; ++step) {
        const QPoint p = start + (end - start) * step / steps;
        if (!input(QStringLiteral("move %1 %2").arg(p.x()).arg(p.y())))
            return false;
    }
    QDeadlineTimer deadline(patienceMs);
    while (screenshotOf(besidePointer) == before && !deadline.hasExpired())
        QTest::qWait(lookEveryMs);
    return input(QStringLiteral("up")) && rest() && !deadline.hasExpired();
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
    if (!click(GameProcess::makeUpWord) || waitForDialog(GameProcess::promptTitle).isEmpty() ||
        !type(word) || !key(QStringLiteral("Return")) ||
        waitForDialog(QStringLiteral("Selection")).isEmpty() ||
        !key(dragAndDrop ? QStringLiteral("Return") : QStringLiteral("alt+n")))
        return false;
    // The round is set up once the game window has the keyboard again and shows
    // its first slot, white and empty.
    QDeadlineTimer deadline(patienceMs);
    while (!deadline.hasExpired()) {
        const QImage shot = screenshot();
        if (window().value(QStringLiteral("focused")).toBool() &&
            shot.pixelColor(72 + 16, 280 + 3) == Qt::white)
            return true;
        QTest::qWait(lookEveryMs);
    }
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

QJsonObject WaylandGame::waitForDialog(const QString &title) const
{
    return waitUntilStill(title, m_game.processId(), QDeadlineTimer(patienceMs));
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
    m_log += m_game.readAllStandardError();
    return m_log;
}

bool WaylandGame::waitForExit(int milliseconds)
{
    return m_game.state() == QProcess::NotRunning || m_game.waitForFinished(milliseconds);
}
