// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sessionmanager.h"

#include <QSocketNotifier>
#include <cstdlib>

// SMlib.h first: it brings in the types that ICEutil.h uses.
#include <X11/SM/SMlib.h>

#include <X11/ICE/ICEutil.h>

namespace
{

// Every local client may connect: the test's display and its programs are its own.
Bool anyHost(char *)
{
    return True;
}

// The pointer is the `this` that the constructor gives SmsInitialize, passed on through
// manager_data, so it must go back to exactly this type.
SessionManager *managerOf(SmPointer data)
{
    return static_cast<SessionManager *>(data);
}

Status newClient(SmsConn connection, SmPointer data, unsigned long *mask, SmsCallbacks *callbacks,
                 char **);

} // namespace

// m_address is set last, so it stays empty if either libSM or the listening fails.
SessionManager::SessionManager()
{
    static char vendor[] = "Vornak tests";
    static char release[] = "1";
    char error[256] = {};
    if (!SmsInitialize(vendor, release, newClient, this, anyHost, sizeof error, error)) {
        qWarning("session manager: %s", error);
        return;
    }
    if (!IceListenForConnections(&m_listenCount, &m_listeners, sizeof error, error)) {
        qWarning("session manager: %s", error);
        return;
    }
    for (int i = 0; i < m_listenCount; ++i) {
        IceListenObj listener = m_listeners[i];
        // ICE authenticates the connection and then the session protocol separately, so anyHost is
        // given to both.
        IceSetHostBasedAuthProc(listener, anyHost);
        auto *notifier = new QSocketNotifier(IceGetListenConnectionNumber(listener),
                                             QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this,
                [this, listener] { accept(listener); });
    }
    // One string with the addresses of all listeners, separated by commas; the caller must free
    // it.
    char *ids = IceComposeNetworkIdList(m_listenCount, m_listeners);
    m_address = QString::fromLocal8Bit(ids);
    std::free(ids);
}

SessionManager::~SessionManager()
{
    // drop() removes the entry from the hash, so each turn looks up the first one afresh instead
    // of keeping an iterator.
    while (!m_notifiers.isEmpty())
        drop(m_notifiers.begin().key());
    if (m_listeners)
        IceFreeListenObjs(m_listenCount, m_listeners);
}

void SessionManager::accept(IceListenObj listener)
{
    IceAcceptStatus status;
    IceConn ice = IceAcceptConnection(listener, &status);
    if (!ice || status != IceAcceptSuccess)
        return;
    // The connection comes up in a few messages, after which the session
    // protocol's own setup calls newClient.
    auto *notifier = new QSocketNotifier(IceConnectionNumber(ice), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, ice] { read(ice); });
    // From here drop() can find the connection, even if it breaks before it has a client.
    m_notifiers.insert(ice, notifier);
}

void SessionManager::read(IceConn ice)
{
    // On other results ice is left alone: a close message makes the callback drop it within this
    // call, and the pointer may no longer be valid.
    if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError)
        drop(ice);
}

void SessionManager::drop(IceConn ice)
{
    if (QSocketNotifier *notifier = m_notifiers.take(ice)) {
        // Disabled at once, so that it no longer watches a descriptor about to close; deleted
        // later, because read() runs from this notifier's own signal.
        notifier->setEnabled(false);
        notifier->deleteLater();
    }
    // Absent if the session protocol was never set up. The clean-up still uses the ICE connection,
    // so it comes before the close.
    if (SmsConn client = m_clients.take(ice))
        SmsCleanUp(client);
    // Without this, closing could first negotiate with the other side instead of ending at once.
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
}

void SessionManager::clientConnected(SmsConn client)
{
    m_clients.insert(SmsGetIceConnection(client), client);
}

// Only sends the requests; the answers arrive through read() as the event loop runs. Clients are
// listed from newClient on, before they have an ID, so wait for registered() first.
void SessionManager::endSession()
{
    for (SmsConn client : std::as_const(m_clients))
        SmsSaveYourself(client, SmSaveGlobal, True, SmInteractStyleAny, False);
}

namespace
{

// Runs inside read(). The mask must name each callback set here. The lambdas capture nothing, as C
// function pointers require, so those that need the manager get it through manager_data.
Status newClient(SmsConn connection, SmPointer data, unsigned long *mask, SmsCallbacks *callbacks,
                 char **)
{
    managerOf(data)->clientConnected(connection);
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
            SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
            SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    callbacks->register_client.manager_data = data;
    callbacks->register_client.callback = [](SmsConn conn, SmPointer data, char *previous) {
        // Ours to free, and null for a client that has no earlier ID; any client gets a new one.
        std::free(previous);
        char *id = SmsGenerateClientID(conn);
        const Status ok = SmsRegisterClientReply(conn, id);
        std::free(id);
        managerOf(data)->clientRegistered();
        return ok;
    };
    callbacks->interact_request.manager_data = data;
    // Granted at once, with no queue between clients, so interact_done has nothing to pass on.
    callbacks->interact_request.callback = [](SmsConn conn, SmPointer data, int) {
        managerOf(data)->interactRequested();
        SmsInteract(conn);
    };
    callbacks->interact_done.callback = [](SmsConn, SmPointer, Bool) {};
    callbacks->save_yourself_request.callback = [](SmsConn, SmPointer, int, Bool, int, Bool, Bool) {
    };
    callbacks->save_yourself_phase2_request.callback = [](SmsConn conn, SmPointer) {
        SmsSaveYourselfPhase2(conn);
    };
    callbacks->save_yourself_done.manager_data = data;
    // Nothing is sent in return, neither a completed save nor an order to die: a client that ends
    // does so by itself.
    callbacks->save_yourself_done.callback = [](SmsConn, SmPointer data, Bool success) {
        managerOf(data)->savedYourself(success);
    };
    callbacks->close_connection.manager_data = data;
    callbacks->close_connection.callback = [](SmsConn conn, SmPointer data, int count,
                                              char **reasons) {
        SmFreeReasons(count, reasons);
        managerOf(data)->drop(SmsGetIceConnection(conn));
    };
    // The properties and their array are handed over to the callback; none are kept, so
    // get_properties returns zero.
    callbacks->set_properties.callback = [](SmsConn, SmPointer, int count, SmProp **props) {
        for (int i = 0; i < count; ++i)
            SmFreeProperty(props[i]);
        std::free(props);
    };
    callbacks->delete_properties.callback = [](SmsConn, SmPointer, int count, char **names) {
        for (int i = 0; i < count; ++i)
            std::free(names[i]);
        std::free(names);
    };
    callbacks->get_properties.callback = [](SmsConn conn, SmPointer) {
        SmsReturnProperties(conn, 0, nullptr);
    };
    // Nonzero accepts the client.
    return 1;
}

} // namespace
