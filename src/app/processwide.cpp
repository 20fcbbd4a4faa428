// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/processwide.h"

#include "ui/access/accessiblefactory.h"
#include "ui/access/hiddenstatefilter.h"
#include "ui/look/layoutfonts.h"

#ifdef Q_OS_WASM
#include "app/pagewindows.h"

#include <QDirIterator>
#include <QFontDatabase>
#endif

namespace app
{

#ifdef Q_OS_WASM
namespace
{

// A page sees none of the system's fonts: the layout's are built in.
void addBuiltInFonts()
{
    QDirIterator fonts(QStringLiteral(":/fonts"), QDir::Files);
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
}

} // namespace
#endif

void installProcessWide()
{
#ifdef Q_OS_WASM
    addBuiltInFonts();
    PageWindows::install();
#endif
    ui::resolveLayoutFonts();
    ui::useWindowFontForApplication();
    ui::installAccessibleInterfaces();
    ui::HiddenStateFilter::install();
}

} // namespace app
