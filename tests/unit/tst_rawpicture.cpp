// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures built in as raw pixels: read whole, or not at all.

#include "ui/look/rawpicture.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace
{

// A file of the given header and pixel bytes.
QString write(const QTemporaryDir &dir, quint32 width, quint32 height, const QByteArray &pixels)
{
    const QString path = dir.filePath(QStringLiteral("picture.raw"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    // Eight header bytes, width first, both little-endian whatever the host's own byte order.
    const quint32_le size[2] = {quint32_le(width), quint32_le(height)};
    file.write(reinterpret_cast<const char *>(size), sizeof size);
    file.write(pixels);
    return path;
}

} // namespace

class TestRawPicture : public QObject
{
    Q_OBJECT
private slots:
    void readsWhole();
    void refuses_data();
    void refuses();
    void builtIcon_data();
    void builtIcon();
};

// The pixels' bytes are little-endian, lowest first, on a machine of either order.
void TestRawPicture::readsWhole()
{
    QTemporaryDir dir;
    const QImage image = ui::rawPicture(
        write(dir, 2, 2, QByteArray::fromHex("302010ff" "10204080" "00000000" "ffffffff")));
    QCOMPARE(image.size(), QSize(2, 2));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(image.pixel(0, 0), QRgb(0xff102030));
    QCOMPARE(image.pixel(1, 0), QRgb(0x80402010)); // premultiplied, as stored
    QCOMPARE(qAlpha(image.pixel(0, 1)), 0);
    QCOMPARE(image.pixel(1, 1), QRgb(0xffffffff));
}

void TestRawPicture::refuses_data()
{
    QTest::addColumn<quint32>("width");
    QTest::addColumn<quint32>("height");
    QTest::addColumn<int>("pixelCount");
    // Two by two needs 16 bytes of pixels; this row writes 12 and the next 20.
    QTest::newRow("a pixel short") << 2u << 2u << 3;
    QTest::newRow("a pixel over") << 2u << 2u << 5;
    // With no pixels expected and none written, the byte count agrees with the header, so the zero
    // side itself has to be refused.
    QTest::newRow("no width") << 0u << 2u << 0;
    QTest::newRow("no height") << 2u << 0u << 0;
    // The header calls for 400000 bytes of pixels and none follow.
    QTest::newRow("wider than any") << 100000u << 1u << 0;
}

void TestRawPicture::refuses()
{
    QFETCH(quint32, width);
    QFETCH(quint32, height);
    QFETCH(int, pixelCount);
    QTemporaryDir dir;
    QVERIFY(
        ui::rawPicture(write(dir, width, height, QByteArray(pixelCount * 4, char(0x7f)))).isNull());
}

// The build's own 16-pixel icon, opaque where the SVG paints its paper and the
// gallows' beam: read as the game reads it, and byte for byte as the file
// holds it, which is the same whatever the order of the machine that built it.
void TestRawPicture::builtIcon_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("paper") << QPoint(2, 1) << QRgb(0xfff4efe1) << QByteArray::fromHex("e1eff4ff");
    QTest::newRow("beam") << QPoint(5, 2) << QRgb(0xff3b2f1e) << QByteArray::fromHex("1e2f3bff");
}

void TestRawPicture::builtIcon()
{
    QFETCH(QPoint, at);
    QFETCH(QRgb, colour);
    QFETCH(QByteArray, bytes);
    const QImage image = ui::rawPicture(QStringLiteral(VORNAK_ICON16_RAW));
    QCOMPARE(image.size(), QSize(16, 16));
    // In hexadecimal, where swapped channels show.
    QCOMPARE(QString::number(image.pixel(at), 16), QString::number(colour, 16));
    QFile file(QStringLiteral(VORNAK_ICON16_RAW));
    QVERIFY(file.open(QIODevice::ReadOnly));
    constexpr int header = 8;
    QCOMPARE(file.readAll().mid(header + (at.y() * 16 + at.x()) * 4, 4).toHex(), bytes.toHex());
}

QTEST_APPLESS_MAIN(TestRawPicture)
#include "tst_rawpicture.moc"
