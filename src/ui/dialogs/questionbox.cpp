// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/questionbox.h"

#include "ui/fixedstate.h"
#include "ui/look/layoutfonts.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace ui
{

namespace
{

constexpr qreal detailScale = 0.85;
// The message box's measures: the texts stand indented, the detail with a
// margin above and below, and the box is as wide as its texts, up to half the
// screen or 500 pixels, and as its title with room for the title bar's buttons.
constexpr int textIndent = 15;
constexpr int detailMargin = 7;
constexpr int widestLine = 500;
constexpr int titleRoom = 50;

QLabel *textLabel(const QString &text, Qt::Alignment alignment, QWidget *box)
{
    auto *label = new QLabel(text, box);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setTextInteractionFlags(Qt::TextInteractionFlags(
        box->style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, box)));
    return label;
}

} // namespace

QuestionBox::QuestionBox(const QString &prompt, const QString &title, const QString &detail,
                         QWidget *parent)
    : QDialog(parent), m_prompt(textLabel(prompt, Qt::AlignVCenter | Qt::AlignLeft, this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this))
{
    installEventFilter(new FixedState(this));
    // A title bar without a close box, where the window system honours it:
    // the Motif hints then ask for moving alone, and Windows gets no system
    // menu. closeEvent() still turns away a close from elsewhere.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(title);
    setFont(desktopFont());
    m_buttons->setCenterButtons(
        style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    connect(m_buttons, &QDialogButtonBox::clicked, this,
            [this](QAbstractButton *button) { done(m_buttons->standardButton(button)); });
    QPushButton *yes = m_buttons->button(QDialogButtonBox::Yes);
    yes->setDefault(true);
    yes->setFocus();
    // Orca 51 names a question's window and its focused button, but reads
    // the text of the window only as its description.
    setAccessibleDescription(detail.isEmpty() ? prompt : prompt + u' ' + detail);

    auto *layout = new QGridLayout(this);
    layout->addItem(new QSpacerItem(textIndent, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 0, 2,
                    1);
    layout->addWidget(m_prompt, 0, 1);
    if (!detail.isEmpty()) {
        m_detail = textLabel(detail, Qt::AlignTop | Qt::AlignLeft, this);
        m_detail->setContentsMargins(0, detailMargin, 0, detailMargin);
        QFont smaller = m_detail->font();
        smaller.setPointSizeF(smaller.pointSizeF() * detailScale);
        m_detail->setFont(smaller);
        layout->addWidget(m_detail, 1, 1);
    }
    layout->addWidget(m_buttons, 2, 0, 1, layout->columnCount());
    layout->setSizeConstraint(QLayout::SetNoConstraint);
}

QString QuestionBox::prompt() const
{
    return m_prompt->text();
}

QString QuestionBox::detail() const
{
    return m_detail ? m_detail->text() : QString();
}

// Fixed at the size it opens with, which fits its texts: a compositor takes a
// window whose least and greatest sizes differ for one it may maximise. The
// prompt takes one line while it fits; the detail, one short line, always
// does: wrapped to the width of the prompt it would break mid-phrase.
void QuestionBox::showEvent(QShowEvent *event)
{
    const QScreen *screen = this->screen();
    const int widest =
        std::min(screen ? screen->availableSize().width() / 2 : widestLine, widestLine);
    m_prompt->setWordWrap(false);
    layout()->activate();
    int width = layout()->totalMinimumSize().width();
    if (width > widest) {
        m_prompt->setWordWrap(true);
        layout()->activate();
        width = std::max(widest, layout()->totalMinimumSize().width());
    }
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    width = std::max(width, title.horizontalAdvance(windowTitle()) + titleRoom);
    layout()->activate();
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalMinimumSize().height();
    setFixedSize(width, height);
    // As a message box tells it, a screen reader hears of an alert.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QDialog::showEvent(event);
}

void QuestionBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    // A button's letter answers alone too, as in a message box: Y for Yes, N for No.
    if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) {
        for (QAbstractButton *button : m_buttons->buttons()) {
            const QKeySequence shortcut = button->shortcut();
            if (!shortcut.isEmpty() && event->key() == shortcut[0].key()) {
                button->animateClick();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

void QuestionBox::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

} // namespace ui
