// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/dispatcher.h"

#include "runtime/dialogs.h"
#include "runtime/programend.h"
#include "runtime/runtimeerror.h"

#include <QDebug>
#include <exception>

namespace app
{

// Turns whatever an event procedure throws into an orderly end of the program. run() calls the
// procedure and matches each kind of exception to a status, and end() records that status and
// calls the exit callback, once at most.
Dispatcher::Dispatcher(runtime::Dialogs &dialogs, Exit exit)
    : m_dialogs(dialogs), m_exit(std::move(exit))
{
}

void Dispatcher::run(const std::function<void()> &procedure) noexcept
{
    // Events that still arrive after the end run no procedure.
    if (m_ended)
        return;
    try {
        try {
            procedure();
        } catch (const runtime::ProgramEnd &) {
            end(0);
        } catch (const runtime::RuntimeError &error) {
            qWarning().noquote() << "vornak: unhandled" << error.what();
            m_dialogs.report(error);
            end(errorStatus);
        } catch (const std::exception &error) {
            const runtime::RuntimeError internal(51, QString::fromLocal8Bit(error.what()));
            qWarning().noquote() << "vornak: unhandled" << internal.what();
            m_dialogs.report(internal);
            end(errorStatus);
        }
    } catch (...) {
        // Even the report failed: end without it rather than let it escape.
        end(errorStatus);
    }
}

void Dispatcher::end(int status) noexcept
{
    if (m_ended)
        return;
    // Set before the callback, so a call that comes back here while m_exit runs returns at once
    // and the first status stands.
    m_ended = true;
    m_status = status;
    m_exit(status);
}

} // namespace app
