// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialoghand.h"
#include "rounddriver.h"
#include "runtime/programend.h"
#include "testwindow.h"
#include "ui/access/tileaccessible.h"
#include "ui/controls/optionbutton.h"
#include "ui/controls/picturebox.h"
#include "ui/controls/timer.h"
#include "ui/dialogs/inputbox.h"
#include "ui/dialogs/widgetdialogs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTimer>
#include <functional>

using dialoghand::buttonOf;
using dialoghand::whenDialogShows;

namespace
{

// Button boxes with icons, as the desktop's theme gives them on X11; the
// offscreen platform's theme gives none.
class ButtonIconsStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 1
                   : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

class TestDispatch : public QObject
{
    Q_OBJECT
private slots:
    void exitButtonEndsAtOnce();
    void exitEndsTheCallerToo();
    void noProcedureRunsInsideAnother_data();
    void noProcedureRunsInsideAnother();
    void timerTickWaitsForTheDialog();
    void closeBoxRunsNoProcedure();
    void runtimeErrorIsReportedAndEnds_data();
    void runtimeErrorIsReportedAndEnds();
    void messageBox_data();
    void messageBox();
    void questionDetail_data();
    void questionDetail();
    void inputBox_data();
    void inputBox();
    void promptsShareTheirButtonIcons();
    void answeredPromptStaysUntilTheNextDialog();
    void reportShowsNumberAndText();
    void fixedWindowsRefuseLargerStates_data();
    void fixedWindowsRefuseLargerStates();
};

void TestDispatch::exitButtonEndsAtOnce()
{
    TestWindow w;
    w.window.Timer1->setEnabled(true);
    QTest::mouseClick(w.window.cmdExit, Qt::LeftButton);
    QCOMPARE(w.exitStatus, 0);
    QVERIFY(!w.window.isVisible());
    // No further event runs a procedure.
    emit w.window.Timer1->timer();
    QTest::mouseClick(w.window.picVornak, Qt::LeftButton);
    QVERIFY(w.dialogs.shown.empty());
    QVERIFY(w.dialogs.takeReports().empty());
}

void TestDispatch::exitEndsTheCallerToo()
{
    TestWindow w;
    bool resumed = false;
    w.dispatcher.run([&] {
        w.code.cmdExit_Click();
        resumed = true;
    });
    QVERIFY(!resumed);
    QCOMPARE(w.exitStatus, 0);
}

void TestDispatch::noProcedureRunsInsideAnother_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("control");
    for (const char *dialog : {"word prompt", "Selection", "Player"})
        for (const char *control : {"Reset", "Exit", "play style", "letter button", "tile"})
            QTest::addRow("%s, %s", dialog, control) << dialog << control;
}

// A modal dialog keeps the mouse and the keys from the window, but not a
// screen reader's action: while the round start waits in each of its
// dialogs, the action of each kind of control comes, and starts nothing.
// The round start then goes on as it would have: the word prompt cancelled,
// No to the drag question, Yes to "Do You Want to play?", then a word typed.
void TestDispatch::noProcedureRunsInsideAnother()
{
    QFETCH(QString, dialog);
    QFETCH(QString, control);
    TestWindow w;
    w.dialogs.inputAnswers = {QString(), QStringLiteral("Prolt")};
    w.dialogs.messageAnswers = {rounds::No, rounds::Yes};
    bool acted = false;
    w.dialogs.whileShown = [&](const FakeDialogs::Shown &shown) {
        const QString title = shown.title.isEmpty() ? QStringLiteral("word prompt") : shown.title;
        if (acted || title != dialog)
            return;
        acted = true;
        // While a round starts the letters and the slots are hidden, and the
        // play style not chosen is disabled: such a control takes no action.
        // Each is shown or enabled here as a reset inside the round start
        // would leave it, so that its event comes at all.
        QObject *source = nullptr;
        const char *signal = SIGNAL(clicked(bool));
        QString action = QAccessibleActionInterface::pressAction();
        if (control == "Reset" || control == "Exit") {
            source = control == "Reset" ? w.window.cmdReset : w.window.cmdExit;
        } else if (control == "play style") {
            for (ui::OptionButton *option : {w.window.optMake, w.window.optRandom}) {
                option->setValue(false);
                option->setEnabled(true);
            }
            source = w.window.optRandom;
            signal = SIGNAL(selectedByUser());
            action = QAccessibleActionInterface::toggleAction();
        } else if (control == "letter button") {
            w.window.cmdLetter(0)->show();
            source = w.window.cmdLetter(0);
        } else {
            w.window.lblLetter(0)->show();
            w.window.Text1(0)->show();
            source = w.window.Text1(0);
            signal = SIGNAL(tileDropped(ui::LetterTile *, QPointF));
            action = ui::TileAccessible::dropAction;
        }
        QWidget *target = control == "tile" ? static_cast<QWidget *>(w.window.lblLetter(0))
                                            : static_cast<QWidget *>(source);
        const bool optMakeChecked = w.window.optMake->isChecked();
        const bool optMakeEnabled = w.window.optMake->isEnabled();
        const game::RoundState state = w.code.state;
        const std::size_t dialogsShown = w.dialogs.shown.size();

        QSignalSpy event(source, signal);
        QAccessible::queryAccessibleInterface(target)->actionInterface()->doAction(action);
        // The event comes, a button's after its press of 100 ms, an option's
        // in the next turn of the event loop.
        QTRY_COMPARE(event.count(), 1);
        QCoreApplication::sendPostedEvents();
        QVERIFY(!w.exitStatus);
        QVERIFY(w.dialogs.takeReports().empty());
        QCOMPARE(w.dialogs.shown.size(), dialogsShown);
        QCOMPARE(w.code.state, state);
        QCOMPARE(w.window.optMake->isChecked(), optMakeChecked);
        QCOMPARE(w.window.optMake->isEnabled(), optMakeEnabled);
    };
    QTest::mouseClick(w.window.optMake, Qt::LeftButton);
    QVERIFY(acted);
    // The round is under way with the word typed last.
    QVERIFY(!w.exitStatus);
    QVERIFY(w.dialogs.takeReports().empty());
    QCOMPARE(w.dialogs.shown.size(), std::size_t(4));
    QCOMPARE(w.code.state.Word, QStringLiteral("Prolt"));
    QCOMPARE(w.code.state.Misses, 0);
    QVERIFY(w.window.cmdLetter(25)->isVisible());
}

