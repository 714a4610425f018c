/*
 * Treats the whole state as the unit of change: each slot copies the state last asked for, alters
 * one part and sends the result. send has judge decide at once and a timer bring the verdict to
 * finish, which takes the new state or announces the old one again. m_state is what the provider
 * holds and m_wanted what was last sent; the two differ while changes are under way. take is the
 * one place after construction where m_state is replaced, and it rebuilds the entry objects when
 * the numbers differ.
 */
#include "commscore/services/callservices/SimultaneousRingService.h"

#include "commscore/services/CoreTextServices.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/services/callservices/SimultaneousRingEntry.h"
#include "platform/Log.h"

#include <QTimer>

namespace {

// The provider's own texts and numbers for what it refuses.
const char ringRefusedText[] = "This number cannot ring with your calls.";
constexpr int ringRefusedCode = 403;
const char ringTooManyText[] = "At most ten numbers can ring at the same time.";
constexpr int ringTooManyCode = 400;
const char ringDuplicateText[] = "This number rings with your calls already.";
constexpr int ringDuplicateCode = 409;

// Compares normalised numbers, so another spelling of a held number counts as held.
bool ringHoldsNumber(const QVector<SimultaneousRingService::Number> &numbers, const QString &number)
{
    const QString wanted = CommsCore::normalizePhoneNumber(number);
    for (const auto &entry : numbers) {
        if (CommsCore::normalizePhoneNumber(entry.number) == wanted)
            return true;
    }
    return false;
}

} // namespace

// Entries are built from m_state, which the initialisers have filled by then.
SimultaneousRingService::SimultaneousRingService(const State &state, CallServiceManager *manager)
    : QObject(manager)
    , m_state(state)
    , m_wanted(state)
    , m_manager(manager)
{
    qRegisterMetaType<ErrorDetail>();
    syncEntries();
}

SimultaneousRingService::~SimultaneousRingService() = default;

QList<SimultaneousRingEntry *> SimultaneousRingService::entryList() const
{
    return m_entries;
}

// A row with a blank number does not count, as there is nothing to ring: switched on with just
// such rows, the service is incomplete.
bool SimultaneousRingService::isComplete() const
{
    if (!m_state.active)
        return true;
    for (const Number &number : m_state.numbers) {
        if (!number.number.trimmed().isEmpty())
            return true;
    }
    return false;
}

int SimultaneousRingService::lastError(ErrorDetail *detail) const
{
    if (detail)
        *detail = m_lastDetail;
    return m_lastError;
}

// Starts from requestedState so that quick changes add up. With setActive(true) and then
// setOption(true) before the first answer, the second request carries both; built on m_state it
// would carry active as false and switch it off again.
void SimultaneousRingService::setActive(bool active)
{
    State wanted = requestedState();
    wanted.active = active;
    send(wanted, false);
}

void SimultaneousRingService::setOption(bool option)
{
    State wanted = requestedState();
    wanted.option = option;
    send(wanted, false);
}

// A blank number is dropped without a request or a signal. Duplicates and the limit are left to
// judge, which answers through failed.
void SimultaneousRingService::addNumber(const QString &number, bool answerConfirmation)
{
    const QString trimmed = number.trimmed();
    if (trimmed.isEmpty())
        return;
    State wanted = requestedState();
    wanted.numbers.append({trimmed, answerConfirmation});
    send(wanted, false);
}

void SimultaneousRingService::refresh()
{
    send(requestedState(), true);
}

// Looks for the entry's present number in the wanted state, since changes under way may have moved
// its row. The first match is replaced in place, or removed for an empty number.
void SimultaneousRingService::changeEntry(SimultaneousRingEntry *entry, const QString &number,
                                          bool answerConfirmation)
{
    State wanted = requestedState();
    const QString current = CommsCore::normalizePhoneNumber(entry->number());
    for (int i = 0; i < wanted.numbers.size(); ++i) {
        if (CommsCore::normalizePhoneNumber(wanted.numbers.at(i).number) != current)
            continue;
        if (number.isEmpty())
            wanted.numbers.removeAt(i);
        else
            wanted.numbers[i] = {number, answerConfirmation};
        send(wanted, false);
        return;
    }
    LOG_CAT(3, "core") << "A simultaneous-ring entry the provider no longer holds is not changed";
}

// Common path of changes and refreshes. Without a manager the request ends here, with no busy
// state and no answer signal.
void SimultaneousRingService::send(const State &wanted, bool refreshing)
{
    if (!m_manager) {
        LOG_CAT(4, "core") << "Simultaneous ring has no provider; the request is dropped";
        return;
    }
    if (!refreshing)
        m_requests.append(wanted);
    m_wanted = wanted;
    ErrorDetail detail;
    // A refresh asks for nothing new, so it cannot be refused; it goes to judge just when the
    // provider is not answering, to get the time-out.
    const int error = refreshing && m_manager->isAnswering() ? int(NoError) : judge(wanted, &detail);
    const int delay = error == ErrorTimedOut ? m_manager->requestTimeoutMs() : m_manager->answerDelayMs();
    LOG_CAT(1, "core") << "Simultaneous ring" << (refreshing ? "refreshes" : "sends a request");
    // Only the first of several overlapping requests makes the service busy.
    if (m_pending++ == 0)
        emit idleChanged(false);
    // The state is captured by copy, as m_wanted may have moved on to a later request when the
    // answer comes.
    QTimer::singleShot(delay, this,
                       [this, wanted, refreshing, error, detail] { finish(wanted, refreshing, error, detail); });
}

