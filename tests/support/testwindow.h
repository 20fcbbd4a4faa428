// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/dispatcher.h"
#include "app/program.h"
#include "fakedialogs.h"
#include "scriptedrandom.h"
#include "ui/window.h"

#include <QTest>
#include <optional>

// The game window as the program builds it, with scripted dialogs and random
// values, loaded and shown. The end of the program is recorded, not carried out.
struct TestWindow {
    FakeDialogs dialogs;
    ScriptedRandom random;
    std::optional<int> exitStatus;
    app::Dispatcher dispatcher{dialogs, [this](int status) { exitStatus = status; }};
    app::Program program{dialogs, random, dispatcher};
    ui::Window &window = program.window;
    game::FormCode &code = program.code;

    // A control by its layout name; for an array, the member at index.
    QWidget *control(const QString &name, int index = -1) const
    {
        for (QWidget *widget : window.findChildren<QWidget *>(name))
            if (index < 0 || widget->property("index").toInt() == index)
                return widget;
        return nullptr;
    }

    TestWindow()
    {
        program.load();
        window.show();
        window.activateWindow();
        // A window that never becomes active takes no keys: the test fails.
        if (!QTest::qWaitForWindowActive(&window))
            QTest::qFail("the test window did not become active", __FILE__, __LINE__);
    }

    // A runtime error that no check read, an unscripted dialog among them,
    // fails the test that let it pass.
    ~TestWindow()
    {
        for (const auto &[number, description] : dialogs.takeReports())
            QTest::qFail(qPrintable(QStringLiteral("runtime error %1 reported and not read: %2")
                                        .arg(number)
                                        .arg(description)),
                         __FILE__, __LINE__);
    }
    TestWindow(const TestWindow &) = delete;
    TestWindow &operator=(const TestWindow &) = delete;
};
