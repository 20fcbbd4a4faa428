// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/roundstate.h"
#include "words/wordlist.h"

#include <QString>
#include <functional>

namespace runtime
{
class Dialogs;
class RandomSource;
} // namespace runtime

namespace ui
{
class LetterTile;
class Window;
} // namespace ui

namespace game
{

// Ten of the game's twelve procedures (the other two, the load and the
// unload, are app::Program's): starting a round, evaluating a guess,
// deciding the outcome and clearing the board. It lives as long as the
// program and keeps the word list.
class Round
{
public:
    Round(ui::Window &window, runtime::Dialogs &dialogs, runtime::RandomSource &random,
          std::function<void()> exitProcedure);

    RoundState state;
    words::WordList wordList;

    void cmdLetter_Click(std::int16_t Index);
    void Text1_DragDrop(std::int16_t Index, ui::LetterTile *Source, float X, float Y);
    void cmdReset_Click();
    void picVornak_Click();
    void Timer1_Timer();
    void optMake_Click();
    void optRandom_Click();
    void cmdPlay_Click();

    void MyChoice(std::int16_t letterIndex);
    void Winner();

private:
    void announce(const QString &text);
    void keepFocusOffTheBoard();
    // After a win or a loss: no letter button or tile takes a guess.
    void endGuessing();
    // Sets up the board for the accepted Word; a typed one joins the list.
    void startRound(bool typed);

    ui::Window &m_window;
    runtime::Dialogs &m_dialogs;
    runtime::RandomSource &m_random;
    std::function<void()> m_exitProcedure;
};

} // namespace game
