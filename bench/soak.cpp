// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays many rounds of the built game through real input on the X display
// (xdotool clicks, drags and keys), alone or with an accessibility client
// that reads the game's accessible tree after every step. Prints the game's
// resident memory every 50 rounds and its growth per round after the first
// 50, fitted by least squares.
//   soak ROUNDS GAME [READER]
// READER is a program given the game's pid; it reads the tree once for each
// line on its standard input and answers each with one line.
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <vector>

namespace
{

// How often a wait looks again at what it waits for.
constexpr int pollMs = 5;
constexpr int dialogDeadlineMs = 10000;
constexpr int pixelDeadlineMs = 5000;
// The game's own delay from a round's end to the automatic reset, and the
// most the wait for it allows.
constexpr int timerMs = 6000;
constexpr int timerDeadlineMs = 9000;
// Memory is printed at every multiple of this round number, and the growth
// is fitted from the rounds after the first of them.
constexpr int reportEvery = 50;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Places in the window's pixels at 96 DPI (twips / 15).
QPoint letterCentre(QChar letter)
{
    const int i = letter.unicode() - u'A';
    return i < 13 ? QPoint(32 + 32 * i + 16, 320 + 16) : QPoint(24 + 32 * (i - 13) + 16, 352 + 16);
}
QRect letterCell(QChar letter)
{
    return {letterCentre(letter) - QPoint(12, 12), QSize(24, 24)};
}
QPoint slotCentre(int i)
{
    return {72 + 32 * i + 16, 280 + 16};
}
constexpr QPoint randomFile{48, 94};
constexpr QPoint makeUpWord{48, 144};
constexpr QPoint resetButton{408, 416};
constexpr QPoint exitButton{64, 416};
constexpr QRect resultArea{96, 0, 289, 33};
const QString gameTitle = QStringLiteral("Vornak");
// The word prompt is titled with the program's name, as the game window is.
const QString promptTitle = QStringLiteral("Vornak");
const QString dragTitle = QStringLiteral("Selection");
const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
// The order in which a word nobody told us is guessed.
const QString guessOrder = QStringLiteral("EARIOTNSLCUDPMHGBFYWKVXZJQ");

int darkPixels(const QImage &image, const QRect &area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 110)
                ++dark;
    return dark;
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(dialogDeadlineMs)) {
        process.kill();
        process.waitForFinished();
        throw Failure(qPrintable(program + QStringLiteral(" did not finish")));
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString xdotool(const QStringList &arguments)
{
    return run(QStringLiteral("xdotool"), arguments);
}

template <typename Condition> void waitFor(const char *what, int deadlineMs, Condition condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > deadlineMs)
            throw Failure(std::string("timed out waiting for ") + what);
        QThread::msleep(pollMs);
    }
}

