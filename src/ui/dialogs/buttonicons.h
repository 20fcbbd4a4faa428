// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QIcon>

class QDialogButtonBox;

namespace ui
{

// The icons of the standard buttons, shared by the boxes of one program.
// Every fresh standard icon loads its pictures anew, and the toolkit's pixmap
// cache files what it draws from them under the new pictures' keys: a new
// prompt in every round added its buttons' pictures to that cache again, some
// KB a round, until the cache's limit of megabytes.
class ButtonIcons
{
public:
    // Gives the buttons the icons that the first box's buttons got.
    void share(const QDialogButtonBox &buttons);

private:
    QHash<int, QIcon> m_icons;
};

} // namespace ui
