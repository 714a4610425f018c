// What one keystroke in a chat input costs the GUI thread with spell
// checking and automatic capitals on, over an input of 10,000 words (1,000
// lines of ten, a tenth of them misspelt, with the client's own American
// English dictionary): a letter typed at the end, a space that ends a word,
// and the cursor moved from one word to another, each against the 50 ms a
// keystroke may take. Also the first use of the dictionary (what the GUI
// thread spends; the reading runs on a thread of its own) and the first
// highlighting of the whole input. The document has no view,
// so what is measured is the spell checking and the text framework's
// formatting, not the drawing.
// Run by scripts/bench. Usage: lumeris_bench_spelling [runs (default 20)]

#include "bench/probe/BenchReport.h"
#include "commscore/CoreProcessGuard.h"
#include "menus/actions/ConfigValueEntry.h"
#include "qml/LumerisResources.h"
#include "ui/sessions/spelling/SpellCheckHighlighter.h"
#include "ui/sessions/spelling/SpellChecker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <ctime>

namespace {

double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

constexpr int Lines = 1000;
constexpr int WordsPerLine = 10;

const QStringList words{QStringLiteral("budget"), QStringLiteral("review"), QStringLiteral("floor"),
                        QStringLiteral("plan"), QStringLiteral("contract"), QStringLiteral("quote"),
                        QStringLiteral("agenda"), QStringLiteral("slides"), QStringLiteral("meeting")};

// A word of letters of its own for each number.
QString letters(int number)
{
    QString word;
    do {
        word.append(QChar('a' + number % 26));
        number /= 26;
    } while (number > 0);
    return word;
}

QString input()
{
    QStringList lines;
    for (int line = 0; line < Lines; ++line) {
        QStringList row;
        for (int i = 0; i < WordsPerLine; ++i) {
            const int n = line * WordsPerLine + i;
            // Every tenth word misspelt, each one differently.
            row.append(n % 10 == 9 ? QStringLiteral("teh") + letters(n) : words.at(n % words.size()));
        }
        lines.append(row.join(QLatin1Char(' ')) + QLatin1Char('.'));
    }
    return lines.join(QLatin1Char('\n'));
}

struct Figures
{
    QList<double> wall;
    QList<double> thread;
    double slowest = 0;
};

template<typename Step>
void measure(Figures *figures, Step step)
{
    QElapsedTimer timer;
    timer.start();
    const double threadStart = threadMs();
    step();
    const double ms = timer.nsecsElapsed() / 1e6;
    figures->wall.append(ms);
    figures->thread.append(threadMs() - threadStart);
    figures->slowest = qMax(figures->slowest, ms);
}

void report(const QString &figure, const Figures &figures)
{
    BenchReport::line(figure, BenchReport::median(figures.wall), QStringLiteral("ms"), QStringLiteral("budget"), 50,
                      QStringLiteral("median of %1; slowest %2 ms; GUI thread processor time %3 ms")
                          .arg(figures.wall.size())
                          .arg(figures.slowest, 0, 'f', 2)
                          .arg(BenchReport::median(figures.thread), 0, 'f', 2));
}

} // namespace

int main(int argc, char *argv[])
{
    // The dictionary is copied into the data folder: a folder of the run's own.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication application(argc, argv);
    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;
    initialiseLumerisResources();
    CoreProcessGuard core;
    ConfigValueEntry(45, false, nullptr).setBoolValue(true);
    ConfigValueEntry(46, false, nullptr).setBoolValue(true);

    // The first use starts reading the dictionary on another thread; the
    // GUI thread only waits here to measure the whole.
    Figures load;
    QElapsedTimer reading;
    reading.start();
    measure(&load, [] { SpellChecker::instance(); });
    if (!SpellChecker::instance()->hasDictionary()) {
        QEventLoop loop;
        QObject::connect(SpellChecker::instance(), &SpellChecker::dictionaryLoaded, &loop, &QEventLoop::quit);
        loop.exec();
    }
    BenchReport::line(QStringLiteral("GUI thread at the dictionary's first use"), load.wall.constFirst(),
                      QStringLiteral("ms"), QStringLiteral("budget"), 50,
                      QStringLiteral("once per process; read in the background in %1 ms").arg(reading.elapsed()));

    QTextDocument document;
    document.setPlainText(input());
    SpellCheckHighlighter highlighter(nullptr, nullptr);
    Figures first;
    measure(&first, [&] { highlighter.setDocument(&document); });
    BenchReport::line(QStringLiteral("first highlighting of 10,000 words"), first.wall.constFirst(),
                      QStringLiteral("ms"), QStringLiteral("budget"), 50, QStringLiteral("once per pasted text"));

    // As the chat input does on each key: the edit, then the cursor report.
    const auto key = [&](const QString &text) {
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
        highlighter.clearIgnoreHighlightInterval(cursor.position());
    };
    Figures letters;
    Figures spaces;
    for (int run = 0; run < runs; ++run) {
        const QString word = words.at(run % words.size());
        measure(&letters, [&] { key(word.left(1)); });
        key(word.mid(1));
        measure(&spaces, [&] { key(QStringLiteral(" ")); });
    }
    report(QStringLiteral("letter typed in 10,000 words"), letters);
    report(QStringLiteral("space ending a word in 10,000 words"), spaces);

    Figures moves;
    QTextCursor cursor(&document);
    for (int run = 0; run < runs; ++run) {
        measure(&moves, [&] {
            cursor.setPosition((run * 7919) % (document.characterCount() - 1));
            highlighter.onCursorPositionChanged(cursor);
            highlighter.clearIgnoreHighlightInterval(cursor.position());
        });
    }
    report(QStringLiteral("cursor moved to another word"), moves);
    return 0;
}