// The six-second clear that falls due while the round start waits in a
// dialog is not lost: it runs once the round start has returned, as if it
// had waited in the one queue of events with the player's clicks.
void TestDispatch::timerTickWaitsForTheDialog()
{
    TestWindow w;
    w.dialogs.inputAnswers = {QStringLiteral("Prolt")};
    w.dialogs.messageAnswers = {rounds::No};
    QSignalSpy ticks(w.window.Timer1, &ui::Timer::timer);
    bool waited = false;
    w.dialogs.whileShown = [&](const FakeDialogs::Shown &shown) {
        if (shown.title != QLatin1String("Selection"))
            return;
        // Short, to see it fall due twice while the question waits.
        w.window.Timer1->setInterval(20);
        w.window.Timer1->setEnabled(true);
        QTRY_VERIFY(ticks.count() >= 2);
        QCOMPARE(w.code.state.Word, QStringLiteral("Prolt"));
        QVERIFY(w.window.optMake->isChecked());
        waited = true;
    };
    QTest::mouseClick(w.window.optMake, Qt::LeftButton);
    QVERIFY(waited);
    // The round start set up its board, and the clear that waited followed.
    QVERIFY(!w.window.Timer1->isEnabled());
    QVERIFY(!w.window.cmdLetter(25)->isVisible());
    QVERIFY(!w.window.optMake->isChecked());
    QVERIFY(w.window.optRandom->isEnabled());
    game::RoundState cleared;
    cleared.WordLength = 5;
    cleared.DragAnswer = 7;
    QCOMPARE(w.code.state, cleared);
    QVERIFY(!w.exitStatus);
}

void TestDispatch::closeBoxRunsNoProcedure()
{
    TestWindow w;
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    QVERIFY(w.window.close());
    QVERIFY(!w.window.isVisible());
    QVERIFY(!w.exitStatus);
    QVERIFY(w.dialogs.shown.empty());
    QCOMPARE(w.code.state, game::RoundState{});
}

void TestDispatch::runtimeErrorIsReportedAndEnds_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("control array index out of range") << 9;
    QTest::newRow("16-bit overflow of a counter") << 6;
    QTest::newRow("fault that is no runtime error") << 51;
}

