// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mutterdesktop.h"

#include "handwork.h"
#include "waylandgame.h"

#include <QDeadlineTimer>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace
{

constexpr QSize screen{1024, 768};
// Qt's plain title bar and frame around the client area (Qt 6.4 to 6.11).
constexpr QMargins plainFrame{3, 30, 3, 3};
// Qt's Adwaita title bar and frame (Qt 6.8 on a GNOME desktop), and the
// shadow that it draws around them in the same buffer.
constexpr QMargins adwaitaFrame{1, 39, 1, 1};
constexpr int adwaitaShadow = 10;
// How long the game may take to hear of a pointer move over its window: the
// sanitizer build on a busy machine mostly hears it within 50 ms, at times
// only after 1.6 to 2 s.
constexpr int heardWithinMs = 1000;
// Where the hand looks for a window that it has not found yet.
constexpr int probeStep = 24;

struct Toplevel {
    QByteArray xdgSurface;
    QByteArray surface;
    QByteArray parent;
    QString title;
    QSize least, most;
};

// What the game has told mutter of its windows, and which has the keyboard.
struct Told {
    QHash<QByteArray, Toplevel> toplevels; // by xdg_toplevel
    QList<QByteArray> order;               // the toplevels, oldest first
    QHash<QByteArray, QRect> geometry;     // by xdg_surface
    QByteArray keyboard;                   // the surface with the keyboard
};

QString unquoted(const QByteArray &arg)
{
    return QString::fromUtf8(arg.mid(1, arg.size() - 2));
}

Told readLog(const QByteArray &log)
{
    Told told;
    QHash<QByteArray, QByteArray> surfaceOf; // xdg_surface to wl_surface
    for (const QByteArray &text : log.split('\n')) {
        if (!text.contains("xdg_") && !text.contains("wl_keyboard"))
            continue;
        const handwork::LogLine line = handwork::parseLine(text);
        const auto arg = [&](int i) { return line.args.value(i); };
        if (line.request && line.name == "get_xdg_surface") {
            surfaceOf.insert(handwork::idOf(arg(0)), handwork::idOf(arg(1)));
        } else if (line.request && line.object == "xdg_surface" && line.name == "get_toplevel") {
            const QByteArray id = handwork::idOf(arg(0));
            told.toplevels.insert(id, {line.id, surfaceOf.value(line.id), {}, {}, {}, {}});
            told.order.removeAll(id);
            told.order.append(id);
        } else if (line.request && line.object == "xdg_surface" &&
                   line.name == "set_window_geometry") {
            told.geometry.insert(
                line.id, QRect(arg(0).toInt(), arg(1).toInt(), arg(2).toInt(), arg(3).toInt()));
        } else if (line.request && line.object == "xdg_toplevel") {
            auto t = told.toplevels.find(line.id);
            if (t == told.toplevels.end())
                continue;
            if (line.name == "set_title")
                t->title = unquoted(arg(0));
            else if (line.name == "set_parent")
                t->parent = handwork::idOf(arg(0));
            else if (line.name == "set_min_size")
                t->least = QSize(arg(0).toInt(), arg(1).toInt());
            else if (line.name == "set_max_size")
                t->most = QSize(arg(0).toInt(), arg(1).toInt());
            else if (line.name == "destroy") {
                told.toplevels.erase(t);
                told.order.removeAll(line.id);
            }
        } else if (!line.request && line.object == "wl_keyboard" && line.name == "enter") {
            told.keyboard = handwork::idOf(arg(1));
        } else if (!line.request && line.object == "wl_keyboard" && line.name == "leave") {
            told.keyboard.clear();
        }
    }
    return told;
}

// The places of the screen, probeStep apart, that show a window where none
// of the others lies, in patches of neighbours: one window each, or windows
// side by side. Each patch starts with its place nearest its middle.
QList<QList<QPoint>> brightPatches(const QImage &shot, const QList<QRect> &others)
{
    const int columns = (screen.width() + probeStep / 2) / probeStep;
    const int rows = (screen.height() + probeStep / 2) / probeStep;
    const auto place = [](int cell) {
        return QPoint(cell % columns * probeStep + probeStep / 2,
                      cell / columns * probeStep + probeStep / 2);
    };
    QList<bool> open(columns * rows);
    for (int cell = 0; cell < open.size(); ++cell) {
        const QPoint at = place(cell);
        open[cell] = qGray(shot.pixel(at)) > 150 &&
                     std::none_of(others.cbegin(), others.cend(),
                                  [&](const QRect &other) { return other.contains(at); });
    }
    QList<QList<QPoint>> patches;
    for (int start = 0; start < open.size(); ++start) {
        if (!open[start])
            continue;
        open[start] = false;
        QList<int> cells{start};
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const int cell = cells[i], column = cell % columns;
            for (const int next : {column > 0 ? cell - 1 : -1, column < columns - 1 ? cell + 1 : -1,
                                   cell - columns, cell + columns})
                if (next >= 0 && next < open.size() && open[next]) {
                    open[next] = false;
                    cells.append(next);
                }
        }
        QList<QPoint> patch;
        QRect bounds;
        for (const int cell : std::as_const(cells)) {
            patch.append(place(cell));
            bounds |= QRect(place(cell), QSize(1, 1));
        }
        std::sort(patch.begin(), patch.end(), [&](QPoint a, QPoint b) {
            return (a - bounds.center()).manhattanLength() <
                   (b - bounds.center()).manhattanLength();
        });
        patches.append(patch);
    }
    return patches;
}

} // namespace

