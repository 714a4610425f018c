/*
 * Turns the provider's JSON for an account's call services into ProviderCallServices, and the
 * services back into JSON. read() first looks at the form of the value: missing or null gives
 * allOff(), another non-object gives no services, and an object gives those it names. The common
 * services share one loop over serviceKinds, with memberName() as the key in both directions,
 * while simultaneous ring and remote locations have readers of their own. Unusable parts are left
 * out or replaced by defaults, so the rest of the object still counts.
 */
#include "commscore/services/callservices/ProviderCallServices.h"

#include "commscore/services/callservices/NoAnswerCallService.h"
#include "platform/Log.h"
#include "platform/OutsideText.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace {

// The kinds that allOff() offers and the loop in read() looks up. A kind added here needs a name
// in memberName() too, or it would be looked up under an empty key. SimultaneousRing and
// RemoteLocations are not listed, so allOff() does not offer them.
const int serviceKinds[] = {CallService::DoNotDisturb,        CallService::ForwardAlways,
                            CallService::ForwardBusy,         CallService::ForwardNotReachable,
                            CallService::ForwardNoAnswer,     CallService::RemoteOffice,
                            CallService::HideNumber,          CallService::CallWaiting,
                            CallService::AnonymousCallRejection, CallService::AutomaticCallback};

// The provider's default ring count for unanswered calls.
constexpr int DefaultRings = 4;

// The starting point for both allOff() and read(), so a "forwardNoAnswer" entry without "rings"
// ends up with 4 rings.
CallService::State offState(int kind)
{
    CallService::State state;
    if (kind == CallService::ForwardNoAnswer)
        state.numberOfRings = DefaultRings;
    return state;
}

void readSimultaneousRing(const QJsonValue &value, ProviderCallServices *data)
{
    // A missing member means the service is not offered, so nothing is logged.
    if (value.isUndefined())
        return;
    if (!value.isObject()) {
        LOG_CAT(3, "core") << "Provider \"simultaneousRing\" is not an object; it is skipped";
        return;
    }
    const QJsonObject fields = value.toObject();
    SimultaneousRingService::State state;
    // A missing field or one of another type reads as false: the text "true" does not switch the
    // service on.
    state.active = fields.value(QStringLiteral("active")).toBool(false);
    state.option = fields.value(QStringLiteral("option")).toBool(false);
    const QJsonArray numbers = fields.value(QStringLiteral("numbers")).toArray();
    for (const QJsonValue &entry : numbers) {
        if (!entry.isObject()) {
            LOG_CAT(3, "core") << "A provider simultaneous-ring number is not an object; it is skipped";
            continue;
        }
        const QJsonObject number = entry.toObject();
        state.numbers.append({OutsideText::address(number.value(QStringLiteral("number")).toString().trimmed()),
                              number.value(QStringLiteral("answerConfirmation")).toBool(false)});
    }
    // The entry in services only marks the kind as offered; its real state, active included, is in
    // data->simultaneousRing. Both are set together, after the object has been accepted.
    data->services.insert(CallService::SimultaneousRing, CallService::State());
    data->simultaneousRing = state;
}

void readRemoteLocations(const QJsonValue &value, ProviderCallServices *data)
{
    if (value.isUndefined())
        return;
    if (!value.isObject()) {
        LOG_CAT(3, "core") << "Provider \"remoteLocations\" is not an object; it is skipped";
        return;
    }
    const QJsonObject fields = value.toObject();
    RemoteLocationService::State state;
    state.option = fields.value(QStringLiteral("option")).toBool(false);
    const QJsonArray locations = fields.value(QStringLiteral("locations")).toArray();
    for (const QJsonValue &entry : locations) {
        // An entry of another type becomes an empty object here, so its fields read as missing.
        const QJsonObject location = entry.toObject();
        RemoteLocation::Values values;
        values.number = OutsideText::address(location.value(QStringLiteral("number")).toString().trimmed());
        // Tested on what OutsideText::address gave back, not on the raw text. Only this location
        // is dropped; the ones after it are still read.
        if (values.number.isEmpty()) {
            LOG_CAT(3, "core") << "A provider remote location without a number is skipped";
            continue;
        }
        values.description = OutsideText::name(location.value(QStringLiteral("description")).toString());
        values.active = location.value(QStringLiteral("active")).toBool(false);
        values.dontDivertCalls = location.value(QStringLiteral("dontDivertCalls")).toBool(false);
        values.answerConfirmation = location.value(QStringLiteral("answerConfirmation")).toBool(false);
        values.callControl = location.value(QStringLiteral("callControl")).toBool(false);
        state.locations.append(values);
    }
    // As with simultaneous ring, the map entry marks the offer and the locations are kept apart
    // from it.
    data->services.insert(CallService::RemoteLocations, CallService::State());
    data->remoteLocations = state;
}

} // namespace

