// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controlarray.h"
#include "ui/event.h"
#include "ui/twips.h"

#include <QWidget>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QListView;
class QPushButton;

namespace ui
{

class Announcer;
class LetterSlot;
class LetterTile;
class OptionButton;
class PictureBox;
class Timer;
class WindowStyle;
struct ControlRow;

// The game window with every control of the layout table, addressed by the
// names and indexes the procedures use. It knows nothing of the rules.
class Window : public QWidget
{
    Q_OBJECT
public:
    explicit Window(QWidget *parent = nullptr);

    using Handler = std::function<void(const EventArgs &)>;
    // Routes an event of a control to handler. Each kind of control has the
    // events that it raises, and no others.
    void connectEvent(QAbstractButton *button, EventTag<Event::Click>, Handler handler);
    void connectEvent(OptionButton *option, EventTag<Event::Click>, Handler handler);
    void connectEvent(PictureBox *picture, EventTag<Event::Click>, Handler handler);
    void connectEvent(LetterSlot *slot, EventTag<Event::DragDrop>, Handler handler);
    void connectEvent(Timer *timer, EventTag<Event::Timer>, Handler handler);
    // The event of every member of a control array, which passes its index first.
    template <class T, Event event>
    void connectEvent(const ControlArray<T> &array, EventTag<event> tag, const Handler &handler)
    {
        for (int i = 0; i < array.size(); ++i)
            connectEvent(array(i), tag, [handler, index = std::int16_t(i)](EventArgs args) {
                args.index = index;
                handler(args);
            });
    }

    const Twips &twips() const { return m_twips; }

    QLabel *lblDisplay;
    PictureBox *picVornak;
    QGroupBox *Frame1;
    OptionButton *optRandom;
    OptionButton *optMake;
    QLabel *lblSelect;
    QListView *lstWord;
    ControlArray<LetterSlot> Text1;
    ControlArray<QPushButton> cmdLetter;
    ControlArray<LetterTile> lblLetter;
    QLabel *lblStart;
    QPushButton *cmdExit;
    QPushButton *cmdPlay;
    QPushButton *cmdReset;
    Timer *Timer1;

    // Speaks to screen readers; shows nothing.
    Announcer *announcer;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Each row's controls as they are made, in index order.
    using Made = std::map<std::string_view, QObjectList>;
    QObject *makeControl(const ControlRow &row, int index, const Made &made);
    void takeDesktopPalette();
    template <class T> static T *control(const Made &made, const char *name);
    template <class T> static ControlArray<T> members(const Made &made, const char *name);
    void orderTabs(const Made &made);
    void nameForScreenReaders();
    void dropOnTheWord(LetterTile *tile);
    void keepFixedSize();
    // An event that passes nothing but a member's index.
    template <class Sender, class Signal>
    void connectPlain(Sender *sender, Signal signal, const Handler &handler);

    Twips m_twips;
    WindowStyle *m_style;
    // The controls that take the focus, in tab order.
    std::vector<QWidget *> m_tabStops;
    bool m_focusGiven = false;
};

} // namespace ui
