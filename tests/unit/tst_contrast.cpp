// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The contrast measure that the looks are held to.

#include "ui/look/contrast.h"

#include <QTest>
#include <cmath>

class TestContrast : public QObject
{
    Q_OBJECT
private slots:
    void contrastRatio_data();
    void contrastRatio();
};

// The measure itself, against contrast ratios that are published for these
// pairs of colours, to two places.
void TestContrast::contrastRatio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("expected");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
    QTest::newRow("#767676 on white") << QColor(0x767676) << QColor(Qt::white) << 4.54;
    QTest::newRow("#777777 on white") << QColor(0x777777) << QColor(Qt::white) << 4.48;
    QTest::newRow("#949494 on white") << QColor(0x949494) << QColor(Qt::white) << 3.03;
    QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.00;
    QTest::newRow("blue on yellow") << QColor(Qt::blue) << QColor(Qt::yellow) << 8.00;
    QTest::newRow("either way round") << QColor(Qt::yellow) << QColor(Qt::blue) << 8.00;
}

void TestContrast::contrastRatio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, expected);
    const double measured = ui::contrast::ratio(a, b);
    QVERIFY2(std::abs(measured - expected) < 0.005, qPrintable(QString::number(measured)));
}

QTEST_APPLESS_MAIN(TestContrast)
#include "tst_contrast.moc"
