// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A blind player's rounds, played by keyboard and by accessible actions with
// the Orca screen reader listening: what Orca says is what the player hears.

#include "accessibleaction.h"
#include "gameprocess.h"
#include "orcalog.h"

#include <QProcess>
#include <QTest>

namespace
{

// What a player must hear is matched as words (OrcaLog): the words of each
// announcement and of each control's name, and the kind of control, in the
// words some Orca version from 43 to 51 uses for it.
// An announcement as Orca says it: Qt 6.8 and later send the text with the
// event, which Orca says as it is; before, it shows as a notification, which
// Orca names first.
QString announcement(const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return text;
#else
    return QStringLiteral("notification ") + text;
#endif
}

const QString startPrompt =
    announcement(QStringLiteral("To Get Started, Please Select a Play Style. Then Let The Game Begin!"));
const QString dragQuestion = QStringLiteral("Do you want to play with drag and drop?");
// The word prompt's box, by its name and kind, as Orca says it when the box
// takes the focus. A busy Orca may take the Space that opened the prompt
// only after it has said the prompt's window: it then moves to the box
// unsaid, as to where that key was pressed, its focus tells it nothing new,
// and it reads the box's name, which the box was given as it was made, as a
// change of the focused control's name, without its kind. The window, the
// key's echo and the box's name then come in that order.
QRegularExpression wordBox()
{
    const QString prompt = QRegularExpression::escape(OrcaLog::wordsOf(
        QStringLiteral("Please Enter a Word. The word can be no longer than 10 letters.")));
    return QRegularExpression(
        QStringLiteral("(?:^| )(?:%1 text|dialog %1 space %1)(?= |$)").arg(prompt));
}

// A push button with that name: Orca 43 says "push button", 48 "button".
QRegularExpression pushButton(const QString &name)
{
    return QRegularExpression(QStringLiteral("(?:^| )%1 (?:push )?button(?= |$)")
                                  .arg(QRegularExpression::escape(OrcaLog::wordsOf(name))));
}

// A letter tile with that name: Orca 43 says it is a label, 48 reads the
// description that says it is a tile.
QRegularExpression letterTile(const QString &name)
{
    return QRegularExpression(QStringLiteral("(?:^| )%1 (?:label|Letter tile)(?= |$)")
                                  .arg(QRegularExpression::escape(OrcaLog::wordsOf(name))));
}

// An option's state and kind, said after its name: "selected" must not be
// the end of "not selected".
QRegularExpression radioButton(bool selected)
{
    return QRegularExpression(selected ? QStringLiteral("(?:^| )(?<!\\bnot )selected radio button(?= |$)")
                                       : QStringLiteral("(?:^| )not selected radio button(?= |$)"));
}

} // namespace

class TestScreenReader : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wonByKeyboard();
    void tileRoundByKeyboard();
    void startedByAccessibleAction();

private:
    bool heard(const QString &words);
    bool heard(const QRegularExpression &pattern);
    // Presses Tab so many times, each once Orca has taken the one before.
    bool tab(int times);
    // Types a word in small letters, each once Orca has echoed the one before.
    bool typeWord(const QString &word);
    // From the start to the drag question of a Make up Word round, by keyboard.
    bool askedToDrag();

    GameProcess *m_game = nullptr;
    OrcaLog m_orca;
};

void TestScreenReader::init()
{
    QVERIFY2(m_orca.isOpen(), "run under tests/screenreader/with-orca");
    m_game = new GameProcess;
    QVERIFY(m_game->waitForWindow());
    QVERIFY(heard(startPrompt));
}

void TestScreenReader::cleanup()
{
    if (QTest::currentTestFailed())
        qWarning().noquote() << "Orca said since the last match:\n"
                             << m_orca.sinceLastMatch().join(u'\n');
    delete m_game;
    m_game = nullptr;
}

bool TestScreenReader::heard(const QRegularExpression &pattern)
{
    if (!m_orca.waitFor(pattern).isEmpty())
        return true;
    qWarning().noquote() << "never heard" << pattern.pattern();
    return false;
}

bool TestScreenReader::heard(const QString &words)
{
    return heard(OrcaLog::words(words));
}

bool TestScreenReader::tab(int times)
{
    for (int i = 0; i < times; ++i) {
        m_game->key(QStringLiteral("Tab"));
        // Orca echoes the key before it names the control that took the focus.
        if (!heard(QStringLiteral("tab")))
            return false;
    }
    return true;
}

bool TestScreenReader::typeWord(const QString &word)
{
    for (QChar c : word) {
        m_game->key(QString(c));
        if (!heard(QString(c)))
            return false;
    }
    return true;
}