// Checks the wanted state against the held one and stops at the first refused number. The manager
// must not be null; send has tested it.
int SimultaneousRingService::judge(const State &wanted, ErrorDetail *detail) const
{
    if (!m_manager->isAnswering())
        return ErrorTimedOut;
    ErrorDetail refusal;
    QVector<Number> seen;
    for (const Number &number : wanted.numbers) {
        // Numbers the provider holds already are not tested for refusal again, so one of them
        // cannot block an unrelated change such as switching off.
        const bool isNew = !ringHoldsNumber(m_state.numbers, number.number);
        if (isNew && m_manager->isRefusedNumber(number.number))
            refusal = {QString::fromLatin1(ringRefusedText), ringRefusedCode};
        else if (!number.number.isEmpty() && ringHoldsNumber(seen, number.number))
            refusal = {QString::fromLatin1(ringDuplicateText), ringDuplicateCode};
        if (refusal.number)
            break;
        seen.append(number);
    }
    // A list over the limit may stay or shrink: with 12 held, 11 pass, while going from 10 to 11
    // is refused.
    if (!refusal.number && wanted.numbers.size() > MaximumNumbers && wanted.numbers.size() > m_state.numbers.size())
        refusal = {QString::fromLatin1(ringTooManyText), ringTooManyCode};
    if (!refusal.number)
        return NoError;
    if (detail)
        *detail = refusal;
    return ErrorRefused;
}

void SimultaneousRingService::finish(const State &wanted, bool refreshing, int error, const ErrorDetail &detail)
{
    // Set before the signals, so that their handlers read this request's result from lastError.
    m_lastError = error;
    m_lastDetail = error == ErrorRefused ? detail : ErrorDetail();
    const bool last = --m_pending == 0;
    if (error != NoError) {
        // A refusal is the provider's answer, not a fault of the client.
        LOG_CAT(2, "core") << "Simultaneous ring request failed with error" << error;
        // With other requests still under way m_wanted stays, because later changes build on it.
        if (last)
            m_wanted = m_state;
        // What a view changed on its own goes back.
        emit activeChanged(m_state.active);
        emit optionChanged(m_state.option);
        if (last)
            emit idleChanged(true);
        emit failed(error, m_lastDetail);
        return;
    }
    // A refresh reads what the provider holds (the state as it is here).
    take(refreshing ? m_state : wanted);
    // The last answer brings m_wanted back to what is held, ready for the next change.
    if (last) {
        m_wanted = m_state;
        emit idleChanged(true);
    }
    emit updated();
}

// While requests are under way m_wanted keeps what was asked for. updated follows a change of the
// numbers; active and option have their own signals.
void SimultaneousRingService::takeProviderState(const State &state)
{
    if (!m_pending)
        m_wanted = state;
    if (take(state))
        emit updated();
}

// Stores the state before announcing it, so handlers read the new one. After a refresh old and new
// are equal, and nothing is announced from here.
bool SimultaneousRingService::take(const State &state)
{
    const State before = m_state;
    m_state = state;
    const bool numbersChange = !(before.numbers == m_state.numbers);
    if (numbersChange)
        syncEntries();
    if (before.active != m_state.active)
        emit activeChanged(m_state.active);
    if (before.option != m_state.option)
        emit optionChanged(m_state.option);
    return numbersChange;
}

// Rebuilds the list in the provider's order. An entry given a different number is not matched, so
// a new object takes its place; one whose spelling alone changed keeps its object.
void SimultaneousRingService::syncEntries()
{
    // An entry keeps its object while the provider holds its number, so
    // that what shows it stays with it.
    QList<SimultaneousRingEntry *> old = m_entries;
    QList<SimultaneousRingEntry *> entries;
    for (const Number &number : qAsConst(m_state.numbers)) {
        SimultaneousRingEntry *found = nullptr;
        const QString normalised = CommsCore::normalizePhoneNumber(number.number);
        for (int i = 0; i < old.size(); ++i) {
            if (CommsCore::normalizePhoneNumber(old.at(i)->number()) == normalised) {
                // Taking the match out of old uses each object once, even if two rows normalise
                // alike. What remains in old afterwards is no longer held.
                found = old.takeAt(i);
                break;
            }
        }
        if (found)
            found->take(number.number, number.answerConfirmation);
        else
            found = new SimultaneousRingEntry(number.number, number.answerConfirmation, this);
        entries.append(found);
    }
    m_entries = entries;
    // A view may still hold one on the stack.
    for (SimultaneousRingEntry *gone : qAsConst(old))
        gone->deleteLater();
}
