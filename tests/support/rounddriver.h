// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "testwindow.h"
#include "ui/controls/letterslot.h"
#include "ui/controls/lettertile.h"
#include "ui/controls/optionbutton.h"

#include <QPushButton>

// Plays a window the way the player does: real clicks on its controls, with
// the dialogs' answers scripted first.
namespace rounds
{

constexpr int Yes = runtime::Dialogs::Yes;
constexpr int No = runtime::Dialogs::No;

inline void startTypedRound(TestWindow &w, const QString &word, int dragAnswer = No)
{
    w.dialogs.inputAnswers.push_back(word);
    w.dialogs.messageAnswers.push_back(dragAnswer);
    QTest::mouseClick(w.window.optMake, Qt::LeftButton);
}

inline void startRandomRound(TestWindow &w, float r, int dragAnswer = No)
{
    w.random.values.push_back(r);
    w.dialogs.messageAnswers.push_back(dragAnswer);
    QTest::mouseClick(w.window.optRandom, Qt::LeftButton);
}

inline void guess(TestWindow &w, QChar letter)
{
    QTest::mouseClick(w.window.cmdLetter(letter.unicode() - u'A'), Qt::LeftButton);
}

// A tile of this window dropped on a slot, as the slot reports it.
inline void dropTile(TestWindow &w, QChar letter, int slot)
{
    emit w.window.Text1(slot)->tileDropped(w.window.lblLetter(letter.unicode() - u'A'),
                                           QPointF(4, 4));
}

// The shown slots' texts, "." for an empty one.
inline QString slotTexts(const TestWindow &w)
{
    QString out;
    for (int i = 0; i < 10; ++i)
        if (w.window.Text1(i)->isVisible())
            out += w.window.Text1(i)->text().isEmpty() ? QStringLiteral(".")
                                                       : w.window.Text1(i)->text();
    return out;
}

} // namespace rounds
