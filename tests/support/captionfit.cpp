// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captionfit.h"

#include "ui/controls/letterslot.h"
#include "ui/controls/lettertile.h"
#include "ui/controls/optionbutton.h"
#include "ui/layout.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <optional>

namespace
{

// Where the glyphs of text land when drawn with these flags in box: drawn
// unclipped on a large transparent canvas, and the inked pixels bounded.
QRect glyphsOf(const QFont &font, const QRect &box, int flags, const QString &text)
{
    // Two line heights of blank canvas on every side give text that overruns its box room to show.
    // Ink beyond that margin is lost, so the result reaches at most one margin outside the box.
    const int margin = 2 * QFontMetrics(font).height();
    QImage canvas(box.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has ended before the pixels are read.
        QPainter painter(&canvas);
        // Every property given: a painter on an image fills the font's
        // unset ones from the application's font, as a widget's does not.
        QFont complete;
        complete.fromString(font.toString());
        painter.setFont(complete);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(margin, margin), box.size()), flags | Qt::TextDontClip, text);
    }
    // The bounds start inside out, so the first inked pixel sets all four, and right is still -1
    // only when nothing was inked.
    int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(row[x]) > 64) {
                // Alpha of 64 or less, out of 255, is taken as the faint edge of smoothed glyphs
                // and does not widen the bounds.
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    // QRect::contains is false for a null rect, so a caption that leaves no ink, such as one of
    // spaces, is not whole().
    if (right < 0)
        return {};
    // Back from canvas to control pixels: with a margin of 30 and a box at 5,3, canvas pixel 32,34
    // becomes 7,7.
    return QRect(QPoint(left, top), QPoint(right, bottom))
        .translated(box.topLeft() - QPoint(margin, margin));
}

struct Drawn {
    QRect box;
    int flags = 0;
    QString text;
    QFont font;
};

// How the window's style (Fusion) draws each kind of caption; nothing for a
// control without one.
std::optional<Drawn> drawnCaption(const QWidget &widget)
{
    // The first cast that fits decides, so a class must be tested before any base of it that is
    // listed here.
    if (auto *option = qobject_cast<const ui::OptionButton *>(&widget))
        return Drawn{option->captionRect(), ui::OptionButton::captionFlags, option->text(),
                     option->font()};
    if (auto *button = qobject_cast<const QPushButton *>(&widget)) {
        // initFrom copies only what all widgets share, such as state, rect and font metrics; the
        // text has to be added by hand.
        QStyleOptionButton style;
        style.initFrom(button);
        style.text = button->text();
        return Drawn{button->style()->subElementRect(QStyle::SE_PushButtonContents, &style, button),
                     Qt::AlignCenter | Qt::TextShowMnemonic, button->text(), button->font()};
    }
    if (auto *label = qobject_cast<const QLabel *>(&widget)) {
        // Without the wrap flag a wrapping label would be measured as one long line and seem cut.
        const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
        return Drawn{label->contentsRect(), int(label->alignment()) | wrap, label->text(),
                     label->font()};
    }
    if (auto *tile = qobject_cast<const ui::LetterTile *>(&widget))
        return Drawn{tile->contentsRect(), int(tile->alignment()), tile->text(), tile->font()};
    if (auto *frame = qobject_cast<const QGroupBox *>(&widget)) {
        // The style sizes the label's rect from the title and places it by textAlignment, so both
        // are set before asking; inside that rect the text then simply starts at the left.
        QStyleOptionGroupBox style;
        style.initFrom(frame);
        style.text = frame->title();
        style.textAlignment = frame->alignment();
        style.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        style.lineWidth = 1;
        return Drawn{frame->style()->subControlRect(QStyle::CC_GroupBox, &style,
                                                    QStyle::SC_GroupBoxLabel, frame),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, frame->title(),
                     frame->font()};
    }
    // A slot of 33 by 33 pixels gets a box of 29 by 31 at 2,1.
    if (auto *slot = qobject_cast<const ui::LetterSlot *>(&widget))
        // A line edit keeps two pixels clear at the sides and one above and below.
        return Drawn{slot->rect().adjusted(2, 1, -2, -1), Qt::AlignCenter, slot->text(),
                     slot->font()};
    return std::nullopt;
}

} // namespace

QString CaptionFit::line() const
{
    // Position, then size: a rect at 5,3 that is 80 wide and 20 high reads "5,3 80x20".
    auto rect = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringList{control,
                       caption,
                       enabled ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                       rect(bounds),
                       rect(box),
                       rect(glyphs),
                       rect(clip),
                       whole() ? QStringLiteral("whole") : QStringLiteral("cut")}
        .join(u'\t');
}

std::vector<CaptionFit> captionFits(const QWidget &window)
{
    std::vector<CaptionFit> fits;
    // The search goes through all levels of children but leaves out the window itself. isVisibleTo
    // asks whether a widget would show if the window did, so the window need not be on screen.
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty() || !widget->isVisibleTo(&window))
            continue;
        const std::optional<Drawn> drawn = drawnCaption(*widget);
        if (!drawn || drawn->text.isEmpty())
            continue;
        // The property is invalid on a control that does not carry it, which then keeps its bare
        // name; a member with index 3 gets "(3)" after the name.
        const QVariant index = widget->property(ui::indexProperty);
        CaptionFit fit;
        fit.control = index.isValid()
                          ? QStringLiteral("%1(%2)").arg(widget->objectName()).arg(index.toInt())
                          : widget->objectName();
        fit.caption = drawn->text;
        fit.enabled = widget->isEnabled();
        fit.bounds = widget->rect();
        fit.box = drawn->box;
        fit.glyphs = glyphsOf(drawn->font, drawn->box, drawn->flags, drawn->text);
        // Laid out with the same flags as the drawing, so wrapping and mnemonics count alike; only
        // the size is compared, not the position.
        const QRect lines =
            QFontMetrics(drawn->font).boundingRect(drawn->box, drawn->flags, drawn->text);
        const bool linesFit =
            lines.width() <= drawn->box.width() && lines.height() <= drawn->box.height();
        fit.clip = linesFit ? fit.bounds : fit.bounds & drawn->box;
        fits.push_back(fit);
    }
    return fits;
}

QString cutCaptions(const QWidget &window)
{
    // Everything is measured again on each call, so the answer follows the window's present texts,
    // fonts and sizes.
    QStringList cut;
    for (const CaptionFit &fit : captionFits(window))
        if (!fit.whole())
            cut << fit.line();
    return cut.join(u'\n');
}
