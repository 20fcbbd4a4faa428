// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kwindesktop.h"

#include "waylandgame.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>


namespace
{

// Asks KWin for its windows and its pixels over the session bus. D-Bus only starts a script; what
// the script says comes back through KWin's log, where runScript polls for a line marked with the
// script's own name, and windows reads that line as JSON. Screenshots go to the older interface
// first and through a pipe where that is missing. A failure gives a null string, a null image or
// an empty list, so callers must check for these.
constexpr int lookEveryMs = 20;

const QString service = QStringLiteral("org.kde.KWin");

// Each window as one JSON object, printed on one line of KWin's log. KWin 6
// names the list windowList, KWin 5 clientList.
constexpr const char *listWindows = R"(
var out = [];
var all = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < all.length; ++i) {
    var c = all[i];
    out.push({id: c.internalId.toString(), pid: c.pid, title: c.caption,
              frame: c.frameGeometry, client: c.bufferGeometry, active: c.active,
              maximizable: c.maximizable, minimizable: c.minimizable,
              resizable: c.resizeable, modal: c.modal,
              transientFor: c.transientFor ? c.transientFor.internalId.toString() : ""});
}
answer(JSON.stringify(out));
)";

// KWin 6 places and sizes windows in fractions of a logical pixel (a dialog
// at y 311.5): each edge is rounded to the nearest pixel, so that the
// rectangle keeps the pixels that the window covers for the most part.
QRect rectOf(const QJsonObject &r)
{
    const double x = r.value(QStringLiteral("x")).toDouble();
    const double y = r.value(QStringLiteral("y")).toDouble();
    const double width = r.value(QStringLiteral("width")).toDouble();
    const double height = r.value(QStringLiteral("height")).toDouble();
    return QRect(QPoint(qRound(x), qRound(y)),
                 QPoint(qRound(x + width) - 1, qRound(y + height) - 1));
}

} // namespace

KWinDesktop::KWinDesktop()
    : m_hand(std::make_unique<VirtualHand>(QStringLiteral(FAKE_INPUT), QStringList())),
      m_log(qEnvironmentVariable("VORNAK_KWIN_LOG")),
      m_display(qEnvironmentVariable("VORNAK_KWIN_X11_DISPLAY"))
{
}

bool KWinDesktop::isReady() const
{
    if (m_log.isEmpty() || m_display.isEmpty())
        qWarning("no KWin log to read or X display to look at: run the test under with-kwin");
    return m_hand->isReady() && m_scripts.isValid() && !m_log.isEmpty() && !m_display.isEmpty();
}

QString KWinDesktop::runScript(const QString &body) const
{
    // The count is shared by all desktops of the process, so no two of its scripts have the same
    // name, and an older answer in the log is not taken for this one. The space that ends the
    // marker matters too: without it, the marker of vornak1 would also match a line of vornak12.
    static int count = 0;
    const QString name = QStringLiteral("vornak%1").arg(++count);
    const QString marker = QStringLiteral("js: %1 ").arg(name);
    QFile script(m_scripts.filePath(name + QStringLiteral(".js")));
    if (!script.open(QIODevice::WriteOnly))
        return {};
    // Both arguments go in at once, so a %1 within the body stays as it is. print puts a space
    // between the name and the text, as the marker expects, and the text must hold no line break,
    // since the answer is read up to the first one.
    script.write(QStringLiteral("function answer(text) { print(\"%1\", text); }\n%2")
                     .arg(name, body)
                     .toUtf8());
    // KWin opens the file by its name, so the text must be out of the buffer before the script is
    // loaded.
    script.close();

    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusMessage loaded =
        bus.call(QDBusMessage::createMethodCall(service, QStringLiteral("/Scripting"),
                                                QStringLiteral("org.kde.kwin.Scripting"),
                                                QStringLiteral("loadScript"))
                 << script.fileName() << name);
    if (loaded.type() != QDBusMessage::ReplyMessage || loaded.arguments().isEmpty()) {
        qWarning("KWin did not load a script: %s", qPrintable(loaded.errorMessage()));
        return {};
    }
    // KWin 6 keeps a loaded script at /Scripting/ScriptN, KWin 5 at /N.
    const int number = loaded.arguments().first().toInt();
    // For script 3 this tries /Scripting/Script3, then /3, and stops at the first that replies, so
    // that the script runs once. If neither does, the wait below runs out and the answer stays
    // null.
    for (const QString &path :
         {QStringLiteral("/Scripting/Script%1").arg(number), QStringLiteral("/%1").arg(number)})
        if (bus.call(QDBusMessage::createMethodCall(service, path,
                                                    QStringLiteral("org.kde.kwin.Script"),
                                                    QStringLiteral("run")))
                .type() == QDBusMessage::ReplyMessage)
            break;
    QString answer;
    QFile log(m_log);
    QDeadlineTimer deadline(WaylandGame::patienceMs);
    // Each look opens the log afresh and reads it whole, as KWin goes on writing to it. A log that
    // cannot be opened ends the wait at once.
    while (answer.isNull() && !deadline.hasExpired() && log.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(log.readAll());
        log.close();
        const qsizetype at = text.lastIndexOf(marker);
        const qsizetype end = text.indexOf(u'\n', at);
        // A marker without a line end after it is an answer still being written: it is left for
        // the next look, as cut JSON would not parse.
        if (at >= 0 && end > at)
            answer = text.mid(at + marker.size(), end - at - marker.size());
        else
            QTest::qWait(lookEveryMs);
    }
    // Done whether or not an answer came, or the script would stay loaded in KWin.
    bus.call(QDBusMessage::createMethodCall(service, QStringLiteral("/Scripting"),
                                            QStringLiteral("org.kde.kwin.Scripting"),
                                            QStringLiteral("unloadScript"))
             << name);
    return answer;
}