bool TestScreenReader::askedToDrag()
{
    // Exit has the focus; the tab order goes on to the drawing, Reset, the options.
    if (!tab(3) || !heard(QStringLiteral("Random File.")) ||
        !heard(radioButton(false)))
        return false;
    // The arrow moves within the group and selects nothing while nothing is selected.
    m_game->key(QStringLiteral("Down"));
    if (!heard(QStringLiteral("Make up Word.")))
        return false;
    m_game->key(QStringLiteral("space"));
    if (!heard(wordBox()) || !typeWord(QStringLiteral("prolt")))
        return false;
    m_game->key(QStringLiteral("Return"));
    return heard(dragQuestion) && heard(pushButton(QStringLiteral("Yes")));
}

// Tab to the options, select Make up Word with the arrow and Space, type the
// word, answer No, then guess on focused letter buttons: one wrong, the rest
// right, until the word is whole. Six seconds later the board is cleared.
void TestScreenReader::wonByKeyboard()
{
    QVERIFY(askedToDrag());
    QVERIFY(tab(1));
    QVERIFY(heard(pushButton(QStringLiteral("No"))));
    m_game->key(QStringLiteral("space"));
    // The focus is back on the option, now selected.
    QVERIFY(heard(QStringLiteral("Make up Word.")));
    QVERIFY(heard(radioButton(true)));

    // On to Exit, the drawing and the first letter.
    QVERIFY(tab(3));
    QVERIFY(heard(pushButton(QStringLiteral("A"))));
    m_game->key(QStringLiteral("space"));
    QVERIFY(heard(announcement(QStringLiteral("A: not in the word. Head drawn."))));
    // A guessed letter is disabled and hands the focus to the next one.
    const struct {
        int tabs;
        const char *letter;
        const char *said;
    } right[] = {{10, "L", "letter 4"},
                 {2, "O", "letter 3"},
                 {0, "P", "letter 1"},
                 {1, "R", "letter 2"},
                 {1, "T", "letter 5"}};
    for (const auto &guess : right) {
        const QString letter = QString::fromLatin1(guess.letter);
        QVERIFY(tab(guess.tabs));
        // Without a tab the letter was named as it took the focus, before
        // the announcement of the guess that disabled the one before it.
        if (guess.tabs > 0)
            QVERIFY(heard(pushButton(letter)));
        m_game->key(QStringLiteral("space"));
        QVERIFY(heard(announcement(QStringLiteral("%1: %2.").arg(letter, guess.said))));
    }
    QVERIFY(heard(announcement(QStringLiteral("You Win."))));
    QVERIFY(heard(announcement(QStringLiteral("Board cleared."))));
}

// Answering Yes gives letter tiles; they take the focus, and Space or Return
// drops the focused one on the word. Six misses lose the round.
void TestScreenReader::tileRoundByKeyboard()
{
    QVERIFY(askedToDrag());
    m_game->key(QStringLiteral("Return"));
    QVERIFY(heard(QStringLiteral("Make up Word.")));
    QVERIFY(heard(radioButton(true)));

    // Exit, the drawing, the five slots, Reset, then the tiles.
    QVERIFY(tab(9));
    QVERIFY(heard(letterTile(QStringLiteral("A"))));
    const char *parts[] = {"Head", "Body", "Left leg", "Right leg", "Left arm", "Right arm"};
    for (int miss = 0; miss < 6; ++miss) {
        // A guessed tile is disabled and the focus moves on to the next letter.
        m_game->key(miss % 2 ? QStringLiteral("Return") : QStringLiteral("space"));
        QVERIFY(heard(announcement(QStringLiteral("%1: not in the word. %2 drawn.")
                                       .arg(QChar(u'A' + miss))
                                       .arg(QLatin1String(parts[miss])))));
    }
    QVERIFY(heard(announcement(QStringLiteral("You Lose."))));
}

// The accessible actions alone: Toggle on Random File starts the round, and
// "Drop on the word" on a tile guesses it.
void TestScreenReader::startedByAccessibleAction()
{
    QVERIFY(accessibleAction(*m_game, QStringLiteral("Random File"), QStringLiteral("Toggle")));
    QVERIFY(heard(dragQuestion));
    m_game->key(QStringLiteral("Return"));
    QVERIFY(accessibleAction(*m_game, QStringLiteral("Q"), QStringLiteral("Drop on the word")));
    QVERIFY(heard(QRegularExpression(QStringLiteral("(?:^| )%1 (?:letter|not in the word)")
                                         .arg(announcement(QStringLiteral("Q"))))));
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
