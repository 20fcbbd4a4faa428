// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program under one look a desktop can give it (VORNAK_LOOK names it):
// a won and a lost round, with contrasts, edges and captions measured on the
// screen's pixels. It runs the game's probe build, the game's own main and
// code with a caption reporter beside them.

#include "gameprocess.h"
#include "geometry.h"
#include "wcag.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QVector3D>
#include <functional>

namespace
{

struct Look {
    const char *name;
    QStringList environment;
    // The style the desktop sets, as the program reports it.
    const char *style;
    bool dark;
    // A qt6ct configuration that sets Fusion with this colour scheme.
    const char *qt6ctColours = nullptr;
};

// A look whose style or theme fails to load falls back to the light default,
// so each says what it must give the program.
const Look looks[] = {
    {"fusion-light", {"QT_STYLE_OVERRIDE=Fusion"}, "fusion", false},
    // qt6ct wraps the style it is set to, Fusion, in one of its own.
    {"fusion-dark",
     {"QT_QPA_PLATFORMTHEME=qt6ct"},
     "qt6ct-style",
     true,
     "/usr/share/qt6ct/colors/darker.conf"},
    {"windows", {"QT_STYLE_OVERRIDE=Windows"}, "windows", false},
    {"adwaita", {"QT_STYLE_OVERRIDE=Adwaita"}, "adwaita", false},
    {"adwaita-dark", {"QT_STYLE_OVERRIDE=Adwaita-Dark"}, "adwaita-dark", true},
    {"gtk3-adwaita-dark", {"QT_QPA_PLATFORMTHEME=gtk3", "GTK_THEME=Adwaita:dark"}, "fusion", true},
};

const Look &currentLook()
{
    const QString name = qEnvironmentVariable("VORNAK_LOOK", QStringLiteral("fusion-light"));
    for (const Look &look : looks)
        if (name == QLatin1String(look.name))
            return look;
    qFatal("unknown look %s", qPrintable(name));
}

using namespace geometry;
const QRect resultArea = result;
const QRect pictureBox = picture;
const QRect exitBox = exitButton;
const QRect resetBox = resetButton;
const QRect optRandomBox = randomFile;
const QRect optMakeBox = makeUpWord;
const QPoint windowPoint = windowBackground;

// An option's indicator: Fusion's disc of 14 pixels at the left of the
// option's box, centred on its height, with its ring at the edge and the dot
// in the middle. The pixel just below and right of its centre.
constexpr int indicatorSize = 14;
QPoint indicatorCentre(const QRect &option)
{
    return {option.left() + indicatorSize / 2,
            option.top() + (option.height() - indicatorSize) / 2 + indicatorSize / 2};
}
// An option's ring is designed at 3.9:1 against the window and the disc: the
// 3:1 that an edge needs and 30 % to spare, as it is antialiased all round.
// Measured on the screenshots where it crosses the pixel grid, it reads 3.62
// to 3.79 in the six looks; a ring chosen at 3.3:1 reads 3.11 to 3.24, and a
// thinner one as much as the right one. It must read its design less 0.4.
// The dot, solid in its middle pixels, is designed at 3.45:1 at least (3:1
// and 15 % to spare), and each of them must read that; the looks' dots read
// 10.86 to 21.
constexpr double ringDesign = 3.9;
constexpr double ringMargin = 0.4;
constexpr double dotDesign = 3.45;
// The ring is 1.5 layout pixels wide, so that one pixel of it shows its
// colour whole all round. Measured across its edges it reads 1.62 to 1.64 in
// the six looks: Qt covers a disc's edge pixels a little short (a disc of 5.5
// pixels fills a row as one of 5.40), and the pixel taken as the ring's colour
// is not quite whole. Rings of 1.25 and 1.0 read 1.30-1.32 and 1.04-1.05.
// It must read its width less 0.1.
constexpr double ringWidth = 1.5;
constexpr double ringWidthMargin = 0.1;
// The gallows' post, in layout pixels.
const QPoint postTop = pictureInner + gallows[0].from / twipsPerPixel;
const QRect postBand(postTop + QPoint(-3, 40), QSize(7, 100)); // below the cross-beam
const QPoint pictureBlank = pictureInner + QPoint(250, 20);

// Every figure of one look, written beside its screenshots for the record.
class Figures
{
public:
    explicit Figures(QString test) : m_test(std::move(test)) {}
    ~Figures()
    {
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR "/looks"));
        QFile file(QStringLiteral(SCREENSHOT_DIR "/looks/%1-%2.txt")
                       .arg(QLatin1String(currentLook().name), m_test));
        if (file.open(QIODevice::WriteOnly | QIODevice::Text))
            file.write(m_lines.join(u'\n').toUtf8() + '\n');
    }
    // Records a measured value against the least it may be.
    void atLeast(const QString &what, double value, double minimum)
    {
        const bool ok = value >= minimum;
        m_lines << QStringLiteral("%1\t%2\t>= %3\t%4")
                       .arg(what)
                       .arg(value, 0, 'f', 2)
                       .arg(minimum)
                       .arg(ok ? "ok" : "FAIL");
        if (!ok)
            m_failures << m_lines.last();
    }
    void holds(const QString &what, bool ok)
    {
        m_lines << QStringLiteral("%1\t%2").arg(what, ok ? "ok" : "FAIL");
        if (!ok)
            m_failures << m_lines.last();
    }
    QString failures() const { return m_failures.join(u'\n'); }

