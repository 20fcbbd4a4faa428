// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/roundstate.h"
#include "words/wordlist.h"

#include <QString>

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

// The code of the game window: its twelve procedures, ten run by events of
// the window and its controls, and MyChoice and Winner, which only the others
// call. It keeps the round state and the word list, which the window's
// hidden list box shows, and lives as long as the program. The window keeps
// the controls and knows no rule.
class FormCode
{
public:
    FormCode(ui::Window &window, runtime::Dialogs &dialogs, runtime::RandomSource &random);

    RoundState state;
    words::WordList wordList;

    void Form_Load();
    void cmdExit_Click();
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
};

} // namespace game
