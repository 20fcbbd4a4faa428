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
#include <QThread>

namespace
{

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

// Whether the window has exactly this title (case counts), as the window
// manager shows it, is viewable and belongs to the process. The toolkit's
// client leader, an unmapped window named after the program, fails all three.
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
    return pidRe.match(props).captured(1) == QString::number(pid) && name == title &&
           run(QStringLiteral("xwininfo"), {"-id", id})
               .contains(QStringLiteral("Map State: IsViewable"));
}

} // namespace

// xwininfo gives the client area exactly, where xdotool's geometry is off by
// the window manager's frame.
QRect GameProcess::windowArea(const QString &id)
{
    const QString text = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    auto value = [&](const char *label) {
        const QRegularExpression re(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(label)));
        return re.match(text).captured(1).toInt();
    };
    return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
            value("Height")};
}

GameProcess::GameProcess(const QStringList &environment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // The test itself works in screen pixels; the game scales as it would for a player.
    env.remove(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"));
    for (const QString &entry : environment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    if (env.contains(QStringLiteral("QT_SCALE_FACTOR")))
        m_scale = env.value(QStringLiteral("QT_SCALE_FACTOR")).toDouble();
    // The display's DPI, as the test runner set it up.
    m_scale *= qEnvironmentVariable("VORNAK_E2E_DPI", QStringLiteral("96")).toDouble() / 96;
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(QStringLiteral(VORNAK_BINARY), {});
}

GameProcess::~GameProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString GameProcess::xdotool(const QStringList &arguments, int timeoutMs)
{
    return run(QStringLiteral("xdotool"), arguments, timeoutMs).trimmed();
}

QString GameProcess::findWindow(const QString &title, qint64 pid, int timeoutMs)
{
    // Without --all xdotool takes a window that meets any one condition. Its
    // name match ignores case and reads only WM_NAME, which the toolkit leaves
    // empty for an untitled dialog, so the title is checked here instead.
    const QStringList search = {"search", "--all", "--onlyvisible", "--pid", QString::number(pid)};
    QDeadlineTimer deadline(timeoutMs);
    do {
        // xdotool gives up on an X error, as when another window goes away
        // during its search, so the search is tried again until the deadline.
        const QStringList ids = xdotool(search).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &id : ids)
            if (isWindowOf(id, title, pid))
                return id;
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    return {};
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
    // Let the first paint finish.
    QTest::qWait(500);
    return true;
}

QPoint GameProcess::inShot(QPoint at) const
{
    return {qRound(at.x() * m_scale), qRound(at.y() * m_scale)};
}

QRect GameProcess::inShot(const QRect &area) const
{
    return {inShot(area.topLeft()),
            inShot(area.topLeft() + QPoint(area.width(), area.height())) - QPoint(1, 1)};
}

QPoint GameProcess::toScreen(QPoint at) const
{
    return m_geometry.topLeft() + inShot(at);
}

void GameProcess::click(QPoint at)
{
    const QPoint p = toScreen(at);
    xdotool({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
    xdotool({"click", "1"});
    QTest::qWait(150);
}

void GameProcess::drag(QPoint from, QPoint to)
{
    dragOnScreen(toScreen(from), toScreen(to));
}

void GameProcess::dragOnScreen(QPoint from, QPoint to)
{
    xdotool({"mousemove", "--sync", QString::number(from.x()), QString::number(from.y())});
    xdotool({"mousedown", "1"});
    // Move in steps, as a hand does, so the drag starts and follows the pointer;
    // a drag into another program needs the slower pace.
    for (int step = 1; step <= 12; ++step) {
        const QPoint p = from + (to - from) * step / 12;
        xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())});
        QTest::qWait(40);
    }
    QTest::qWait(200);
    xdotool({"mouseup", "1"});
    QTest::qWait(500);
}

bool GameProcess::startTypedRound(const QString &word, bool dragAndDrop)
{
    click(makeUpWord);
    if (!waitForPrompt().isValid())
        return false;
    xdotool({"type", "--delay", "30", word});
    key(QStringLiteral("Return"));
    if (!waitForDialog(QStringLiteral("Selection")).isValid())
        return false;
    key(dragAndDrop ? QStringLiteral("Return") : QStringLiteral("alt+n"));
    QTest::qWait(300);
    return true;
}

void GameProcess::key(const QString &keys)
{
    // Keys go to the window with the focus: the game's, or one of its dialogs.
    if (xdotool({"getwindowpid", xdotool({"getwindowfocus"})}) !=
        QString::number(m_process.processId()))
        xdotool({"windowactivate", "--sync", m_window});
    xdotool({"key", "--clearmodifiers", keys});
    QTest::qWait(300);
}

QImage GameProcess::screenshot() const
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen
        ->grabWindow(0, m_geometry.x(), m_geometry.y(), m_geometry.width(), m_geometry.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage GameProcess::saveScreenshot(const QString &name) const
{
    const QImage image = screenshot();
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    image.save(QStringLiteral(SCREENSHOT_DIR "/%1.png").arg(name));
    return image;
}

QRect GameProcess::waitForDialog(const QString &title)
{
    const QString id = findWindow(title, m_process.processId());
    if (id.isEmpty())
        return {};
    QTest::qWait(300);
    return windowArea(id);
}

QRect GameProcess::waitForPrompt()
{
    const QString pid = QString::number(m_process.processId());
    QDeadlineTimer deadline(15000);
    do {
        const QStringList ids = xdotool({"search", "--all", "--onlyvisible", "--pid", pid})
                                    .split(u'\n', Qt::SkipEmptyParts);
        for (const QString &id : ids)
            if (id != m_window && isWindowOf(id, promptTitle, m_process.processId())) {
                // Typing goes to the prompt once it holds the keyboard focus.
                if (!QTest::qWaitFor([&] { return xdotool({"getwindowfocus"}) == id; }, 3000))
                    return {};
                return windowArea(id);
            }
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    return {};
}

bool GameProcess::waitForExit(int milliseconds)
{
    // waitForFinished() is false for a process that has already finished.
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(milliseconds);
}

Ink inkIn(const QImage &image, const QRect &area)
{
    Ink ink;
    bool inBand = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int row = 0;
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 110)
                ++row;
        ink.pixels += row;
        if (row > 0) {
            ink.lastRow = y - area.top();
            if (!inBand)
                ++ink.bands;
        }
        inBand = row > 0;
    }
    return ink;
}
