// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kwindesktop.h"

#include "waylandgame.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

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

// A value that is missing or not a whole number becomes 0.
QRect rectOf(const QJsonObject &r)
{
    return {r.value(QStringLiteral("x")).toInt(), r.value(QStringLiteral("y")).toInt(),
            r.value(QStringLiteral("width")).toInt(), r.value(QStringLiteral("height")).toInt()};
}

} // namespace

// The log's path is read once, here; without the variable it stays empty and isReady refuses.
KWinDesktop::KWinDesktop()
    : m_hand(std::make_unique<VirtualHand>(QStringLiteral(FAKE_INPUT), QStringList())),
      m_log(qEnvironmentVariable("VORNAK_KWIN_LOG"))
{
}

bool KWinDesktop::isReady() const
{
    if (m_log.isEmpty())
        qWarning("no KWin log to read: run the test under with-kwin");
    return m_hand->isReady() && m_scripts.isValid() && !m_log.isEmpty();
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

// KWin 5's older interface writes a file: its ScreenShot2 takes the
// screenshot but writes nothing into the pipe that it is given, from this
// test's client. KWin 6 has only ScreenShot2.
QImage KWinDesktop::grab(const QRect &area) const
{
    const QDBusMessage reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(service, QStringLiteral("/Screenshot"),
                                       QStringLiteral("org.kde.kwin.Screenshot"),
                                       QStringLiteral("screenshotArea"))
            << area.x() << area.y() << area.width() << area.height() << false,
        QDBus::Block, WaylandGame::patienceMs);
    // Only a missing object sends the request on to the pipe; another error, such as a timeout, is
    // reported below and gives a null image.
    if (reply.type() == QDBusMessage::ErrorMessage &&
        reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownObject"))
        return grabThroughPipe(area);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qWarning("no screenshot from KWin: %s", qPrintable(reply.errorMessage()));
        return {};
    }
    const QString file = reply.arguments().first().toString();
    const QImage image(file);
    // The image has been read into memory by now, and each grab would otherwise leave a file
    // behind.
    QFile::remove(file);
    return image.convertToFormat(QImage::Format_RGB32);
}

// ScreenShot2 answers with the image's size and format, then writes its
// pixels into the pipe, from a thread of its own that gives up on a pipe
// that stays full: they are read once the answer is in.
QImage KWinDesktop::grabThroughPipe(const QRect &area) const
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        qWarning("no pipe for KWin's screenshot: %s", strerror(errno));
        return {};
    }
    const QDBusUnixFileDescriptor writeEnd(ends[1]); // a copy of its own
    close(ends[1]);
    QFile pixels;
    // From here on the QFile owns the read end and closes it on every return; only when opening
    // fails must it be closed by hand.
    if (!pixels.open(ends[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(ends[0]);
        qWarning("cannot read KWin's screenshot pipe: %s", qPrintable(pixels.errorString()));
        return {};
    }
    // Width and height go as unsigned numbers, unlike in the older call, since D-Bus matches a
    // method by the types of its arguments.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(service, QStringLiteral("/org/kde/KWin/ScreenShot2"),
                                       QStringLiteral("org.kde.KWin.ScreenShot2"),
                                       QStringLiteral("CaptureArea"))
            << area.x() << area.y() << uint(area.width()) << uint(area.height()) << QVariantMap()
            << QVariant::fromValue(writeEnd),
        QDBus::Block, WaylandGame::patienceMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qWarning("no screenshot from KWin: %s", qPrintable(reply.errorMessage()));
        return {};
    }
    const QVariantMap results = qdbus_cast<QVariantMap>(reply.arguments().first());
    const int width = results.value(QStringLiteral("width")).toInt();
    const int height = results.value(QStringLiteral("height")).toInt();
    const int stride = results.value(QStringLiteral("stride")).toInt();
    const auto format = QImage::Format(results.value(QStringLiteral("format")).toInt());
    QByteArray data;
    QDeadlineTimer deadline(WaylandGame::patienceMs);
    // The byte count tells when the image is complete, not the end of the pipe: writeEnd keeps a
    // write end open in this process until the return. A row takes stride bytes, which may be more
    // than its pixels need; at 4096 bytes a row, 768 rows make 3145728 bytes, far more than a pipe
    // holds at once. The cast keeps the product from being computed as an int.
    while (data.size() < qsizetype(stride) * height && !deadline.hasExpired()) {
        pollfd readable{ends[0], POLLIN, 0};
        // A timeout or an interrupting signal leaves revents at 0, so the loop just looks again.
        if (poll(&readable, 1, lookEveryMs) < 0 && errno != EINTR)
            break;
        // Data is looked for before a hangup, since both can be set while the last bytes still
        // wait in the pipe.
        if (readable.revents & POLLIN) {
            const QByteArray more = pixels.read(qsizetype(stride) * height - data.size());
            if (more.isEmpty())
                break;
            data += more;
        } else if (readable.revents & (POLLHUP | POLLERR)) {
            break;
        }
    }
    // The test of the width also catches an answer without sizes: height and stride are then 0, no
    // bytes are expected, and the count alone would pass.
    if (data.size() < qsizetype(stride) * height || width <= 0) {
        qWarning("KWin's screenshot came short: %lld of %lld bytes", qlonglong(data.size()),
                 qlonglong(stride) * height);
        return {};
    }
    const QImage image(reinterpret_cast<const uchar *>(data.constData()), width, height, stride,
                       format);
    return image.convertToFormat(QImage::Format_RGB32);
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
