// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/hiddenstatefilter.h"

#include "ui/access/clock.h"

#include <QAccessibleEvent>
#include <QWidget>
#include <algorithm>

namespace ui
{

namespace
{

// The states, each by its name, read and set one at a time. A change of a
// state that is not among them, one that a later Qt adds, is passed on as it
// comes, shown control or hidden.
struct StateField {
    bool (*isSet)(const QAccessible::State &);
    void (*set)(QAccessible::State &);
    void (*clear)(QAccessible::State &);
};
#define VORNAK_STATE(name)                                                                         \
    StateField                                                                                     \
    {                                                                                              \
        [](const QAccessible::State &s) { return s.name != 0; },                                   \
            [](QAccessible::State &s) { s.name = 1; }, [](QAccessible::State &s) { s.name = 0; }   \
    }
constexpr StateField stateFields[] = {
    VORNAK_STATE(disabled),       VORNAK_STATE(selected),
    VORNAK_STATE(focusable),      VORNAK_STATE(focused),
    VORNAK_STATE(pressed),        VORNAK_STATE(checkable),
    VORNAK_STATE(checked),        VORNAK_STATE(checkStateMixed),
    VORNAK_STATE(readOnly),       VORNAK_STATE(hotTracked),
    VORNAK_STATE(defaultButton),  VORNAK_STATE(expanded),
    VORNAK_STATE(collapsed),      VORNAK_STATE(busy),
    VORNAK_STATE(expandable),     VORNAK_STATE(marqueed),
    VORNAK_STATE(animated),       VORNAK_STATE(invisible),
    VORNAK_STATE(offscreen),      VORNAK_STATE(sizeable),
    VORNAK_STATE(movable),        VORNAK_STATE(selfVoicing),
    VORNAK_STATE(selectable),     VORNAK_STATE(linked),
    VORNAK_STATE(traversed),      VORNAK_STATE(multiSelectable),
    VORNAK_STATE(extSelectable),  VORNAK_STATE(passwordEdit),
    VORNAK_STATE(hasPopup),       VORNAK_STATE(modal),
    VORNAK_STATE(active),         VORNAK_STATE(invalid),
    VORNAK_STATE(editable),       VORNAK_STATE(multiLine),
    VORNAK_STATE(selectableText), VORNAK_STATE(supportsAutoCompletion),
    VORNAK_STATE(searchEdit),
};
#undef VORNAK_STATE

// Of states, the ones the filter knows by name.
QAccessible::State knownOf(const QAccessible::State &states)
{
    QAccessible::State known;
    for (const StateField &field : stateFields)
        if (field.isSet(states))
            field.set(known);
    return known;
}

bool isHiddenWidget(QObject *object)
{
    const auto *widget = qobject_cast<QWidget *>(object);
    return widget && !widget->isVisible();
}

// The events a screen reader hears of and acts on; the window's making and
// unmaking of its controls before it shows are not among them.
bool keepsAReaderBusy(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::StateChanged:
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
    case QAccessible::Focus:
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::ValueChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    case QAccessible::Announcement:
#endif
        return true;
    default:
        return false;
    }
}

} // namespace

void HiddenStateFilter::install()
{
    static const bool installed = [] {
        s_next = QAccessible::installUpdateHandler(&HiddenStateFilter::update);
        return true;
    }();
    Q_UNUSED(installed);
}

void HiddenStateFilter::update(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::StateChanged &&
        withhold(static_cast<QAccessibleStateChangeEvent *>(event))) {
        s_told.remove(event->object());
        return;
    }
    if (event->type() == QAccessible::ObjectDestroyed) {
        s_withheld.remove(event->object());
        s_told.remove(event->object());
    }
    if (event->type() == QAccessible::StateChanged &&
        alreadyTold(static_cast<QAccessibleStateChangeEvent *>(event)))
        return;
    forward(event);
    if (event->type() == QAccessible::ObjectShow)
        sendMissedChanges();
}

