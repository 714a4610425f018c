/*
 * Times the event loop's turns while a burst of incoming calls is handled. start() queues one
 * event per call, then starts both clocks and the ticker; tick() measures the time since its last
 * run and, after watchMs, prints the figures and reports success. A refused call ends the run with
 * finished(false) and no figures.
 */
#include "bench/signin/CallFigures.h"

#include "commscore/provider/ProviderCommands.h"

#include <QTimer>

#include <cstdio>

namespace {

// Long enough for every call's window, notification and ring to be up.
constexpr int watchMs = 3000;
constexpr qint64 frameBudgetNs = 16 * 1000 * 1000;

} // namespace

CallFigures::CallFigures(int calls, QObject *parent)
    : QObject(parent)
    , m_calls(calls)
    , m_ticker(new QTimer(this))
{
    m_ticker->setInterval(0);
    connect(m_ticker, &QTimer::timeout, this, &CallFigures::tick);
}

void CallFigures::start()
{
    // The calls arrive as the provider's control commands do: all at once,
    // each in an event of its own.
    for (int i = 0; i < m_calls; ++i) {
        const QString number = QStringLiteral("+1 555 01%1").arg(i, 2, 10, QLatin1Char('0'));
        QTimer::singleShot(0, this, [this, number] {
            // Once a call was refused the ticker is stopped, so the calls queued behind it do
            // nothing and finished is not emitted again.
            if (!m_ticker->isActive())
                return;
            QString outcome;
            const QString problem = ProviderCommands::run(QStringLiteral("incoming-call"), {number}, &outcome);
            if (!problem.isEmpty()) {
                std::fprintf(stderr, "calls bench: the call was refused: %s\n", qPrintable(problem));
                m_ticker->stop();
                emit finished(false);
            }
        });
    }
    m_turn.start();
    m_since.start();
    m_ticker->start();
}

void CallFigures::tick()
{
    const qint64 turnNs = m_turn.nsecsElapsed();
    m_turn.restart();
    m_longestNs = qMax(m_longestNs, turnNs);
    if (turnNs > frameBudgetNs)
        ++m_overBudget;
    // Checked after the counting, so the turn that crosses the limit is still in the figures.
    if (m_since.elapsed() < watchMs)
        return;
    m_ticker->stop();
    std::printf("calls-longest-turn-ms %.1f\n", m_longestNs / 1e6);
    std::printf("calls-turns-over-16 %d\n", m_overBudget);
    std::fflush(stdout);
    emit finished(true);
}
