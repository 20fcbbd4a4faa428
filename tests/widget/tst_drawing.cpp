// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/figure.h"
#include "geometry.h"
#include "ui/controls/picturebox.h"
#include "ui/twips.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <iterator>

using drawing::Shape;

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
        box->resize(273, 241);
        drawing::DrawGallows(*box);
        drawing::DrawFigureStage(*box, 2);
    }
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
// and the head is an outline: its middle stays background.
void TestDrawing::renderedHeadHangsFromTheRope()
{
    ui::PictureBox box;
    box.resize(273, 241);
    drawing::DrawGallows(box);
    drawing::DrawFigureStage(box, 1);
    const QImage image = box.grab().toImage();
    const ui::Twips twips(box.logicalDpiY());
    const QPoint inner = box.contentsRect().topLeft();
    const QColor ink = box.palette().color(QPalette::WindowText);
    auto inkAt = [&](int x, int y) {
        return image.pixelColor(inner + twips.toPixels(QPoint(x, y))) == ink;
    };

    const int x = 1600;
    const int ropeTop = twips.toPixels(300);
    const int headTop = twips.toPixels(400);
    for (int y = ropeTop; y <= headTop; ++y)
        QVERIFY2(image.pixelColor(inner + QPoint(twips.toPixels(x), y)) == ink,
                 qPrintable(QString::number(y)));
    QVERIFY(inkAt(1600, 1600));  // the head's bottom
    QVERIFY(inkAt(1000, 1000));  // its left side
    QVERIFY(!inkAt(1600, 1000)); // its unfilled middle
    QVERIFY(!inkAt(1600, 2000)); // no body yet
}

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