private:
    QString m_test;
    QStringList m_lines;
    QStringList m_failures;
};

class LookGame
{
public:
    LookGame() : m_game(environment(), QStringLiteral(CAPTION_PROBE)) { QDir().mkpath(QStringLiteral(SCREENSHOT_DIR "/looks")); }
    GameProcess &operator*() { return m_game; }
    const GameProcess &operator*() const { return m_game; }
    GameProcess *operator->() { return &m_game; }
    QString captionReport() const { return m_dir.filePath(QStringLiteral("captions.txt")); }

    QImage shot(const QString &name)
    {
        return m_game.saveScreenshot(
            QStringLiteral("looks/%1-%2").arg(QLatin1String(currentLook().name), name));
    }

private:
    QStringList environment()
    {
        const Look &look = currentLook();
        QStringList env = {"QT_QPA_PLATFORMTHEME=", "QT_STYLE_OVERRIDE=", "GTK_THEME=",
                           "XDG_CONFIG_HOME=" + m_dir.path(),
                           "VORNAK_CAPTION_REPORT=" + captionReport()};
        env += look.environment;
        if (look.qt6ctColours) {
            QDir(m_dir.path()).mkpath(QStringLiteral("qt6ct"));
            QFile conf(m_dir.filePath(QStringLiteral("qt6ct/qt6ct.conf")));
            if (conf.open(QIODevice::WriteOnly | QIODevice::Text))
                conf.write(QStringLiteral("[Appearance]\nstyle=Fusion\ncustom_palette=true\n"
                                          "color_scheme_path=%1\nstandard_dialogs=default\n")
                               .arg(QLatin1String(look.qt6ctColours))
                               .toUtf8());
        }
        return env;
    }

    QTemporaryDir m_dir;
    GameProcess m_game;
};

QColor at(const GameProcess &game, const QImage &shot, QPoint p)
{
    return shot.pixelColor(game.inShot(p));
}

// The pixel of the area that stands out most from the background: the colour
// of text or lines drawn there, antialiased edges aside.
QColor strongest(const GameProcess &game, const QImage &shot, const QRect &area,
                 const QColor &background)
{
    const QRect r = game.inShot(area);
    QColor best = background;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (wcagContrast(c, background) > wcagContrast(best, background))
                best = c;
        }
    return best;
}

double textContrast(const GameProcess &game, const QImage &shot, const QRect &area,
                    const QColor &background)
{
    return wcagContrast(strongest(game, shot, area, background), background);
}

