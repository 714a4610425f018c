/*
 * Keeps two lists in step: the values the provider holds (m_provider) and the RemoteLocation
 * objects shown through the model. A request slot passes its change to send, where judge decides
 * the outcome at once and a single-shot timer later hands it to finish, which applies it and emits
 * the answer. The provider-side methods skip that path and change list and model directly. Rows of
 * the provider's list are looked up again by normalised number at each use, because the list may
 * change while an answer is under way.
 */
#include "commscore/services/callservices/RemoteLocationService.h"

#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/services/callservices/RemoteLocationModel.h"
#include "commscore/services/CoreTextServices.h"
#include "platform/Log.h"

#include <QHash>
#include <QSet>

#include <QTimer>

namespace {

// The provider's own texts and numbers for what it refuses.
const char locationMissingText[] = "A location needs a phone number.";
constexpr int locationMissingCode = 400;
const char locationRefusedText[] = "This number cannot be a location of your line.";
constexpr int locationRefusedCode = 403;
const char locationUnknownText[] = "This location is no longer there.";
constexpr int locationUnknownCode = 404;
const char locationDuplicateText[] = "This phone is a location already.";
constexpr int locationDuplicateCode = 409;

// Both sides of a comparison must go through this key, so that two spellings that normalise alike
// count as one phone.
QString locationNumberKey(const QString &number)
{
    return CommsCore::normalizePhoneNumber(number);
}

} // namespace

// The model has to exist before the loop, since appendLocation adds to it. These first locations
// are not announced by locationAdded.
RemoteLocationService::RemoteLocationService(const State &state, CallServiceManager *manager)
    : QObject(manager)
    , m_option(state.option)
    , m_provider(state.locations)
    , m_model(new RemoteLocationModel(this))
    , m_manager(manager)
{
    // Qt needs the type registered to carry it as a signal argument through a queued connection.
    qRegisterMetaType<ErrorDetail>();
    for (const RemoteLocation::Values &values : qAsConst(m_provider))
        appendLocation(values);
}

RemoteLocationService::~RemoteLocationService() = default;

// Searches the model, not the provider's list, and returns the first match, or null when no
// location on show has the number.
RemoteLocation *RemoteLocationService::findLocation(const QString &number) const
{
    const QString wanted = locationNumberKey(number);
    for (RemoteLocation *location : m_model->locations()) {
        if (locationNumberKey(location->number()) == wanted)
            return location;
    }
    return nullptr;
}

// The detail is filled in when the caller passes a place for it; it is a default one unless the
// last finished request was refused.
int RemoteLocationService::lastError(ErrorDetail *detail) const
{
    if (detail)
        *detail = m_lastDetail;
    return m_lastError;
}

void RemoteLocationService::setOption(bool option)
{
    send(Option, nullptr, {}, option);
}

// The number is not checked here: an unusable one is still sent, so that the caller hears of it
// through requestFailed like any other refusal.
void RemoteLocationService::addLocation(const QString &number, bool active)
{
    RemoteLocation::Values values;
    values.number = number.trimmed();
    values.active = active;
    send(Add, nullptr, values, false);
}

// The values are copied now, so the number is still known to finish if the object is deleted
// before the answer.
void RemoteLocationService::removeLocation(RemoteLocation *location)
{
    if (location)
        send(Remove, location, location->values(), false);
}

void RemoteLocationService::updateLocation(RemoteLocation *location)
{
    if (!location)
        return;
    RemoteLocation::Values values = location->values();
    // Cuts the copy that is sent: a description of 50 characters goes out as its first 40.
    values.description = values.description.left(MaximumDescriptionLength);
    send(Update, location, values, false);
}

void RemoteLocationService::requestDetails(RemoteLocation *location)
{
    if (location)
        send(Details, location, location->values(), false);
}

void RemoteLocationService::refresh()
{
    send(Refresh, nullptr, {}, false);
}

