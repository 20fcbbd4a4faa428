// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/round.h"

#include "drawing/figure.h"
#include "game/announcements.h"
#include "runtime/dialogs.h"
#include "runtime/int16.h"
#include "runtime/runtimeerror.h"
#include "runtime/text.h"
#include "ui/access/announcer.h"
#include "ui/layout.h"
#include "ui/controls/letterslot.h"
#include "ui/controls/lettertile.h"
#include "ui/controls/optionbutton.h"
#include "ui/controls/picturebox.h"
#include "ui/controls/timer.h"
#include "ui/window.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>

namespace game
{

namespace
{

namespace text = runtime::text;
using runtime::add16;

using ui::firstLetterCode, ui::letterCount, ui::slotCount;
constexpr std::int16_t losingMisses = 6;
constexpr qreal slotFontPoints = 16;
constexpr qreal outcomeFontPoints = 24;
const QColor winColour(255, 255, 0);

const QString wordPrompt =
    QStringLiteral("Please Enter a Word. The word can be no longer than 10 letters.");
const QString dragQuestion = QStringLiteral("Do you want to play with drag and drop?");
const QString dragTitle = QStringLiteral("Selection");
const QString playQuestion = QStringLiteral("Do You Want to play?");
const QString playTitle = QStringLiteral("Player");
const QString winText = QStringLiteral("You Win");
const QString lossText = QStringLiteral("You Lose");

namespace said = game::announcements;

void setFontSize(QWidget *widget, qreal points)
{
    QFont font = widget->font();
    font.setPointSizeF(points);
    widget->setFont(font);
}

} // namespace

Round::Round(ui::Window &window, runtime::Dialogs &dialogs, runtime::RandomSource &random,
             std::function<void()> exitProcedure)
    : m_window(window), m_dialogs(dialogs), m_random(random),
      m_exitProcedure(std::move(exitProcedure))
{
}

void Round::cmdLetter_Click(std::int16_t Index)
{
    MyChoice(Index);
}

void Round::Text1_DragDrop(std::int16_t, QLabel *Source, float, float)
{
    if (!Source)
        throw runtime::RuntimeError::controlFailed(QStringLiteral("no dragged control"));
    const char32_t code = text::firstCode(Source->text());
    MyChoice(runtime::floor16(double(code) - double(firstLetterCode)));
}

void Round::MyChoice(std::int16_t letterIndex)
{
    const QString guess = text::character(char32_t(letterIndex) + firstLetterCode);
    if (text::search(1, state.UpperWord, guess) != 0) {
        qsizetype start = 1;
        QList<qsizetype> filled;
        for (std::int16_t n = 0; n < state.WordLength; n = add16(n, 1)) {
            const qsizetype p = text::search(start, state.UpperWord, guess);
            if (p == 0)
                break;
            m_window.Text1(int(p - 1))->setText(guess);
            state.Hits = add16(state.Hits, 1);
            filled.append(p);
            start = p + 1;
        }
        announce(said::rightGuess(guess, filled));
        if (state.Hits == state.WordLength)
            Winner();
        m_window.cmdLetter(letterIndex)->setEnabled(false);
        m_window.lblLetter(letterIndex)->setEnabled(false);
        return;
    }
    m_window.cmdLetter(letterIndex)->setEnabled(false);
    m_window.lblLetter(letterIndex)->setEnabled(false);
    state.Misses = add16(state.Misses, 1);
    announce(said::wrongGuess(guess, state.Misses));
    picVornak_Click();
}

void Round::Winner()
{
    m_window.lblDisplay->setText(winText);
    setFontSize(m_window.lblDisplay, outcomeFontPoints);
    announce(winText);
    keepFocusOffTheBoard();
    for (std::int16_t i = 0; i < letterCount; ++i)
        m_window.cmdLetter(i)->setEnabled(false);
    for (std::int16_t i = 0; i < letterCount; ++i)
        m_window.lblLetter(i)->setEnabled(false);
    for (std::int16_t i = 0; i < slotCount; ++i) {
        m_window.Text1(i)->setBackColour(winColour);
        m_window.Text1(i)->setEnabled(false);
    }
    m_window.Timer1->setEnabled(true);
}

void Round::picVornak_Click()
{
    const std::int16_t misses = state.Misses;
    if (misses < 1 || misses > losingMisses)
        return;
    drawing::DrawFigureStage(*m_window.picVornak, misses);
    if (misses == losingMisses) {
        m_window.lblDisplay->setText(lossText);
        setFontSize(m_window.lblDisplay, outcomeFontPoints);
        announce(lossText);
        m_window.Timer1->setEnabled(true);
    }
}

void Round::Timer1_Timer()
{
    cmdReset_Click();
    m_window.Timer1->setEnabled(false);
}

void Round::cmdReset_Click()
{
    state.Word.clear();
    state.UpperWord.clear();
    drawing::ClearDrawing(*m_window.picVornak);
    state.Misses = 0;
    state.Hits = 0;
    keepFocusOffTheBoard();
    for (std::int16_t i = 0; i < letterCount; ++i) {
        m_window.cmdLetter(i)->setVisible(false);
        m_window.cmdLetter(i)->setEnabled(true);
    }
    for (std::int16_t i = 0; i < letterCount; ++i) {
        m_window.lblLetter(i)->setVisible(false);
        m_window.lblLetter(i)->setEnabled(true);
    }
    for (std::int16_t i = 0; i < slotCount; ++i) {
        ui::LetterSlot *slot = m_window.Text1(i);
        slot->setVisible(false);
        slot->clear();
        slot->resetBackColour();
        slot->setEnabled(true);
    }
    m_window.lblDisplay->clear();
    m_window.optMake->setValue(false);
    m_window.optMake->setEnabled(true);
    m_window.optRandom->setEnabled(true);
    m_window.optRandom->setValue(false);
    m_window.Timer1->setEnabled(false);
    announce(said::boardCleared);
}

void Round::announce(const QString &text)
{
    m_window.announcer->announce(text);
}

// A focused control that is disabled or hidden passes the focus on to the
// next one, which may be the next to go: a burst of focus changes through
// every letter, in which screen readers lose what the round says. The focus
// moves once, to Reset, which stays.
void Round::keepFocusOffTheBoard()
{
    const QWidget *focused = m_window.focusWidget();
    bool onBoard = false;
    for (std::int16_t i = 0; i < letterCount; ++i)
        onBoard = onBoard || focused == m_window.cmdLetter(i) || focused == m_window.lblLetter(i);
    for (std::int16_t i = 0; i < slotCount; ++i)
        onBoard = onBoard || focused == m_window.Text1(i);
    if (focused && onBoard)
        m_window.cmdReset->setFocus(Qt::OtherFocusReason);
}

void Round::optMake_Click()
{
    m_window.optRandom->setEnabled(false);
    m_window.lblStart->setVisible(false);
    cmdPlay_Click();
}

void Round::optRandom_Click()
{
    m_window.optMake->setEnabled(false);
    m_window.lblStart->setVisible(false);
    cmdPlay_Click();
}

void Round::cmdPlay_Click()
{
    if (m_window.optRandom->isChecked()) {
        state.Word = wordList.pick(m_random);
    } else {
        state.Word = m_dialogs.inputBox(wordPrompt, QString());
        if (wordList.count() < words::WordList::capacity)
            wordList.add(state.Word);
    }
    state.DragAnswer = std::int16_t(m_dialogs.messageBox(dragQuestion, dragTitle));

    const qsizetype length = text::length(state.Word);
    if (length >= 1 && length <= slotCount) {
        state.WordLength = std::int16_t(length);
        state.UpperWord = text::upper(state.Word);
        for (std::int16_t i = std::int16_t(state.WordLength - 1); i >= 0; --i) {
            m_window.Text1(i)->setVisible(true);
            setFontSize(m_window.Text1(i), slotFontPoints);
        }
        const bool tiles = state.DragAnswer == runtime::Dialogs::Yes;
        for (std::int16_t i = letterCount - 1; i >= 0; --i) {
            if (tiles)
                m_window.lblLetter(i)->setVisible(true);
            else
                m_window.cmdLetter(i)->setVisible(true);
        }
        drawing::DrawGallows(*m_window.picVornak);
        return;
    }

    if (m_dialogs.messageBox(playQuestion, playTitle) == runtime::Dialogs::Yes) {
        state.Word = m_dialogs.inputBox(wordPrompt, QString());
        return;
    }
    m_exitProcedure();
}

} // namespace game
