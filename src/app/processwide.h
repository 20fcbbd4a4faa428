// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace app
{

// What the whole application shares, made once, at start-up, before the
// window is built: the installed families of the layout's fonts, the window's
// font as the application's, and the accessible interfaces of the program's
// own controls with the filter of their state changes. The window and its
// controls set up only themselves.
void installProcessWide();

} // namespace app
