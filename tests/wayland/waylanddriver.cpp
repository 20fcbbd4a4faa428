// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "waylanddriver.h"

#include "geometry.h"
#include "handwork.h"
#include "virtualhand.h"
#include "watch.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QTest>

using handwork::lookEveryMs;

WaylandDriver::WaylandDriver(VirtualHand &hand, const QString &shotPrefix,
                             const QStringList &environment, const QString &binary)
    : m_hand(hand), m_shotPrefix(shotPrefix)
{
    // Its protocol log tells the driver how far the game has gone.
    QProcessEnvironment env = gameEnvironment(QStringList{"WAYLAND_DEBUG=client"} + environment);
    // Qt Test sets this for its own process; inherited, it makes Qt's Wayland
    // windows attach a bare placeholder buffer at each expose, which a
    // player's game never does, and which can be the last one shown.
    env.remove(QStringLiteral("QT_QTESTLIB_RUNNING"));
    m_game.setProcessEnvironment(env);
    m_game.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    m_game.start(binary, {});
}

WaylandDriver::~WaylandDriver()
{
    stop(m_game);
    protocolLog();
}

bool WaylandDriver::waitForStartPrompt()
{
    return waitOnGame([this] { return inkIn(screenshot(), geometry::prompt).bands == 3; },
                      QStringLiteral("the start prompt"));
}

// The compositor draws the pointer into the screenshots: after a click or a
// drop the hand moves it to its resting place, clear of every window.
bool WaylandDriver::rest()
{
    const QPoint p = restingPlace();
    return m_hand.send(QStringLiteral("move %1 %2").arg(p.x()).arg(p.y()));
}

bool WaylandDriver::clickOnScreen(QPoint at, int times)
{
    m_clicked = protocolLog().size();
    if (!m_hand.send(QStringLiteral("move %1 %2").arg(at.x()).arg(at.y())))
        return false;
    for (int i = 0; i < times; ++i)
        if (!m_hand.send(QStringLiteral("down")) || !m_hand.send(QStringLiteral("up")))
            return false;
    return rest();
}

// The press waits until the game has heard the pointer at its place: a
// compositor under load may move the pointer's focus to the game only after
// a press that came at once, and give that press to nobody.
bool WaylandDriver::click(QPoint at)
{
    return refreshGeometry() &&
           handwork::moveOver(
               m_hand, [this] { return protocolLog(); }, geometry().topLeft() + at) &&
           clickOnScreen(geometry().topLeft() + at);
}

bool WaylandDriver::drag(QPoint from, QPoint to)
{
    return refreshGeometry() &&
           handwork::drag(
               m_hand, [this] { return protocolLog(); }, geometry().topLeft() + from,
               geometry().topLeft() + to, restingPlace(), passesDeclinedDrops());
}

bool WaylandDriver::key(const QString &keys)
{
    return m_hand.send(QStringLiteral("key ") + keys);
}

bool WaylandDriver::type(const QString &text)
{
    return m_hand.send(QStringLiteral("type ") + text);
}

QImage WaylandDriver::saveScreenshotOf(const QRect &screenArea, const QString &name) const
{
    const QImage image = screenshotOf(screenArea);
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    image.save(QStringLiteral(SCREENSHOT_DIR "/%1%2.png").arg(m_shotPrefix, name));
    return image;
}

QRect WaylandDriver::waitForDialog(const QString &title)
{
    const QRect dialog = settledDialog(title);
    if (!dialog.isValid())
        return {};
    if (!waitOnGame([&] { return handwork::showsFocusFrame(screenshotOf(dialog)); },
                    QStringLiteral("the dialog's focused control")))
        return {};
    return dialog;
}

bool WaylandDriver::typeIntoPrompt(const QRect &prompt, const QString &word)
{
    const QRect inPrompt(QPoint(), prompt.size());
    const int inkBefore = inkIn(screenshotOf(prompt), inPrompt).pixels;
    return type(word) &&
           waitOnGame(
               [&] {
                   return inkIn(screenshotOf(prompt), inPrompt).pixels >=
                          inkBefore + 10 * int(word.size());
               },
               QStringLiteral("the word in the prompt"));
}

bool WaylandDriver::answerPrompt()
{
    const qsizetype mark = protocolLog().size();
    return key(QStringLiteral("Return")) &&
           handwork::waitForQuestion(
               m_game, [this] { return protocolLog(); }, mark);
}

void WaylandDriver::promptShown(qint64 waitedMs)
{
    handwork::tellWindowTimes(protocolLog(), m_clicked, waitedMs);
}

bool WaylandDriver::waitOnGame(const std::function<bool()> &condition, const QString &what)
{
    Watch watch(m_game, [this] { return protocolLog(); });
    while (!condition()) {
        if (watch.quiet()) {
            watch.warn(qPrintable(QStringLiteral("waited for %1").arg(what)));
            return false;
        }
        QTest::qWait(lookEveryMs);
    }
    return true;
}

QByteArray WaylandDriver::protocolLog() const
{
    handwork::readGameOutput(m_game, m_log, m_passed);
    return m_log;
}

bool WaylandDriver::waitForExit(int milliseconds)
{
    return m_game.state() == QProcess::NotRunning || m_game.waitForFinished(milliseconds);
}
