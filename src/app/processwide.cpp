// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/processwide.h"

#include "ui/access/accessiblefactory.h"
#include "ui/access/hiddenstatefilter.h"
#include "ui/look/layoutfonts.h"

namespace app
{

// Sets up fonts first, then accessibility; main() calls it once the QApplication exists and before
// play() builds the window.
void installProcessWide()
{
    ui::resolveLayoutFonts();
    ui::useWindowFontForApplication();
    ui::installAccessibleInterfaces();
    ui::HiddenStateFilter::install();
}

} // namespace app
