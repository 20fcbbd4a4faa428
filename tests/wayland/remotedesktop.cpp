// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Mutter's remote desktop, worked as a hand would, with the commands and
// answers of handcommands.h and one more:
//   shot FILE       the screen as it is now, into FILE (PPM)
// Mutter ends a remote desktop session when the client that made it leaves
// the bus, so this helper holds the session for the whole test run. Absolute
// pointer moves need a screen cast linked to the session; its frames are the
// screenshots, read from PipeWire by GStreamer.
//   remotedesktop WIDTH HEIGHT

#include "handcommands.h"

#include <linux/input-event-codes.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QImage>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{

const QString service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
const QString castService = QStringLiteral("org.gnome.Mutter.ScreenCast");
constexpr int patienceMs = 15000;

// The latest whole frame of the screen cast, read on a thread of its own so
// that a frame waiting in the pipe never stands for the screen as it is.
class Frames
{
public:
    Frames(uint32_t node, int width, int height) : m_width(width), m_height(height)
    {
        const std::string path = "path=" + std::to_string(node);
        const std::string caps = "video/x-raw,format=BGRx,width=" + std::to_string(width) +
                                 ",height=" + std::to_string(height);
        int fds[2];
        if (pipe(fds) != 0)
            return;
        m_gst = fork();
        if (m_gst == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            // Scaled to the screen's logical size: at an output scale of 2 the
            // stream has twice as many pixels each way.
            execlp("gst-launch-1.0", "gst-launch-1.0", "-q", "pipewiresrc", path.c_str(),
                   "always-copy=true", "!", "videoconvert", "!", "videoscale", "!", caps.c_str(),
                   "!", "fdsink", "fd=1", "sync=false", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        m_pipe = fdopen(fds[0], "r");
        if (m_gst > 0 && m_pipe)
            m_reader = std::thread([this] { read(); });
    }

    // The reader stops at the end of the stream, once GStreamer has gone.
    ~Frames()
    {
        if (m_gst > 0) {
            kill(m_gst, SIGTERM);
            waitpid(m_gst, nullptr, 0);
        }
        if (m_reader.joinable())
            m_reader.join();
        if (m_pipe)
            std::fclose(m_pipe);
    }

    Frames(const Frames &) = delete;
    Frames &operator=(const Frames &) = delete;

    QImage latest() const
    {
        std::lock_guard lock(m_mutex);
        if (m_frame.empty())
            return {};
        return QImage(m_frame.data(), m_width, m_height, m_width * 4, QImage::Format_RGB32).copy();
    }

private:
    void read()
    {
        std::vector<uchar> frame(size_t(m_width) * size_t(m_height) * 4);
        while (std::fread(frame.data(), 1, frame.size(), m_pipe) == frame.size()) {
            std::lock_guard lock(m_mutex);
            m_frame.swap(frame);
            frame.resize(m_frame.size());
        }
    }

    int m_width;
    int m_height;
    pid_t m_gst = -1;
    FILE *m_pipe = nullptr;
    std::thread m_reader;
    mutable std::mutex m_mutex;
    std::vector<uchar> m_frame;
};

class Hand : public QObject, public HandCommands
{
    Q_OBJECT
public:
    bool start(int width, int height, int scale)
    {
        m_scale = scale;
        QDBusConnection bus = QDBusConnection::sessionBus();
        QDBusInterface desktop(service, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), service,
                               bus);
        const QDBusReply<QDBusObjectPath> session = desktop.call(QStringLiteral("CreateSession"));
        if (!session.isValid())
            return fail("no remote desktop session", session.error().message());
        m_session = std::make_unique<QDBusInterface>(service, session.value().path(),
                                                     service + QStringLiteral(".Session"), bus);
        const QString id = m_session->property("SessionId").toString();
        QDBusInterface cast(castService, QStringLiteral("/org/gnome/Mutter/ScreenCast"),
                            castService, bus);
        const QDBusReply<QDBusObjectPath> castSession =
            cast.call(QStringLiteral("CreateSession"),
                      QVariantMap{{QStringLiteral("remote-desktop-session-id"), id}});
        if (!castSession.isValid())
            return fail("no screen cast session", castSession.error().message());
        QDBusInterface castOne(castService, castSession.value().path(),
                               castService + QStringLiteral(".Session"), bus);
        // The cursor is left out of the frames.
        const QDBusReply<QDBusObjectPath> stream =
            castOne.call(QStringLiteral("RecordMonitor"), QString(),
                         QVariantMap{{QStringLiteral("cursor-mode"), 0u}});
        if (!stream.isValid())
            return fail("no screen cast of the monitor", stream.error().message());
        m_stream = stream.value().path();
        bus.connect(castService, m_stream, castService + QStringLiteral(".Stream"),
                    QStringLiteral("PipeWireStreamAdded"), this, SLOT(streamAdded(uint)));
        const QDBusMessage started = m_session->call(QStringLiteral("Start"));
        if (started.type() == QDBusMessage::ErrorMessage)
            return fail("the session did not start", started.errorMessage());
        QDeadlineTimer deadline(patienceMs);
        while (!m_node && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (!m_node)
            return fail("no PipeWire stream (is pipewire running?)", QString());
        m_frames = std::make_unique<Frames>(m_node, width, height);
        while (m_frames->latest().isNull() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (m_frames->latest().isNull())
            return fail("no frame from the screen cast (gstreamer1.0-pipewire?)", QString());
        // Mutter drops the first key of a fresh session: a Shift on its own.
        keyCode(KEY_LEFTSHIFT, true);
        keyCode(KEY_LEFTSHIFT, false);
        return true;
    }

protected:
    std::string move(double x, double y) override
    {
        // The stream's own pixels: the output's, scale times the logical ones.
        return call(QStringLiteral("NotifyPointerMotionAbsolute"),
                    {m_stream, (x + 0.5) * m_scale, (y + 0.5) * m_scale});
    }

    std::string button(bool down) override
    {
        return call(QStringLiteral("NotifyPointerButton"), {int(BTN_LEFT), down});
    }

    std::string keyCode(uint32_t code, bool down) override
    {
        return call(QStringLiteral("NotifyKeyboardKeycode"), {code, down});
    }

    std::string command(const std::string &verb, std::istringstream &words) override
    {
        if (verb != "shot")
            return HandCommands::command(verb, words);
        std::string file;
        words >> file;
        if (!m_frames->latest().save(QString::fromStdString(file), "PPM"))
            return "cannot write " + file;
        return {};
    }

private slots:
    void streamAdded(uint node) { m_node = node; }

private:
    bool fail(const char *what, const QString &why)
    {
        std::fprintf(stderr, "remotedesktop: %s %s\n", what, qPrintable(why));
        return false;
    }

    std::string call(const QString &method, const QVariantList &arguments)
    {
        const QDBusMessage reply = m_session->callWithArgumentList(QDBus::Block, method, arguments);
        return reply.type() == QDBusMessage::ErrorMessage ? reply.errorMessage().toStdString()
                                                          : std::string();
    }

    std::unique_ptr<QDBusInterface> m_session;
    QString m_stream;
    uint m_node = 0;
    int m_scale = 1;
    std::unique_ptr<Frames> m_frames;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: remotedesktop WIDTH HEIGHT [SCALE]\n");
        return 2;
    }
    Hand hand;
    if (!hand.start(std::atoi(argv[1]), std::atoi(argv[2]), argc == 4 ? std::atoi(argv[3]) : 1))
        return 1;
    hand.serve();
    return 0;
}

#include "remotedesktop.moc"
