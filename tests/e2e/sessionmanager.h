// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;
// libSM's and libICE's handles; their headers define macros (Status, Bool)
// that Qt's headers cannot follow, so only the source includes them.
struct _SmsConn;
struct _IceConn;
struct _IceListenObj;

// Test code: the least of an X session manager (XSMP, through libSM), in the
// test's own event loop. Programs started with address() in their
// SESSION_MANAGER register with it as with a desktop's; endSession() asks
// each to save itself as at a logout and records how each answered.
class SessionManager : public QObject
{
    Q_OBJECT
public:
    SessionManager();
    ~SessionManager() override;

    // The address for SESSION_MANAGER; empty if listening failed.
    QString address() const { return m_address; }
    int registered() const { return m_registered; }
    // A global save with shutdown, any interaction allowed, not fast: what
    // a desktop's logout sends.
    void endSession();
    // The answers to endSession() so far: true for one that lets the
    // session end, false for one that cancels it.
    const QList<bool> &saveDone() const { return m_saveDone; }
    int interactRequests() const { return m_interactRequests; }

    // For the protocol's callbacks.
    void clientConnected(_SmsConn *client);
    void clientRegistered() { ++m_registered; }
    void interactRequested() { ++m_interactRequests; }
    void savedYourself(bool success) { m_saveDone << success; }
    // Forgets the client and closes its connection.
    void drop(_IceConn *ice);

private:
    void accept(_IceListenObj *listener);
    void read(_IceConn *ice);

    QString m_address;
    int m_listenCount = 0;
    _IceListenObj **m_listeners = nullptr;
    // Each connection, and its client once the client has said hello.
    QHash<_IceConn *, QSocketNotifier *> m_notifiers;
    QHash<_IceConn *, _SmsConn *> m_clients;
    int m_registered = 0;
    int m_interactRequests = 0;
    QList<bool> m_saveDone;
};
