// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look/rawpicture.h"

#include <QFile>
#include <QtEndian>

namespace ui
{

QImage rawPicture(const QString &resource)
{
    // Read straight into the image: a buffered read would bring Qt's
    // read buffer code in at start for pictures read once.
    QFile file(resource);
    quint32_le size[2];
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        file.read(reinterpret_cast<char *>(size), sizeof size) != qint64(sizeof size))
        return {};
    const quint32 width = size[0];
    const quint32 height = size[1];
    const qint64 row = qint64(width) * 4;
    if (width == 0 || height == 0 || file.size() != qint64(sizeof size) + row * height)
        return {};
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        if (file.read(reinterpret_cast<char *>(line), row) != row)
            return {};
        // The pixels are little-endian whatever the machine that wrote them;
        // on a little-endian one this does nothing.
        qFromLittleEndian<quint32>(line, width, line);
    }
    return image;
}

} // namespace ui