// The screenshot's pixels on the line from a to b (layout pixels), in order.
QList<QColor> onLine(const GameProcess &game, const QImage &shot, QPoint a, QPoint b)
{
    const QPoint from = game.inShot(a);
    const QPoint to = game.inShot(b);
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    QList<QColor> line;
    for (int s = 0; s <= steps; ++s)
        line << shot.pixelColor(from + (to - from) * s / std::max(steps, 1));
    return line;
}

// How much a pixel stands out from both colours at once.
double standsOut(const QColor &c, const QColor &one, const QColor &other)
{
    return std::min(wcagContrast(c, one), wcagContrast(c, other));
}

// The best that one pixel on the line from a to b (layout pixels) stands out
// from both colours at once.
double edgeOnLine(const GameProcess &game, const QImage &shot, QPoint a, QPoint b,
                  const QColor &one, const QColor &other)
{
    double best = 1;
    for (const QColor &c : onLine(game, shot, a, b))
        best = std::max(best, standsOut(c, one, other));
    return best;
}

// How far a pixel's colour has gone from one colour towards another, from 0
// to 1, in the colour values that antialiasing blends linearly.
double share(const QColor &c, const QColor &from, const QColor &to)
{
    const QVector3D f(from.red(), from.green(), from.blue());
    const QVector3D way = QVector3D(to.red(), to.green(), to.blue()) - f;
    const double along = QVector3D::dotProduct(QVector3D(c.red(), c.green(), c.blue()) - f, way);
    return std::clamp(along / way.lengthSquared(), 0.0, 1.0);
}

// The width of a ring crossed by the line from inside (a) to outside (b), in
// screen pixels: the ring's colour is the pixel that stands out most from both
// sides, and every pixel adds the share of it that the ring covers, measured
// from the colour of the side it lies on.
double widthOnLine(const GameProcess &game, const QImage &shot, QPoint a, QPoint b,
                   const QColor &inside, const QColor &outside)
{
    const QList<QColor> line = onLine(game, shot, a, b);
    const auto ring =
        std::max_element(line.begin(), line.end(), [&](const QColor &x, const QColor &y) {
            return standsOut(x, inside, outside) < standsOut(y, inside, outside);
        });
    double width = 0;
    for (auto c = line.begin(); c != line.end(); ++c)
        width += share(*c, c < ring ? inside : outside, *ring);
    return width;
}

// The option's ring against the window and against its disc, and its width,
// where it crosses the four lines through the middle; and, if selected, its
// dot against the disc.
void measureOption(Figures &figures, const GameProcess &game, const QImage &shot,
                   const QRect &option, const QString &name, bool selected)
{
    const QPoint c = indicatorCentre(option);
    // The frame's face just above the disc.
    const QColor window = at(game, shot, c + QPoint(0, -10));
    // Between the dot and the ring.
    const QColor disc = at(game, shot, c + QPoint(0, 4));
    double ring = 99;
    double thinnest = 99;
    // From the disc clear of the dot to the window outside the box.
    for (QPoint way : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
        const QPoint in = c + way * 5;
        const QPoint out = c + way * 10;
        ring = std::min(ring, edgeOnLine(game, shot, in, out, window, disc));
        thinnest =
            std::min(thinnest, widthOnLine(game, shot, in, out, disc, window) / game.scale());
    }
    figures.atLeast(name + " ring against window and disc", ring, ringDesign - ringMargin);
    figures.atLeast(name + " ring's width where thinnest", thinnest, ringWidth - ringWidthMargin);
    if (!selected)
        return;
    // The four pixels that meet at the disc's centre lie wholly inside the dot.
    double dot = 99;
    const QPoint middle = game.inShot(c);
    for (int dy = -1; dy <= 0; ++dy)
        for (int dx = -1; dx <= 0; ++dx)
            dot = std::min(dot, wcagContrast(shot.pixelColor(middle + QPoint(dx, dy)), disc));
    figures.atLeast(name + " dot against disc", dot, dotDesign);
}

