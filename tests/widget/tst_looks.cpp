// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window under the styles and palettes a desktop can give the program:
// one style for every control, captions whole, colours readable, focus shown.

#include "captionfit.h"
#include "rounddriver.h"
#include "shot.h"
#include "ui/controls/lettertile.h"
#include "ui/controls/optionbutton.h"
#include "ui/controls/picturebox.h"
#include "ui/look/contrast.h"
#include "ui/look/windowstyle.h"
#include "wcag.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <memory>

namespace
{

// Text and the background it is on, in every colour group.
QPalette palette(QColor window, QColor base, QColor text, QColor disabledText)
{
    QPalette p(text, window, window.lighter(130), window.darker(130), window.darker(110), text,
               text, base, window);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, disabledText);
    return p;
}

// The colour of the area's pixel that stands out most from background, over
// every device pixel of the area.
QColor strongest(const Shot &shot, const QRect &area, const QColor &background)
{
    const QRect pixels = shot.device(area);
    QColor best = background;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (const QColor colour = shot.image().pixelColor(x, y);
                wcagContrast(colour, background) > wcagContrast(best, background))
                best = colour;
    return best;
}

// A letter button's caption colour and the face beside it.
std::pair<QColor, QColor> captionOf(QWidget *button)
{
    const Shot shot(button);
    const QColor face = shot.at(5, shot.height() / 2);
    return {strongest(shot, shot.rect().adjusted(8, 5, -8, -5), face), face};
}

// Where a control's edge, read at the middle of each side, does not stand out
// from what is inside it and what is outside; "" when it does all round.
QString faintEdges(const Shot &shot, const QColor &inside, const QColor &outside)
{
    const int x = shot.width() / 2, y = shot.height() / 2;
    QString faint;
    for (QPoint at :
         {QPoint(0, y), QPoint(shot.width() - 1, y), QPoint(x, 0), QPoint(x, shot.height() - 1)})
        if (const QColor edge = shot.at(at);
            wcagContrast(edge, inside) < wcagGraphics || wcagContrast(edge, outside) < wcagGraphics)
            faint += QStringLiteral("%1,%2 is %3; ").arg(at.x()).arg(at.y()).arg(edge.name());
    return faint;
}

} // namespace

class TestLooks : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void oneStyle_data() { looks(); }
    void oneStyle();
    void captionsWhole_data() { looks(); }
    void captionsWhole();
    void readable_data() { looks(); }
    void readable();
    void focusShown_data() { looks(); }
    void focusShown();
    void focusFrameClearOfCaption_data() { looks(); }
    void focusFrameClearOfCaption();
    void tilesDrawAsLabels_data() { looks(); }
    void tilesDrawAsLabels();
    void frameRoundsTheStyles_data() { looks(); }
    void frameRoundsTheStyles();
    void captionFitSeesACut();
    void followsTheDesktop();
    void contrastOfReferencePairs_data();
    void contrastOfReferencePairs();

private:
    void looks();
};

void TestLooks::looks()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QPalette>("colours");
    auto standard = [](const char *style) {
        std::unique_ptr<QStyle> s(QStyleFactory::create(QLatin1String(style)));
        return s ? s->standardPalette() : QPalette();
    };
    QTest::newRow("Fusion, light") << "Fusion" << standard("Fusion");
    QTest::newRow("Fusion, dark") << "Fusion" << QPalette(QColor(0x35, 0x35, 0x35));
    QTest::newRow("Windows") << "Windows" << standard("Windows");
    QTest::newRow("Adwaita") << "Adwaita" << standard("Adwaita");
    QTest::newRow("Adwaita-Dark") << "Adwaita-Dark" << standard("Adwaita-Dark");
    // A dark desktop whose field, window and disabled text are all one colour.
    const QColor dark(0x32, 0x32, 0x32);
    QTest::newRow("one dark colour")
        << "Fusion" << palette(dark, dark, QColor(0xee, 0xee, 0xec), dark);
    // A light one whose text barely reads.
    const QColor light(0xf6, 0xf5, 0xf4);
    QTest::newRow("faint text") << "Fusion"
                                << palette(light, Qt::white, QColor(0xaa, 0xaa, 0xaa), light);
}

void TestLooks::init()
{
    // Only the tests of the looks table set a look.
    if (!QTest::currentDataTag() ||
        QLatin1String(QTest::currentTestFunction()) == "contrastOfReferencePairs")
        return;
    QFETCH(QString, style);
    QFETCH(QPalette, colours);
    QVERIFY2(QStyleFactory::keys().contains(style, Qt::CaseInsensitive), qPrintable(style));
    QApplication::setStyle(style);
    QApplication::setPalette(colours);
}

