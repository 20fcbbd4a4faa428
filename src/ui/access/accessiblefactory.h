// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace ui
{

// Gives the letter tiles their action and the announcer its notification
// role, and keeps hidden controls' state changes from screen readers, for
// every window; installing twice installs once.
void installAccessibleInterfaces();

} // namespace ui
