// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/dispatcher.h"

#include "runtime/dialogs.h"
#include "runtime/programend.h"
#include "runtime/runtimeerror.h"

#include <QDebug>
#include <algorithm>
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
    if (m_ended || m_running > 0)
        return;
    call(procedure);
    runHeld();
}

void Dispatcher::runWhenFree(const void *source, std::function<void()> procedure) noexcept
{
    if (m_ended)
        return;
    if (m_running == 0) {
        run(procedure);
        return;
    }
    const auto held = [source](const auto &event) { return event.first == source; };
    if (std::none_of(m_held.cbegin(), m_held.cend(), held))
        m_held.emplace_back(source, std::move(procedure));
}

void Dispatcher::runAtOnce(const std::function<void()> &procedure) noexcept
{
    if (!m_ended)
        call(procedure);
}

void Dispatcher::runHeld() noexcept
{
    while (!m_ended && m_running == 0 && !m_held.empty()) {
        const std::function<void()> next = std::move(m_held.front().second);
        m_held.erase(m_held.begin());
        call(next);
    }
}

void Dispatcher::call(const std::function<void()> &procedure) noexcept
{
    ++m_running;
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
    --m_running;
}

void Dispatcher::end(int status) noexcept
{
    if (m_ended)
        return;
    m_ended = true;
    m_status = status;
    m_held.clear();
    m_exit(status);
}

} // namespace app