// Common path of all requests. Without a manager the request ends here: the service does not
// become busy and no answer signal follows.
void RemoteLocationService::send(Request request, const QPointer<RemoteLocation> &location,
                                 const RemoteLocation::Values &values, bool option)
{
    if (!m_manager) {
        LOG_CAT(4, "core") << "The remote locations have no provider; the request is dropped";
        return;
    }
    // Counted before the verdict, so refused and unanswered changes are included.
    if (request != Details && request != Refresh)
        ++m_requestCount;
    ErrorDetail detail;
    // The verdict is needed now because it sets the delay: a request that nobody answers takes the
    // time-out, a refusal the normal answer delay.
    const int error = judge(request, location, values, &detail);
    const int delay = error == ErrorTimedOut ? m_manager->requestTimeoutMs() : m_manager->answerDelayMs();
    LOG_CAT(1, "core") << "Remote locations send request" << int(request);
    // Several requests may be under way; idleChanged(false) belongs to the step from 0 to 1 alone.
    if (m_pending++ == 0)
        emit idleChanged(false);
    // The lambda holds copies, as the arguments are gone when the timer fires, and the QPointer
    // turns null if the location is deleted meanwhile. With this as context, the timer does not
    // call into a destroyed service.
    QTimer::singleShot(delay, this, [this, request, location, values, option, error, detail] {
        finish(request, location, values, option, error, detail);
    });
}

// Decides without changing anything. It uses m_manager unchecked, so the caller must have tested
// it, as send does.
int RemoteLocationService::judge(Request request, const RemoteLocation *location,
                                 const RemoteLocation::Values &values, ErrorDetail *detail) const
{
    if (!m_manager->isAnswering())
        return ErrorTimedOut;
    ErrorDetail refusal;
    bool valid = false;
    switch (request) {
    case Add:
        // The first failing test gives the refusal: an invalid number yields 400 even if it would
        // also be refused or a duplicate.
        CommsCore::normalizePhoneNumber(values.number, &valid);
        if (!valid)
            refusal = {QString::fromLatin1(locationMissingText), locationMissingCode};
        else if (m_manager->isRefusedNumber(values.number))
            refusal = {QString::fromLatin1(locationRefusedText), locationRefusedCode};
        else if (providerIndex(values.number) >= 0)
            refusal = {QString::fromLatin1(locationDuplicateText), locationDuplicateCode};
        break;
    case Remove:
    case Update:
    case Details:
        if (!location || providerIndex(values.number) < 0)
            refusal = {QString::fromLatin1(locationUnknownText), locationUnknownCode};
        break;
    case Option:
    case Refresh:
        break;
    }
    // The number of the refusal doubles as the flag: zero means that no case above objected.
    if (!refusal.number)
        return NoError;
    if (detail)
        *detail = refusal;
    return ErrorRefused;
}

// Applies the outcome that send fixed earlier. Signals come in a set order: first what changed,
// then idleChanged, then requestFailed or requestSucceeded.
void RemoteLocationService::finish(Request request, const QPointer<RemoteLocation> &location,
                                   const RemoteLocation::Values &values, bool option, int error,
                                   const ErrorDetail &detail)
{
    // Stored before any signal, so that a handler asking lastError gets this request's result.
    m_lastError = error;
    m_lastDetail = error == ErrorRefused ? detail : ErrorDetail();
    // The count drops before the signals too, so isIdle already tells the new state in their
    // handlers.
    const bool last = --m_pending == 0;
    if (error != NoError) {
        LOG_CAT(2, "core") << "Remote locations request" << int(request) << "failed with error" << error;
        // A view may have switched or edited on its own; announcing the held value again puts it
        // back.
        if (request == Option)
            emit optionChanged(m_option);
        else if (request == Update && location)
            restore(location);
        if (last)
            emit idleChanged(true);
        // An addition that failed has no object to name; for other requests the pointer may be
        // null as well if the location was deleted meanwhile.
        emit requestFailed(request == Add ? nullptr : location.data(), error, m_lastDetail);
        return;
    }
    RemoteLocation *subject = location.data();
    switch (request) {
    case Add:
        m_provider.append(values);
        // The new object becomes the subject, so that requestSucceeded can name it.
        subject = appendLocation(values);
        emit locationAdded(subject);
        break;
    case Remove: {
        // The other side may have removed the number while the request was under way, hence the
        // fresh lookup and the test of the index.
        const int index = providerIndex(values.number);
        if (index >= 0)
            m_provider.remove(index);
        if (subject)
            dropLocation(subject);
        break;
    }
    case Update: {
        const int index = providerIndex(values.number);
        if (index >= 0)
            m_provider[index] = values;
        break;
    }
    case Details:
        if (subject)
            restore(subject);
        break;
    case Option:
        if (option != m_option) {
            m_option = option;
            emit optionChanged(m_option);
        }
        break;
    case Refresh:
        // Passes a copy of what is held already, so the option stays as it is, each kept location
        // gets its held values back and listChanged follows.
        resetProvider({m_option, m_provider});
        break;
    }
    if (last)
        emit idleChanged(true);
    // These three are answered by their own signals instead: the location's change, listChanged
    // and optionChanged.
    if (request != Details && request != Refresh && request != Option)
        emit requestSucceeded(subject);
    // Deleted last and through the event loop, because locationRemoved and requestSucceeded still
    // hand out the pointer.
    if (request == Remove && subject)
        subject->deleteLater();
}

