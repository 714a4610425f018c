/*
 * Presents a call service as an editable settings row without copying its state: number, ring
 * count and switch are read from the service whenever they are asked for. The one value the row
 * keeps itself is a typed number that failed the check. While it is held, it is shown in place of
 * the service's number and blocks switching on; an accepted number or an announcement from the
 * service clears it. Number and switch edits are compared with the service's requested state,
 * which can be ahead of what the provider has confirmed. Without a service, getters return neutral
 * values and setters do nothing.
 */
#include "settings/content/CallForwardingItem.h"

#include "commscore/services/callservices/CallService.h"
#include "commscore/services/callservices/NoAnswerCallService.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/content/PhoneNumberInput.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsPageContent.h"

CallForwardingItem::CallForwardingItem(CallService *service, SettingsPageContent *owner, int textId,
                                       QObject *parent)
    : SettingsItem(SettingsItemType::CallForwarding, owner, textId, parent)
    , m_service(service)
{
    setValidatorRegExp(PhoneNumberInput::typingPattern());
    if (!service)
        return;
    bool ok = CHECKED_CONNECT(service, &CallService::activeChanged, this, &SettingsItem::activeChanged);
    // The call stands before "&& ok" so that it is made even when an earlier connection failed.
    ok = CHECKED_CONNECT(service, &CallService::forwardNumberChanged, this,
                         &CallForwardingItem::onForwardNumberChanged)
         && ok;
    ok = CHECKED_CONNECT(service, &CallService::numberOfRingsChanged, this,
                         &CallForwardingItem::onNumberOfRingsChanged)
         && ok;
    SettingsPageContent::checkItemConnection(ok, QStringLiteral("Following a call forwarding:"), textId);
}

CallForwardingItem::~CallForwardingItem() = default;

CallService *CallForwardingItem::service() const
{
    return m_service.data();
}

QString CallForwardingItem::forwardToPhoneNumber() const
{
    if (!m_typedNumber.isEmpty())
        return m_typedNumber;
    return m_service ? m_service->requestedState().forwardNumber : QString();
}

void CallForwardingItem::setForwardToPhoneNumber(const QString &number)
{
    if (!m_service)
        return;
    const QString trimmed = number.trimmed();
    // Retyping the requested number sends nothing but ends a refusal: with 200 requested and a
    // refused text in the field, typing " 200 " drops the text and its error and shows 200 again.
    if (trimmed == m_service->requestedState().forwardNumber) {
        if (!m_typedNumber.isEmpty()) {
            m_typedNumber.clear();
            setErrorTextId(SettingsItemTextId::NoError);
            emit forwardToPhoneNumberChanged(trimmed);
        }
        return;
    }
    // An empty number takes the forwarding's target away, which only a
    // forwarding that is off can do without.
    const bool clearing = trimmed.isEmpty() && !m_service->requestedState().active;
    if (!clearing && !PhoneNumberInput::isAcceptable(trimmed)) {
        refuseNumber(number);
        return;
    }
    // Dropped before the service is called, because forwardToPhoneNumber() prefers the typed text
    // and would hide the new number from whoever reads it during the announcement.
    if (!m_typedNumber.isEmpty()) {
        m_typedNumber.clear();
        setErrorTextId(SettingsItemTextId::NoError);
    }
    m_service->setForwardNumber(trimmed);
}

void CallForwardingItem::refuseNumber(const QString &typed)
{
    LOG(2) << "A forwarding number of" << typed.size() << "characters does not pass the check; it is not sent";
    // Shown as typed (a space at least, so that it is not taken for none).
    m_typedNumber = typed.isEmpty() ? QStringLiteral(" ") : typed;
    setErrorTextId(SettingsItemTextId::InvalidPhoneNumber);
    emit forwardToPhoneNumberChanged(m_typedNumber);
}

bool CallForwardingItem::useNumberOfRings() const
{
    // A count of -1 or less means that rings do not apply; 0 is a real count.
    return m_service && m_service->numberOfRings() > -1;
}

QString CallForwardingItem::numberOfRings() const
{
    return m_service ? QString::number(m_service->numberOfRings()) : QString();
}

void CallForwardingItem::setNumberOfRings(const QString &rings)
{
    if (!m_service)
        return;
    bool ok = false;
    const int count = rings.trimmed().toInt(&ok, 10);
    // With a range of 2 to 9, " 5 " is taken as 5, while "12" and "five" are refused. A service
    // that is no NoAnswerCallService has the range 0 to 0.
    if (!ok || count < numberOfRingsRangeMin() || count > numberOfRingsRangeMax()) {
        LOG(3) << "A ring count outside" << numberOfRingsRangeMin() << "to" << numberOfRingsRangeMax()
               << "is not sent";
        // Announces the unchanged count so that the field drops the refused text.
        emit numberOfRingsChanged(numberOfRings());
        return;
    }
    if (count != m_service->numberOfRings())
        m_service->setNumberOfRings(count);
}

int CallForwardingItem::numberOfRingsRangeMin() const
{
    const auto *noAnswer = qobject_cast<const NoAnswerCallService *>(m_service.data());
    return noAnswer ? noAnswer->numberOfRingsMin() : 0;
}

int CallForwardingItem::numberOfRingsRangeMax() const
{
    const auto *noAnswer = qobject_cast<const NoAnswerCallService *>(m_service.data());
    return noAnswer ? noAnswer->numberOfRingsMax() : 0;
}

bool CallForwardingItem::isActive() const
{
    return m_service && m_service->isActive();
}

void CallForwardingItem::setActive(bool active)
{
    // Compared with the requested state rather than isActive(), so a position already asked for is
    // not sent twice while the provider has yet to answer.
    if (!m_service || active == m_service->requestedState().active)
        return;
    if (active && !m_typedNumber.isEmpty()) {
        // The number shown is not the service's: switching on would forward
        // to another number than the one the user sees.
        emit activeChanged(false);
        return;
    }
    // The number may still be on its way to the provider.
    const QString number = m_service->requestedState().forwardNumber;
    if (active && !PhoneNumberInput::isAcceptable(number)) {
        // The number may be empty here. It is then kept as a space, so the error has a text to
        // belong to and the next attempt stops at the typed-number check above.
        refuseNumber(number);
        emit activeChanged(false);
        return;
    }
    m_service->setActive(active);
}

void CallForwardingItem::onNumberOfRingsChanged(int rings)
{
    emit numberOfRingsChanged(QString::number(rings));
}

void CallForwardingItem::onForwardNumberChanged(const QString &number)
{
    // What the provider holds replaces what the user typed.
    if (!m_typedNumber.isEmpty() && errorTextId() == SettingsItemTextId::InvalidPhoneNumber) {
        // Cleared ahead of the signal, or a reader of the property would still get the refused
        // text.
        m_typedNumber.clear();
        setErrorTextId(SettingsItemTextId::NoError);
    }
    emit forwardToPhoneNumberChanged(number);
}