// The drawing area's border against the window outside and the drawing
// area inside, at the middle of each side.
void measurePictureBorder(Figures &figures, const GameProcess &game, const QImage &shot)
{
    const QColor window = at(game, shot, windowPoint);
    const QColor inside = at(game, shot, pictureBlank);
    const QRect b = pictureBox;
    const QPoint c = b.center();
    const int reach = 4;
    double edge = 99;
    for (auto [a, z] : {std::pair{QPoint(b.left() - reach, c.y()), QPoint(b.left() + reach, c.y())},
                        {QPoint(b.right() + reach, c.y()), QPoint(b.right() - reach, c.y())},
                        {QPoint(c.x(), b.top() - reach), QPoint(c.x(), b.top() + reach)},
                        {QPoint(c.x(), b.bottom() + reach), QPoint(c.x(), b.bottom() - reach)}})
        edge = std::min(edge, edgeOnLine(game, shot, a, z, window, inside));
    figures.atLeast("drawing area border against window and drawing area", edge,
                    wcagGraphics);
}

// A slot's fill, clear of its letter and edge.
QColor slotFill(const GameProcess &game, const QImage &shot, int i)
{
    return at(game, shot, slot(i).topLeft() + QPoint(6, 6));
}

// Each of the slots stands out from the window and from its fill on all four
// sides, and neighbours are parted by a line that stands out from both fills.
void measureSlots(Figures &figures, const GameProcess &game, const QImage &shot, int count,
                  const QString &state)
{
    const QColor window = at(game, shot, windowPoint);
    double edge = 99;
    double apart = 99;
    for (int i = 0; i < count; ++i) {
        const QRect b = slot(i);
        const QColor fill = slotFill(game, shot, i);
        const QPoint c = b.center();
        const int reach = 3;
        for (auto [a, z] :
             {std::pair{QPoint(b.left() - reach, c.y()), QPoint(b.left() + reach, c.y())},
              {QPoint(b.right() - reach, c.y()), QPoint(b.right() + reach, c.y())},
              {QPoint(c.x(), b.top() - reach), QPoint(c.x(), b.top() + reach)},
              {QPoint(c.x(), b.bottom() - reach), QPoint(c.x(), b.bottom() + reach)}})
            edge = std::min(edge, edgeOnLine(game, shot, a, z, window, fill));
        if (i + 1 < count)
            apart = std::min(apart, edgeOnLine(game, shot, QPoint(b.right() - reach, c.y() + 8),
                                               QPoint(b.right() + reach, c.y() + 8), fill,
                                               slotFill(game, shot, i + 1)));
    }
    figures.atLeast(state + " slot edge against window and field", edge, wcagGraphics);
    figures.atLeast(state + " line between neighbouring slots", apart, wcagGraphics);
}

// The letter in slot i, one of the word's letters that are the same on the
// left and the right: its ink (pixels that stand out from the fill) is tall,
// balanced about the slot's middle, centred, and clear of the slot's edges.
void measureSlotLetter(Figures &figures, const GameProcess &game, const QImage &shot, int i,
                       const QString &state)
{
    const QRect box = game.inShot(slot(i).adjusted(3, 3, -3, -3));
    const QColor fill = slotFill(game, shot, i);
    const double middle = QRectF(game.inShot(slot(i))).center().x();
    QRect ink;
    int left = 0;
    int right = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (wcagContrast(shot.pixelColor(x, y), fill) >= 2) {
                ink |= QRect(x, y, 1, 1);
                (x + 0.5 < middle ? left : right) += 1;
            }
    const QString name = QStringLiteral("%1 slot %2 letter").arg(state).arg(i + 1);
    figures.atLeast(name, textContrast(game, shot, slot(i).adjusted(5, 5, -5, -5), fill),
                    wcagText);
    figures.holds(name + " is drawn", ink.height() >= 9 * game.scale());
    figures.holds(QStringLiteral("%1 balanced (%2 left, %3 right)").arg(name).arg(left).arg(right),
                  std::min(left, right) >= 0.6 * std::max(left, right));
    figures.holds(name + " clear of the edges", box.adjusted(1, 1, -1, -1).contains(ink));
    const QPointF off = QRectF(ink).center() - QRectF(game.inShot(slot(i))).center();
    figures.holds(name + QStringLiteral(" centred (off by %1, %2)").arg(off.x()).arg(off.y()),
                  std::abs(off.x()) <= 2 * game.scale() && std::abs(off.y()) <= 3 * game.scale());
}

