// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace ui
{

// A picture built in as raw pixels by the build's rawimage tool: its width
// and height, then its rows of premultiplied ARGB, all little-endian. Reading one decodes nothing, where a PNG would
// bring the PNG and zlib code into memory at start. A null image if the
// resource is missing or its size does not match.
QImage rawPicture(const QString &resource);

} // namespace ui
