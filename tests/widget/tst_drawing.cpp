// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/figure.h"
#include "geometry.h"
#include "shot.h"
#include "ui/controls/picturebox.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <iterator>

using drawing::Shape;

// Checks the drawing functions at two levels: the list of shapes a picture box holds, and the
// pixels it renders. Each test builds its own boxes, draws the gallows first and then a figure
// stage, so no state passes between tests. The shape lists are compared with the tables in
// geometry, while the pixel checks convert design positions in twips to pixels.
class TestDrawing : public QObject
{
    Q_OBJECT
private slots:
    void stages_data();
    void stages();
    void drawingAgainChangesNothing();
    void clearRemovesTheGallowsToo();
    void renderedHeadHangsFromTheRope();
};

void TestDrawing::stages_data()
{
    // The column names and types must match the QFETCH calls in stages(), which runs once per row.
    // Stage n expects figure[n - 1], so 1 gives figure[0] and 6 gives figure[5]; 0, 7 and -1 lie
    // just outside that range and expect no shape.
    QTest::addColumn<int>("stage");
    QTest::addColumn<QList<Shape>>("shapes");
    QTest::newRow("0 draws nothing") << 0 << QList<Shape>{};
    QTest::newRow("1 head") << 1 << QList<Shape>{geometry::figure[0]};
    QTest::newRow("2 body") << 2 << QList<Shape>{geometry::figure[1]};
    QTest::newRow("3 left leg") << 3 << QList<Shape>{geometry::figure[2]};
    QTest::newRow("4 right leg") << 4 << QList<Shape>{geometry::figure[3]};
    QTest::newRow("5 left arm") << 5 << QList<Shape>{geometry::figure[4]};
    QTest::newRow("6 right arm") << 6 << QList<Shape>{geometry::figure[5]};
    QTest::newRow("7 draws nothing") << 7 << QList<Shape>{};
    QTest::newRow("-1 draws nothing") << -1 << QList<Shape>{};
}

// Each stage adds its one part to what is there.
void TestDrawing::stages()
{
    QFETCH(int, stage);
    QFETCH(QList<Shape>, shapes);
    ui::PictureBox box;
    drawing::DrawGallows(box);
    drawing::DrawFigureStage(box, std::int16_t(stage));
    // Appended one by one: GCC 12 on arm64, armhf and s390x misreads a range
    // insert into a vector of exactly the gallows' size, warning of an overrun
    // on the path where no new storage is needed, which cannot be taken.
    std::vector<Shape> expected(std::begin(geometry::gallows), std::end(geometry::gallows));
    std::ranges::copy(shapes, std::back_inserter(expected));
    QCOMPARE(box.shapes(), expected);
}

void TestDrawing::drawingAgainChangesNothing()
{
    ui::PictureBox once;
    ui::PictureBox twice;
    for (ui::PictureBox *box : {&once, &twice}) {
        // Both boxes get the same size, or the grabbed images could not be equal.
        box->resize(273, 241);
        drawing::DrawGallows(*box);
        drawing::DrawFigureStage(*box, 2);
    }
    // Only this box gets stage 2 a second time; a shape appended again would make its list longer.
    drawing::DrawFigureStage(twice, 2);
    QCOMPARE(twice.shapes(), once.shapes());
    QCOMPARE(twice.grab().toImage(), once.grab().toImage());
}

void TestDrawing::clearRemovesTheGallowsToo()
{
    ui::PictureBox box;
    drawing::DrawGallows(box);
    drawing::DrawFigureStage(box, 1);
    drawing::ClearDrawing(box);
    QVERIFY(box.shapes().empty());
}

// In the rendered picture the rope runs without a gap into the head's top,
// and the head is an outline: its middle stays background. Read in the
// screen's own pixels at any scale factor.
void TestDrawing::renderedHeadHangsFromTheRope()
{
    ui::PictureBox box;
    box.resize(273, 241);
    drawing::DrawGallows(box);
    drawing::DrawFigureStage(box, 1);
    const Shot shot(&box);
    const QColor ink = box.palette().color(QPalette::WindowText);
    // Offscreen the screen has 96 DPI whatever the scale factor: 15 twips a
    // pixel, the nearest one, inside the box's 2-pixel border.
    auto pixel = [](int twips) { return 2 + qRound(twips / 15.0); };
    auto inkAt = [&](int x, int y) { return shot.onPoint(pixel(x), pixel(y)) == ink; };
    QVERIFY(inkAt(1600, 300));   // the rope's top
    QVERIFY(inkAt(1000, 1000));  // the head's left side
    QVERIFY(!inkAt(1600, 2000)); // no body yet

    // Down the rope from the beam: ink without a gap to past the head's top,
    // then the head's unfilled middle down to its bottom. Read in device
    // rows, compared as the logical rows they fall in.
    const QPoint rope = shot.devicePoint(pixel(1600), pixel(300));
    auto inkRow = [&](int y) { return shot.image().pixelColor(rope.x(), y) == ink; };
    auto endOfRun = [&](int y) {
        const bool inked = inkRow(y);
        while (y < shot.image().height() && inkRow(y) == inked)
            ++y;
        return y;
    };
    const int middle = endOfRun(rope.y());
    const int bottom = endOfRun(middle);
    const qreal ratio = shot.ratio();
    QVERIFY2(middle / ratio > pixel(400), qPrintable(QString::number(middle / ratio)));
    QVERIFY2(bottom / ratio > pixel(1600) - 1 && bottom / ratio <= pixel(1600),
             qPrintable(QString::number(bottom / ratio)));
}

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
