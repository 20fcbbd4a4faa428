// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/formcode.h"

#include "drawing/figure.h"
#include "game/announcements.h"
#include "runtime/dialogs.h"
#include "runtime/int16.h"
#include "runtime/programend.h"
#include "runtime/runtimeerror.h"
#include "runtime/text.h"
#include "ui/access/announcer.h"
#include "ui/controls/letterslot.h"
#include "ui/controls/lettertile.h"
#include "ui/controls/optionbutton.h"
#include "ui/controls/picturebox.h"
#include "ui/controls/timer.h"
#include "ui/layout.h"
#include "ui/window.h"

#include <QColor>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <algorithm>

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
// Under "Do You Want to play?": why the word was not played.
const QString wordRule = QStringLiteral("A word has 1 to 10 letters, A to Z.");
const QString winText = QStringLiteral("You Win");
const QString lossText = QStringLiteral("You Lose");

namespace said = game::announcements;

// Only words that letter guesses can fill are played: 1 to 10 characters, each
// a letter A to Z in either case. A space, a digit, an accented letter or a
// TAB would leave a slot that no guess fills, a round that cannot be won.
bool playable(const QString &word)
{
    const auto isLetter = [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    };
    return text::length(word) >= 1 && text::length(word) <= slotCount &&
           std::all_of(word.cbegin(), word.cend(), isLetter);
}

void setFontSize(QWidget *widget, qreal points)
{
    QFont font = widget->font();
    font.setPointSizeF(points);
    widget->setFont(font);
}

} // namespace

FormCode::FormCode(ui::Window &window, runtime::Dialogs &dialogs, runtime::RandomSource &random)
    : m_window(window), m_dialogs(dialogs), m_random(random)
{
    m_window.lstWord->setModel(&wordList);
}

void FormCode::Form_Load()
{
    for (char32_t k = firstLetterCode; k < firstLetterCode + letterCount; ++k)
        m_window.cmdLetter(int(k - firstLetterCode))->setText(text::character(k));
    for (char32_t k = firstLetterCode; k < firstLetterCode + letterCount; ++k)
        m_window.lblLetter(int(k - firstLetterCode))->setText(text::character(k));
    m_window.lblStart->setVisible(true);
}

void FormCode::cmdExit_Click()
{
    m_window.hide();
    throw runtime::ProgramEnd{};
}

void FormCode::cmdLetter_Click(std::int16_t Index)
{
    MyChoice(Index);
}

void FormCode::Text1_DragDrop(std::int16_t, ui::LetterTile *Source, float, float)
{
    if (!Source)
        throw runtime::RuntimeError::controlFailed(QStringLiteral("no dragged control"));
    const char32_t code = text::firstCode(Source->text());
    MyChoice(runtime::floor16(double(code) - double(firstLetterCode)));
}

void FormCode::MyChoice(std::int16_t letterIndex)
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
    // The losing miss ends the guessing: the focus leaves the board before the
    // guessed letter is disabled, so that it moves once, as on a win.
    if (state.Misses + 1 == losingMisses)
        keepFocusOffTheBoard();
    m_window.cmdLetter(letterIndex)->setEnabled(false);
    m_window.lblLetter(letterIndex)->setEnabled(false);
    state.Misses = add16(state.Misses, 1);
    announce(said::wrongGuess(guess, state.Misses));
    picVornak_Click();
}

void FormCode::Winner()
{
    m_window.lblDisplay->setText(winText);
    setFontSize(m_window.lblDisplay, outcomeFontPoints);
    announce(winText);
    endGuessing();
    for (std::int16_t i = 0; i < slotCount; ++i) {
        m_window.Text1(i)->setBackColour(winColour);
        m_window.Text1(i)->setEnabled(false);
    }
    m_window.Timer1->setEnabled(true);
}

void FormCode::picVornak_Click()
{
    const std::int16_t misses = state.Misses;
    if (misses < 1 || misses > losingMisses)
        return;
    drawing::DrawFigureStage(*m_window.picVornak, misses);
    if (misses == losingMisses) {
        m_window.lblDisplay->setText(lossText);
        setFontSize(m_window.lblDisplay, outcomeFontPoints);
        announce(lossText);
        // A lost round takes no more guesses, so it can never turn into a win.
        endGuessing();
        m_window.Timer1->setEnabled(true);
    }
}

void FormCode::Timer1_Timer()
{
    cmdReset_Click();
    m_window.Timer1->setEnabled(false);
}

void FormCode::cmdReset_Click()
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

void FormCode::endGuessing()
{
    keepFocusOffTheBoard();
    for (std::int16_t i = 0; i < letterCount; ++i)
        m_window.cmdLetter(i)->setEnabled(false);
    for (std::int16_t i = 0; i < letterCount; ++i)
        m_window.lblLetter(i)->setEnabled(false);
}

void FormCode::announce(const QString &text)
{
    m_window.announcer->announce(text);
}

// A focused control that is disabled or hidden passes the focus on to the
// next one, which may be the next to go: a burst of focus changes through
// every letter, in which screen readers lose what the round says. The focus
// moves once, to Reset, which stays.
void FormCode::keepFocusOffTheBoard()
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

void FormCode::optMake_Click()
{
    m_window.optRandom->setEnabled(false);
    m_window.lblStart->setVisible(false);
    cmdPlay_Click();
}

void FormCode::optRandom_Click()
{
    m_window.optMake->setEnabled(false);
    m_window.lblStart->setVisible(false);
    cmdPlay_Click();
}

// The drag question comes before the word is tested, so it is asked for a
// word that is then refused too.
void FormCode::cmdPlay_Click()
{
    const bool typed = !m_window.optRandom->isChecked();
    state.Word = typed ? m_dialogs.inputBox(wordPrompt, QString()) : wordList.pick(m_random);
    state.DragAnswer = std::int16_t(m_dialogs.messageBox(dragQuestion, dragTitle, QString()));
    if (playable(state.Word)) {
        startRound(typed);
        return;
    }

    if (m_dialogs.messageBox(playQuestion, playTitle, wordRule) != runtime::Dialogs::Yes) {
        cmdExit_Click();
        return;
    }
    // The word typed now is played with the drag answer already given. If it
    // is cancelled or refused too, the player is back to choosing a play
    // style rather than asked again, which would trap one who wants to stop.
    state.Word = m_dialogs.inputBox(wordPrompt, QString());
    if (playable(state.Word))
        startRound(true);
    else
        cmdReset_Click();
}

// Only a word that can be played joins the list, so a Random File round
// always draws a word it can play.
void FormCode::startRound(bool typed)
{
    if (typed && wordList.count() < words::WordList::capacity)
        wordList.add(state.Word);
    state.WordLength = std::int16_t(text::length(state.Word));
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
}

} // namespace game
