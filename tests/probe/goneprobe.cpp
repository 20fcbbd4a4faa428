// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked with the game's own main into the end tests' probe: once the game
// runs, the first control that VORNAK_GONE_CONTROL names is destroyed, as if
// the window system had lost it. The next procedure that uses the control
// then fails as a control operation does, which the player cannot bring
// about in the shipped game.

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace
{

void loseNamedControl()
{
    const QString name = qEnvironmentVariable("VORNAK_GONE_CONTROL");
    if (name.isEmpty())
        return;
    // The first pass of the event loop comes after the load procedure.
    QTimer::singleShot(0, QCoreApplication::instance(), [name] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (QWidget *control = window->findChild<QWidget *>(name)) {
                delete control;
                return;
            }
        }
        qFatal("no control named %s to lose", qPrintable(name));
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(loseNamedControl)