// Qt 6.8 and later draw their Adwaita title bar on a GNOME desktop.
bool drawsAdwaita()
{
    return QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) &&
           qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':').contains(u"GNOME");
}

MutterDesktop::MutterDesktop()
    : m_shell(qEnvironmentVariable("VORNAK_GNOME_SHELL") == u"yes"),
      m_adwaita(drawsAdwaita()),
      m_hand(std::make_unique<VirtualHand>(QStringLiteral(REMOTE_DESKTOP),
                                           QStringList{QString::number(screen.width()),
                                                       QString::number(screen.height()),
                                                       QString::number(int(scale()))}))
{
}

bool MutterDesktop::isReady() const
{
    return m_hand->isReady() && m_shots.isValid();
}

QImage MutterDesktop::grab(const QRect &area) const
{
    const QString file = m_shots.filePath(QStringLiteral("screen.ppm"));
    if (!m_hand->send(QStringLiteral("shot ") + file))
        return {};
    return QImage(file).copy(area).convertToFormat(QImage::Format_RGB32);
}

// The game's pointer events after a move, each with its surface and place.
QList<MutterDesktop::Hit> pointerEvents(const QByteArray &log, qsizetype from, QByteArray surface)
{
    QList<MutterDesktop::Hit> events;
    const qsizetype end = log.lastIndexOf('\n') + 1;
    for (const QByteArray &text : log.mid(from, end - from).split('\n')) {
        if (!text.contains("wl_pointer"))
            continue;
        const handwork::LogLine line = handwork::parseLine(text);
        if (line.request || line.object != "wl_pointer")
            continue;
        const auto at = [&](int x) {
            return QPoint(int(line.args.value(x).toDouble()),
                          int(line.args.value(x + 1).toDouble()));
        };
        if (line.name == "enter") {
            surface = handwork::idOf(line.args.value(1));
            events.append(MutterDesktop::Hit{surface, at(2)});
        } else if (line.name == "motion") {
            events.append(MutterDesktop::Hit{surface, at(1)});
        } else if (line.name == "leave") {
            surface.clear();
            events.append(MutterDesktop::Hit());
        }
    }
    return events;
}

// The surface that the pointer was last over, up to that place of the log.
QByteArray pointerSurface(const QByteArray &log)
{
    const QList<MutterDesktop::Hit> all = pointerEvents(log, 0, {});
    return all.isEmpty() ? QByteArray() : all.last().surface;
}

MutterDesktop::Hit MutterDesktop::probe(QPoint at, const std::function<QByteArray()> &log)
{
    const QByteArray before = log();
    const QByteArray surface = pointerSurface(before);
    // A move to where the pointer already is tells the game nothing: the
    // hand comes from one pixel aside, and the place heard last, one pixel
    // left of the one before, is the place.
    if (!m_hand->send(QStringLiteral("move %1 %2").arg(at.x() + 1).arg(at.y())) ||
        !m_hand->send(QStringLiteral("move %1 %2").arg(at.x()).arg(at.y())))
        return {};
    QDeadlineTimer deadline(heardWithinMs);
    QList<Hit> events;
    while (!deadline.hasExpired()) {
        events = pointerEvents(log(), before.size(), surface);
        const qsizetype n = events.size();
        if (n >= 2 && !events[n - 1].surface.isEmpty() &&
            events[n - 1].surface == events[n - 2].surface &&
            events[n - 1].local == events[n - 2].local - QPoint(1, 0))
            return events.last();
        QTest::qWait(10);
    }
    return {};
}