// Whatever the desktop's style, every control of the window draws with one.
void TestLooks::oneStyle()
{
    TestWindow w;
    QVERIFY(qobject_cast<ui::WindowStyle *>(w.window.style()));
    for (QWidget *child : w.window.findChildren<QWidget *>())
        QVERIFY2(child->style() == w.window.style(), qPrintable(child->objectName()));
    // The window keeps the desktop's colours.
    QCOMPARE(w.window.palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Window));
}

// Every shown caption whole, at the start and through a won and a lost round.
void TestLooks::captionsWhole()
{
    TestWindow w;
    QVERIFY2(cutCaptions(w.window).isEmpty(), qPrintable(cutCaptions(w.window)));
    QCOMPARE(captionFits(w.window).size(), std::size_t(6));

    rounds::startTypedRound(w, QStringLiteral("WHOM"));
    for (QChar c : QStringLiteral("ZWHOM"))
        rounds::guess(w, c);
    QCOMPARE(w.window.lblDisplay->text(), QStringLiteral("You Win"));
    QVERIFY2(cutCaptions(w.window).isEmpty(), qPrintable(cutCaptions(w.window)));

    QTest::mouseClick(w.window.cmdReset, Qt::LeftButton);
    rounds::startTypedRound(w, QStringLiteral("MW"), rounds::Yes);
    for (QChar c : QStringLiteral("MABCDEF"))
        rounds::dropTile(w, c, 0);
    QCOMPARE(w.window.lblDisplay->text(), QStringLiteral("You Lose"));
    QVERIFY2(cutCaptions(w.window).isEmpty(), qPrintable(cutCaptions(w.window)));
}

// Letters in the yellow slots, guessed and open letters, the slots' edges
// and the drawing, measured on the drawn pixels.
void TestLooks::readable()
{
    TestWindow w;
    rounds::startTypedRound(w, QStringLiteral("WHOM"));
    for (QChar c : QStringLiteral("ZWHO"))
        rounds::guess(w, c);

    const auto [open, openFace] = captionOf(w.window.cmdLetter(0));
    const auto [guessed, guessedFace] = captionOf(w.window.cmdLetter(25));
    QVERIFY2(wcagContrast(open, openFace) >= wcagText,
             qPrintable(QString::number(wcagContrast(open, openFace))));
    QVERIFY2(wcagContrast(guessed, guessedFace) >= wcagGraphics,
             qPrintable(QString::number(wcagContrast(guessed, guessedFace))));
    QVERIFY(wcagContrast(open, guessed) >= 1.5);

    const Shot picture(w.window.picVornak);
    const QColor paper = picture.at(picture.width() - 20, 20);
    // The gallows' post, 300 twips in.
    QVERIFY(wcagContrast(strongest(picture, QRect(16, 60, 9, 100), paper), paper) >= wcagGraphics);

    rounds::guess(w, u'M');
    const QColor window = w.window.palette().color(QPalette::Window);
    for (int i = 0; i < 4; ++i) {
        ui::LetterSlot *slot = w.window.Text1(i);
        QVERIFY(!slot->isEnabled());
        const Shot image(slot);
        const QColor fill = image.at(5, 5);
        QCOMPARE(fill, QColor(Qt::yellow));
        const double letter =
            wcagContrast(strongest(image, image.rect().adjusted(4, 4, -4, -4), fill), fill);
        QVERIFY2(letter >= wcagText, qPrintable(QString::number(letter)));
        const QString faint = faintEdges(image, fill, window);
        QVERIFY2(faint.isEmpty(), qPrintable(faint));
    }
    // After the reset the edge stands out from the field as well.
    QTest::mouseClick(w.window.cmdReset, Qt::LeftButton);
    rounds::startTypedRound(w, QStringLiteral("A"));
    const Shot empty(w.window.Text1(0));
    const QColor field = empty.at(5, 5);
    QCOMPARE(field, w.window.palette().color(QPalette::Base));
    const QString faint = faintEdges(empty, field, window);
    QVERIFY2(faint.isEmpty(), qPrintable(faint));
}

