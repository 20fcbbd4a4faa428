// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gameprocess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <xcb/xfixes.h>

#include <algorithm>
#include <cstdlib>

namespace
{

// How often a wait on the game looks again.
constexpr int pollMs = 20;

// The output of a tool that succeeded, or "".
QString run(const QString &program, const QStringList &arguments, int timeoutMs = 5000)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    return tool.exitCode() == 0 ? QString::fromUtf8(tool.readAllStandardOutput()) : QString();
}

QStringList viewableWindowsOf(qint64 pid)
{
    // Without --all xdotool takes a window that meets any one condition.
    return GameProcess::xdotool({"search", "--all", "--onlyvisible", "--pid", QString::number(pid)})
        .split(u'\n', Qt::SkipEmptyParts);
}

QString xwininfo(const QString &id)
{
    return run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
}

// Whether the window has exactly this title (case counts), as the window
// manager shows it, is viewable, is one that the window manager manages, and
// belongs to the process. The toolkit's client leader, an unmapped window
// named after the program, fails; so does the drag icon, which has that name too.
bool isWindowOf(const QString &id, const QString &title, qint64 pid)
{
    const QString props =
        run(QStringLiteral("xprop"), {"-id", id, "-notype", "_NET_WM_PID", "_NET_WM_NAME"});
    const QRegularExpression pidRe(QStringLiteral("^_NET_WM_PID = (\\d+)$"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpression nameRe(QStringLiteral("^_NET_WM_NAME = \"(.*)\"$"),
                                    QRegularExpression::MultilineOption);
    const QString name = nameRe.match(props).captured(1).replace(
        QRegularExpression(QStringLiteral("\\\\(.)")), QStringLiteral("\\1"));
    if (pidRe.match(props).captured(1) != QString::number(pid) || name != title)
        return false;
    const QString info = xwininfo(id);
    return info.contains(QStringLiteral("Map State: IsViewable")) &&
           info.contains(QStringLiteral("Override Redirect State: no"));
}

// The first window of the process with exactly this title, other than the one
// excepted. xdotool's name match ignores case and reads only WM_NAME, which the
// toolkit may leave empty, so the title is checked by isWindowOf.
QString windowOf(const QString &title, qint64 pid, const QString &except = {})
{
    const QStringList ids = viewableWindowsOf(pid);
    auto match = std::find_if(ids.begin(), ids.end(), [&](const QString &id) {
        return id != except && isWindowOf(id, title, pid);
    });
    return match == ids.end() ? QString() : *match;
}

// Every window of the process, mapped or not; none while xdotool cannot
// tell, as when a window goes during its search.
QStringList allWindowsOf(qint64 pid)
{
    return GameProcess::xdotool({"search", "--pid", QString::number(pid)})
        .split(u'\n', Qt::SkipEmptyParts);
}

// The icon that follows the pointer while the process drags: a viewable window
// of its own, placed by the toolkit rather than the window manager.
QString dragIconOf(qint64 pid)
{
    for (const QString &id : viewableWindowsOf(pid)) {
        const QString info = xwininfo(id);
        if (info.contains(QStringLiteral("Map State: IsViewable")) &&
            info.contains(QStringLiteral("Override Redirect State: yes")))
            return id;
    }
    return {};
}

// The pointer's cursor as it shows, through XFixes.
QImage cursorImage()
{
    static xcb_connection_t *const connection = [] {
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        // The extension answers only a client that has asked for its version.
        std::free(xcb_xfixes_query_version_reply(
            c, xcb_xfixes_query_version(c, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
            nullptr));
        return c;
    }();
    xcb_xfixes_get_cursor_image_reply_t *reply = xcb_xfixes_get_cursor_image_reply(
        connection, xcb_xfixes_get_cursor_image(connection), nullptr);
    if (!reply)
        return {};
    QImage image(reply->width, reply->height, QImage::Format_ARGB32);
    const quint32 *pixels = xcb_xfixes_get_cursor_image_cursor_image(reply);
    for (int y = 0; y < image.height(); ++y)
        std::copy_n(pixels + y * image.width(), image.width(),
                    reinterpret_cast<quint32 *>(image.scanLine(y)));
    std::free(reply);
    return image;
}

// Qt on Windows draws the dragged picture into the pointer's cursor, with no
// window of its own: the Windows run sets this, and a drag then shows as a
// new cursor as large as the tile.
bool dragShownInCursor()
{
    return qEnvironmentVariableIsSet("VORNAK_E2E_DRAG_IN_CURSOR");
}

} // namespace

// xwininfo gives the client area exactly, where xdotool's geometry is off by
// the window manager's frame.
QRect GameProcess::windowArea(const QString &id)
{
    const QString text = xwininfo(id);
    auto value = [&](const char *label) {
        const QRegularExpression re(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(label)));
        return re.match(text).captured(1).toInt();
    };
    return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
            value("Height")};
}

