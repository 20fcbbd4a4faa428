// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/runtimeerror.h"

#include <QPointer>
#include <vector>

namespace ui
{

// The members of a control array, addressed by a 0-based index. A member
// outside the range, or one that no longer exists, is a runtime error.
template <class T> class ControlArray
{
public:
    void append(T *member) { m_members.emplace_back(member); }
    int size() const { return int(m_members.size()); }

    T *operator()(int index) const
    {
        if (index < 0 || index >= size())
            throw runtime::RuntimeError::subscriptOutOfRange();
        T *member = m_members[std::size_t(index)];
        if (!member)
            throw runtime::RuntimeError::controlFailed(
                QStringLiteral("member %1 is gone").arg(index));
        return member;
    }

private:
    std::vector<QPointer<T>> m_members;
};

} // namespace ui
