// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testwindow.h"
#include "ui/controls/picturebox.h"

#include <QAccessible>
#include <QFont>
#include <QFontInfo>
#include <QPushButton>
#include <QScopeGuard>

namespace
{

// The layout's classic fonts, and the font that the players' machines have.
const QStringList classicFamilies{QStringLiteral("Arial"), QStringLiteral("MS Sans Serif")};
const QString installedFamily = QStringLiteral("Liberation Sans");

void ignoreUpdate(QAccessibleEvent *) {}

QAccessible::Role roleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->role();
}

QColor windowColour(const TestWindow &w)
{
    return w.window.palette().color(QPalette::Window);
}

} // namespace

// The accessible interfaces and their update handler are the application's:
// made once as it starts, not by each window.
class TestProcessWide : public QObject
{
    Q_OBJECT
private slots:
    void windowsLeaveTheProcessAlone();
    void secondWindowBehavesAsTheFirst();
};

void TestProcessWide::windowsLeaveTheProcessAlone()
{
    // The application has them from its start, before any window.
    ui::PictureBox alone;
    QCOMPARE(roleOf(&alone), QAccessible::Graphic);
    const QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler(ignoreUpdate);
    QVERIFY(handler);
    const auto restore = qScopeGuard([&] { QAccessible::installUpdateHandler(handler); });
    {
        TestWindow first;
        TestWindow second;
    }
    // No font stands in for another in the whole application, so the dialogs
    // keep theirs: only the window's controls ask for an installed family.
    for (const QString &family : classicFamilies)
        QCOMPARE(QFont::substitutes(family), QStringList());
    QVERIFY(QAccessible::installUpdateHandler(ignoreUpdate) == &ignoreUpdate);
}

// Two windows side by side: each has what the first one alone has.
void TestProcessWide::secondWindowBehavesAsTheFirst()
{
    TestWindow first;
    TestWindow second;
    const QColor dark(0x30, 0x30, 0x30);
    const QPalette desktop = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });
    QApplication::setPalette(QPalette(dark));
    for (const TestWindow *w : {&first, &second}) {
        QCOMPARE(w->window.focusWidget(), w->window.cmdExit);
        QCOMPARE(roleOf(w->window.picVornak), QAccessible::Graphic);
        QCOMPARE(QFontInfo(w->window.cmdLetter(0)->font()).family(), installedFamily);
        QTRY_COMPARE(windowColour(*w), dark);
    }
}

QTEST_MAIN(TestProcessWide)
#include "tst_processwide.moc"
