// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/notice.h"

namespace ui
{

Notice::Notice(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Notice::paintEvent(QPaintEvent *) {}

} // namespace ui
