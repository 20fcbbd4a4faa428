// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace runtime
{

// Thrown by the End service: unwinds every procedure still running so that no
// further step runs, and is caught by the dispatcher, which stops the program.
struct ProgramEnd {
};

} // namespace runtime
