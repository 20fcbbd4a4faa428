// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window.h"

#include "ui/access/announcer.h"
#include "ui/controls/commandbutton.h"
#include "ui/controls/letterslot.h"
#include "ui/controls/lettertile.h"
#include "ui/controls/optionbutton.h"
#include "ui/controls/picturebox.h"
#include "ui/controls/timer.h"
#include "ui/fixedstate.h"
#include "ui/layout.h"
#include "ui/look/layoutfonts.h"
#include "ui/look/windowstyle.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <stdexcept>

namespace ui
{

namespace
{

qreal screenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

QWidget *makeWidget(const ControlRow &row, QWidget *parent)
{
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
    case Kind::Label: {
        // Plain text before the caption: a caption set first is tested for
        // markup, which brings Qt's text document code in for nothing.
        auto *label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setText(caption);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        return label;
    }
    case Kind::Tile: {
        auto *tile = new LetterTile(parent);
        tile->setText(caption);
        return tile;
    }
    case Kind::Picture:
        return new PictureBox(parent);
    case Kind::Frame:
        return new QGroupBox(caption, parent);
    case Kind::Option: {
        auto *option = new OptionButton(parent);
        option->setText(caption);
        return option;
    }
    case Kind::List:
        return new QListView(parent);
    case Kind::Slot: {
        auto *slot = new LetterSlot(parent);
        slot->setText(caption);
        if (row.maxLength > 0)
            slot->setMaxLength(row.maxLength);
        return slot;
    }
    case Kind::Button:
        return new CommandButton(caption, parent);
    case Kind::Timer:
        break;
    }
    return nullptr;
}

void applyProperties(QWidget *widget, const ControlRow &row)
{
    if (auto *label = qobject_cast<QLabel *>(widget); label && row.centred)
        label->setAlignment(Qt::AlignCenter);
    if (auto *tile = qobject_cast<LetterTile *>(widget); tile && row.centred)
        tile->setAlignment(Qt::AlignCenter);
    if (auto *frame = qobject_cast<QFrame *>(widget); frame && row.border)
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && row.centred)
        edit->setAlignment(Qt::AlignCenter);
    if (row.font.family)
        widget->setFont(layoutFont(row.font));
    widget->setEnabled(row.enabled);
    widget->setVisible(row.visible);
}

} // namespace

Window::Window(QWidget *parent) : QWidget(parent), m_twips(screenDpi()), m_style(new WindowStyle)
{
    m_style->setParent(this);
    setObjectName(QString::fromLatin1(windowName));
    setWindowTitle(QString::fromLatin1(windowCaption));
    setFont(layoutFont(windowFont));
    setFixedSize(m_twips.toPixels(QRect(QPoint(), clientArea)).size());
    // A window of one size offers no maximise button: Qt asks for one on
    // every window unless the flags are spelled out. On Windows it also has
    // no resizing frame only with the fixed-size hint.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    installEventFilter(new FixedState(this));

    // The controls are kept by their row as they are made: finding each one
    // again among all children by name, and sorting the arrays by index, took
    // 0.9 of the 52 million instructions that this constructor ran.
    Made made;
    for (const ControlRow &row : layoutTable())
        for (int i = 0; i < std::max(row.count, 1); ++i)
            made[row.name].append(makeControl(row, row.count > 0 ? i : -1, made));

    lblDisplay = control<QLabel>(made, "lblDisplay");
    picVornak = control<PictureBox>(made, "picVornak");
    Frame1 = control<QGroupBox>(made, "Frame1");
    optRandom = control<OptionButton>(made, "optRandom");
    optMake = control<OptionButton>(made, "optMake");
    lblSelect = control<QLabel>(made, "lblSelect");
    lstWord = control<QListView>(made, "lstWord");
    Text1 = members<LetterSlot>(made, "Text1");
    cmdLetter = members<QPushButton>(made, "cmdLetter");
    lblLetter = members<LetterTile>(made, "lblLetter");
    lblStart = control<QLabel>(made, "lblStart");
    cmdExit = control<QPushButton>(made, "cmdExit");
    cmdPlay = control<QPushButton>(made, "cmdPlay");
    cmdReset = control<QPushButton>(made, "cmdReset");
    Timer1 = control<Timer>(made, "Timer1");

    announcer = new Announcer(this);
    for (int i = 0; i < lblLetter.size(); ++i)
        connect(lblLetter(i), &LetterTile::dropOnWordRequested, this, &Window::dropOnTheWord);

    orderTabs(made);
    nameForScreenReaders();

    // The layout fits compact controls only: every control draws with one
    // known style, in the desktop's colours.
    setStyle(m_style);
    for (QWidget *child : findChildren<QWidget *>())
        child->setStyle(m_style);
    takeDesktopPalette();
}

void Window::takeDesktopPalette()
{
    setPalette(WindowStyle::readable(QApplication::palette(this)));
}

// The desktop's new colours reach every window, one with a palette of its own
// too, as the application's palette changes.
bool Window::event(QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange)
        takeDesktopPalette();
    return QWidget::event(event);
}

