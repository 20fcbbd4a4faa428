// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "driver.h"

#include "places.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QTest>

#include <algorithm>

namespace
{

// How often a wait looks again.
constexpr int pollMs = 20;

} // namespace

QImage Driver::saveScreenshot(const QString &name) const
{
    return saveScreenshotOf(geometry(), name);
}

bool Driver::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    // A game under emulation runs ten to twenty times slower: its driver's
    // waits stretch as the tests' timeouts do (VORNAK_E2E_PATIENCE, a whole
    // number, set by tests/arch/check-arch).
    static const int patience = std::max(1, qEnvironmentVariableIntValue("VORNAK_E2E_PATIENCE"));
    QDeadlineTimer deadline(qint64(timeoutMs) * patience);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(pollMs);
    }
    return true;
}

QProcessEnvironment Driver::gameEnvironment(const QStringList &variables)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"));
    for (const QString &entry : variables)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    return env;
}

void Driver::stop(QProcess &game)
{
    if (game.state() != QProcess::NotRunning) {
        game.kill();
        game.waitForFinished(5000);
    }
}

bool Driver::startTypedRound(const QString &word, bool dragAndDrop)
{
    QElapsedTimer clicked;
    clicked.start();
    if (!click(geometry::makeUpWord.center()))
        return false;
    const QRect prompt = waitForPrompt();
    if (!prompt.isValid()) {
        qWarning("the word prompt did not show");
        keepEvidence(QStringLiteral("no-word-prompt"));
        return false;
    }
    promptShown(clicked.elapsed());
    if (!typeIntoPrompt(prompt, word)) {
        keepEvidence(QStringLiteral("no-word-in-prompt"));
        return false;
    }
    if (!answerPrompt() || !waitForDialog(QStringLiteral("Selection")).isValid()) {
        qWarning("the drag question did not show");
        keepEvidence(QStringLiteral("no-drag-question"));
        return false;
    }
    return key(dragAndDrop ? QStringLiteral("Return") : QStringLiteral("alt+n")) &&
           waitForRound();
}

bool Driver::waitForRound()
{
    // Under load the slots show a frame or more before the letters.
    if (waitOnGame([this] { return hasKeyboard() && places::letterShown(*this, u'A'); },
                   QStringLiteral("the round: the letters, and the keyboard on the game window")))
        return true;
    keepEvidence(QStringLiteral("no-round"));
    return false;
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