// Keeps a hidden control's change back, with the states that the reader was
// last told: as they were before the first change it did not hear.
bool HiddenStateFilter::withhold(QAccessibleStateChangeEvent *event)
{
    QObject *object = event->object();
    const QAccessible::State changed = event->changedStates();
    if (!isHiddenWidget(object) || !(knownOf(changed) == changed))
        return false;
    QAccessibleInterface *iface = event->accessibleInterface();
    if (!iface)
        return false;
    Withheld &withheld = s_withheld[object];
    if (withheld.object != object)
        withheld = Withheld{object, {}, {}};
    const QAccessible::State now = iface->state();
    for (const StateField &field : stateFields) {
        if (!field.isSet(changed) || field.isSet(withheld.held))
            continue;
        field.set(withheld.held);
        if (!field.isSet(now))
            field.set(withheld.sent);
    }
    return true;
}

bool HiddenStateFilter::alreadyTold(QAccessibleStateChangeEvent *event)
{
    const QAccessible::State changed = event->changedStates();
    QAccessibleInterface *iface = event->accessibleInterface();
    if (!iface || !(knownOf(changed) == changed))
        return false;
    QObject *object = event->object();
    Told &told = s_told[object];
    if (told.object != object)
        told = Told{object, {}, {}};
    const QAccessible::State now = iface->state();
    bool repeated = true;
    for (const StateField &field : stateFields) {
        if (!field.isSet(changed))
            continue;
        if (!field.isSet(told.known) || field.isSet(told.values) != field.isSet(now))
            repeated = false;
        field.set(told.known);
        if (field.isSet(now))
            field.set(told.values);
        else
            field.clear(told.values);
    }
    return repeated;
}

int HiddenStateFilter::catchUpMs()
{
    if (s_backlogAtMs >= 0) {
        const qint64 now = Clock::current().nowMs();
        s_backlog = std::max(0.0, s_backlog - double(now - s_backlogAtMs) / eventMs);
        s_backlogAtMs = now;
    }
    return int(s_backlog * eventMs);
}

void HiddenStateFilter::forward(QAccessibleEvent *event)
{
    if (keepsAReaderBusy(event->type())) {
        catchUpMs();
        s_backlog += 1;
        if (s_backlogAtMs < 0)
            s_backlogAtMs = Clock::current().nowMs();
    }
    if (s_next)
        s_next(event);
    else
        toPlatform(event);
}

// Qt hands an event to the platform's bridge only while no update handler is
// installed, and offers no other way in to the bridge: here, and nowhere
// else, the filter stands aside, for that one call, and is put back. An event
// raised while the bridge takes this one, by the bridge or by what it asks of
// the controls, would pass the filter by: Qt gives no way to see it.
void HiddenStateFilter::toPlatform(QAccessibleEvent *event)
{
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&HiddenStateFilter::update);
}

// A control that shows, by itself or with its parent, is told of the states
// that changed while it was hidden and now differ from what it was told.
void HiddenStateFilter::sendMissedChanges()
{
    for (auto it = s_withheld.begin(); it != s_withheld.end();) {
        QObject *object = it->object;
        if (object && isHiddenWidget(object)) {
            ++it;
            continue;
        }
        const Withheld withheld = *it;
        it = s_withheld.erase(it);
        QAccessibleInterface *iface =
            object ? QAccessible::queryAccessibleInterface(object) : nullptr;
        if (!iface)
            continue;
        const QAccessible::State now = iface->state();
        QAccessible::State differs;
        for (const StateField &field : stateFields)
            if (field.isSet(withheld.held) && field.isSet(now) != field.isSet(withheld.sent))
                field.set(differs);
        if (!(differs == QAccessible::State())) {
            QAccessibleStateChangeEvent changed(object, differs);
            forward(&changed);
        }
    }
}

} // namespace ui
