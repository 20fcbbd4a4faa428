/*
 * Draws a radio button with a wrapping caption and tells the user's choice apart from a change
 * made by code. On a click, nextCheckState notes the old state before the change, and the clicked
 * handler then emits selectedByUser only if the button went from off to on.
 */
#include "optionbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui
{

OptionButton::OptionButton(QWidget *parent) : QRadioButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!m_wasChecked && isChecked())
            emit selectedByUser();
    });
}

void OptionButton::setValue(bool selected)
{
    const bool exclusive = autoExclusive();
    // Qt won't uncheck the checked button of an exclusive group, so setting false needs this off.
    setAutoExclusive(false);
    setChecked(selected);
    setAutoExclusive(exclusive);
}

void OptionButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // With no text the style draws the indicator alone; the caption follows below, wrapped.
    option.text.clear();
    painter.drawControl(QStyle::CE_RadioButton, option);

    option.text = caption;
    const QRect textRect = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    painter.drawItemText(textRect,
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         palette(), isEnabled(), caption, QPalette::WindowText);
}

bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

void OptionButton::nextCheckState()
{
    m_wasChecked = isChecked();
    QRadioButton::nextCheckState();
}

} // namespace ui