// Returns the row of the first match, or -1. The row is valid just until the list changes, so it
// must not be kept across a request.
int RemoteLocationService::providerIndex(const QString &number) const
{
    const QString wanted = locationNumberKey(number);
    for (int i = 0; i < m_provider.size(); ++i) {
        if (locationNumberKey(m_provider.at(i).number) == wanted)
            return i;
    }
    return -1;
}

// Overwrites all values of the object, including edits not yet sent. A location that the provider
// no longer holds is left as it is.
void RemoteLocationService::restore(RemoteLocation *location)
{
    const int index = providerIndex(location->number());
    if (index < 0)
        return;
    location->setValues(m_provider.at(index));
    emit location->updated(location);
    emit locationChanged(location);
}

// Fills the model only; the caller stores the values in m_provider and announces the addition.
RemoteLocation *RemoteLocationService::appendLocation(const RemoteLocation::Values &values)
{
    auto *location = new RemoteLocation(values, this);
    m_model->append(location);
    return location;
}

// The object leaves the model before the signal, so handlers see the list without it. Deleting it
// is left to the caller.
void RemoteLocationService::dropLocation(RemoteLocation *location)
{
    m_model->remove(location);
    emit locationRemoved(location);
}

bool RemoteLocationService::providerAdd(const RemoteLocation::Values &values)
{
    if (values.number.trimmed().isEmpty() || providerIndex(values.number) >= 0)
        return false;
    m_provider.append(values);
    emit locationAdded(appendLocation(values));
    return true;
}

bool RemoteLocationService::providerRemove(const QString &number)
{
    const int index = providerIndex(number);
    if (index < 0)
        return false;
    m_provider.remove(index);
    // The provider's row is gone by now, but the object is found through the model and can still
    // be announced.
    if (RemoteLocation *location = findLocation(number)) {
        dropLocation(location);
        location->deleteLater();
    }
    return true;
}

bool RemoteLocationService::providerSetActive(const QString &number, bool active)
{
    const int index = providerIndex(number);
    if (index < 0)
        return false;
    // The provider's value changes first, since restore copies from there.
    m_provider[index].active = active;
    if (RemoteLocation *location = findLocation(number))
        restore(location);
    return true;
}

RemoteLocationService::State RemoteLocationService::providerState() const
{
    return {m_option, m_provider};
}

// Replaces everything held. Rows that go or come are not announced one by one through
// locationRemoved or locationAdded; listChanged stands for them.
void RemoteLocationService::resetProvider(const State &state)
{
    const bool optionChanges = state.option != m_option;
    m_option = state.option;
    m_provider = state.locations;
    // Locations the provider still holds keep their objects. Matched by
    // their number keys once each, so that a long list is not compared
    // with itself row by row.
    QSet<QString> held;
    for (const RemoteLocation::Values &values : qAsConst(m_provider))
        held.insert(locationNumberKey(values.number));
    QHash<QString, RemoteLocation *> kept;
    // A list of its own, because the loop removes rows from the model.
    const QList<RemoteLocation *> old = m_model->locations();
    for (RemoteLocation *location : old) {
        const QString key = locationNumberKey(location->number());
        if (held.contains(key)) {
            kept.insert(key, location);
        } else {
            m_model->remove(location);
            location->deleteLater();
        }
    }
    for (const RemoteLocation::Values &values : qAsConst(m_provider)) {
        const QString key = locationNumberKey(values.number);
        // A missing key gives null. New objects join the table as well, so a second row with the
        // same key updates the first object instead of adding another.
        if (RemoteLocation *location = kept.value(key))
            location->setValues(values);
        else
            kept.insert(key, appendLocation(values));
    }
    if (optionChanges)
        emit optionChanged(m_option);
    emit listChanged();
}
