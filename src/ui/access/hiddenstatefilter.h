// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QHash>
#include <QPointer>

class QAccessibleEvent;

namespace ui
{

// Holds back the state changes of hidden controls from screen readers. A win
// disables 62 controls, most of them hidden, and a screen reader that is sent
// a burst of more events than it can queue throws away what is said next.
// A hidden control's state tells a reader nothing; the changes it missed are
// sent when the control shows, if its state then differs from what the reader
// was last told. Nor is a reader told again of a state it already has: Qt 6.11
// sends a control's change of its enabled state twice.
class HiddenStateFilter
{
public:
    // For the whole application, in front of the platform's accessibility
    // bridge, once, at start-up; a second call does nothing. Nothing else
    // installs an update handler, and the filter stands aside only to hand an
    // event on to the bridge (toPlatform()).
    static void install();
    // How long a screen reader may still be busy with the events the window
    // sent, by estimate: each event takes it eventMs.
    static int catchUpMs();
    static constexpr int eventMs = 25;

private:
    // A hidden control's states as last sent, for the states held back since.
    struct Withheld {
        QPointer<QObject> object;
        QAccessible::State held;
        QAccessible::State sent;
    };

    // A shown control's states as the reader was last told them.
    struct Told {
        QPointer<QObject> object;
        QAccessible::State known;
        QAccessible::State values;
    };

    static void update(QAccessibleEvent *event);
    static bool withhold(QAccessibleStateChangeEvent *event);
    static void forward(QAccessibleEvent *event);
    static void toPlatform(QAccessibleEvent *event);
    static void sendMissedChanges();
    // Whether the change tells the reader nothing it was not told last; if it
    // does, it is noted as told.
    static bool alreadyTold(QAccessibleStateChangeEvent *event);

    static inline QAccessible::UpdateHandler s_next = nullptr;
    static inline QHash<QObject *, Withheld> s_withheld;
    static inline QHash<QObject *, Told> s_told;
    // The events not yet worked through, as of s_backlogAtMs by the clock in
    // use (Clock::current()); -1 before the first.
    static inline double s_backlog = 0;
    static inline qint64 s_backlogAtMs = -1;
};

} // namespace ui
