#pragma once

// Simultaneous ring of the signed-in account, kept by the provider: whether
// it is on, the service's option (the provider's own switch of it) and up to
// MaximumNumbers further numbers that ring with every call, each with its
// answer confirmation. The service shows what the provider holds; every
// change goes to the provider as a request. A request makes the service busy
// (idle false); the answer comes on a later event-loop turn: after a success
// the new state is taken and updated tells it, after a refusal or a time-out
// failed tells the code (with the provider's detail for ErrorRefused) and
// what a view changed on its own is announced back. What the other side
// changes is announced at once. Owned by the account's CallServiceManager,
// which offers it as service kind CallService::SimultaneousRing; GUI thread.

#include "commscore/services/ErrorDetail.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

class CallServiceManager;
class SimultaneousRingEntry;

class SimultaneousRingService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(bool option READ option NOTIFY optionChanged)
    Q_PROPERTY(bool idle READ isIdle NOTIFY idleChanged)

public:
    static constexpr int MaximumNumbers = 10;
    // The codes of failed and lastError (those of CallService).
    enum Error { NoError = 0, ErrorTimedOut = 4, ErrorRefused = 7 };
    Q_ENUM(Error)

    struct Number
    {
        QString number;
        bool answerConfirmation = false;
        bool operator==(const Number &other) const
        {
            return number == other.number && answerConfirmation == other.answerConfirmation;
        }
    };
    // What the provider holds.
    struct State
    {
        bool active = false;
        bool option = false;
        QVector<Number> numbers;
        bool operator==(const State &other) const
        {
            return active == other.active && option == other.option && numbers == other.numbers;
        }
        bool operator!=(const State &other) const { return !(*this == other); }
    };

    SimultaneousRingService(const State &state, CallServiceManager *manager);
    ~SimultaneousRingService() override;

    bool isActive() const { return m_state.active; }
    bool option() const { return m_state.option; }
    bool isIdle() const { return m_pending == 0; }
    // The numbers in the provider's order (an entry the provider holds
    // without a number among them).
    QList<SimultaneousRingEntry *> entryList() const;
    // Whether the service can do what it is set to: it is off, or it has a
    // number to ring.
    bool isComplete() const;
    State state() const { return m_state; }
    // The error of the last finished request (NoError after a success).
    int lastError(ErrorDetail *detail = nullptr) const;

public slots:
    void setActive(bool active);
    void setOption(bool option);
    void addNumber(const QString &number, bool answerConfirmation);
    // Asks the provider for the whole state again; updated tells it.
    void refresh();

signals:
    void activeChanged(bool active);
    void optionChanged(bool option);
    void idleChanged(bool idle);
    // A request succeeded, or the other side changed the numbers.
    void updated();
    void failed(int code, const ErrorDetail &detail);

public:
    // The simulated provider: the other side sets the whole state
    // (announced at once).
    void takeProviderState(const State &state);
    // The change requests that reached the provider, in order (refreshes
    // are not counted).
    QList<State> requests() const { return m_requests; }

private:
    friend class SimultaneousRingEntry;
    // An entry's number (empty: the entry goes) or confirmation changes.
    void changeEntry(SimultaneousRingEntry *entry, const QString &number, bool answerConfirmation);
    State requestedState() const { return m_pending ? m_wanted : m_state; }
    void send(const State &wanted, bool refreshing);
    void finish(const State &wanted, bool refreshing, int error, const ErrorDetail &detail);
    int judge(const State &wanted, ErrorDetail *detail) const;
    // Takes a state and announces what changed; true when the numbers did.
    bool take(const State &state);
    void syncEntries();

    State m_state;
    State m_wanted;
    QList<SimultaneousRingEntry *> m_entries;
    int m_pending = 0;
    int m_lastError = NoError;
    ErrorDetail m_lastDetail;
    QList<State> m_requests;
    QPointer<CallServiceManager> m_manager;
};
