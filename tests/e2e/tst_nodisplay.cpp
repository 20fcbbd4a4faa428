// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gameprocess.h"
#include "geometry.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Started where it cannot show its window, the program says what is wrong in
// one line, followed by Qt's own reason where Qt gave one, and exits with
// status 1 without aborting. When no display server answers, it says so, and
// Qt's advice to reinstall the program is not given. The platform that the player chose with
// -platform or QT_QPA_PLATFORM is the one it starts on.
class TestNoDisplay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void refused_data();
    void refused();
    void chosenPlatform_data();
    void chosenPlatform();

private:
    QProcessEnvironment environment(const QStringList &entries) const;

    QTemporaryDir m_dir;
    // A socket that no server listens on.
    QString m_deadSocket;
};

void TestNoDisplay::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("runtime")));
    QVERIFY(QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner));
    m_deadSocket = m_dir.filePath(QStringLiteral("gone"));
    const QByteArray path = QFile::encodeName(m_deadSocket);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QVERIFY(size_t(path.size()) < sizeof(address.sun_path));
    qstrcpy(address.sun_path, path.constData());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    ::close(fd);
}

// No display, no platform and no compositor of the caller's leaks in: only
// what the row names.
QProcessEnvironment TestNoDisplay::environment(const QStringList &entries) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
    for (QString entry : entries)
        env.insert(entry.section(u'=', 0, 0),
                   entry.section(u'=', 1).replace(QStringLiteral("@dead"), m_deadSocket));
    return env;
}

void TestNoDisplay::refused_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    // Words of the program's own first line.
    QTest::addColumn<QStringList>("says");
    // Qt's reason on the lines after it; none when empty.
    QTest::addColumn<QString>("reason");
    // Whether Qt's advice to reinstall follows: only for a missing plugin.
    QTest::addColumn<bool>("reinstall");

    const QStringList plugin{"cannot open a display", "platform plugin"};
    const QString unreachable = QStringLiteral("no display server could be reached");
    const QStringList nosuch = plugin + QStringList{"\"nosuch\""};
    const QString notFound = QStringLiteral("Could not find the Qt platform plugin \"nosuch\"");
    const QString neither = QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    QTest::newRow("no display of either kind")
        << QStringList() << QStringList() << QStringList{"no display", "DISPLAY", "WAYLAND_DISPLAY"}
        << QString() << false;
    QTest::newRow("DISPLAY names no server")
        << QStringList{"DISPLAY=@dead"} << QStringList()
        << QStringList{unreachable, "(DISPLAY=@dead)"} << "could not connect to display @dead"
        << false;
    QTest::newRow("WAYLAND_DISPLAY names no server")
        << QStringList{"WAYLAND_DISPLAY=@dead"} << QStringList()
        << QStringList{unreachable, "(WAYLAND_DISPLAY=@dead)"} << "Failed to create wl_display"
        << false;
    QTest::newRow("both name no server")
        << QStringList{"DISPLAY=@dead", "WAYLAND_DISPLAY=@dead"} << QStringList()
        << QStringList{unreachable, "(DISPLAY=@dead, WAYLAND_DISPLAY=@dead)"}
        << "could not connect to display @dead" << false;
    QTest::newRow("-platform names a missing plugin")
        << QStringList() << QStringList{"-platform", "nosuch"} << nosuch << notFound << true;
    QTest::newRow("--platform names a missing plugin")
        << QStringList() << QStringList{"--platform", "nosuch"} << nosuch << notFound << true;
    QTest::newRow("QT_QPA_PLATFORM names a missing plugin")
        << QStringList{"QT_QPA_PLATFORM=nosuch"} << QStringList() << nosuch << notFound << true;
    QTest::newRow("-platform wins over QT_QPA_PLATFORM")
        << QStringList{"QT_QPA_PLATFORM=minimal"} << QStringList{"-platform", "nosuch"} << nosuch
        << notFound << true;
    QTest::newRow("xcb chosen, DISPLAY not set")
        << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList() << QStringList{unreachable, neither}
        << "could not connect to display" << false;
    QTest::newRow("wayland chosen, no compositor")
        << QStringList() << QStringList{"-platform", "wayland"} << QStringList{unreachable, neither}
        << "Failed to create wl_display" << false;
}

void TestNoDisplay::refused()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, says);
    QFETCH(QString, reason);
    QFETCH(bool, reinstall);
    QProcess game;
    game.setProcessEnvironment(this->environment(environment));
    game.start(QStringLiteral(VORNAK_BINARY), arguments);
    QVERIFY(game.waitForFinished(20000));
    // Exited by itself: no abort, no core dump.
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 1);
    const QString output = QString::fromUtf8(game.readAllStandardError());
    const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(!lines.isEmpty(), "nothing said");
    const QString first = lines.front();
    QVERIFY2(first.startsWith(QStringLiteral("vornak: ")), qPrintable(output));
    for (QString word : says)
        QVERIFY2(first.contains(word.replace(QStringLiteral("@dead"), m_deadSocket)),
                 qPrintable(word + " not in: " + first));
    // Qt's own words, which say "Reinstalling the application may fix this problem".
    QCOMPARE(output.contains(QStringLiteral("Reinstalling")), reinstall);
    if (reason.isEmpty()) {
        QCOMPARE(lines.size(), 1);
        return;
    }
    reason.replace(QStringLiteral("@dead"), m_deadSocket);
    QVERIFY2(!first.contains(reason) && output.contains(reason), qPrintable(output));
    // Only the first line is the program's own.
    QCOMPARE(output.count(QStringLiteral("vornak: ")), 1);
}

void TestNoDisplay::chosenPlatform_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-platform") << QStringList() << QStringList{"-platform", "minimal"};
    QTest::newRow("QT_QPA_PLATFORM") << QStringList{"QT_QPA_PLATFORM=minimal"} << QStringList();
    QTest::newRow("-platform wins over QT_QPA_PLATFORM")
        << QStringList{"QT_QPA_PLATFORM=nosuch"} << QStringList{"-platform", "minimal"};
}

// With no display at all, the game still starts on the platform chosen for
// it. Qt's minimal platform saves what the window paints, and so shows it.
void TestNoDisplay::chosenPlatform()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QProcess game;
    game.setProcessEnvironment(
        this->environment(environment + QStringList{"QT_DEBUG_BACKINGSTORE=1"}));
    game.setWorkingDirectory(work.path());
    game.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    game.start(QStringLiteral(VORNAK_BINARY), arguments);
    QVERIFY(game.waitForStarted(5000));
    const QString painted = work.filePath(QStringLiteral("output0000.png"));
    QImage shot;
    QTRY_VERIFY_WITH_TIMEOUT((shot = QImage(painted)).size() == QSize(482, 456) ||
                                 game.state() == QProcess::NotRunning,
                             20000);
    const QByteArray said = game.readAllStandardError();
    QVERIFY2(game.state() == QProcess::Running, said.constData());
    QVERIFY2(!said.contains("vornak: "), said.constData());
    // The start prompt's three lines.
    QCOMPARE(inkIn(shot.convertToFormat(QImage::Format_RGB32), geometry::prompt).bands, 3);
    game.kill();
    QVERIFY(game.waitForFinished(5000));
}

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "tst_nodisplay.moc"