// Both arguments are ignored: the list holds the windows of every process, each with its pid, for
// the caller to sort out. If the script gave no answer, the empty text parses to an empty array,
// which looks the same as no windows.
QList<DesktopWindow> KWinDesktop::windows(qint64, const std::function<QByteArray()> &)
{
    QList<DesktopWindow> found;
    const QJsonArray all =
        QJsonDocument::fromJson(runScript(QString::fromLatin1(listWindows)).toUtf8()).array();
    for (const QJsonValue &value : all) {
        const QJsonObject o = value.toObject();
        DesktopWindow w;
        w.id = o.value(QStringLiteral("id")).toString();
        w.pid = o.value(QStringLiteral("pid")).toInteger();
        w.title = o.value(QStringLiteral("title")).toString();
        w.frame = rectOf(o.value(QStringLiteral("frame")).toObject());
        w.client = rectOf(o.value(QStringLiteral("client")).toObject());
        w.active = o.value(QStringLiteral("active")).toBool();
        w.maximizable = o.value(QStringLiteral("maximizable")).toBool();
        w.minimizable = o.value(QStringLiteral("minimizable")).toBool();
        w.resizable = o.value(QStringLiteral("resizable")).toBool();
        w.modal = o.value(QStringLiteral("modal")).toBool();
        w.transientFor = o.value(QStringLiteral("transientFor")).toString();
        found.append(w);
    }
    return found;
}

// The X display that KWin's output is a window of holds the screen's pixels,
// one X pixel to each pixel of the output.
QImage KWinDesktop::grab(const QRect &area) const
{
    const QRect pixels(area.topLeft() * scale(), area.size() * scale());
    QProcess import;
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-display"), m_display, QStringLiteral("-window"),
                  QStringLiteral("root"), QStringLiteral("-crop"),
                  QStringLiteral("%1x%2+%3+%4")
                      .arg(pixels.width())
                      .arg(pixels.height())
                      .arg(pixels.x())
                      .arg(pixels.y()),
                  QStringLiteral("ppm:-")});
    if (!import.waitForFinished(WaylandGame::patienceMs) || import.exitCode() != 0) {
        qWarning("no screenshot from the X display %s: %s", qPrintable(m_display),
                 import.readAllStandardError().constData());
        return {};
    }
    const QImage image = QImage::fromData(import.readAllStandardOutput(), "PPM");
    // In logical pixels, as the test's places are.
    return image.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// The middle of the screen's left edge: KWin acts on its corners.
QPoint KWinDesktop::restingPlace() const
{
    return {1, 384};
}

qreal KWinDesktop::scale() const
{
    // Without the variable the scale is 1; text that is not a number gives 0.
    return qEnvironmentVariable("KWIN_OUTPUT_SCALE", QStringLiteral("1")).toDouble();
}

// Breeze's close box is a square as high as the title bar, at its right end.
QPoint KWinDesktop::closeBox(const DesktopWindow &window) const
{
    // The title bar is what the frame has above the client area. With a frame 400 wide at 100, 50
    // and the client's top at 80, the bar is 30 high and right() is 499, so the box's middle is at
    // 484, 65. Without a title bar this is the frame's top right corner.
    const int bar = window.client.top() - window.frame.top();
    return {window.frame.right() - bar / 2, window.frame.top() + bar / 2};
}
