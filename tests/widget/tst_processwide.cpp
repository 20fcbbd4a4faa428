// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testwindow.h"
#include "ui/controls/picturebox.h"
#include "ui/dialogs/inputbox.h"
#include "ui/dialogs/questionbox.h"

#include <QAccessible>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <memory>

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

enum class Dialog { Prompt, Question };

std::unique_ptr<QWidget> makeDialog(Dialog kind)
{
    if (kind == Dialog::Prompt)
        return std::make_unique<ui::InputBox>(QStringLiteral("Enter a word"),
                                              QStringLiteral("Vornak"));
    return std::make_unique<ui::QuestionBox>(
        QStringLiteral("Do you want to play with drag and drop?"), QStringLiteral("Selection"),
        QStringLiteral("No: letter buttons"));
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
    void applicationHasTheWindowsFont();
    void dialogsKeepTheDesktopsFont_data();
    void dialogsKeepTheDesktopsFont();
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

// A text box made hidden lays out its empty text in the application's font,
// so the window's font is the application's: the window loads one font.
void TestProcessWide::applicationHasTheWindowsFont()
{
    QCOMPARE(QFontInfo(QApplication::font()).family(), installedFamily);
    QCOMPARE(QApplication::font().pointSizeF(), 8.0);
}

void TestProcessWide::dialogsKeepTheDesktopsFont_data()
{
    QTest::addColumn<Dialog>("kind");
    QTest::newRow("word prompt") << Dialog::Prompt;
    QTest::newRow("question") << Dialog::Question;
}

// The layout gives the window its font, not the dialogs: they keep the
// desktop's, in all their text.
void TestProcessWide::dialogsKeepTheDesktopsFont()
{
    QFETCH(Dialog, kind);
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const std::unique_ptr<QWidget> dialog = makeDialog(kind);
    dialog->ensurePolished();
    QCOMPARE(QFontInfo(dialog->font()).family(), QFontInfo(desktop).family());
    QCOMPARE(dialog->font().pointSizeF(), desktop.pointSizeF());
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    QVERIFY(!labels.isEmpty());
    for (const QLabel *label : labels)
        QCOMPARE(QFontInfo(label->font()).family(), QFontInfo(desktop).family());
}

QTEST_MAIN(TestProcessWide)
#include "tst_processwide.moc"