// The one table of names for reading and writing: renaming a member here changes both. write()
// relies on the empty result to pass over kinds without a name.
QString ProviderCallServices::memberName(int kind)
{
    switch (kind) {
    case CallService::DoNotDisturb:
        return QStringLiteral("doNotDisturb");
    case CallService::ForwardAlways:
        return QStringLiteral("forwardAlways");
    case CallService::ForwardBusy:
        return QStringLiteral("forwardBusy");
    case CallService::ForwardNotReachable:
        return QStringLiteral("forwardNotReachable");
    case CallService::ForwardNoAnswer:
        return QStringLiteral("forwardNoAnswer");
    case CallService::RemoteOffice:
        return QStringLiteral("remoteOffice");
    case CallService::HideNumber:
        return QStringLiteral("hideNumber");
    case CallService::CallWaiting:
        return QStringLiteral("callWaiting");
    case CallService::AnonymousCallRejection:
        return QStringLiteral("anonymousCallRejection");
    case CallService::AutomaticCallback:
        return QStringLiteral("automaticCallback");
    default:
        return QString();
    }
}

ProviderCallServices ProviderCallServices::allOff()
{
    ProviderCallServices data;
    for (const int kind : serviceKinds)
        data.services.insert(kind, offState(kind));
    return data;
}

ProviderCallServices ProviderCallServices::read(const QJsonValue &value)
{
    // Missing and empty differ: without the member the account gets all of serviceKinds, while an
    // empty object names none and so offers none.
    if (value.isUndefined() || value.isNull())
        return allOff();
    ProviderCallServices data;
    if (!value.isObject()) {
        LOG_CAT(3, "core") << "Provider \"callServices\" is not an object; the account has no call services";
        return data;
    }
    const QJsonObject object = value.toObject();
    for (const int kind : serviceKinds) {
        const QJsonValue entry = object.value(memberName(kind));
        // The kind stays out of data.services instead of being entered as off. A null entry is not
        // undefined, so it goes on to the check below and is logged.
        if (entry.isUndefined())
            continue;
        if (!entry.isObject()) {
            LOG_CAT(3, "core") << "Provider call service" << memberName(kind) << "is not an object; it is skipped";
            continue;
        }
        const QJsonObject fields = entry.toObject();
        CallService::State state = offState(kind);
        state.active = fields.value(QStringLiteral("active")).toBool(false);
        // Read for each kind but kept only for remote office and the forwarding kinds; a number
        // given for "callWaiting" is dropped.
        const QString number = OutsideText::address(fields.value(QStringLiteral("number")).toString().trimmed());
        if (kind == CallService::RemoteOffice)
            state.remoteOfficeNumber = number;
        else if (CallService::isForwarding(kind))
            state.forwardNumber = number;
        // Asking for the member first keeps a missing count quiet; only one that is there and
        // unusable is logged.
        if (kind == CallService::ForwardNoAnswer && fields.contains(QStringLiteral("rings"))) {
            // Text or a fraction gives -1, which lies outside 2 to 10 and so fails like any bad
            // count. A count of 7 is kept; 12 leaves the 4 from offState().
            const int rings = fields.value(QStringLiteral("rings")).toInt(-1);
            if (rings >= NoAnswerCallService::MinimumRings && rings <= NoAnswerCallService::MaximumRings)
                state.numberOfRings = rings;
            else
                LOG_CAT(3, "core") << "Provider ring count of" << memberName(kind)
                                   << "is out of range; the default holds";
        }
        data.services.insert(kind, state);
    }
    readSimultaneousRing(object.value(QStringLiteral("simultaneousRing")), &data);
    readRemoteLocations(object.value(QStringLiteral("remoteLocations")), &data);
    // A value that is not an array gives an empty one, so no number is refused.
    const QJsonArray refused = object.value(QStringLiteral("refusedNumbers")).toArray();
    for (const QJsonValue &number : refused) {
        if (number.isString() && !number.toString().trimmed().isEmpty())
            data.refusedNumbers.append(OutsideText::address(number.toString().trimmed()));
    }
    return data;
}

QJsonObject ProviderCallServices::write(const QMap<int, CallService::State> &services)
{
    QJsonObject object;
    for (auto it = services.cbegin(); it != services.cend(); ++it) {
        const QString name = memberName(it.key());
        // Simultaneous ring and remote locations end here, so an object made by write() does not
        // offer them when it is read.
        if (name.isEmpty())
            continue;
        QJsonObject fields{{QStringLiteral("active"), it.value().active}};
        // Two fields of the state share the JSON member "number"; the kind decides which one, as
        // in read().
        const QString number =
            it.key() == CallService::RemoteOffice ? it.value().remoteOfficeNumber : it.value().forwardNumber;
        if (!number.isEmpty())
            fields.insert(QStringLiteral("number"), number);
        // Written as held, without a range check; read() would put 4 in place of a count outside 2
        // to 10.
        if (it.key() == CallService::ForwardNoAnswer)
            fields.insert(QStringLiteral("rings"), it.value().numberOfRings);
        object.insert(name, fields);
    }
    return object;
}
