// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look/rawpicture.h"

#include <QFile>
#include <QtEndian>
#include <cstring>

namespace ui
{

namespace
{

// More than any built-in picture needs on a side; a bad size reads as none.
constexpr quint32 largestSide = 4096;

} // namespace

QImage rawPicture(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    constexpr qsizetype header = 2 * sizeof(quint32);
    if (data.size() < header)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(data.constData());
    const quint32 height = qFromLittleEndian<quint32>(data.constData() + sizeof(quint32));
    if (width == 0 || height == 0 || width > largestSide || height > largestSide ||
        data.size() != header + qsizetype(width) * height * 4)
        return {};
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), data.constData() + header + qsizetype(y) * width * 4,
                    std::size_t(width) * 4);
    return image;
}

} // namespace ui
