// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The virtual pointer and keyboard on the compositor's seat, held by a
// helper (virtualinput, fakeinput) for as long as this object lives. One hand serves a
// whole test run: a device that comes and goes between games could meet a
// game that has not yet taken the seat's new devices.
class VirtualHand
{
public:
    // The wlroots virtual devices of the virtualinput helper, on the whole screen.
    VirtualHand();
    // Another helper that takes the same commands.
    VirtualHand(const QString &program, const QStringList &arguments);
    ~VirtualHand();
    VirtualHand(const VirtualHand &) = delete;
    VirtualHand &operator=(const VirtualHand &) = delete;

    bool isReady() const { return m_ready; }
    // Sends one command of the helper and waits until the compositor has taken it.
    bool send(const QString &command);

private:
    QProcess m_process;
    bool m_ready = false;
};