// The face of a button or tile beside its caption.
QColor faceOf(const GameProcess &game, const QImage &shot, const QRect &box)
{
    return at(game, shot, QPoint(box.left() + 5, box.center().y()));
}

double captionContrast(const GameProcess &game, const QImage &shot, const QRect &box)
{
    return textContrast(game, shot, box.adjusted(8, 5, -8, -5), faceOf(game, shot, box));
}

// The guessed letter and the one not yet guessed.
void measureLetters(Figures &figures, const GameProcess &game, const QImage &shot, QChar guessed,
                    QChar open, const QString &kind)
{
    const QRect g = letter(guessed);
    const QRect o = letter(open);
    figures.atLeast(kind + " not yet guessed", captionContrast(game, shot, o), wcagText);
    figures.atLeast(kind + " guessed", captionContrast(game, shot, g), wcagGraphics);
    const QColor gText = strongest(game, shot, g.adjusted(8, 5, -8, -5), faceOf(game, shot, g));
    const QColor oText = strongest(game, shot, o.adjusted(8, 5, -8, -5), faceOf(game, shot, o));
    figures.atLeast(kind + " guessed against not yet guessed", wcagContrast(gText, oText), 1.5);
}

void measureText(Figures &figures, const GameProcess &game, const QImage &shot, const QString &what,
                 const QRect &area)
{
    figures.atLeast(what, textContrast(game, shot, area, at(game, shot, windowPoint)),
                    wcagText);
}

void measureDrawing(Figures &figures, const GameProcess &game, const QImage &shot)
{
    figures.atLeast("drawing's lines against the drawing area",
                    textContrast(game, shot, postBand, at(game, shot, pictureBlank)),
                    wcagGraphics);
}

// Every caption the program reports fits its box.
void checkCaptions(Figures &figures, const LookGame &game, const QString &state)
{
    QFile file(game.captionReport());
    const bool read = file.open(QIODevice::ReadOnly | QIODevice::Text);
    figures.holds(state + " caption report written", read);
    if (!read)
        return;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QStringList cut;
    for (const QString &line : lines)
        if (!line.startsWith(u'#') && !line.endsWith(QLatin1String("\twhole")))
            cut << line;
    figures.holds(QStringLiteral("%1 captions whole (%2 reported)%3")
                      .arg(state)
                      .arg(lines.size())
                      .arg(cut.isEmpty() ? QString() : ": " + cut.join(QStringLiteral("; "))),
                  cut.isEmpty() && lines.size() > 1);
}

// The program runs under the look's own style and colours.
void checkLook(Figures &figures, const LookGame &game, const QImage &shot)
{
    QFile file(game.captionReport());
    const QString style = file.open(QIODevice::ReadOnly | QIODevice::Text)
                              ? QString::fromUtf8(file.readLine()).section(u'\t', 1).trimmed()
                              : QString();
    const Look &look = currentLook();
    figures.holds(QStringLiteral("desktop style %1").arg(style),
                  style.compare(QLatin1String(look.style), Qt::CaseInsensitive) == 0);
    const double window = wcagLuminance(at(*game, shot, windowPoint));
    figures.holds(QStringLiteral("window %1 (luminance %2)")
                      .arg(look.dark ? "dark" : "light")
                      .arg(window, 0, 'f', 3),
                  look.dark ? window < 0.2 : window > 0.5);
}

// Waits until the caption report holds this text.
bool reportHolds(const LookGame &game, const QString &text)
{
    return QTest::qWaitFor(
        [&] {
            QFile file(game.captionReport());
            return file.open(QIODevice::ReadOnly) &&
                   QString::fromUtf8(file.readAll()).contains(text);
        },
        5000);
}

