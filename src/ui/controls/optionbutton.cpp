// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/optionbutton.h"
#include "ui/look/focusframe.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui
{

namespace
{

// Between the caption's ends and the focus frame's line: a clear pixel, so
// that the line never runs through a letter's antialiased edge. Above and
// below, the lines' own leading already keeps them apart.
constexpr int focusRoom = 2;

} // namespace

OptionButton::OptionButton(QWidget *parent) : QRadioButton(parent)
{
    // A click, Space or an arrow key that selects the option toggles it
    // first and then clicks it; a click on the selected option of the group
    // toggles nothing. A screen reader's Toggle action toggles without a
    // click: the selection is then raised in the next turn of the event loop.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        m_justSelected = on;
        if (on)
            QMetaObject::invokeMethod(this, &OptionButton::raiseSelection, Qt::QueuedConnection);
    });
    connect(this, &QAbstractButton::clicked, this, &OptionButton::raiseSelection);
}

void OptionButton::raiseSelection()
{
    const bool selected = m_justSelected;
    m_justSelected = false;
    if (selected)
        emit selectedByUser();
}

void OptionButton::setValue(bool selected)
{
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(selected);
    setAutoExclusive(exclusive);
    m_justSelected = false; // set by a procedure, not by the player
}

QRect OptionButton::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
}

void OptionButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    // The focus frame goes round the caption below, not round the indicator.
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_RadioButton, option);

    const QRect textRect = captionRect();
    painter.drawItemText(textRect, captionFlags, palette(), isEnabled(), text(),
                         QPalette::WindowText);
    paintFocusFrame(painter, *this,
                    fontMetrics()
                        .boundingRect(textRect, captionFlags, text())
                        .adjusted(-focusRoom, 0, focusRoom, 0)
                        .intersected(rect()));
}

bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

} // namespace ui