std::optional<QPoint> MutterDesktop::locate(const QByteArray &surface,
                                            const QHash<QByteArray, QRect> &geometries,
                                            const std::function<QByteArray()> &log)
{
    // Where the hand hears one of the game's surfaces, that surface's window
    // is, whichever the hand looks for.
    const auto found = [&](QPoint at, Hit *heard) -> std::optional<QPoint> {
        const Hit hit = probe(at, log);
        if (heard)
            *heard = hit;
        if (!geometries.contains(hit.surface))
            return std::nullopt;
        m_frames.insert(hit.surface, geometries.value(hit.surface).translated(at - hit.local));
        if (hit.surface != surface)
            return std::nullopt;
        return at - hit.local;
    };
    if (const auto known = m_frames.constFind(surface); known != m_frames.cend()) {
        if (const auto origin = found(known->center(), nullptr))
            return origin;
        // Newer mutter puts a modal dialog over its parent's middle and
        // tells the parent nothing of the pointer while the dialog is open:
        // the parent stays where it was last heard. The dialog may have come
        // after the look began: the log is read again.
        const Told now = readLog(log());
        if (std::any_of(now.toplevels.cbegin(), now.toplevels.cend(), [&](const Toplevel &t) {
                return !t.parent.isEmpty() && now.toplevels.value(t.parent).surface == surface;
            }))
            return known->topLeft() - geometries.value(surface).topLeft();
    }
    m_frames.remove(surface);
    // A dialog that lies over the middle of another window is found there;
    // else the hand looks where the screen shows a window and no other is,
    // from the middle of the others outwards.
    QList<QRect> others;
    for (const QRect &other : std::as_const(m_frames))
        others.append(other);
    QPoint centre(screen.width() / 2, screen.height() / 2);
    if (!others.isEmpty()) {
        centre = others.last().center();
        if (const auto origin = found(centre, nullptr))
            return origin;
        // Newer mutter puts a dialog over its parent as it puts a window it
        // knows for a dialog: across the middle, a third of the spare height
        // down.
        const QSize size = geometries.value(surface).size();
        for (const QRect &over : std::as_const(others)) {
            const QPoint middle(over.center().x(), over.top() +
                                                       (over.height() - size.height()) / 3 +
                                                       size.height() / 2);
            if (middle != centre)
                if (const auto origin = found(middle, nullptr))
                    return origin;
        }
    }
    // A place where the game has no surface costs a whole wait for events
    // that never come, and the screen cast's latest frame may still show a
    // window that has gone, under load for a good part of a second: one
    // place of each patch tells whether it is the game's at all. Of a patch
    // that holds another of its windows, only the places beside that window
    // may hold this one.
    QList<QList<QPoint>> patches = brightPatches(grab(QRect(QPoint(), screen)), others);
    std::sort(patches.begin(), patches.end(), [&](const QList<QPoint> &a, const QList<QPoint> &b) {
        return (a.first() - centre).manhattanLength() < (b.first() - centre).manhattanLength();
    });
    for (const QList<QPoint> &patch : std::as_const(patches)) {
        QList<QRect> besides;
        for (const QPoint at : patch) {
            if (std::any_of(besides.cbegin(), besides.cend(),
                            [&](const QRect &other) { return other.contains(at); }))
                continue;
            Hit hit;
            if (const auto origin = found(at, &hit))
                return origin;
            if (!geometries.contains(hit.surface))
                break;
            besides.append(m_frames.value(hit.surface));
        }
    }
    return std::nullopt;
}