// The error is caught at the top of the event that caused it, reported with
// its number, and ends the program with a non-zero status; later events run nothing.
void TestDispatch::runtimeErrorIsReportedAndEnds()
{
    QFETCH(int, number);
    TestWindow w;
    bool resumed = false;
    if (number == 9) {
        w.dispatcher.run([&] {
            w.window.cmdLetter(26);
            resumed = true;
        });
    } else if (number == 6) {
        // A real click: a wrong letter past the top of the miss counter.
        w.code.state.Misses = 32767;
        w.window.cmdLetter(0)->show();
        QTest::mouseClick(w.window.cmdLetter(0), Qt::LeftButton);
    } else {
        w.dispatcher.run([] { throw std::runtime_error("broken"); });
    }
    QVERIFY(!resumed);
    const auto reports = w.dialogs.takeReports();
    QCOMPARE(reports.size(), std::size_t(1));
    QCOMPARE(reports.front().first, number);
    QVERIFY(!reports.front().second.isEmpty());
    QCOMPARE(w.exitStatus, app::Dispatcher::errorStatus);
    QTest::mouseClick(w.window.cmdReset, Qt::LeftButton);
    QVERIFY(w.dialogs.takeReports().empty());
}

void TestDispatch::messageBox_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");
    const std::pair<const char *, const char *> questions[] = {
        {"Do you want to play with drag and drop?", "Selection"},
        {"Do You Want to play?", "Player"}};
    for (const auto &[prompt, title] : questions) {
        // Clang before 16 cannot capture a structured binding: a copy of its own.
        auto row = [title = title](const char *what) -> QTestData & {
            return QTest::addRow("%s: %s", title, what);
        };
        row("Return takes the default, Yes") << prompt << title << "enter" << 6;
        row("click on Yes") << prompt << title << "Yes" << 6;
        row("click on No") << prompt << title << "No" << 7;
        row("Alt+Y") << prompt << title << "alt+y" << 6;
        row("Alt+N") << prompt << title << "alt+n" << 7;
        // As in a message box, a button's letter answers without Alt too.
        row("Y alone") << prompt << title << "y" << 6;
        row("N alone") << prompt << title << "n" << 7;
        // Neither answers: the question stays until Yes is clicked.
        row("Escape does nothing") << prompt << title << "escape" << 6;
        row("the close box does nothing") << prompt << title << "close" << 6;
    }
}

// The questions take only Yes or No; Escape or the close box would otherwise
// answer No, and No to "Do You Want to play?" ends the program.
void TestDispatch::messageBox()
{
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    QFETCH(QString, action);
    QFETCH(int, expected);
    ui::WidgetDialogs dialogs({});
    bool iconShown = true;
    QString shownTitle;
    QStringList texts;
    QList<Qt::TextFormat> formats;
    QString defaultButton;
    bool stayed = false;
    whenDialogShows([&](QWidget *dialog) {
        auto *box = qobject_cast<QDialog *>(dialog);
        QVERIFY(box);
        shownTitle = box->windowTitle();
        iconShown = false;
        for (const QLabel *label : box->findChildren<QLabel *>()) {
            if (!label->isVisible())
                continue;
            iconShown = iconShown || !label->pixmap().isNull();
            if (!label->text().isEmpty()) {
                texts << label->text();
                formats << label->textFormat();
            }
        }
        for (const QPushButton *button : box->findChildren<QPushButton *>())
            if (button->isDefault())
                defaultButton = button->text().remove(u'&');
        const std::pair<const char *, QKeyCombination> keys[] = {
            {"enter", Qt::Key_Return},
            {"alt+y", Qt::AltModifier | Qt::Key_Y},
            {"alt+n", Qt::AltModifier | Qt::Key_N},
            {"y", QKeyCombination(Qt::Key_Y)},
            {"n", QKeyCombination(Qt::Key_N)}};
        const auto key = std::find_if(std::begin(keys), std::end(keys),
                                      [&](const auto &k) { return action == k.first; });
        if (key != std::end(keys)) {
            QTest::keyClick(box, key->second.key(), key->second.keyboardModifiers());
            // A letter alone presses its button as a click would, a moment later.
            QTRY_VERIFY(!box->isVisible());
        } else if (action == "escape" || action == "close") {
            if (action == "escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else
                QVERIFY(!box->windowHandle()->close());
            QApplication::processEvents();
            stayed = box->isVisible() && QApplication::activeModalWidget() == box;
            buttonOf(box, "Yes")->click();
        } else {
            buttonOf(box, action)->click();
        }
    });
    QCOMPARE(dialogs.messageBox(prompt, title, QString()), expected);
    QVERIFY(!iconShown);
    QCOMPARE(shownTitle, title);
    QCOMPARE(texts, QStringList{prompt});
    QCOMPARE(formats, QList<Qt::TextFormat>{Qt::PlainText});
    QCOMPARE(defaultButton, QStringLiteral("Yes"));
    if (action == "escape" || action == "close")
        QVERIFY(stayed);
}

void TestDispatch::questionDetail_data()
{
    QTest::addColumn<QString>("detail");
    QTest::newRow("none") << "";
    QTest::newRow("the rule of words") << "A word has 1 to 10 letters, A to Z.";
    QTest::newRow("markup stays text") << "<b>1</b> to 10";
}

// The detail shows in a smaller line under the prompt, as plain text, and a
// screen reader finds it among the question's texts.
void TestDispatch::questionDetail()
{
    QFETCH(QString, detail);
    ui::WidgetDialogs dialogs({});
    const QString prompt = QStringLiteral("Do You Want to play?");
    QStringList heard;
    QString description, name;
    QAccessible::Role role = QAccessible::NoRole;
    qreal promptPoints = 0, detailPoints = 0;
    Qt::TextFormat format = Qt::RichText;
    whenDialogShows([&](QWidget *dialog) {
        auto *box = qobject_cast<QDialog *>(dialog);
        QVERIFY(box);
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text() == prompt)
                promptPoints = label->font().pointSizeF();
            if (!detail.isEmpty() && label->text() == detail) {
                detailPoints = label->font().pointSizeF();
                format = label->textFormat();
            }
        }
        std::function<void(QAccessibleInterface *)> listen = [&](QAccessibleInterface *node) {
            if (node->role() == QAccessible::StaticText && !node->text(QAccessible::Name).isEmpty())
                heard << node->text(QAccessible::Name);
            for (int i = 0; i < node->childCount(); ++i)
                listen(node->child(i));
        };
        listen(QAccessible::queryAccessibleInterface(box));
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(box);
        description = face->text(QAccessible::Description);
        role = face->role();
        name = face->text(QAccessible::Name);
        buttonOf(box, "Yes")->click();
    });
    QCOMPARE(dialogs.messageBox(prompt, QStringLiteral("Player"), detail), 6);
    QVERIFY(promptPoints > 0);
    QVERIFY(heard.contains(prompt));
    // What a screen reader reads of the box's window, an alert named by its
    // title: the prompt, then the detail.
    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(name, QStringLiteral("Player"));
    QCOMPARE(description, detail.isEmpty() ? prompt : prompt + QStringLiteral(" ") + detail);
    if (detail.isEmpty()) {
        QCOMPARE(heard, QStringList{prompt});
        return;
    }
    QVERIFY2(detailPoints > 0 && detailPoints < promptPoints,
             qPrintable(QStringLiteral("%1 against %2").arg(detailPoints).arg(promptPoints)));
    QCOMPARE(format, Qt::PlainText);
    QVERIFY(heard.contains(detail));
}

