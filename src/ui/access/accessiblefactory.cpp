// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/accessiblefactory.h"

#include "ui/access/announcer.h"
#include "ui/access/notice.h"
#include "ui/access/questionaccessible.h"
#include "ui/access/tileaccessible.h"
#include "ui/controls/lettertile.h"
#include "ui/controls/picturebox.h"
#include "ui/dialogs/questionbox.h"

#include <QAccessible>

namespace ui
{

namespace
{

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (className == QLatin1String(LetterTile::staticMetaObject.className()))
        return new TileAccessible(static_cast<LetterTile *>(object));
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<Announcer *>(object), QAccessible::Notification);
    // Named once, as it is made: a notice's text never changes.
    if (className == QLatin1String(Notice::staticMetaObject.className())) {
        auto *notice = static_cast<Notice *>(object);
        return new QAccessibleWidget(notice, QAccessible::Notification, notice->text());
    }
    if (className == QLatin1String(QuestionBox::staticMetaObject.className()))
        return new QuestionAccessible(static_cast<QuestionBox *>(object));
    if (className == QLatin1String(PictureBox::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<PictureBox *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(interfaceFor);
}

} // namespace ui
