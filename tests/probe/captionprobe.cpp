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
    if (!qEnvironmentVariableIsSet(CaptionReporter::variable))
        return;
    // The reporter hears every paint of the application, as its filter.
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(
        new CaptionReporter(qEnvironmentVariable(CaptionReporter::variable), app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startCaptionReport)