void TestDispatch::inputBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("finish"); // OK, Cancel or Escape
    QTest::addColumn<QString>("expected");
    QTest::newRow("typed word") << "Quesk"
                                << "OK"
                                << "Quesk";
    QTest::newRow("nothing typed") << ""
                                   << "OK"
                                   << "";
    QTest::newRow("non-ASCII") << "Żółw😀"
                               << "OK"
                               << "Żółw😀";
    QTest::newRow("long text is not cut") << QString(40000, u'x') << "OK" << QString(40000, u'x');
    QTest::newRow("cancel gives the empty text") << "Quesk"
                                                 << "Cancel"
                                                 << "";
    QTest::newRow("Escape cancels too") << "Quesk"
                                        << "Escape"
                                        << "";
}

void TestDispatch::inputBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, finish);
    QFETCH(QString, expected);
    ui::WidgetDialogs dialogs({});
    QString title = "unset";
    whenDialogShows([&](QWidget *dialog) {
        title = dialog->windowTitle();
        auto *edit = dialog->findChild<QLineEdit *>();
        QVERIFY(edit);
        QVERIFY(edit->text().isEmpty());
        edit->insert(typed);
        if (finish == "Escape")
            QTest::keyClick(edit, Qt::Key_Escape);
        else
            buttonOf(dialog, finish)->click();
    });
    QCOMPARE(dialogs.inputBox(QStringLiteral("Please Enter a Word."), QString()), expected);
    // Given no title, the prompt shows the program's display name.
    QCOMPARE(title, QStringLiteral("Vornak"));
}

