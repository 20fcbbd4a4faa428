// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Won and lost rounds in a row with the Orca screen reader listening, as the
// machine is kept busy around them (bench/screenreader-load starts the load):
// for each round, whether Orca said every guess, the last guess and the
// outcome, whether it said the round's announcements exactly, in order, each
// once, and how many events Orca let go because its queue was flooded.
//   screenreaderload WON LOST
// Run inside tests/screenreader/with-orca, inside tests/e2e/with-display.
// Exits 1 when anything a round says went unheard, or was heard out of order
// or twice. With VORNAK_ORCA_LOG_COPY
// set, Orca's debug log is copied there at the end.

#include "gameprocess.h"
#include "geometry.h"
#include "orcalog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace
{

// Long enough for a loaded machine; a dropped text is not said later.
constexpr int hearingMs = 20000;

const QString word = QStringLiteral("prolt");

struct Guess {
    QChar letter;
    QString said;
};

// The letters of the word in an order that fills it one slot at a time, and
// six letters that are not in it.
const QList<Guess> winning = {{u'P', QStringLiteral("P: letter 1")},
                              {u'R', QStringLiteral("R: letter 2")},
                              {u'O', QStringLiteral("O: letter 3")},
                              {u'L', QStringLiteral("L: letter 4")},
                              {u'T', QStringLiteral("T: letter 5")}};
const QList<Guess> losing = {{u'A', QStringLiteral("A: not in the word. Head drawn")},
                             {u'B', QStringLiteral("B: not in the word. Body drawn")},
                             {u'C', QStringLiteral("C: not in the word. Left leg drawn")},
                             {u'D', QStringLiteral("D: not in the word. Right leg drawn")},
                             {u'E', QStringLiteral("E: not in the word. Left arm drawn")},
                             {u'F', QStringLiteral("F: not in the word. Right arm drawn")}};

// Orca's own lines for an event it skips or throws away in a flood.
int floodDrops()
{
    QFile log(qEnvironmentVariable("VORNAK_ORCA_LOG"));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = log.readAll();
    static const QRegularExpression pruned(QStringLiteral("(\\d+) events pruned"));
    int drops = int(text.count("Not processing this event due to flood"));
    for (const QRegularExpressionMatch &m : pruned.globalMatch(QString::fromUtf8(text)))
        drops += m.captured(1).toInt();
    return drops;
}

bool saidSince(const OrcaLog &orca, qsizetype from, const QString &text)
{
    const QStringList said = orca.utterances().mid(from);
    for (const QString &utterance : said)
        if (utterance.contains(text))
            return true;
    return false;
}

const QString cleared = QStringLiteral("Board cleared");

// The announcements among what Orca said, in the order it said them: every
// text that any round says, wherever it stands in an utterance.
QStringList announcementsIn(const QStringList &utterances)
{
    static const QStringList known = [] {
        QStringList all;
        for (const Guess &g : winning + losing)
            all << g.said;
        all << QStringLiteral("You Win") << QStringLiteral("You Lose") << cleared;
        return all;
    }();
    QStringList out;
    for (const QString &utterance : utterances) {
        const QString words = OrcaLog::wordsOf(utterance);
        QList<std::pair<qsizetype, QString>> found;
        for (const QString &text : known)
            for (const QRegularExpressionMatch &m : OrcaLog::words(text).globalMatch(words))
                found.append({m.capturedStart(), text});
        std::sort(found.begin(), found.end());
        for (const auto &f : found)
            out << f.second;
    }
    return out;
}

struct Round {
    int guessesHeard = 0;
    int guesses = 0;
    bool lastGuessHeard = false;
    bool outcomeHeard = false;
    bool clearedHeard = false;
    // Every announcement of the round, in order, each once, and nothing else.
    bool inOrder = false;
    int announcements = 0;
    // Over the whole round, and from the last guess until its outcome was heard.
    int floodDrops = 0;
    int dropsAtOutcome = 0;
    qint64 ms = 0;
};

Round play(GameProcess &game, OrcaLog &orca, bool win)
{
    Round round;
    QElapsedTimer clock;
    clock.start();
    const int dropsBefore = floodDrops();
    const qsizetype saidBefore = orca.utterances().size();
    if (!game.startTypedRound(word, false)) {
        std::fprintf(stderr, "the round did not start\n");
        return round;
    }
    const QList<Guess> &guesses = win ? winning : losing;
    for (qsizetype i = 0; i < guesses.size(); ++i) {
        const qsizetype before = orca.utterances().size();
        const int dropsBeforeGuess = floodDrops();
        game.click(geometry::letter(guesses[i].letter).center());
        ++round.guesses;
        if (i + 1 < guesses.size()) {
            // A player listens before the next guess.
            const bool heard = !orca.waitFor(guesses[i].said, hearingMs).isEmpty();
            round.guessesHeard += heard;
            if (!heard)
                std::fprintf(stderr, "  unheard: %s\n", qPrintable(guesses[i].said));
            continue;
        }
        // The last guess and the outcome may come as one utterance or two.
        const QString outcome = win ? QStringLiteral("You Win") : QStringLiteral("You Lose");
        round.outcomeHeard = !orca.waitFor(outcome, hearingMs).isEmpty();
        round.dropsAtOutcome = floodDrops() - dropsBeforeGuess;
        round.lastGuessHeard = saidSince(orca, before, guesses[i].said);
        round.guessesHeard += round.lastGuessHeard;
        if (!round.lastGuessHeard)
            std::fprintf(stderr, "  unheard: %s\n", qPrintable(guesses[i].said));
        if (!round.outcomeHeard)
            std::fprintf(stderr, "  unheard: %s\n", qPrintable(outcome));
    }
    // Reset at once, rather than waiting for the timer.
    game.key(QStringLiteral("alt+r"));
    round.clearedHeard = !orca.waitFor(cleared, hearingMs).isEmpty();
    QStringList expected;
    for (const Guess &g : guesses)
        expected << g.said;
    expected << (win ? QStringLiteral("You Win") : QStringLiteral("You Lose")) << cleared;
    round.announcements = int(expected.size());
    const QStringList heard = announcementsIn(orca.utterances().mid(saidBefore));
    round.inOrder = heard == expected;
    if (!round.inOrder)
        std::fprintf(stderr, "  heard, in order: %s\n", qPrintable(heard.join(QStringLiteral(" | "))));
    round.floodDrops = floodDrops() - dropsBefore;
    round.ms = clock.elapsed();
    return round;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: screenreaderload WON LOST\n");
        return 2;
    }
    const int won = QByteArray(argv[1]).toInt();
    const int lost = QByteArray(argv[2]).toInt();
    OrcaLog orca;
    if (!orca.isOpen()) {
        std::fprintf(stderr, "run under tests/screenreader/with-orca\n");
        return 2;
    }
    GameProcess game;
    if (!game.waitForWindow() || orca.waitFor(QStringLiteral("Then Let The Game Begin")).isEmpty()) {
        std::fprintf(stderr, "the game did not start, or Orca did not hear it\n");
        return 2;
    }

    std::printf("round\toutcome\tguesses heard\tlast guess\toutcome heard\tboard cleared\t"
                "all in order\tflood drops (at the outcome)\tseconds\n");
    int guesses = 0, guessesHeard = 0, lastHeard = 0, outcomesHeard = 0, drops = 0;
    int announcements = 0, inOrder = 0, inOrderAnnouncements = 0;
    int dropsAtOutcomes = 0;
    for (int n = 0; n < won + lost; ++n) {
        const bool win = n < won;
        const Round r = play(game, orca, win);
        guesses += r.guesses;
        guessesHeard += r.guessesHeard;
        lastHeard += r.lastGuessHeard;
        outcomesHeard += r.outcomeHeard;
        drops += r.floodDrops;
        dropsAtOutcomes += r.dropsAtOutcome;
        announcements += r.announcements;
        inOrder += r.inOrder;
        inOrderAnnouncements += r.inOrder ? r.announcements : 0;
        std::printf("%d\t%s\t%d/%d\t%s\t%s\t%s\t%s\t%d (%d)\t%.1f\n", n + 1,
                    win ? "won" : "lost", r.guessesHeard, r.guesses,
                    r.lastGuessHeard ? "heard" : "LOST", r.outcomeHeard ? "heard" : "LOST",
                    r.clearedHeard ? "heard" : "LOST", r.inOrder ? "yes" : "NO", r.floodDrops,
                    r.dropsAtOutcome, r.ms / 1000.0);
        std::fflush(stdout);
    }
    std::printf("\nrounds %d (%d won, %d lost): guesses heard %d/%d, last guess heard %d/%d, "
                "outcome heard %d/%d, events Orca dropped in floods %d (%d of them from the "
                "last guess to its outcome)\n",
                won + lost, won, lost, guessesHeard, guesses, lastHeard, won + lost,
                outcomesHeard, won + lost, drops, dropsAtOutcomes);
    std::printf("rounds heard whole, in order, each announcement once: %d/%d (%d of %d "
                "announcements)\n",
                inOrder, won + lost, inOrderAnnouncements, announcements);
    // Orca's log goes with the run, for a look at what flooded it.
    const QString keep = qEnvironmentVariable("VORNAK_ORCA_LOG_COPY");
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(qEnvironmentVariable("VORNAK_ORCA_LOG"), keep);
    }
    return guessesHeard == guesses && outcomesHeard == won + lost && inOrder == won + lost ? 0 : 1;
}
