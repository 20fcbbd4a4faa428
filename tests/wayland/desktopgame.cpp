// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktopgame.h"

#include "gameprocess.h"
#include "handwork.h"
#include "virtualhand.h"
#include "watch.h"
#include "waylandgame.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

namespace
{

// A window that holds its place over this many looks in a row has settled,
// or over two looks this far apart: under load a look that has to find a new
// window with the hand takes seconds, and four of them outlast the patience.
constexpr int stillLooks = 4;
constexpr int lookEveryMs = 50;
constexpr int stillForMs = stillLooks * lookEveryMs;

// KWin tells two windows of one program with the same title apart by a
// number after the second one's title: "Vornak <2>".
QString plainTitle(const QString &title)
{
    static const QRegularExpression number(QStringLiteral(" <[0-9]+>$"));
    return QString(title).remove(number);
}

} // namespace

DesktopGame::DesktopGame(Desktop &desktop, const QString &tag, const QStringList &environment)
    : m_desktop(desktop), m_tag(tag)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The game chooses its platform as it does on a Wayland desktop.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"));
    // Qt Test sets this for its own process; inherited, it makes Qt's Wayland
    // windows attach a bare placeholder buffer at each expose, which a
    // player's game never does, and which can be the last one shown.
    env.remove(QStringLiteral("QT_QTESTLIB_RUNNING"));
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    for (const QString &entry : environment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    m_game.setProcessEnvironment(env);
    m_game.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    m_game.start(QStringLiteral(VORNAK_BINARY), {});
}

