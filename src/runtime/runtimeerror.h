// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <exception>

namespace runtime
{

// An error the procedures do not handle: it abandons the event that caused it
// and reaches the dispatcher's report, which ends the program.
class RuntimeError : public std::exception
{
public:
    RuntimeError(int number, QString description);

    static RuntimeError invalidArgument();
    static RuntimeError overflow();
    static RuntimeError subscriptOutOfRange();
    static RuntimeError controlFailed(const QString &what);

    int number() const { return m_number; }
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};

} // namespace runtime