// Each stop of the tab order looks different with the focus, the drawing
// area included, by a mark that stands out.
void TestLooks::focusShown()
{
    TestWindow w;
    auto showsFocus = [&](QWidget *stop) {
        w.window.setFocus();
        const QImage before = Shot(stop).image();
        stop->setFocus(Qt::TabFocusReason);
        QVERIFY2(stop->hasFocus(), qPrintable(stop->objectName()));
        const QImage after = Shot(stop).image();
        // Counted in the screen's own pixels.
        int marked = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                if (wcagContrast(before.pixelColor(x, y), after.pixelColor(x, y)) >= wcagGraphics)
                    ++marked;
        QVERIFY2(marked >= 20, qPrintable(stop->objectName() + ": " + QString::number(marked)));
    };
    rounds::startTypedRound(w, QStringLiteral("WHOM"));
    for (QWidget *stop : std::initializer_list<QWidget *>{w.window.cmdExit, w.window.picVornak,
                                                          w.window.cmdLetter(0), w.window.Text1(0),
                                                          w.window.cmdReset, w.window.optMake})
        showsFocus(stop);
    if (QTest::currentTestFailed())
        return;
    // A tile round is played by keyboard too.
    QTest::mouseClick(w.window.cmdReset, Qt::LeftButton);
    rounds::startTypedRound(w, QStringLiteral("WHOM"), rounds::Yes);
    showsFocus(w.window.lblLetter(0));
}

// An option's focus frame goes round its caption with a clear pixel between
// them on every side: the frame is what the focus adds, the caption what
// its text adds, each seen on the drawn pixels.
void TestLooks::focusFrameClearOfCaption()
{
    TestWindow w;
    for (ui::OptionButton *option : {w.window.optRandom, w.window.optMake}) {
        const QString name = option->objectName();
        w.window.setFocus();
        const Shot plainShot(option);
        const QImage &plain = plainShot.image();
        const QString caption = option->text();
        option->setText(QString());
        const QImage blank = Shot(option).image();
        option->setText(caption);
        option->setFocus(Qt::TabFocusReason);
        QVERIFY2(option->hasFocus(), qPrintable(name));
        const QImage focused = Shot(option).image();
        QRect inkPixels;
        QRect framePixels;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                if (plain.pixel(x, y) != blank.pixel(x, y))
                    inkPixels |= QRect(x, y, 1, 1);
                if (focused.pixel(x, y) != plain.pixel(x, y))
                    framePixels |= QRect(x, y, 1, 1);
            }
        QVERIFY2(!inkPixels.isEmpty() && !framePixels.isEmpty(), qPrintable(name));
        const QRect ink = plainShot.logical(inkPixels);
        const QRect frame = plainShot.logical(framePixels);
        // Inside the frame's line, and a pixel in from it.
        const QRect room = frame.adjusted(2, 2, -2, -2);
        QVERIFY2(room.contains(ink),
                 qPrintable(QStringLiteral("%1: caption %2,%3 %4x%5 in frame %6,%7 %8x%9")
                                .arg(name)
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())));
    }
}

// A tile draws its letter itself, pixel for pixel as a label that takes the
// focus draws its caption: open and guessed, and after it had the focus.
void TestLooks::tilesDrawAsLabels()
{
    TestWindow w;
    rounds::startTypedRound(w, QStringLiteral("WHOM"), rounds::Yes);
    for (QChar c : QStringLiteral("ZWQ"))
        rounds::dropTile(w, c, 0);
    w.window.lblLetter(1)->setFocus(Qt::TabFocusReason);
    QVERIFY(w.window.lblLetter(1)->hasFocus());
    w.window.cmdReset->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < w.window.lblLetter.size(); ++i) {
        ui::LetterTile *tile = w.window.lblLetter(i);
        QLabel label(tile->parentWidget());
        label.setStyle(tile->style());
        label.setFont(tile->font());
        label.setTextFormat(Qt::PlainText);
        label.setFocusPolicy(Qt::TabFocus);
        // A letter centred in a plain box.
        label.setFrameStyle(QFrame::Box | QFrame::Plain);
        label.setAlignment(Qt::AlignCenter);
        label.setGeometry(tile->geometry());
        label.setText(tile->text());
        label.setEnabled(tile->isEnabled());
        label.show();
        QVERIFY2(Shot(tile).image() == Shot(&label).image(), qPrintable(tile->text()));
    }
    QVERIFY(!w.window.lblLetter(25)->isEnabled());
}