// The game under test: started, found on the screen, driven, measured.
class Game
{
public:
    explicit Game(const QString &binary, bool accessible) : m_class(QFileInfo(binary).fileName())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (accessible)
            env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(binary, {});
        if (!m_process.waitForStarted())
            throw Failure("the game did not start");
        m_window = waitForWindow(gameTitle);
        xdotool({"windowactivate", "--sync", m_window});
        m_origin = clientOrigin(m_window);
        // The first paint: the start prompt's text shows.
        waitFor("the first paint", pixelDeadlineMs,
                [&] { return darkPixels(shot(), QRect(16, 280, 457, 113)) > 100; });
    }

    ~Game()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // Ends the game with its Exit button, as a player does, and waits until
    // the process is gone; tools watching it write their findings at exit.
    void exit()
    {
        click(exitButton);
        if (!m_process.waitForFinished(dialogDeadlineMs))
            throw Failure("the game did not end on Exit");
        if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
            throw Failure("the game did not end cleanly");
    }

    qint64 pid() const { return m_process.processId(); }

    double rssKiB() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid()));
        if (!status.open(QIODevice::ReadOnly))
            throw Failure("the game is gone");
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toDouble();
        return 0;
    }

    // The mapped window of the game's own process whose title is exactly
    // this, other than the game window once that is known, once it shows.
    QString waitForWindow(const QString &title) const
    {
        QString found;
        waitFor(qPrintable(QStringLiteral("the window \"%1\"").arg(title)), dialogDeadlineMs, [&] {
            found = findWindow(title);
            return !found.isEmpty();
        });
        return found;
    }

    QString findWindow(const QString &title) const
    {
        const QString pidText = QString::number(pid());
        // --all: every condition must hold, not any one. The game's windows
        // are found by class: xdotool matches names without regard to case,
        // and only against WM_NAME, which an untitled window leaves empty
        // while it shows the program's name. Each result's title (the name
        // the window shows) and pid are then checked exactly.
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {"search", "--all", "--onlyvisible", "--pid", pidText, "--class",
                      QStringLiteral("^%1$").arg(m_class)});
        search.waitForFinished(dialogDeadlineMs);
        const QStringList ids =
            QString::fromUtf8(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &id : ids) {
            if (id != m_window && xdotool({"getwindowname", id}) == title &&
                xdotool({"getwindowpid", id}) == pidText)
                return id;
        }
        return {};
    }

    QImage shot() const
    {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, m_origin.x(), m_origin.y(), 480, 456)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    QPoint toScreen(QPoint at) const { return m_origin + at; }

    void click(QPoint at)
    {
        const QPoint p = toScreen(at);
        // A press and a release: xdotool's "click" waits 100 ms of its own after them.
        xdotool({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y()), "mousedown",
                 "1", "mouseup", "1"});
    }

    // A drag as a hand makes it: press, move in steps, release.
    void drag(QPoint from, QPoint to)
    {
        const QPoint a = toScreen(from);
        const QPoint b = toScreen(to);
        QStringList steps{"mousemove", "--sync", QString::number(a.x()), QString::number(a.y()),
                          "mousedown", "1"};
        constexpr int stepCount = 8;
        for (int step = 1; step <= stepCount; ++step) {
            const QPoint p = a + (b - a) * step / stepCount;
            steps << "mousemove"
                  << "--sync" << QString::number(p.x()) << QString::number(p.y());
        }
        steps << "mouseup"
              << "1";
        xdotool(steps);
    }

    // Keys go to the dialog, made the active window first.
    void keyTo(const QString &window, const QStringList &keys)
    {
        xdotool(QStringList{"windowactivate", "--sync", window, "key", "--clearmodifiers"} + keys);
    }

    void type(const QString &window, const QString &text)
    {
        xdotool({"windowactivate", "--sync", window, "type", "--delay", "0", text});
    }

private:
    static QPoint clientOrigin(const QString &id)
    {
        const QString text = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
        auto value = [&](const char *label) {
            const QRegularExpression re(
                QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(label)));
            return re.match(text).captured(1).toInt();
        };
        return {value("Absolute upper-left X"), value("Absolute upper-left Y")};
    }

    QProcess m_process;
    // Qt names a program's window class after its file.
    QString m_class;
    QString m_window;
    QPoint m_origin;
};

// The accessibility client: asked to read after every step.
class Reader
{
public:
    Reader(const QString &program, qint64 pid)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, {QString::number(pid)});
        if (!m_process.waitForStarted())
            throw Failure("the accessibility client did not start");
    }
    ~Reader()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }

    // Reads the game's tree once; gives the client's answer.
    QString read()
    {
        m_process.write("read\n");
        QElapsedTimer timer;
        timer.start();
        while (!m_process.canReadLine()) {
            if (timer.elapsed() > dialogDeadlineMs * 3 || m_process.state() == QProcess::NotRunning)
                throw Failure("the accessibility client did not answer");
            m_process.waitForReadyRead(100);
        }
        m_last = QString::fromUtf8(m_process.readLine()).trimmed();
        return m_last;
    }
    QString last() const { return m_last; }

private:
    QProcess m_process;
    QString m_last;
};

enum class Style { MakeUp, Random };
enum class Letters { Buttons, Tiles };
enum class Aim { Win, Lose, Abandon, Unknown };

struct RoundPlan {
    Style style;
    Letters letters;
    Aim aim;
};

// One cycle of ten rounds; the cycle repeats.
constexpr RoundPlan cycle[] = {
    {Style::MakeUp, Letters::Buttons, Aim::Win},
    {Style::MakeUp, Letters::Tiles, Aim::Win},
    {Style::Random, Letters::Buttons, Aim::Unknown},
    {Style::MakeUp, Letters::Buttons, Aim::Lose},
    {Style::Random, Letters::Tiles, Aim::Unknown},
    {Style::MakeUp, Letters::Tiles, Aim::Lose},
    {Style::MakeUp, Letters::Buttons, Aim::Abandon},
    {Style::Random, Letters::Buttons, Aim::Unknown},
    {Style::MakeUp, Letters::Tiles, Aim::Win},
    {Style::MakeUp, Letters::Buttons, Aim::Win},
};
constexpr int cycleLength = int(std::size(cycle));
// The words typed in Make up Word rounds, in turn: short and long, the first
// and the last letters of the alphabet, repeated letters.
const QStringList typedWords{"Prolt", "Zyxa", "Jumbly", "Quiveranz", "Bawk", "Sommerzeit"};
// Every round whose number is a multiple of this is left to the timer; being
// prime to the cycle's length, it meets every kind of round in turn.
constexpr int timerEvery = 49;

