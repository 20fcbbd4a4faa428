// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look/windowstyle.h"

#include "ui/look/contrast.h"
#include "ui/look/outline.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace ui
{

namespace
{

// Colours are chosen with something to spare over the least they need, for
// the antialiased edges of letters and lines.
constexpr double spare = 1.15;
// An option's ring is round, so antialiased all the way: its pixels blend with
// the window and the disc, and it is given more to spare.
constexpr double ringSpare = 1.3;
// The space between a group's title and the top of its frame, in pixels.
constexpr int titleGap = 2;
// The group frame's preferred shade of the window colour (QColor::darker).
constexpr int frameShade = 150;

// Each text role and the background it is drawn on.
struct TextRole {
    QPalette::ColorRole text;
    QPalette::ColorRole background;
};
constexpr TextRole textRoles[] = {
    {QPalette::WindowText, QPalette::Window},
    {QPalette::ButtonText, QPalette::Button},
    {QPalette::Text, QPalette::Base},
};

// The tone of a button's face that is nearest to colour. Fusion lightens the
// palette's button colour the darker it is, then shades the face from a
// little lighter at the top to a little darker at the bottom.
QColor buttonFace(const QColor &button, const QColor &colour)
{
    const QColor face = button.lighter(100 + std::max(1, (180 - qGray(button.rgb())) / 6));
    const QColor top = face.lighter(106);
    const QColor bottom = face.darker(106);
    return contrast::ratio(colour, top) < contrast::ratio(colour, bottom) ? top : bottom;
}

// What text of this role is drawn on, at its worst for colour.
QColor backgroundOf(const QPalette &palette, QPalette::ColorGroup group, const TextRole &role,
                    const QColor &colour)
{
    const QColor background = palette.color(group, role.background);
    return role.background == QPalette::Button ? buttonFace(background, colour) : background;
}

double worstRatio(const QColor &colour, const QPalette &palette)
{
    double worst = 21;
    for (const TextRole &role : textRoles)
        worst = std::min(
            worst, contrast::ratio(colour, backgroundOf(palette, QPalette::Active, role, colour)));
    return worst;
}

} // namespace

WindowStyle::WindowStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QColor WindowStyle::focusColour(const QPalette &palette)
{
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::WindowText})
        if (worstRatio(palette.color(role), palette) >= contrast::forGraphics * spare)
            return palette.color(role);
    return contrast::edgeBetween(palette.color(QPalette::Window), palette.color(QPalette::Base));
}

QColor WindowStyle::outline(const QColor &outside, const QColor &inside, const QColor &preferred)
{
    return contrast::outlineBetween(outside, inside, preferred, contrast::forGraphics * spare);
}

QPalette WindowStyle::readable(QPalette palette)
{
    for (const TextRole &role : textRoles) {
        const QColor given = palette.color(QPalette::Active, role.text);
        const QColor text = contrast::readableOn(
            backgroundOf(palette, QPalette::Active, role, given), given, contrast::forText * spare);
        palette.setColor(QPalette::Active, role.text, text);
        palette.setColor(QPalette::Inactive, role.text, text);
        palette.setColor(QPalette::Disabled, role.text,
                         contrast::mutedOn(backgroundOf(palette, QPalette::Disabled, role, text),
                                           text, contrast::forGraphics * spare));
    }
    return palette;
}

// Fusion marks a button's focus only by a tint of its outline.
void WindowStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && (option->state & State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*option);
        focus.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_FrameFocusRect:
        drawFocusFrame(option, painter);
        return;
    case PE_FrameGroupBox:
        drawGroupBoxFrame(option, painter, widget);
        return;
    case PE_IndicatorRadioButton:
        drawOptionIndicator(option, painter);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

// Fusion shows a focus frame only after the keyboard moved the focus; this
// one shows whenever a control has it.
void WindowStyle::drawFocusFrame(const QStyleOption *option, QPainter *painter)
{
    paintOutline(*painter, option->rect, focusColour(option->palette));
}

// Fusion's disc, ring and dot, with a ring that stands out from the window
// and from the disc, and a dot that stands out from the disc: Fusion's own
// ring is a shade of the window colour that all but vanishes on dark ones.
void WindowStyle::drawOptionIndicator(const QStyleOption *option, QPainter *painter)
{
    const QPalette &palette = option->palette;
    const QColor window = palette.color(QPalette::Window);
    const QColor disc = palette.color(QPalette::Base);
    const QColor ring = contrast::outlineBetween(window, disc, window.darker(150),
                                                 contrast::forGraphics * ringSpare);
    // A ring a pixel and a half wide covers at least one pixel whole all
    // round, so that its colour shows unblended.
    constexpr qreal ringWidth = 1.5;
    const QRectF box = option->rect;
    const qreal radius = (std::min(box.width(), box.height()) - ringWidth) / 2;
    const QPointF centre = box.center();
    // The ring is a disc of its colour under the smaller disc, not a wide
    // pen: Qt strokes a pen wider than a pixel through its stroker, whose
    // curve offsets call the maths library's hypot, and that alone kept
    // 64 KB of the library's tables resident (docs/memory-at-start.md). The
    // dot's one-pixel pen takes Qt's thin-line path, which needs no hypot.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(ring);
    painter->drawEllipse(centre, radius + ringWidth / 2, radius + ringWidth / 2);
    painter->setBrush(disc);
    painter->drawEllipse(centre, radius - ringWidth / 2, radius - ringWidth / 2);
    if (option->state & State_On) {
        const QColor dot = contrast::readableOn(disc, palette.color(QPalette::Text),
                                                contrast::forGraphics * spare);
        const qreal dotRadius = radius / 2.32;
        painter->setPen(QPen(dot, 1));
        painter->setBrush(dot);
        painter->drawEllipse(centre, dotRadius, dotRadius);
    }
    painter->restore();
}

// A frame of the window's own round a group of controls, below the group's
// title: a line that stands out from the window as a control's edge does,
// its corner pixels left out so that the corners look rounded. Plain lines,
// with no picture to read and no scaling to go through.
void WindowStyle::drawGroupBoxFrame(const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    QRect frame = option->rect;
    if (const auto *box = qobject_cast<const QGroupBox *>(widget); box && !box->title().isEmpty()) {
        QStyleOptionGroupBox group;
        group.initFrom(box);
        group.text = box->title();
        group.textAlignment = box->alignment();
        group.subControls = SC_GroupBoxFrame | SC_GroupBoxLabel;
        const QRect title = subControlRect(CC_GroupBox, &group, SC_GroupBoxLabel, box);
        frame.setTop(std::max(frame.top(), title.bottom() + 1 + titleGap));
    }
    const QColor window = option->palette.color(QPalette::Window);
    paintOutline(*painter, frame, outline(window, window, window.darker(frameShade)), Corners::Cut);
}

} // namespace ui