// The first stop that can take the focus holds it when the window first
// shows, as the load procedure left the controls.
void Window::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_focusGiven)
        return;
    m_focusGiven = true;
    for (QWidget *stop : m_tabStops) {
        if (!stop->isHidden() && stop->isEnabled()) {
            stop->setFocus();
            break;
        }
    }
}

// The client area keeps its one size. Qt 6.8's Wayland client gives the
// window whatever size the compositor's configure names, beyond the window's
// own minimum and maximum, and takes its own title bar from that size; the
// window then asks for its size again, once the configure is answered. The
// widget and its native window can differ for a moment: both are seen to.
void Window::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isWindow() && minimumSize() == maximumSize())
        QMetaObject::invokeMethod(this, &Window::keepFixedSize, Qt::QueuedConnection);
}

void Window::keepFixedSize()
{
    FixedState::keepSize(this);
}

// Without a pointer a tile goes to the first slot that a drag could reach;
// which slot takes a drop makes no difference to the guess.
void Window::dropOnTheWord(LetterTile *tile)
{
    for (int i = 0; i < Text1.size(); ++i) {
        if (Text1(i)->isVisible() && Text1(i)->isEnabled()) {
            Text1(i)->dropTile(tile);
            return;
        }
    }
}

// Buttons, options, labels and the result read out their captions by
// themselves; the slots and tiles need to say what they are.
void Window::nameForScreenReaders()
{
    for (int i = 0; i < Text1.size(); ++i) {
        Text1(i)->setAccessibleName(QStringLiteral("Letter %1").arg(i + 1));
        Text1(i)->setAccessibleDescription(QStringLiteral("Letter %1 of the word").arg(i + 1));
    }
    for (int i = 0; i < lblLetter.size(); ++i)
        lblLetter(i)->setAccessibleDescription(
            QStringLiteral("Letter tile: press Space, or drag it onto a slot, to guess it"));
    picVornak->setAccessibleName(QStringLiteral("Gallows"));
}

QObject *Window::makeControl(const ControlRow &row, int index, const Made &made)
{
    QObject *object = nullptr;
    if (row.kind == Kind::Timer) {
        auto *timer = new Timer(this);
        timer->setInterval(row.interval);
        timer->setEnabled(row.enabled);
        object = timer;
    } else {
        QWidget *parent = row.container ? control<QWidget>(made, row.container) : this;
        QWidget *widget = makeWidget(row, parent);
        widget->setGeometry(m_twips.toPixels(twipsRect(row, std::max(index, 0))));
        applyProperties(widget, row);
        object = widget;
    }
    object->setObjectName(QString::fromLatin1(row.name));
    if (index >= 0)
        object->setProperty(indexProperty, index);
    return object;
}

template <class T> T *Window::control(const Made &made, const char *name)
{
    const auto found = made.find(name);
    T *control = found == made.end() ? nullptr : qobject_cast<T *>(found->second.value(0));
    if (!control)
        throw std::logic_error(std::string("layout has no control ") + name);
    return control;
}

template <class T> ControlArray<T> Window::members(const Made &made, const char *name)
{
    ControlArray<T> array;
    const auto found = made.find(name);
    if (found == made.end())
        return array;
    for (QObject *member : found->second)
        if (auto *typed = qobject_cast<T *>(member))
            array.append(typed);
    return array;
}

void Window::orderTabs(const Made &made)
{
    struct Stop {
        int tabIndex;
        QWidget *widget;
    };
    std::vector<Stop> stops;
    for (const ControlRow &row : layoutTable()) {
        const QObjectList &controls = made.at(row.name);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            auto *widget = qobject_cast<QWidget *>(controls.at(i));
            if (widget && widget->focusPolicy() != Qt::NoFocus)
                stops.push_back({tabIndexOf(row, int(i)), widget});
        }
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Stop &a, const Stop &b) { return a.tabIndex < b.tabIndex; });
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
    for (const Stop &stop : stops)
        m_tabStops.push_back(stop.widget);
}

template <class Sender, class Signal>
void Window::connectPlain(Sender *sender, Signal signal, const Handler &handler)
{
    connect(sender, signal, this, [handler] { handler(EventArgs{}); });
}

void Window::connectEvent(QAbstractButton *button, EventTag<Event::Click>, Handler handler)
{
    connectPlain(button, &QAbstractButton::clicked, handler);
}

// An option's click is the player's choosing it, not any change of its value.
void Window::connectEvent(OptionButton *option, EventTag<Event::Click>, Handler handler)
{
    connectPlain(option, &OptionButton::selectedByUser, handler);
}

void Window::connectEvent(PictureBox *picture, EventTag<Event::Click>, Handler handler)
{
    connectPlain(picture, &PictureBox::clicked, handler);
}

void Window::connectEvent(Timer *timer, EventTag<Event::Timer>, Handler handler)
{
    connectPlain(timer, &Timer::timer, handler);
}

// The drop point is passed in twips, as every place of the layout.
void Window::connectEvent(LetterSlot *slot, EventTag<Event::DragDrop>, Handler handler)
{
    connect(slot, &LetterSlot::tileDropped, this,
            [this, handler](LetterTile *tile, QPointF position) {
                const QPointF at = m_twips.fromPixels(position);
                handler(EventArgs{.source = tile, .x = float(at.x()), .y = float(at.y())});
            });
}

} // namespace ui
