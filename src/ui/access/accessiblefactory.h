// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace ui
{

// The one accessible factory of the program: the letter tiles get their
// action (TileAccessible), the announcer and each notice their notification
// role, a notice its text as its name, a question the role and texts of a
// message box (QuestionAccessible), and the drawing area the role of a
// picture. Qt's own interfaces serve every other control. For the whole application: made once, at start-up, before any
// control is built.
void installAccessibleInterfaces();

} // namespace ui
