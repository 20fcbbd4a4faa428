// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/hiddenstatefilter.h"

#include <QAccessibleEvent>
#include <QWidget>
#include <algorithm>
#include <cstring>

namespace ui
{

namespace
{

// The states are one word of bits, compared and combined as such.
static_assert(sizeof(QAccessible::State) == sizeof(quint64));

quint64 bitsOf(const QAccessible::State &state)
{
    quint64 bits = 0;
    std::memcpy(&bits, &state, sizeof bits);
    return bits;
}

QAccessible::State stateOf(quint64 bits)
{
    QAccessible::State state;
    std::memcpy(static_cast<void *>(&state), &bits, sizeof bits);
    return state;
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
    QObject *object = event->object();
    if (event->type() == QAccessible::StateChanged && isHiddenWidget(object)) {
        if (QAccessibleInterface *iface = event->accessibleInterface()) {
            const quint64 changed =
                bitsOf(static_cast<QAccessibleStateChangeEvent *>(event)->changedStates());
            Withheld &held = s_withheld[object];
            if (held.object != object)
                held = Withheld{object};
            // The reader was last told the states as they were before the
            // first change it did not hear.
            const quint64 fresh = changed & ~held.mask;
            held.sent |= (bitsOf(iface->state()) ^ changed) & fresh;
            held.mask |= fresh;
            s_told.remove(object);
            return;
        }
    }
    if (event->type() == QAccessible::ObjectDestroyed) {
        s_withheld.remove(object);
        s_told.remove(object);
    }
    if (alreadyTold(event))
        return;
    forward(event);
    if (event->type() == QAccessible::ObjectShow)
        sendMissedChanges();
}

bool HiddenStateFilter::alreadyTold(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::StateChanged)
        return false;
    QAccessibleInterface *iface = event->accessibleInterface();
    if (!iface)
        return false;
    QObject *object = event->object();
    const quint64 changed =
        bitsOf(static_cast<QAccessibleStateChangeEvent *>(event)->changedStates());
    const quint64 values = bitsOf(iface->state()) & changed;
    Told &told = s_told[object];
    if (told.object != object)
        told = Told{object};
    if ((told.mask & changed) == changed && (told.values & changed) == values)
        return true;
    told.mask |= changed;
    told.values = (told.values & ~changed) | values;
    return false;
}

int HiddenStateFilter::catchUpMs()
{
    if (s_sinceBacklog.isValid())
        s_backlog = std::max(0.0, s_backlog - double(s_sinceBacklog.restart()) / eventMs);
    return int(s_backlog * eventMs);
}

void HiddenStateFilter::forward(QAccessibleEvent *event)
{
    if (keepsAReaderBusy(event->type())) {
        catchUpMs();
        s_backlog += 1;
        if (!s_sinceBacklog.isValid())
            s_sinceBacklog.start();
    }
    if (s_next) {
        s_next(event);
        return;
    }
    // With no handler of its own the toolkit hands the event to the platform.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&HiddenStateFilter::update);
}

// A control that shows, by itself or with its parent, is told of the states
// that changed while it was hidden.
void HiddenStateFilter::sendMissedChanges()
{
    for (auto it = s_withheld.begin(); it != s_withheld.end();) {
        QObject *object = it->object;
        if (object && isHiddenWidget(object)) {
            ++it;
            continue;
        }
        const Withheld held = *it;
        it = s_withheld.erase(it);
        if (!object)
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
        const quint64 differs = iface ? (bitsOf(iface->state()) ^ held.sent) & held.mask : 0;
        if (differs) {
            QAccessibleStateChangeEvent changed(object, stateOf(differs));
            forward(&changed);
        }
    }
}

} // namespace ui
