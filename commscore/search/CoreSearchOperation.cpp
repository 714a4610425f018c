/*
 * Runs one search in single-shot timer turns: runStep calls the step until it returns true and
 * then emits finished, while the failing constructor wires the same timer to fail. cancel, runStep
 * and fail share m_cancelled, which is set however the operation ends, so at most one ending is
 * reported.
 */
#include "commscore/search/CoreSearchOperation.h"

#include <QTimer>

CoreSearchOperation::CoreSearchOperation(int kind, Step step, int delayMs, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_step(std::move(step))
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &CoreSearchOperation::runStep);
    m_timer->start(qMax(0, delayMs));
}

CoreSearchOperation::CoreSearchOperation(int kind, int errorType, const QString &message, int delayMs,
                                         QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_errorType(errorType)
    , m_errorMessage(message)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &CoreSearchOperation::fail);
    m_timer->start(qMax(0, delayMs));
}

CoreSearchOperation::~CoreSearchOperation() = default;

void CoreSearchOperation::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    m_timer->stop();
    deleteLater();
}

void CoreSearchOperation::holdSteps()
{
    m_held = true;
}

void CoreSearchOperation::releaseSteps()
{
    if (!m_held)
        return;
    m_held = false;
    if (m_stepDue) {
        m_stepDue = false;
        runStep();
    }
}

void CoreSearchOperation::runStep()
{
    if (m_cancelled)
        return;
    if (m_held) {
        // The single-shot timer is spent by now, so the missed turn is noted for releaseSteps to
        // run.
        m_stepDue = true;
        return;
    }
    if (m_step && !m_step(&m_answer)) {
        // Restarted before results is emitted, so that a slot that cancels also stops this next
        // turn.
        m_timer->start(0);
        // What a step found so far is sent ahead of the whole answer.
        if (m_answer.size() > m_reported) {
            m_reported = m_answer.size();
            emit results(m_answer);
        }
        return;
    }
    // Set before finished is emitted, so that a cancel from a slot does nothing more.
    m_cancelled = true;
    deleteLater();
    emit finished(m_answer);
}

void CoreSearchOperation::fail()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    deleteLater();
    emit failed(m_errorType, m_errorMessage);
}
