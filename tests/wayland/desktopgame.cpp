// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktopgame.h"

#include "handwork.h"
#include "watch.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace
{

using handwork::lookEveryMs;

// A window that holds its place over this many looks in a row has settled,
// or over two looks this far apart: under load a look that has to find a new
// window with the hand takes seconds, and four of them outlast the patience.
constexpr int stillLooks = 4;
constexpr int stillForMs = stillLooks * lookEveryMs;

// KWin tells two windows of one program with the same title apart by a
// number after the second one's title: "Vornak <2>".
QString plainTitle(const QString &title)
{
    static const QRegularExpression number(QStringLiteral(" <[0-9]+>$"));
    return QString(title).remove(number);
}

} // namespace

DesktopGame::DesktopGame(Desktop &desktop, const QStringList &environment)
    : WaylandDriver(desktop.hand(), desktop.tag() + u'-', environment,
                    QStringLiteral(VORNAK_BINARY)),
      m_desktop(desktop)
{
}

std::optional<DesktopWindow> DesktopGame::window() const
{
    for (const DesktopWindow &w :
         m_desktop.windows(m_game.processId(), [this] { return protocolLog(); }))
        if (w.pid == m_game.processId() &&
            (m_window.id.isEmpty() ? w.title == QStringLiteral("Vornak") && w.transientFor.isEmpty()
                                   : w.id == m_window.id))
            return w;
    return std::nullopt;
}

std::optional<DesktopWindow> DesktopGame::findDialog(const QString &title) const
{
    for (const DesktopWindow &w :
         m_desktop.windows(m_game.processId(), [this] { return protocolLog(); }))
        if (w.pid == m_game.processId() && w.id != m_window.id && plainTitle(w.title) == title)
            return w;
    return std::nullopt;
}

std::optional<DesktopWindow>
DesktopGame::waitUntilStill(const std::function<std::optional<DesktopWindow>()> &find) const
{
    Watch watch(m_game, [this] { return protocolLog(); });
    std::optional<DesktopWindow> last, seen;
    int same = 0, looks = 0;
    QElapsedTimer stillSince;
    while (!watch.quiet()) {
        std::optional<DesktopWindow> now = find();
        ++looks;
        if (now)
            seen = now;
        if (now && !now->active)
            now.reset();
        if (now && last && now->frame == last->frame && now->client == last->client) {
            if (++same >= stillLooks || stillSince.elapsed() >= stillForMs)
                return now;
        } else {
            same = 0;
            stillSince.start();
        }
        last = now;
        QTest::qWait(lookEveryMs);
    }
    // What was seen last tells a window that never mapped from one that never
    // took the keyboard or never held still.
    if (seen)
        qWarning("in %d looks, last seen \"%s\" at %d,%d %dx%d, %s", looks, qPrintable(seen->title),
                 seen->client.x(), seen->client.y(), seen->client.width(), seen->client.height(),
                 seen->active ? "with the keyboard" : "without the keyboard");
    else
        qWarning("in %d looks, never seen", looks);
    watch.warn("no window to act on");
    return std::nullopt;
}

bool DesktopGame::hasKeyboard() const
{
    const std::optional<DesktopWindow> now = window();
    return now && now->active;
}

bool DesktopGame::waitForWindow()
{
    if (!m_game.waitForStarted(5000))
        return false;
    const std::optional<DesktopWindow> found = waitUntilStill([this] { return window(); });
    if (!found) {
        qWarning("the game window never showed and held still");
        return false;
    }
    m_window = *found;
    return waitForStartPrompt();
}

bool DesktopGame::refreshGeometry()
{
    const std::optional<DesktopWindow> now = waitUntilStill([this] { return window(); });
    if (!now)
        return false;
    if (now->client != m_window.client)
        qInfo("the window moved from %d,%d to %d,%d", m_window.client.x(), m_window.client.y(),
              now->client.x(), now->client.y());
    m_window = *now;
    return true;
}

QRect DesktopGame::settledDialog(const QString &title)
{
    const std::optional<DesktopWindow> dialog = waitUntilStill([&] { return findDialog(title); });
    return dialog ? dialog->client : QRect();
}

void DesktopGame::keepEvidence(const QString &name) const
{
    QRect shown = m_window.frame;
    for (const DesktopWindow &w :
         m_desktop.windows(m_game.processId(), [this] { return protocolLog(); })) {
        qWarning("the game shows \"%s\" at %d,%d %dx%d, %s", qPrintable(w.title), w.frame.x(),
                 w.frame.y(), w.frame.width(), w.frame.height(),
                 w.active ? "with the keyboard" : "without the keyboard");
        shown |= w.frame;
    }
    saveScreenshotOf(shown, name);
    // The game's keys and windows as the compositor told them: all in a
    // file, the last of them in the test's output.
    handwork::warnWindowEvents(protocolLog());
    QFile file(QStringLiteral(SCREENSHOT_DIR "/%1-%2.log").arg(m_desktop.tag(), name));
    if (file.open(QIODevice::WriteOnly))
        file.write(handwork::windowEvents(protocolLog()).join('\n') + '\n');
}
