#include "commscore/services/callservices/ProviderCallServices.h"

#include "commscore/services/callservices/NoAnswerCallService.h"
#include "platform/Log.h"
#include "platform/OutsideText.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace {

const int serviceKinds[] = {CallService::DoNotDisturb,        CallService::ForwardAlways,
                            CallService::ForwardBusy,         CallService::ForwardNotReachable,
                            CallService::ForwardNoAnswer,     CallService::RemoteOffice,
                            CallService::HideNumber,          CallService::CallWaiting,
                            CallService::AnonymousCallRejection, CallService::AutomaticCallback};

// The provider's default ring count for unanswered calls.
constexpr int DefaultRings = 4;

CallService::State offState(int kind)
{
    CallService::State state;
    if (kind == CallService::ForwardNoAnswer)
        state.numberOfRings = DefaultRings;
    return state;
}

} // namespace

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
        if (entry.isUndefined())
            continue;
        if (!entry.isObject()) {
            LOG_CAT(3, "core") << "Provider call service" << memberName(kind) << "is not an object; it is skipped";
            continue;
        }
        const QJsonObject fields = entry.toObject();
        CallService::State state = offState(kind);
        state.active = fields.value(QStringLiteral("active")).toBool(false);
        const QString number = OutsideText::address(fields.value(QStringLiteral("number")).toString().trimmed());
        if (kind == CallService::RemoteOffice)
            state.remoteOfficeNumber = number;
        else if (CallService::isForwarding(kind))
            state.forwardNumber = number;
        if (kind == CallService::ForwardNoAnswer && fields.contains(QStringLiteral("rings"))) {
            const int rings = fields.value(QStringLiteral("rings")).toInt(-1);
            if (rings >= NoAnswerCallService::MinimumRings && rings <= NoAnswerCallService::MaximumRings)
                state.numberOfRings = rings;
            else
                LOG_CAT(3, "core") << "Provider ring count of" << memberName(kind)
                                   << "is out of range; the default holds";
        }
        data.services.insert(kind, state);
    }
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
        if (name.isEmpty())
            continue;
        QJsonObject fields{{QStringLiteral("active"), it.value().active}};
        const QString number =
            it.key() == CallService::RemoteOffice ? it.value().remoteOfficeNumber : it.value().forwardNumber;
        if (!number.isEmpty())
            fields.insert(QStringLiteral("number"), number);
        if (it.key() == CallService::ForwardNoAnswer)
            fields.insert(QStringLiteral("rings"), it.value().numberOfRings);
        object.insert(name, fields);
    }
    return object;
}