struct Tally {
    int won = 0, lost = 0, abandoned = 0, byTimer = 0, byReset = 0, dragRetries = 0;
    double timerSecondsMin = 1e9, timerSecondsMax = 0;
};

class Player
{
public:
    Player(Game &game, Reader *reader) : m_game(game), m_reader(reader) {}

    void playRound(int number)
    {
        const RoundPlan &plan = cycle[(number - 1) % cycleLength];
        const QString word = typedWords[(number - 1) % typedWords.size()].toUpper();
        m_letters = plan.letters;

        m_game.click(plan.style == Style::MakeUp ? makeUpWord : randomFile);
        if (plan.style == Style::MakeUp) {
            const QString prompt = m_game.waitForWindow(promptTitle);
            step();
            m_game.type(prompt, typedWords[(number - 1) % typedWords.size()]);
            m_game.keyTo(prompt, {"Return"});
        }
        const QString question = m_game.waitForWindow(dragTitle);
        step();
        m_game.keyTo(question, {plan.letters == Letters::Tiles ? "Return" : "alt+n"});
        waitFor("the board", pixelDeadlineMs, [&] {
            const QImage shot = m_game.shot();
            return darkPixels(shot, letterCell(u'A')) > 0 && darkPixels(shot, letterCell(u'Z')) > 0;
        });
        step();

        QString guesses;
        int guessesBeforeAbandon = -1;
        switch (plan.aim) {
        case Aim::Win:
            // A miss first, then every letter of the word.
            guesses = missFor(word, 0);
            for (QChar c : word)
                if (!guesses.contains(c))
                    guesses += c;
            break;
        case Aim::Lose:
            for (int i = 0; i < 6; ++i)
                guesses += missFor(word, i);
            break;
        case Aim::Abandon:
            guesses = word.left(1) + missFor(word, 0);
            guessesBeforeAbandon = int(guesses.size());
            break;
        case Aim::Unknown:
            guesses = guessOrder;
            break;
        }

        bool ended = false;
        // The timer starts when the outcome shows.
        QElapsedTimer sinceEnd;
        for (QChar c : guesses) {
            guess(c);
            ended = darkPixels(m_game.shot(), resultArea) > 50;
            if (ended)
                sinceEnd.start();
            step();
            if (ended)
                break;
        }
        if (!ended && guessesBeforeAbandon < 0)
            throw Failure("the round did not end");
        if (ended) {
            // Yellow slots tell a win from a loss.
            const QColor slot = m_game.shot().pixelColor(slotCentre(0) - QPoint(11, 11));
            const bool won = slot.red() > 240 && slot.green() > 240 && slot.blue() < 30;
            ++(won ? m_tally.won : m_tally.lost);
            if ((plan.aim == Aim::Win && !won) || (plan.aim == Aim::Lose && won))
                throw Failure("the round ended the wrong way");
        } else {
            ++m_tally.abandoned;
        }

        if (ended && number % timerEvery == 0) {
            waitFor("the timer's reset", timerDeadlineMs, [&] { return boardCleared(); });
            const double seconds = sinceEnd.elapsed() / 1000.0;
            m_tally.timerSecondsMin = std::min(m_tally.timerSecondsMin, seconds);
            m_tally.timerSecondsMax = std::max(m_tally.timerSecondsMax, seconds);
            if (seconds < (timerMs - 500) / 1000.0)
                throw Failure("the timer's reset came early");
            ++m_tally.byTimer;
        } else {
            m_game.click(resetButton);
            waitFor("the reset", pixelDeadlineMs, [&] { return boardCleared(); });
            ++m_tally.byReset;
        }
        step();
    }

    const Tally &tally() const { return m_tally; }

private:
    // The i-th letter that is not in the word.
    static QString missFor(const QString &word, int i)
    {
        for (QChar c : QStringLiteral("XJKQWVFHGB") + alphabet)
            if (!word.contains(c) && i-- == 0)
                return c;
        return {};
    }

