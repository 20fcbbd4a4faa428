// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: writes a picture as the game reads it at start, its width and
// height and then its rows of premultiplied 32-bit ARGB pixels, every number
// little-endian, so that the game decodes no PNG. The order is fixed rather
// than the build machine's: a cross-build runs this tool on a machine of
// another byte order than the game's. The input is a file, or a picture built
// into Qt Widgets (":/..."), such as the frame that Fusion draws.
//   rawimage INPUT OUTPUT
#include <QFile>
#include <QImageReader>
#include <QStyleFactory>
#include <QtEndian>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s INPUT OUTPUT\n", argv[0]);
        return 2;
    }
    // Qt Widgets' own pictures are registered when the library is loaded; a
    // symbol kept from it keeps the linker from dropping the library.
    QStringList (*const volatile widgets)() = &QStyleFactory::keys;
    Q_UNUSED(widgets);
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        std::fprintf(stderr, "rawimage: cannot read %s: %s\n", argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "rawimage: cannot write %s\n", argv[2]);
        return 1;
    }
    const quint32_le size[2] = {quint32_le(quint32(image.width())),
                                quint32_le(quint32(image.height()))};
    out.write(reinterpret_cast<const char *>(size), sizeof size);
    QList<quint32_le> row(image.width());
    for (int y = 0; y < image.height(); ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        std::copy_n(pixels, row.size(), row.begin());
        out.write(reinterpret_cast<const char *>(row.constData()), row.size() * 4);
    }
    return out.flush() ? 0 : 1;
}