// The icons as the desktop reads them from _NET_WM_ICON.
QMap<int, QImage> GameProcess::windowIcons(const QString &id)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-id", id, "-f", "_NET_WM_ICON", "32c",
                                          "\n$0+\n", "_NET_WM_ICON"});
    if (!xprop.waitForFinished(5000))
        return {};
    const QStringList lines = QString::fromUtf8(xprop.readAllStandardOutput()).split(u'\n');
    if (lines.size() < 2)
        return {};
    QList<quint32> values;
    for (const QString &value : lines[1].split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        bool ok = false;
        values << value.trimmed().toUInt(&ok);
        if (!ok)
            return {};
    }
    QMap<int, QImage> icons;
    for (qsizetype at = 0; at + 2 <= values.size();) {
        const int width = int(values[at]);
        const int height = int(values[at + 1]);
        at += 2;
        if (width <= 0 || height <= 0 || at + qsizetype(width) * height > values.size())
            return {};
        QImage icon(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                icon.setPixel(x, y, values[at++]);
        icons.insert(width, icon);
    }
    return icons;
}

QString GameProcess::game()
{
    return qEnvironmentVariable("VORNAK_E2E_GAME", QStringLiteral(VORNAK_BINARY));
}

GameProcess::GameProcess(const QStringList &environment, const QString &binary)
{
    // The test itself works in screen pixels; the game scales as it would for a player.
    const QProcessEnvironment env = gameEnvironment(environment);
    if (env.contains(QStringLiteral("QT_SCALE_FACTOR")))
        m_scale = env.value(QStringLiteral("QT_SCALE_FACTOR")).toDouble();
    // The display's DPI, as the test runner set it up.
    m_scale *= qEnvironmentVariable("VORNAK_E2E_DPI", QStringLiteral("96")).toDouble() / 96;
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(binary, {});
}

GameProcess::~GameProcess()
{
    stop(m_process);
}

QString GameProcess::xdotool(const QStringList &arguments, int timeoutMs)
{
    return run(QStringLiteral("xdotool"), arguments, timeoutMs).trimmed();
}

QString GameProcess::findWindow(const QString &title, qint64 pid, int timeoutMs)
{
    // xdotool gives up on an X error, as when another window goes away during
    // its search, so the search is tried again until the deadline.
    QString found;
    waitFor([&] { return !(found = windowOf(title, pid)).isEmpty(); }, timeoutMs);
    return found;
}

bool GameProcess::waitForWindow()
{
    if (!m_process.waitForStarted(5000))
        return false;
    m_window = findWindow(QStringLiteral("Vornak"), m_process.processId());
    if (m_window.isEmpty())
        return false;
    xdotool({"windowactivate", "--sync", m_window});
    m_geometry = windowArea(m_window);
    // Painted: the Exit button's caption shows.
    return waitFor([this] { return inkIn(screenshot(), inShot(exitButton)).pixels > 0; });
}

QPoint GameProcess::inShot(QPoint at) const
{
    return {qRound(at.x() * m_scale), qRound(at.y() * m_scale)};
}

QPoint GameProcess::toScreen(QPoint at) const
{
    return m_geometry.topLeft() + inShot(at);
}