bool isYellow(const QColor &c)
{
    return c.red() > 240 && c.green() > 240 && c.blue() < 30;
}

// The control's box changes when it takes the focus, with a mark that stands
// out from what was there before.
double focusMark(const GameProcess &game, const QImage &before, const QImage &after,
                 const QRect &box)
{
    const QRect r = game.inShot(box);
    double best = 1;
    int changed = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const double c = wcagContrast(before.pixelColor(x, y), after.pixelColor(x, y));
            if (c > 1.5)
                ++changed;
            best = std::max(best, c);
        }
    return changed >= 20 ? best : 1;
}

// The focus frame round an option's caption: what the focus changed in the
// option's box, past the indicator. The caption (what differs there from the
// box's corner before the focus came) lies inside its line with a clear
// pixel between them on every side.
void measureCaptionFrame(Figures &figures, const GameProcess &game, const QImage &before,
                         const QImage &after, const QRect &option, const QString &name)
{
    const QRect r = game.inShot(option.adjusted(indicatorSize + 1, 0, 0, 0));
    const QColor face = before.pixelColor(r.topRight());
    QRect ink;
    QRect frame;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (before.pixelColor(x, y) != face)
                ink |= QRect(x, y, 1, 1);
            if (after.pixel(x, y) != before.pixel(x, y))
                frame |= QRect(x, y, 1, 1);
        }
    auto text = [](const QRect &b) {
        return QStringLiteral("%1,%2 %3x%4").arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height());
    };
    figures.holds(QStringLiteral("%1 caption (%2) inside its focus frame (%3), clear of it")
                      .arg(name, text(ink), text(frame)),
                  !ink.isEmpty() && frame.adjusted(2, 2, -2, -2).contains(ink));
}

const QString word = QStringLiteral("WHOM");

} // namespace

class TestE2ELooks : public QObject
{
    Q_OBJECT
private slots:
    void startWindowAndFocus();
    void wonRound();
    void lostRound();
};

// Captions whole and readable, and the focus visible on every stop of the start window.
void TestE2ELooks::startWindowAndFocus()
{
    Figures figures(QStringLiteral("start"));
    LookGame game;
    QVERIFY(game->waitForWindow());
    const QImage start = game.shot(QStringLiteral("start"));
    // The report comes a little after the window has painted.
    figures.holds("start caption report come",
                  reportHolds(game, QStringLiteral("#desktop style\t")));
    checkCaptions(figures, game, QStringLiteral("start"));
    checkLook(figures, game, start);
    measureText(figures, *game, start, QStringLiteral("start prompt"), prompt);
    measureText(figures, *game, start, QStringLiteral("Random File"),
                optRandomBox.adjusted(16, 0, 0, 0));
    figures.atLeast("Exit", captionContrast(*game, start, exitBox), wcagText);
    measureOption(figures, *game, start, optRandomBox, QStringLiteral("unselected Random File"),
                  false);
    measureOption(figures, *game, start, optMakeBox, QStringLiteral("unselected Make up Word"),
                  false);
    measurePictureBorder(figures, *game, start);

    // Exit holds the focus first; Tab walks to the drawing area, then Reset, then the options.
    const QRect stops[] = {exitBox, pictureBox, resetBox, optRandomBox};
    const char *names[] = {"Exit", "drawing area", "Reset", "Random File"};
    QImage previous = start;
    for (int i = 1; i < 4; ++i) {
        game->key(QStringLiteral("Tab"));
        // The focus has moved once both stops have repainted.
        QVERIFY(game->waitForChange(stops[i], previous) &&
                game->waitForChange(stops[i - 1], previous));
        const QImage now = game.shot(QStringLiteral("focus-%1").arg(i));
        figures.atLeast(QStringLiteral("focus shown on %1").arg(QLatin1String(names[i])),
                        focusMark(*game, previous, now, stops[i]), wcagGraphics);
        figures.atLeast(QStringLiteral("focus leaves %1").arg(QLatin1String(names[i - 1])),
                        focusMark(*game, now, previous, stops[i - 1]), wcagGraphics);
        if (stops[i] == optRandomBox)
            measureCaptionFrame(figures, *game, previous, now, optRandomBox,
                                QStringLiteral("Random File"));
        previous = now;
    }
    QVERIFY2(figures.failures().isEmpty(), qPrintable(figures.failures()));
}