// The frame round the play styles stands out from the window as a control's
// edge does, unbroken all round, and runs below its title, not through it.
void TestLooks::frameRoundsTheStyles()
{
    TestWindow w;
    QGroupBox *box = w.window.Frame1;
    const Shot shot(box);
    const QImage &image = shot.image();
    const QColor window = w.window.palette().color(QPalette::Window);
    auto isLine = [&](int x, int y) {
        return wcagContrast(image.pixelColor(x, y), window) >= wcagGraphics;
    };
    // Each edge, found from outside in: the top at three quarters across,
    // clear of the title.
    auto firstLine = [&](QPoint from, QPoint step) {
        QPoint p = from;
        while (image.rect().contains(p) && !isLine(p.x(), p.y()))
            p += step;
        return p;
    };
    const int top = firstLine({image.width() * 3 / 4, 0}, {0, 1}).y();
    const int bottom = firstLine({image.width() / 2, image.height() - 1}, {0, -1}).y();
    const int middle = (top + bottom) / 2;
    const int left = firstLine({0, middle}, {1, 0}).x();
    const int right = firstLine({image.width() - 1, middle}, {-1, 0}).x();
    const QRect edges = shot.logical(QRect(QPoint(left, top), QPoint(right, bottom)));
    QVERIFY2(edges.height() > 20 && edges.width() > 20,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(left).arg(top).arg(right).arg(bottom)));
    // Each side a pixel wide, every device pixel of it, between the corners.
    const QRect sides[] = {
        {QPoint(edges.left() + 1, edges.top()), QPoint(edges.right() - 1, edges.top())},
        {QPoint(edges.left() + 1, edges.bottom()), QPoint(edges.right() - 1, edges.bottom())},
        {QPoint(edges.left(), edges.top() + 1), QPoint(edges.left(), edges.bottom() - 1)},
        {QPoint(edges.right(), edges.top() + 1), QPoint(edges.right(), edges.bottom() - 1)},
    };
    for (const QRect &side : sides) {
        const QRect pixels = shot.device(side);
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                QVERIFY2(isLine(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    // The title's letters, above the options, all lie above the frame.
    int inkBelow = 0, inkAbove = 0;
    const int optionsTop = shot.device(QRect(0, w.window.optRandom->y(), 1, 1)).top();
    for (int y = 0; y < optionsTop; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (wcagContrast(image.pixelColor(x, y), window) >= wcagText)
                ++(y < top ? inkAbove : inkBelow);
    QVERIFY(inkAbove > 0);
    QCOMPARE(inkBelow, 0);
}

// The check itself sees a caption that does not fit: a word too long for its box.
void TestLooks::captionFitSeesACut()
{
    TestWindow w;
    w.window.cmdExit->setText(QStringLiteral("Exit the game at once"));
    w.window.lblDisplay->setText(
        QStringLiteral("A result far too long for its label. ").repeated(4));
    const QString cut = cutCaptions(w.window);
    QVERIFY(cut.contains(QStringLiteral("cmdExit")));
    QVERIFY(cut.contains(QStringLiteral("lblDisplay")));
}

// A desktop that turns dark while the game runs takes the window with it,
// readable text and all.
void TestLooks::followsTheDesktop()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QPalette(Qt::white));
    TestWindow w;
    const QColor dark(0x30, 0x30, 0x30);
    QApplication::setPalette(palette(dark, dark, QColor(0x60, 0x60, 0x60), dark));
    // The news of it reaches the window through the event queue.
    QTRY_COMPARE(w.window.palette().color(QPalette::Window), dark);
    const QPalette now = w.window.palette();
    QVERIFY(wcagContrast(now.color(QPalette::WindowText), dark) >= wcagText);
    QVERIFY(wcagContrast(now.color(QPalette::Disabled, QPalette::WindowText), dark) >=
            wcagGraphics);
}

void TestLooks::contrastOfReferencePairs_data()
{
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("#767676 on white") << QColor(0x767676) << QColor(Qt::white) << 4.54;
    QTest::newRow("#777777 on white") << QColor(0x777777) << QColor(Qt::white) << 4.48;
    // Pure colours, where each channel's weight shows.
    QTest::newRow("#ff0000 on white") << QColor(0xff0000) << QColor(Qt::white) << 4.00;
    QTest::newRow("#0000ff on white") << QColor(0x0000ff) << QColor(Qt::white) << 8.59;
    QTest::newRow("#00ff00 on black") << QColor(0x00ff00) << QColor(Qt::black) << 15.30;
    QTest::newRow("yellow on yellow") << QColor(Qt::yellow) << QColor(Qt::yellow) << 1.0;
    QTest::newRow("#949494 on white") << QColor(0x949494) << QColor(Qt::white) << 3.03;
    QTest::newRow("blue on yellow") << QColor(Qt::blue) << QColor(Qt::yellow) << 8.00;
    QTest::newRow("yellow on blue") << QColor(Qt::yellow) << QColor(Qt::blue) << 8.00;
}

// The tests' meter and the window's own both give the published ratios, to
// the two decimals they are quoted with.
void TestLooks::contrastOfReferencePairs()
{
    QFETCH(QColor, foreground);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    const double tests = wcagContrast(foreground, background);
    QVERIFY2(std::abs(tests - ratio) < 0.005, qPrintable(QString::number(tests, 'f', 3)));
    const double window = ui::contrast::ratio(foreground, background);
    QVERIFY2(std::abs(window - ratio) < 0.005, qPrintable(QString::number(window, 'f', 3)));
}

QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
