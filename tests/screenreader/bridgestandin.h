// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/processwide.h"

#include <QAccessible>
#include <QProcess>
#include <QTest>

// Makes the program's start-up in front of a stand-in for the platform's
// accessibility bridge, which then takes the events that the bridge would,
// and waits for the bridge to be active. Once, in the test's initTestCase.
inline bool startUpInFrontOf(QAccessible::UpdateHandler standIn)
{
    QAccessible::installUpdateHandler(standIn);
    app::installProcessWide();
    // Asking for the accessibility bus starts it; the bridge waits for it.
    QProcess bus;
    bus.start(QStringLiteral("dbus-send"), {"--session", "--print-reply", "--dest=org.a11y.Bus",
                                            "/org/a11y/bus", "org.a11y.Bus.GetAddress"});
    if (!bus.waitForFinished(20000) || bus.exitCode() != 0)
        return false;
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 20000);
}
