// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Another architecture's build of the game, started from its root by the
// command that VORNAK_E2E_GAME names (tests/arch/check-arch), shows the same
// start window and icon as this machine's build, started the same way on the
// same display. The text is left out of the pixel comparison: each build
// finds its fonts in its own system, and glyphs are rendered by code that
// may round differently on another processor. Only that the text is there,
// whole, is checked (scenarios::startWindowWhole).

#include "gameprocess.h"
#include "scenarios.h"

#include <QTest>

#include <algorithm>

using namespace scenarios;

namespace
{

// Where the start window has text, in layout pixels: the prompt, the frame's
// caption, the options' captions right of their circles, and the buttons'
// captions inside their edges.
const std::initializer_list<QRect> textAreas = {
    control("lblStart"),
    control("Frame1").adjusted(0, 0, 0, -control("Frame1").height() + 14),
    control("optRandom").adjusted(16, 0, 0, 0),
    control("optMake").adjusted(16, 0, 0, 0),
    control("cmdExit").adjusted(3, 3, -3, -3),
    control("cmdReset").adjusted(3, 3, -3, -3),
};

// Channel steps between two pixels of the same colour that another
// processor's code rounds its own way, as when Qt undoes premultiplied alpha.
constexpr int roundingSteps = 1;

struct Difference {
    int pixels = 0;  // that differ at all
    int largest = 0; // the largest step of any channel
};

Difference compare(const QImage &a, const QImage &b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int step = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q)),
                                       std::abs(qAlpha(p) - qAlpha(q))});
            if (step > 0)
                ++d.pixels;
            d.largest = std::max(d.largest, step);
        }
    return d;
}

// Both windows at scale 1: a screenshot's pixels are layout pixels.
class AtScaleOne : public Layout
{
public:
    QPoint inShot(QPoint at) const override { return at; }
};

struct Started {
    QImage shot;
    QMap<int, QImage> icons;
};

// The game's start window and its icons, then Alt+E ends it.
Started start(const QString &binary, const QStringList &environment, const QString &name)
{
    // The pointer away from wherever the window may map, so that no control
    // lights up (no --sync: it may be there already, and would not move).
    GameProcess::xdotool({"mousemove", "0", "0"});
    GameProcess game(environment, binary);
    Started started;
    if (!game.waitForWindow()) {
        qWarning("%s: the start window never showed", qPrintable(name));
        return started;
    }
    if (!game.waitForIdle()) {
        qWarning("%s: Exit never lit under the pointer", qPrintable(name));
        return started;
    }
    // That left the pointer on Exit, lit, whose gradient is drawn by code of
    // each processor's own: away again, and Exit back as it started.
    const QImage lit = game.screenshot();
    GameProcess::xdotool({"mousemove", "--sync", "0", "0"});
    if (!game.waitForChange(GameProcess::exitButton, lit)) {
        qWarning("%s: Exit never went back once the pointer left", qPrintable(name));
        return started;
    }
    GameProcess::waitFor(
        [&] { return !(started.icons = GameProcess::windowIcons(game.windowId())).isEmpty(); });
    started.shot = game.saveScreenshot(name);
    game.key(QStringLiteral("alt+e"));
    endsWithStatusZero(game);
    return started;
}

} // namespace

class TestArchStartWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startWindowAsThisBuildShowsIt();

private:
    Started m_here;
    Started m_there;
};

void TestArchStartWindow::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("VORNAK_E2E_GAME"),
             "VORNAK_E2E_GAME names the command that starts the other build");
    const QString there = qEnvironmentVariable("VORNAK_ARCH", QStringLiteral("other"));
    m_here = start(QStringLiteral(VORNAK_BINARY), {}, QStringLiteral("arch-start-here"));
    QVERIFY(!m_here.shot.isNull());
    m_there = start(GameProcess::game(), {}, QStringLiteral("arch-start-") + there);
    QVERIFY(!m_there.shot.isNull());
}

// The window at the same size, everything but its text the same pixel for
// pixel, the text all there, and each icon the same but for rounding.
void TestArchStartWindow::startWindowAsThisBuildShowsIt()
{
    QCOMPARE(m_there.shot.size(), m_here.shot.size());
    const AtScaleOne layout;
    auto withoutText = [&](const QImage &shot) {
        return boardWithout(layout, shot, textAreas);
    };
    const Difference whole = compare(m_there.shot, m_here.shot);
    const Difference outside = compare(withoutText(m_there.shot), withoutText(m_here.shot));
    qInfo("start window %dx%d: %d pixels differ, by up to %d steps; outside the text %d, by up to %d",
          m_here.shot.width(), m_here.shot.height(), whole.pixels, whole.largest, outside.pixels,
          outside.largest);
    QVERIFY2(outside.largest <= roundingSteps, qPrintable(QString::number(outside.largest)));
    startWindowWhole(layout, m_there.shot);

    QCOMPARE(m_there.icons.keys(), m_here.icons.keys());
    for (auto icon = m_here.icons.cbegin(); icon != m_here.icons.cend(); ++icon) {
        const Difference d = compare(m_there.icons.value(icon.key()), icon.value());
        qInfo("icon %d: %d pixels differ, by up to %d steps", icon.key(), d.pixels, d.largest);
        QVERIFY2(d.largest <= roundingSteps, qPrintable(QString::number(d.largest)));
    }
}

QTEST_MAIN(TestArchStartWindow)
#include "tst_arch_startwindow.moc"
