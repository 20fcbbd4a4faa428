// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/runtimeerror.h"

namespace runtime
{

// Pairs each kind of runtime error with a fixed number and text, and renders both once as UTF-8,
// so overflow() reads "error 6: Overflow". The bytes are a member because what() returns a pointer
// into them; they are built from the members, as description has been moved from.
RuntimeError::RuntimeError(int number, QString description)
    : m_number(number), m_description(std::move(description)),
      m_what(QStringLiteral("error %1: %2").arg(m_number).arg(m_description).toUtf8())
{
}

RuntimeError RuntimeError::invalidArgument()
{
    return {5, QStringLiteral("Invalid procedure call or argument")};
}

RuntimeError RuntimeError::overflow()
{
    return {6, QStringLiteral("Overflow")};
}

RuntimeError RuntimeError::subscriptOutOfRange()
{
    return {9, QStringLiteral("Subscript out of range")};
}

RuntimeError RuntimeError::controlFailed(const QString &what)
{
    return {424, QStringLiteral("Control operation failed: %1").arg(what)};
}

} // namespace runtime
