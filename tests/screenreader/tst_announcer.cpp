// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader reads of each announcement: the text as it stood
// when the reader was told, and as a reader that comes to it late reads it,
// after the announcements that followed. The events are recorded where the
// platform's bridge would take them; run on a display with an accessibility
// bus, where the bridge is active.

#include "bridgestandin.h"
#include "ui/access/announcer.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

namespace
{

// A screen reader on a busy machine may come to a text this late.
constexpr qint64 lateReaderMs = 30000;

// An announcement as a reader is told of it: an event that carries its
// text, or the showing of an object whose role is a notification, which
// the reader reads when it gets to it.
struct Heard {
    // The text as it stood when the event was sent.
    QString text;
    // The object that a reader reads later; 0 when the event carried the text.
    QAccessible::Id object = 0;
    qint64 at = 0;
    // When the object stopped showing, -1 while it shows.
    qint64 hiddenAt = -1;
};
std::vector<Heard> heard;
QElapsedTimer sinceStart;

// Stands where the platform's bridge would be: the program's start-up installs
// its own handler in front of this one.
void platform(QAccessibleEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        heard.push_back({static_cast<QAccessibleAnnouncementEvent *>(event)->message(), 0,
                         sinceStart.elapsed()});
        return;
    }
#endif
    if (event->type() != QAccessible::ObjectShow && event->type() != QAccessible::ObjectHide)
        return;
    QAccessibleInterface *face = event->accessibleInterface();
    if (!face || face->role() != QAccessible::Notification)
        return;
    const QAccessible::Id id = QAccessible::uniqueId(face);
    if (event->type() == QAccessible::ObjectShow) {
        heard.push_back({face->text(QAccessible::Name), id, sinceStart.elapsed()});
        return;
    }
    for (Heard &h : heard)
        if (h.object == id && h.hiddenAt < 0)
            h.hiddenAt = sinceStart.elapsed();
}

QStringList texts()
{
    QStringList out;
    for (const Heard &h : heard)
        out << h.text;
    return out;
}

// What a reader that gets to it now reads: "" once the object has gone.
QString readNow(const Heard &h)
{
    if (h.object == 0)
        return h.text;
    QAccessibleInterface *face = QAccessible::accessibleInterface(h.object);
    return face && face->isValid() ? face->text(QAccessible::Name) : QString();
}

bool hasHeard(qsizetype count)
{
    return QTest::qWaitFor([&] { return qsizetype(heard.size()) >= count; }, 20000);
}

} // namespace

class TestAnnouncer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void readLate_data();
    void readLate();
    void keptForALateReaderThenGone();
};

void TestAnnouncer::initTestCase()
{
    // This test makes the program's start-up itself, after the stand-in.
    QVERIFY(startUpInFrontOf(platform));
}

void TestAnnouncer::init()
{
    heard.clear();
    sinceStart.start();
}

void TestAnnouncer::readLate_data()
{
    QTest::addColumn<QStringList>("said");
    QTest::newRow("three texts") << QStringList{QStringLiteral("one"), QStringLiteral("two"),
                                                QStringLiteral("three")};
    QTest::newRow("a lost round")
        << QStringList{QStringLiteral("E: not in the word. Left arm drawn"),
                       QStringLiteral("F: not in the word. Right arm drawn"),
                       QStringLiteral("You Lose"), QStringLiteral("You Lose")};
}

void TestAnnouncer::readLate()
{
    QFETCH(QStringList, said);
    QWidget window;
    auto *announcer = new ui::Announcer(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QString &text : said)
        announcer->announce(text);
    QVERIFY(hasHeard(said.size()));
    QCOMPARE(texts(), said);

    // Read again after one more text has been said.
    announcer->announce(QStringLiteral("Board cleared"));
    QVERIFY(hasHeard(said.size() + 1));
    QStringList readLater;
    for (qsizetype i = 0; i < said.size(); ++i)
        readLater << readNow(heard[std::size_t(i)]);
    QCOMPARE(readLater, said);
}

// An object that a reader reads stays, with its text, until a late reader
// has read it, and then goes; an event that carries its text leaves nothing.
void TestAnnouncer::keptForALateReaderThenGone()
{
    QWidget window;
    auto *announcer = new ui::Announcer(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    announcer->announce(QStringLiteral("one"));
    announcer->announce(QStringLiteral("two"));
    QVERIFY(hasHeard(2));
    for (std::size_t i = 0; i < 2; ++i) {
        const Heard &h = heard[i];
        if (h.object == 0)
            continue;
        QString readWhileShown = h.text;
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (h.hiddenAt >= 0)
                    return true;
                if (readNow(h) != h.text)
                    readWhileShown = readNow(h);
                return false;
            },
            3 * lateReaderMs));
        QCOMPARE(readWhileShown, h.text);
        const qint64 shown = h.hiddenAt - h.at;
        QVERIFY2(shown >= lateReaderMs,
                 qPrintable(QStringLiteral("\"%1\" showed for %2 ms").arg(h.text).arg(shown)));
        QVERIFY2(QTest::qWaitFor([&] { return readNow(h).isEmpty(); }, 5000), qPrintable(h.text));
    }
}

QTEST_MAIN(TestAnnouncer)
#include "tst_announcer.moc"
