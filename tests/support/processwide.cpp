// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into every test that builds the window: the application the test
// makes gets what the program's start-up gives the whole process, once, as it
// starts.

#include "app/processwide.h"

#include <QCoreApplication>

namespace
{

void startUp()
{
    app::installProcessWide();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startUp)
