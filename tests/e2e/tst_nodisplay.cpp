// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QProcess>
#include <QTest>

// Started where there is no display to show on, the program says so in one
// line and exits with status 1; it does not abort.
class TestNoDisplay : public QObject
{
    Q_OBJECT
private slots:
    void saysSoAndExits_data();
    void saysSoAndExits();
};

void TestNoDisplay::saysSoAndExits_data()
{
    QTest::addColumn<QString>("display");
    QTest::newRow("DISPLAY not set") << "";
    QTest::newRow("DISPLAY names no server") << ":97";
}

void TestNoDisplay::saysSoAndExits()
{
    QFETCH(QString, display);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("DISPLAY"));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(VORNAK_BINARY), {});
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 1);
    const QStringList lines =
        QString::fromUtf8(game.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.front().startsWith(QStringLiteral("vornak: ")));
    QVERIFY(lines.front().contains(QStringLiteral("display")));
}

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "tst_nodisplay.moc"
