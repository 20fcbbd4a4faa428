// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked with the game's own main into the looks test's probe: as the
// application starts, a caption reporter joins it when the test names a file.

#include "captionreporter.h"

#include <QCoreApplication>

namespace
{

void startCaptionReport()
{
    if (qEnvironmentVariableIsSet(CaptionReporter::variable))
        new CaptionReporter(qEnvironmentVariable(CaptionReporter::variable),
                            QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startCaptionReport)
