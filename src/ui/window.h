// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controlarray.h"
#include "ui/event.h"
#include "ui/twips.h"

#include <QWidget>
#include <functional>
#include <vector>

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
struct ControlSpec;

// The game window with every control of the layout table, addressed by the
// names and indexes the procedures use. It knows nothing of the rules.
class Window : public QWidget
{
    Q_OBJECT
public:
    explicit Window(QWidget *parent = nullptr);

    using Handler = std::function<void(const EventArgs &)>;
    // Routes an event of the control (every member, for an array) to handler.
    void connectEvent(const char *control, Event event, Handler handler);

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
    QObject *create(const ControlSpec &row, int index);
    void takeDesktopPalette();
    template <class T> T *control(const char *name) const;
    template <class T> ControlArray<T> members(const char *name) const;
    void orderTabs();
    void nameForScreenReaders();
    void dropOnTheWord(LetterTile *tile);
    void keepFixedSize();

    Twips m_twips;
    WindowStyle *m_style;
    // The controls that take the focus, in tab order.
    std::vector<QWidget *> m_tabStops;
    bool m_focusGiven = false;
};

} // namespace ui
