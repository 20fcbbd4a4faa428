// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captionfit.h"
#include "geometry.h"
#include "testwindow.h"
#include "ui/controls/letterslot.h"
#include "ui/controls/lettertile.h"
#include "ui/controls/optionbutton.h"
#include "ui/controls/picturebox.h"
#include "ui/controls/timer.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyleOptionButton>

namespace
{

// Offscreen the screen has 96 DPI whatever the scale factor: 15 twips a pixel.
using geometry::twipsPerPixel;

QString described(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The family a control asks for: the designed font where the machine has it,
// elsewhere the one of Arial's metrics that the players' machines have.
QString askedFamily(const char *designed)
{
    const QString family = QString::fromLatin1(designed);
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive)
               ? family
               : QStringLiteral("Liberation Sans");
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void arrayFormulas();
    void window();
    void startState();
    void captionsShowWhole();
    void tabOrderAndFocus();
    void accessKeys();
};

void TestLayout::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    for (const geometry::Place &place : geometry::places) {
        if (place.first < 0)
            QTest::newRow(place.name) << QString::fromLatin1(place.name) << -1;
        for (int i = place.first; i >= 0 && i < place.first + place.count; ++i)
            QTest::addRow("%s(%d)", place.name, i) << QString::fromLatin1(place.name) << i;
    }
}

// Every control stands where the design puts it (geometry.h, written there
// from the design and not from the game's own table), in its container, with
// its caption and font, and the Tab key leads from it to the control with the
// next tab index.
void TestLayout::geometry()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    TestWindow w;
    const QByteArray latin = name.toLatin1();
    const geometry::Place &place = geometry::placeOf(latin.constData(), index);
    QWidget *widget = w.control(name, index);
    QVERIFY(widget);
    QCOMPARE(widget->objectName(), name);

    // Every design value is a whole number of pixels at 96 DPI.
    const QRect twips = geometry::twips(latin.constData(), index);
    const QRect expected(twips.topLeft() / twipsPerPixel, twips.size() / twipsPerPixel);
    QVERIFY2(widget->geometry() == expected,
             qPrintable(QStringLiteral("%1 pixels, designed %2 twips")
                            .arg(described(widget->geometry()), described(twips))));

    QWidget *container = place.container ? w.control(QString::fromLatin1(place.container))
                                         : static_cast<QWidget *>(&w.window);
    QCOMPARE(widget->parentWidget(), container);
    QCOMPARE(widget->font().family(), askedFamily(place.font));
    QCOMPARE(widget->font().pointSizeF(), place.points);
    QCOMPARE(widget->font().weight(), QFont::Normal); // 400: no font is bold

    // The caption at start: the load procedure gives the letters theirs.
    const QString caption =
        place.caption ? QString::fromUtf8(place.caption) : QString(QChar(u'A' + index));
    if (auto *b = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(b->text(), caption);
    else if (auto *g = qobject_cast<QGroupBox *>(widget))
        QCOMPARE(g->title(), caption);
    else if (auto *l = qobject_cast<QLabel *>(widget))
        QCOMPARE(l->text(), caption);
    else if (auto *e = qobject_cast<QLineEdit *>(widget))
        QCOMPARE(e->text(), caption);
    QVERIFY(widget->isEnabled());

    // Labels and the frame hold a tab index but take no focus; the others
    // hand the focus on to the next of them by tab index, the last to the first.
    if (!(widget->focusPolicy() & Qt::TabFocus))
        return;
    QWidget *next = nullptr;
    int nextTab = 0;
    QWidget *first = nullptr;
    int firstTab = 0;
    for (const geometry::Place &p : geometry::places)
        for (int i = p.first; i < p.first + p.count; ++i) {
            QWidget *other = w.control(QString::fromLatin1(p.name), i);
            const int tab = geometry::tabIndex(p.name, i);
            if (!other || !(other->focusPolicy() & Qt::TabFocus))
                continue;
            if (tab > geometry::tabIndex(latin.constData(), index) && (!next || tab < nextTab))
                std::tie(next, nextTab) = std::tuple(other, tab);
            if (!first || tab < firstTab)
                std::tie(first, firstTab) = std::tuple(other, tab);
        }
    QWidget *after = widget->nextInFocusChain();
    while (after != widget &&
           (after->objectName().isEmpty() || !(after->focusPolicy() & Qt::TabFocus)))
        after = after->nextInFocusChain();
    QCOMPARE(after, next ? next : first);
}

// The formulas of the arrays, checked against places written out by hand.
void TestLayout::arrayFormulas()
{
    TestWindow w;
    auto at = [&](QWidget *widget) { return widget->pos() * twipsPerPixel; };
    QCOMPARE(at(w.window.Text1(0)), QPoint(1080, 4200));
    QCOMPARE(at(w.window.Text1(9)), QPoint(5400, 4200));
    QCOMPARE(at(w.window.cmdLetter(0)), QPoint(480, 4800));
    QCOMPARE(at(w.window.cmdLetter(12)), QPoint(6240, 4800));
    QCOMPARE(at(w.window.cmdLetter(13)), QPoint(360, 5280));
    QCOMPARE(at(w.window.cmdLetter(25)), QPoint(6120, 5280));
    for (int i = 0; i < 26; ++i)
        QCOMPARE(w.window.lblLetter(i)->geometry(), w.window.cmdLetter(i)->geometry());
}