// A round won by clicks: guessed and open letters, the yellow slots with their
// letters, the result and the drawing.
void TestE2ELooks::wonRound()
{
    Figures figures(QStringLiteral("won"));
    LookGame game;
    QVERIFY(game->waitForWindow());
    QVERIFY(game->startTypedRound(word, false));
    for (QChar c : QStringLiteral("ZXWHO"))
        game->click(letter(c).center());
    figures.holds("O guessed", reportHolds(game, QStringLiteral("\tO\tdisabled")));
    const QImage playing = game.shot(QStringLiteral("round-in-play"));
    measureLetters(figures, *game, playing, u'Z', u'A', QStringLiteral("letter button"));
    measureSlots(figures, *game, playing, word.size(), QStringLiteral("in play"));
    measureDrawing(figures, *game, playing);
    measureOption(figures, *game, playing, optMakeBox, QStringLiteral("selected Make up Word"),
                  true);

    game->click(letter(u'M').center());
    figures.holds("You Win reported", reportHolds(game, QStringLiteral("You Win")));
    const QImage won = game.shot(QStringLiteral("won"));
    bool yellow = true;
    for (int i = 0; i < word.size(); ++i)
        yellow = yellow && isYellow(slotFill(*game, won, i));
    figures.holds("slots yellow after the win", yellow);
    measureSlots(figures, *game, won, word.size(), QStringLiteral("won"));
    for (int i = 0; i < word.size(); ++i)
        measureSlotLetter(figures, *game, won, i, QStringLiteral("won"));
    measureText(figures, *game, won, QStringLiteral("You Win"), resultArea);
    figures.atLeast("letter button after the win", captionContrast(*game, won, letter(u'A')),
                    wcagGraphics);
    checkCaptions(figures, game, QStringLiteral("won"));
    QVERIFY2(figures.failures().isEmpty(), qPrintable(figures.failures()));
}

// A round lost with letter tiles: guessed and open tiles before the last
// miss, then the whole figure, the result, the tiles all disabled and the
// slots as they stay.
void TestE2ELooks::lostRound()
{
    Figures figures(QStringLiteral("lost"));
    LookGame game;
    QVERIFY(game->waitForWindow());
    QVERIFY(game->startTypedRound(word, true));
    game->drag(letter(u'W').center(), slot(2).center());
    for (QChar c : QStringLiteral("ABCDE"))
        game->drag(letter(c).center(), slot(0).center());
    figures.holds("E guessed", reportHolds(game, QStringLiteral("\tE\tdisabled")));
    const QImage fiveMisses = game.shot(QStringLiteral("five-misses"));
    measureLetters(figures, *game, fiveMisses, u'B', u'G', QStringLiteral("letter tile"));
    game->drag(letter(u'F').center(), slot(0).center());
    figures.holds("You Lose reported", reportHolds(game, QStringLiteral("You Lose")));
    const QImage lost = game.shot(QStringLiteral("lost"));
    figures.atLeast("letter tile after the loss", captionContrast(*game, lost, letter(u'G')),
                    wcagGraphics);
    measureSlots(figures, *game, lost, word.size(), QStringLiteral("lost"));
    measureSlotLetter(figures, *game, lost, 0, QStringLiteral("lost"));
    measureDrawing(figures, *game, lost);
    measureText(figures, *game, lost, QStringLiteral("You Lose"), resultArea);
    checkCaptions(figures, game, QStringLiteral("lost"));
    QVERIFY2(figures.failures().isEmpty(), qPrintable(figures.failures()));
}

QTEST_MAIN(TestE2ELooks)
#include "tst_e2e_looks.moc"
