// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace ui
{

// Puts a font that is installed in place of each of the layout's classic
// fonts, for the whole application, except on Windows, which has them.
// Made once, at start-up.
void substituteLayoutFonts();

} // namespace ui