    // A guessed letter is disabled: its dark caption turns grey.
    bool guessed(QChar c) const { return darkPixels(m_game.shot(), letterCell(c)) == 0; }

    void guess(QChar c)
    {
        if (m_letters == Letters::Buttons) {
            m_game.click(letterCentre(c));
            waitFor("a letter button to take the click", pixelDeadlineMs,
                    [&] { return guessed(c); });
            return;
        }
        // Any visible slot takes the tile; a drop the toolkit did not finish
        // is tried again.
        for (int attempt = 0;; ++attempt) {
            m_game.drag(letterCentre(c), slotCentre(0));
            QElapsedTimer timer;
            timer.start();
            while (timer.elapsed() < pixelDeadlineMs / 5 && !guessed(c))
                QThread::msleep(pollMs);
            if (guessed(c))
                return;
            if (attempt == 3)
                throw Failure("a letter tile did not take the drop");
            ++m_tally.dragRetries;
        }
    }

    bool boardCleared() const
    {
        const QImage shot = m_game.shot();
        if (darkPixels(shot, resultArea) > 0)
            return false;
        for (QChar c : alphabet)
            if (darkPixels(shot, letterCell(c)) > 0)
                return false;
        return true;
    }

    void step()
    {
        if (m_reader)
            m_reader->read();
    }

    Game &m_game;
    Reader *m_reader;
    Letters m_letters = Letters::Buttons;
    Tally m_tally;
};

// Least-squares slope of y over x.
double slope(const std::vector<double> &x, const std::vector<double> &y)
{
    const double n = double(x.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        sxy += x[i] * y[i];
    }
    const double d = n * sxx - sx * sx;
    return d != 0 ? (n * sxy - sx * sy) / d : 0;
}

void soak(int rounds, const QString &binary, const QString &reader)
{
    const bool accessible = !reader.isEmpty();
    std::printf("\n%s, %d rounds\n", accessible ? "With an accessibility client" : "Alone", rounds);
    Game game(binary, accessible);
    std::optional<Reader> client;
    if (accessible)
        client.emplace(reader, game.pid());
    Player player(game, client ? &*client : nullptr);
    if (client)
        std::printf("  the client reads: %s\n", qPrintable(client->read()));
    std::printf("  %6s %10s\n", "round", "VmRSS KB");
    std::printf("  %6d %10.0f\n", 0, game.rssKiB());
    std::fflush(stdout);

    QElapsedTimer clock;
    clock.start();
    std::vector<double> x, y;
    for (int round = 1; round <= rounds; ++round) {
        try {
            player.playRound(round);
        } catch (const Failure &failure) {
            throw Failure(std::string("round ") + std::to_string(round) + ": " + failure.what());
        }
        const double rss = game.rssKiB();
        if (round > reportEvery) {
            x.push_back(round);
            y.push_back(rss);
        }
        if (round % reportEvery == 0) {
            std::printf("  %6d %10.0f\n", round, rss);
            std::fflush(stdout);
        }
    }
    game.exit();
    const Tally &t = player.tally();
    std::printf("  rounds: %d won, %d lost, %d abandoned; %d ended by Reset, %d by the timer "
                "(%.2f to %.2f s)\n",
                t.won, t.lost, t.abandoned, t.byReset, t.byTimer,
                t.byTimer ? t.timerSecondsMin : 0.0, t.timerSecondsMax);
    if (t.dragRetries)
        std::printf("  drags tried again: %d\n", t.dragRetries);
    if (client)
        std::printf("  the client read last: %s\n", qPrintable(client->last()));
    std::printf("  %.1f s, %.0f ms a round\n", clock.elapsed() / 1000.0,
                double(clock.elapsed()) / rounds);
    if (x.size() >= 2)
        std::printf("  growth after round %d: %.2f KB a round (least squares over %zu rounds)\n",
                    reportEvery, slope(x, y), x.size());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int rounds = argc > 2 ? QString(argv[1]).toInt() : 0;
    if (argc < 3 || argc > 4 || rounds < 1) {
        std::fprintf(stderr, "usage: %s ROUNDS GAME [READER]\n", argv[0]);
        return 2;
    }
    try {
        soak(rounds, argv[2], argc > 3 ? argv[3] : QString());
    } catch (const Failure &failure) {
        std::fprintf(stderr, "soak: %s\n", failure.what());
        return 1;
    }
    return 0;
}