bool GameProcess::click(QPoint at)
{
    const QPoint p = toScreen(at);
    xdotool({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
    xdotool({"click", "1"});
    return true;
}

bool GameProcess::drag(QPoint from, QPoint to)
{
    if (dragShownInCursor())
        return dragInCursor(from, to);
    return dragOnScreen(toScreen(from), toScreen(to), m_process.processId());
}

bool GameProcess::dragInCursor(QPoint from, QPoint to)
{
    const int pictureWidth = inShot(geometry::letter(u'A')).width();
    auto moveTo = [](QPoint p) {
        xdotool({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
    };
    moveTo(toScreen(from));
    // The game window may still show the last drag's cursor: this drag's
    // shows its own tile.
    const QImage before = cursorImage();
    auto showsPicture = [&] {
        const QImage cursor = cursorImage();
        return cursor.width() >= pictureWidth && cursor != before;
    };
    // Wine's drag loop has a window of its own, never mapped, for as long as
    // it runs.
    const qint64 pid = m_process.processId();
    QStringList windowsBefore;
    waitFor([&] { return !(windowsBefore = allWindowsOf(pid)).isEmpty(); });
    xdotool({"mousedown", "1"});
    // A hand moves a little at a time until the drag starts. Under wine on a
    // busy machine the moves right after the press may start none, and the
    // next ones do: the pointer goes on moving, to and fro near the target,
    // until the drag shows.
    constexpr int steps = 12;
    int step = 0;
    QStringList loopWindows;
    const bool started =
        waitFor([&] {
            if (showsPicture())
                return true;
            step = step < steps - 1 ? step + 1 : 2 * steps - 3 - step;
            moveTo(toScreen(from + (to - from) * step / steps));
            return false;
        }) &&
        waitFor([&] {
            loopWindows = allWindowsOf(pid);
            loopWindows.removeIf([&](const QString &id) { return windowsBefore.contains(id); });
            return !loopWindows.isEmpty();
        });
    // Over a place that takes the tile, the cursor changes from the one that
    // refuses it: the game has seen the pointer there. A place that refuses
    // it keeps that cursor, which only the deadline ends.
    const QImage refused = cursorImage();
    moveTo(toScreen(to));
    constexpr int refusedMs = 1500;
    waitFor([&] { return cursorImage() != refused; }, refusedMs);
    const bool followed = started && showsPicture();
    xdotool({"mouseup", "1"});
    // The loop reads the button and the pointer's place when it next looks,
    // not in the order they came, and drops where the pointer is then: the
    // pointer stays over the target until the loop's window has gone.
    const bool ended =
        started && waitFor([&] {
            const QStringList windows = allWindowsOf(pid);
            return !windows.isEmpty() &&
                   std::none_of(loopWindows.begin(), loopWindows.end(),
                                [&](const QString &id) { return windows.contains(id); });
        });
    // The game lights up Exit under the pointer again once the drag is over.
    return ended && waitForIdle() && followed;
}

bool GameProcess::dragOnScreen(QPoint from, QPoint to, qint64 sourcePid,
                               const std::function<bool()> &overTarget)
{
    auto moveTo = [](QPoint p) {
        xdotool({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
    };
    moveTo(from);
    xdotool({"mousedown", "1"});
    // A hand moves a little at a time until the drag starts and its icon shows.
    constexpr int steps = 12;
    QString icon;
    QPoint at = from;
    for (int step = 1; step < steps && icon.isEmpty(); ++step) {
        at = from + (to - from) * step / steps;
        moveTo(at);
        icon = dragIconOf(sourcePid);
    }
    const bool started = waitFor([&] { return !(icon = dragIconOf(sourcePid)).isEmpty(); });
    bool followed = false;
    if (started) {
        // The icon moving shows that the source has seen the pointer at the target.
        const QRect iconArea = windowArea(icon);
        moveTo(to);
        followed = waitFor([&] { return windowArea(icon) != iconArea; }) &&
                   (!overTarget || waitFor(overTarget));
    }
    xdotool({"mouseup", "1"});
    // The drag is over, dropped or refused, when its icon goes.
    return waitFor([&] { return dragIconOf(sourcePid).isEmpty(); }) && started && followed;
}

bool GameProcess::key(const QString &keys)
{
    // Keys go to the window with the focus: the game's, or one of its dialogs.
    if (xdotool({"getwindowpid", xdotool({"getwindowfocus"})}) !=
        QString::number(m_process.processId()))
        xdotool({"windowactivate", "--sync", m_window});
    xdotool({"key", "--clearmodifiers", keys});
    return true;
}

bool GameProcess::type(const QString &text)
{
    xdotool({"type", "--delay", "30", text});
    return true;
}

bool GameProcess::hasKeyboard() const
{
    return xdotool({"getwindowfocus"}) == m_window;
}

QImage GameProcess::screenshotOf(const QRect &screenArea) const
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen
        ->grabWindow(0, screenArea.x(), screenArea.y(), screenArea.width(), screenArea.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage GameProcess::saveScreenshotOf(const QRect &screenArea, const QString &name) const
{
    const QImage image = screenshotOf(screenArea);
    // The Windows build's run keeps its shots apart from this build's.
    const QString dir = qEnvironmentVariable("VORNAK_E2E_SHOTS", QStringLiteral(SCREENSHOT_DIR));
    QDir().mkpath(dir);
    image.save(QStringLiteral("%1/%2.png").arg(dir, name));
    return image;
}

QRect GameProcess::waitForDialog(const QString &title)
{
    // The word prompt has the game window's title: the dialog is the other one.
    QString id;
    if (!waitOnGame(
            [&] { return !(id = windowOf(title, m_process.processId(), m_window)).isEmpty(); },
            QStringLiteral("\"%1\"").arg(title)))
        return {};
    return focusedArea(id);
}

QRect GameProcess::focusedArea(const QString &id)
{
    // Keys typed from here on reach the window.
    if (id.isEmpty() || !waitOnGame([&] { return xdotool({"getwindowfocus"}) == id; },
                                    QStringLiteral("the keyboard focus on window %1").arg(id)))
        return {};
    return windowArea(id);
}

bool GameProcess::waitForDialogGone(const QString &title)
{
    return waitOnGame([&] { return windowOf(title, m_process.processId()).isEmpty(); },
                      QStringLiteral("\"%1\" gone").arg(title));
}

bool GameProcess::waitOnGame(const std::function<bool()> &condition, const QString &what)
{
    const QString pid = QString::number(m_process.processId());
    // Each window of the game, and which of them are mapped.
    const auto windows = [&] {
        return xdotool({"search", "--pid", pid}) + u'|' +
               viewableWindowsOf(pid.toLongLong()).join(u' ');
    };
    QString seen = windows();
    QDeadlineTimer quiet(quietForMs);
    while (!condition()) {
        if (const QString now = windows(); now != seen) {
            seen = now;
            quiet.setRemainingTime(quietForMs);
        } else if (quiet.hasExpired()) {
            qWarning("waited for %s; the game's windows stayed as they were for %d s: %s",
                     qPrintable(what), quietForMs / 1000, qPrintable(seen.simplified()));
            return false;
        }
        QTest::qWait(pollMs);
    }
    return true;
}

bool GameProcess::waitForChange(const QRect &area, const QImage &before)
{
    const QRect inScreenshot = inShot(area);
    return waitFor([&] { return screenshot().copy(inScreenshot) != before.copy(inScreenshot); });
}

bool GameProcess::waitForIdle()
{
    // The Exit button lights up under the pointer and goes back when it leaves.
    // It repaints after whatever the game did before, so once it shows, that shows too.
    const QImage before = screenshot();
    const QRect exitOnScreen(toScreen(exitButton.topLeft()), toScreen(exitButton.bottomRight()));
    const QString pointer = xdotool({"getmouselocation", "--shell"});
    const QRegularExpression re(QStringLiteral("X=(\\d+)\\nY=(\\d+)"));
    const auto m = re.match(pointer);
    const QPoint now(m.captured(1).toInt(), m.captured(2).toInt());
    const QPoint next =
        exitOnScreen.contains(now) ? exitOnScreen.topLeft() - QPoint(8, 8) : exitOnScreen.center();
    xdotool({"mousemove", "--sync", QString::number(next.x()), QString::number(next.y())});
    return waitForChange(exitButton, before);
}

bool GameProcess::waitForExit(int milliseconds)
{
    // waitForFinished() is false for a process that has already finished.
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(milliseconds);
}