QList<DesktopWindow> MutterDesktop::windows(qint64 pid, const std::function<QByteArray()> &gameLog)
{
    const Told told = readLog(gameLog());
    // Surfaces gone, of this game or an earlier one, are nowhere.
    QSet<QByteArray> surfaces;
    for (const Toplevel &t : told.toplevels)
        surfaces.insert(t.surface);
    for (auto f = m_frames.begin(); f != m_frames.end();)
        f = surfaces.contains(f.key()) ? std::next(f) : m_frames.erase(f);
    QHash<QByteArray, QRect> geometries; // by surface
    for (const Toplevel &t : told.toplevels)
        if (const QRect geometry = told.geometry.value(t.xdgSurface);
            !t.surface.isEmpty() && !geometry.isEmpty())
            geometries.insert(t.surface, geometry);
    QList<DesktopWindow> found;
    for (const QByteArray &id : told.order) {
        const Toplevel &t = told.toplevels.value(id);
        const QRect geometry = geometries.value(t.surface);
        if (geometry.isEmpty())
            continue;
        const std::optional<QPoint> origin = locate(t.surface, geometries, gameLog);
        if (!origin)
            continue;
        DesktopWindow w;
        w.id = QString::fromLatin1(id);
        w.pid = pid;
        w.title = t.title;
        w.frame = geometry.translated(*origin);
        w.client = w.frame - frame();
        w.active = t.surface == told.keyboard;
        // Mutter resizes and maximises only a window whose least and greatest sizes differ.
        w.resizable = t.least != t.most || t.least.isEmpty();
        w.maximizable = w.resizable;
        w.minimizable = true;
        w.transientFor = QString::fromLatin1(t.parent);
        found.append(w);
    }
    // The hand rests where it rested.
    const QPoint rest = restingPlace();
    m_hand->send(QStringLiteral("move %1 %2").arg(rest.x()).arg(rest.y()));
    return found;
}

QPoint MutterDesktop::restingPlace() const
{
    return {screen.width() - 2, screen.height() - 2};
}

qreal MutterDesktop::scale() const
{
    return qEnvironmentVariable("MUTTER_OUTPUT_SCALE", QStringLiteral("1")).toDouble();
}

QMargins MutterDesktop::frame() const
{
    return m_adwaita ? adwaitaFrame : plainFrame;
}

QMargins MutterDesktop::drawnAround() const
{
    return m_adwaita ? adwaitaFrame + QMargins(adwaitaShadow, adwaitaShadow, adwaitaShadow,
                                               adwaitaShadow)
                     : plainFrame;
}

// Qt's plain title bar has square buttons at its right end, the close box
// last; its Adwaita one has round ones, the close box's middle 24 pixels in
// from the frame's right edge and 20 down from its top.
QPoint MutterDesktop::closeBox(const DesktopWindow &window) const
{
    if (m_adwaita)
        return {window.frame.right() - 24, window.frame.top() + 20};
    constexpr int size = 18, rightMargin = 8;
    return {window.frame.right() + 1 - rightMargin - size / 2,
            window.frame.top() + plainFrame.top() / 2};
}

QString MutterDesktop::whyMoreButtons() const
{
    // The Adwaita title bar shows the buttons of GNOME's button layout (the
    // portal's org.gnome.desktop.wm.preferences), close alone by default.
    if (m_adwaita)
        return {};
    return QStringLiteral("Qt's plain title bar (6.4, 6.11) draws minimise and maximise "
                          "whatever the window's hints; mutter refuses both to a fixed window");
}

QString MutterDesktop::whyOffCentre(const QByteArray &gameLog) const
{
    if (!m_shell)
        return QStringLiteral("bare mutter puts a window that it knows for a dialog across the "
                              "middle of its parent, a third of the way down (mutter 48 and "
                              "later); mutter 43 knows a dialog only through GTK's own "
                              "protocol, which Qt does not speak");
    // GNOME Shell attaches a modal dialog to its parent, centred, once it
    // knows it for one: Qt 6.8 and later say so through xdg-dialog-v1.
    if (gameLog.contains(".set_modal("))
        return {};
    return QStringLiteral("GNOME Shell 43 attaches a dialog to its parent, centred, only once "
                          "it knows it for a modal dialog, and Qt 6.4 cannot say so on Wayland "
                          "(it speaks neither xdg-dialog-v1 nor GTK's protocol): the shell "
                          "places each as a window of its own, the word prompt below the game "
                          "window, \"Selection\" to its right");
}
