#pragma once

// One running search of the core's search source. It answers later, as a
// server would: finished with the whole answer (a source that pages its
// answers sends parts of it as results before: each results signal holds
// the whole answer so far), or failed with an error type and message. The
// work runs in steps on the GUI thread's event loop, so that a long search
// never holds it for long. After finished or failed the operation deletes itself; a
// cancelled operation emits nothing more and goes too. Hold it through a
// QPointer.

#include "commscore/search/CoreSearchResult.h"

#include <QObject>
#include <QString>

#include <functional>

class QTimer;

class CoreSearchOperation : public QObject
{
    Q_OBJECT

public:
    // One step of the work: adds what it found to the answer and tells
    // whether the work is done.
    using Step = std::function<bool(CoreSearchResultList *answer)>;

    // Starts step after delayMs; parent: the source.
    CoreSearchOperation(int kind, Step step, int delayMs, QObject *parent);
    // Fails with errorType and message after delayMs.
    CoreSearchOperation(int kind, int errorType, const QString &message, int delayMs, QObject *parent);
    ~CoreSearchOperation() override;

    int kind() const { return m_kind; }
    bool isCancelled() const { return m_cancelled; }

    // Stops the work: nothing more is emitted.
    void cancel();
    // While held, the steps wait (past the delay too) for work done
    // elsewhere; release lets them run, at once when the delay has passed.
    void holdSteps();
    void releaseSteps();

signals:
    void results(const CoreSearchResultList &results);
    void finished(const CoreSearchResultList &results);
    void failed(int errorType, const QString &message);

private:
    void runStep();
    void fail();

    const int m_kind;
    Step m_step;
    int m_errorType = 0;
    QString m_errorMessage;
    CoreSearchResultList m_answer;
    int m_reported = 0;
    QTimer *m_timer;
    bool m_cancelled = false;
    bool m_held = false;
    bool m_stepDue = false;
};