DesktopGame::~DesktopGame()
{
    if (m_game.state() != QProcess::NotRunning) {
        m_game.kill();
        m_game.waitForFinished(5000);
    }
    protocolLog();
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
    // The first paint is there once the window shows its start prompt.
    Watch watch(m_game, [this] { return protocolLog(); });
    while (inkIn(screenshot(), geometry::prompt).bands != 3) {
        if (watch.quiet()) {
            watch.warn("the start prompt never showed");
            return false;
        }
        QTest::qWait(lookEveryMs);
    }
    return true;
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

bool DesktopGame::rest()
{
    const QPoint p = m_desktop.restingPlace();
    return m_desktop.hand().send(QStringLiteral("move %1 %2").arg(p.x()).arg(p.y()));
}

bool DesktopGame::clickOnScreen(QPoint at, int times)
{
    VirtualHand &hand = m_desktop.hand();
    if (!hand.send(QStringLiteral("move %1 %2").arg(at.x()).arg(at.y())))
        return false;
    for (int i = 0; i < times; ++i)
        if (!hand.send(QStringLiteral("down")) || !hand.send(QStringLiteral("up")))
            return false;
    return rest();
}

bool DesktopGame::click(QPoint at)
{
    if (!refreshGeometry() ||
        !handwork::moveOver(m_desktop.hand(), [this] { return protocolLog(); },
                            geometry().topLeft() + at))
        return false;
    return clickOnScreen(geometry().topLeft() + at);
}

bool DesktopGame::drag(QPoint from, QPoint to)
{
    return refreshGeometry() &&
           handwork::drag(
               m_desktop.hand(), [this] { return protocolLog(); }, geometry().topLeft() + from,
               geometry().topLeft() + to, m_desktop.restingPlace(), true);
}

bool DesktopGame::key(const QString &keys)
{
    return m_desktop.hand().send(QStringLiteral("key ") + keys);
}

bool DesktopGame::type(const QString &text)
{
    return m_desktop.hand().send(QStringLiteral("type ") + text);
}

QImage DesktopGame::saveScreenshotOf(const QRect &screenArea, const QString &name) const
{
    const QImage image = m_desktop.grab(screenArea);
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    image.save(QStringLiteral(SCREENSHOT_DIR "/%1-%2.png").arg(m_tag, name));
    return image;
}

QImage DesktopGame::saveScreenshot(const QString &name) const
{
    return saveScreenshotOf(geometry(), name);
}

QRect DesktopGame::waitForDialog(const QString &title) const
{
    const std::optional<DesktopWindow> dialog = waitUntilStill([&] { return findDialog(title); });
    if (!dialog)
        return {};
    Watch watch(m_game, [this] { return protocolLog(); });
    while (!handwork::showsFocusFrame(m_desktop.grab(dialog->client))) {
        if (watch.quiet()) {
            watch.warn("the dialog never showed its focused control");
            return {};
        }
        QTest::qWait(lookEveryMs);
    }
    return dialog->client;
}

bool DesktopGame::waitForRound()
{
    // Its first slot empty, in the light colour of a text box (white, or
    // the desktop theme's near-white), and its letters; under load the slots
    // show a frame or more before the letters.
    Watch watch(m_game, [this] { return protocolLog(); });
    while (!watch.quiet()) {
        const std::optional<DesktopWindow> now = window();
        const QImage shot = screenshot();
        const QColor slot = shot.pixelColor(72 + 16, 280 + 3);
        if (now && now->active && slot.lightness() > 240 && slot.hslSaturation() < 60 &&
            inkIn(shot, geometry::letter(u'A')).pixels > 0)
            return true;
        QTest::qWait(lookEveryMs);
    }
    watch.warn("the round did not start");
    keepEvidence(QStringLiteral("no-round"));
    return false;
}

QRect DesktopGame::answerPrompt()
{
    const qsizetype mark = protocolLog().size();
    if (!key(QStringLiteral("Return")) || !handwork::waitForQuestion(
                                              m_game, [this] { return protocolLog(); }, mark))
        return {};
    return waitForDialog(QStringLiteral("Selection"));
}

bool DesktopGame::startTypedRound(const QString &word, bool dragAndDrop)
{
    const qsizetype mark = protocolLog().size();
    QElapsedTimer clicked;
    clicked.start();
    if (!click(GameProcess::makeUpWord))
        return false;
    const QRect prompt = waitForDialog(GameProcess::promptTitle);
    if (prompt.isEmpty()) {
        qWarning("the word prompt did not show");
        keepEvidence(QStringLiteral("no-word-prompt"));
        return false;
    }
    handwork::tellWindowTimes(protocolLog(), mark, clicked.elapsed());
    // The word is in the prompt's text box once its letters show there.
    const QRect inPrompt(QPoint(), prompt.size());
    const int inkBefore = inkIn(m_desktop.grab(prompt), inPrompt).pixels;
    if (!type(word))
        return false;
    Watch typed(m_game, [this] { return protocolLog(); });
    while (inkIn(m_desktop.grab(prompt), inPrompt).pixels < inkBefore + 10 * word.size()) {
        if (typed.quiet()) {
            typed.warn("the word never showed in the prompt");
            keepEvidence(QStringLiteral("no-word-in-prompt"));
            return false;
        }
        QTest::qWait(lookEveryMs);
    }
    const QRect question = answerPrompt();
    if (question.isEmpty()) {
        qWarning("the drag question did not show");
        keepEvidence(QStringLiteral("no-drag-question"));
        return false;
    }
    return key(dragAndDrop ? QStringLiteral("Return") : QStringLiteral("alt+n")) && waitForRound();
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
    QFile file(QStringLiteral(SCREENSHOT_DIR "/%1-%2.log").arg(m_tag, name));
    if (file.open(QIODevice::WriteOnly))
        file.write(handwork::windowEvents(protocolLog()).join('\n') + '\n');
}

QByteArray DesktopGame::protocolLog() const
{
    handwork::readGameOutput(m_game, m_log, m_passed);
    return m_log;
}

bool DesktopGame::waitForExit(int milliseconds)
{
    return m_game.state() == QProcess::NotRunning || m_game.waitForFinished(milliseconds);
}