// The answered prompt stays on the screen until the dialog after it has the
// focus, so that a screen reader hears the focus go from one to the other;
// with no dialog after it, it goes as the program waits again.
void TestDispatch::answeredPromptStaysUntilTheNextDialog()
{
    ui::WidgetDialogs dialogs({});
    auto shownPrompt = []() -> QWidget * {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("inputBox") && w->isVisible())
                return w;
        return nullptr;
    };
    whenDialogShows([](QWidget *dialog) { buttonOf(dialog, QStringLiteral("OK"))->click(); });
    QCOMPARE(dialogs.inputBox(QStringLiteral("Please Enter a Word."), QString()), QString());
    const QPointer<QWidget> prompt = shownPrompt();
    QVERIFY(prompt);
    // Seen before the dialogs hear of the focus.
    bool promptAtFocus = false;
    const QMetaObject::Connection watch =
        connect(qApp, &QGuiApplication::focusWindowChanged, [&](QWindow *focus) {
            if (focus && prompt && focus != prompt->windowHandle())
                promptAtFocus = prompt->isVisible();
        });
    whenDialogShows([&](QWidget *question) {
        QTRY_VERIFY(question->isActiveWindow());
        QTRY_VERIFY(!prompt || !prompt->isVisible());
        buttonOf(question, QStringLiteral("Yes"))->click();
    });
    QCOMPARE(dialogs.messageBox(QStringLiteral("Do you want to play with drag and drop?"),
                                QStringLiteral("Selection"), QString()),
             int(runtime::Dialogs::Yes));
    disconnect(watch);
    QVERIFY(promptAtFocus);
    QVERIFY(prompt.isNull());

    whenDialogShows([](QWidget *dialog) { buttonOf(dialog, QStringLiteral("Cancel"))->click(); });
    dialogs.inputBox(QStringLiteral("Please Enter a Word."), QString());
    QVERIFY(shownPrompt());
    QTRY_VERIFY(!shownPrompt());
}

// Fresh icons in every prompt would add their pictures to the toolkit's
// pixmap cache again with every round.
void TestDispatch::promptsShareTheirButtonIcons()
{
    const QString styleName = QApplication::style()->name();
    QApplication::setStyle(new ButtonIconsStyle(QStyleFactory::create(styleName)));
    const auto restore = qScopeGuard([&] { QApplication::setStyle(styleName); });
    // Two prompts of one program, each answered once its icons are read.
    ui::WidgetDialogs dialogs({});
    QList<qint64> keys[2];
    for (QList<qint64> &prompt : keys) {
        whenDialogShows([&prompt](QWidget *dialog) {
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            QVERIFY(buttons);
            for (auto which : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
                const QIcon icon = buttons->button(which)->icon();
                QVERIFY(!icon.isNull());
                prompt.append(icon.cacheKey());
            }
            buttons->button(QDialogButtonBox::Cancel)->click();
        });
        dialogs.inputBox(QStringLiteral("Please Enter a Word."), QString());
        QCOMPARE(prompt.size(), 2);
    }
    QCOMPARE(keys[1], keys[0]);
    QVERIFY(keys[0][0] != keys[0][1]);
}

void TestDispatch::reportShowsNumberAndText()
{
    ui::WidgetDialogs dialogs({});
    QString text;
    whenDialogShows([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        text = box->text();
        QCOMPARE(box->textFormat(), Qt::PlainText);
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.report(runtime::RuntimeError::subscriptOutOfRange());
    QVERIFY(text.contains(QStringLiteral("9")));
    QVERIFY(text.contains(QStringLiteral("Subscript out of range")));
}

// The game window and its dialogs are of one size each: a maximised or
// full-screen state, asked for by a title bar's button or the compositor, is
// handed straight back. (Their size under a compositor that grants the state
// is checked by the desktop tests; here the fixed size alone holds it.)
void TestDispatch::fixedWindowsRefuseLargerStates_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<Qt::WindowState>("state");
    for (const char *which : {"window", "prompt", "question"}) {
        QTest::addRow("%s maximised", which) << QString::fromLatin1(which) << Qt::WindowMaximized;
        QTest::addRow("%s full screen", which)
            << QString::fromLatin1(which) << Qt::WindowFullScreen;
    }
}

void TestDispatch::fixedWindowsRefuseLargerStates()
{
    QFETCH(QString, which);
    QFETCH(Qt::WindowState, state);
    Qt::WindowStates after = state;
    const auto ask = [&](QWidget *window) {
        window->setWindowState(window->windowState() | state);
        after = window->windowState();
    };
    if (which == "window") {
        TestWindow w;
        ask(&w.window);
    } else {
        ui::WidgetDialogs dialogs({});
        whenDialogShows([&](QWidget *dialog) {
            ask(dialog);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        if (which == "prompt")
            dialogs.inputBox(QStringLiteral("Please Enter a Word."), QString());
        else
            dialogs.messageBox(QStringLiteral("Do you want to play with drag and drop?"),
                               QStringLiteral("Selection"), QString());
    }
    QVERIFY2(!(after & (Qt::WindowMaximized | Qt::WindowFullScreen)),
             qPrintable(QString::number(int(after), 16)));
}

QTEST_MAIN(TestDispatch)
#include "tst_dispatch.moc"