void TestLayout::window()
{
    TestWindow w;
    QCOMPARE(w.window.objectName(), QStringLiteral("frmVornak"));
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Vornak"));
    QCOMPARE(w.window.size() * twipsPerPixel, QSize(7230, 6840));
    QCOMPARE(w.window.minimumSize(), w.window.maximumSize());
    // The same layout whatever the scale factor this run is given.
    QCOMPARE(w.window.devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    QCOMPARE(w.window.Timer1->objectName(), QStringLiteral("Timer1"));
    QCOMPARE(w.window.Timer1->interval(), 6000);

    // Further properties of the arrays.
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(w.window.Text1(i)->maxLength(), 1);
        QCOMPARE(w.window.Text1(i)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }
    for (int i = 0; i < 26; ++i) {
        QCOMPARE(w.window.lblLetter(i)->alignment(), Qt::AlignCenter);
        QCOMPARE(w.window.lblLetter(i)->frameShape(), QFrame::Box);
    }
    QCOMPARE(w.window.picVornak->frameShadow(), QFrame::Sunken);
    QCOMPARE(w.window.picVornak->contentsRect().topLeft(), QPoint(2, 2));
}

void TestLayout::startState()
{
    TestWindow w;
    const std::vector<QWidget *> shown = {
        w.window.Frame1,     w.window.optRandom, w.window.optMake, w.window.picVornak,
        w.window.lblDisplay, w.window.lblStart,  w.window.cmdExit, w.window.cmdReset};
    for (QWidget *widget : shown)
        QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
    for (QWidget *widget :
         {static_cast<QWidget *>(w.window.cmdPlay), static_cast<QWidget *>(w.window.lblSelect),
          static_cast<QWidget *>(w.window.lstWord)})
        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
    for (int i = 0; i < 26; ++i) {
        const QString letter(QChar(u'A' + i));
        QCOMPARE(w.window.cmdLetter(i)->text(), letter);
        QCOMPARE(w.window.lblLetter(i)->text(), letter);
        QVERIFY(!w.window.cmdLetter(i)->isVisible());
        QVERIFY(!w.window.lblLetter(i)->isVisible());
    }
    for (int i = 0; i < 10; ++i)
        QVERIFY(!w.window.Text1(i)->isVisible());
    QVERIFY(!w.window.optRandom->isChecked());
    QVERIFY(!w.window.optMake->isChecked());
    QVERIFY(w.window.lblDisplay->text().isEmpty());
    QVERIFY(w.window.picVornak->shapes().empty());
    QVERIFY(!w.window.Timer1->isEnabled());
    QCOMPARE(w.code.state, game::RoundState{});
    QCOMPARE(w.window.lstWord->model()->rowCount(), 8);
    QVERIFY(w.dialogs.shown.empty());
}

// With its font, every caption fits inside its control, the hidden ones
// shown: measured as tst_looks measures them under each look.
void TestLayout::captionsShowWhole()
{
    TestWindow w;
    for (QWidget *control : w.window.findChildren<QWidget *>())
        if (!control->objectName().isEmpty())
            control->show();
    QVERIFY2(cutCaptions(w.window).isEmpty(), qPrintable(cutCaptions(w.window)));
    // The prompt, the frame, its two options, the list's label, three
    // buttons, and the 26 letters' buttons and tiles.
    QCOMPARE(captionFits(w.window).size(), std::size_t(60));

    // The options' captions take two lines, as the layout was drawn.
    for (ui::OptionButton *option : {w.window.optRandom, w.window.optMake}) {
        const QRect text = option->fontMetrics().boundingRect(
            option->captionRect(), ui::OptionButton::captionFlags, option->text());
        QVERIFY2(text.height() > option->fontMetrics().height(), qPrintable(option->text()));
    }
}

// Tab walks the focusable controls by tab index, skipping hidden ones, and
// Exit holds the focus first.
void TestLayout::tabOrderAndFocus()
{
    TestWindow w;
    QCOMPARE(QApplication::focusWidget(), w.window.cmdExit);
    QStringList order;
    for (int i = 0; i < 6; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The two options are one group, which Tab enters once; the arrow keys move within it.
    QCOMPARE(order, QStringList(
                        {"cmdExit", "picVornak", "cmdReset", "optRandom", "cmdExit", "picVornak"}));
}

// A button's access key clicks it, as the button does: after a short press animation.
void TestLayout::accessKeys()
{
    TestWindow w;
    // Play is hidden: its key does nothing. Reset's key, pressed after it,
    // clicks after the same press animation, so by then Play's would have too.
    QTest::keyClick(&w.window, Qt::Key_L, Qt::AltModifier);
    w.code.state.Hits = 3;
    QTest::keyClick(&w.window, Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(w.code.state.Hits, std::int16_t(0));
    QVERIFY(w.dialogs.shown.empty());
    QVERIFY(w.window.lblStart->isVisible());
    QVERIFY(!w.exitStatus);
    QTest::keyClick(&w.window, Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(w.exitStatus, 0);
    QVERIFY(!w.window.isVisible());
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
