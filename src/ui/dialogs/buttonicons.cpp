// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/buttonicons.h"

#include <QAbstractButton>
#include <QDialogButtonBox>

namespace ui
{

void ButtonIcons::share(const QDialogButtonBox &buttons)
{
    for (QAbstractButton *button : buttons.buttons()) {
        if (button->icon().isNull())
            continue;
        const int which = buttons.standardButton(button);
        const auto known = m_icons.constFind(which);
        if (known != m_icons.cend())
            button->setIcon(*known);
        else
            m_icons.insert(which, button->icon());
    }
}

} // namespace ui
