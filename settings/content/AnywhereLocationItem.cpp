/*
 * Holds what one remote-location row shows and announces each change. Edits come in through the
 * setters, which mostly stay silent when nothing changes. setFromLocation copies a location into
 * the row and clear empties it; both raise m_settingFromLocation while their signals go out, so
 * that such a change can be told from a user's edit.
 */
#include "settings/content/AnywhereLocationItem.h"

#include "commscore/services/callservices/RemoteLocation.h"
#include "commscore/services/callservices/RemoteLocationService.h"
#include "platform/Log.h"
#include "settings/content/PhoneNumberInput.h"
#include "settings/model/SettingsItemType.h"

// The location is only remembered here; the row keeps its default values until setFromLocation is
// called.
AnywhereLocationItem::AnywhereLocationItem(SettingsPageContent *owner, int textId, RemoteLocation *location,
                                           QObject *parent)
    : SettingsItem(SettingsItemType::CorewaveAnywhereLocation, owner, textId, parent)
    , m_location(location)
{
    setValidatorRegExp(PhoneNumberInput::typingPattern());
}

AnywhereLocationItem::~AnywhereLocationItem() = default;

void AnywhereLocationItem::setPhoneNumber(const QString &number)
{
    // An emptied number is announced every time: it asks for the removal.
    if (number == m_phoneNumber && !number.isEmpty())
        return;
    m_phoneNumber = number;
    emit phoneNumberChanged(m_phoneNumber);
}

void AnywhereLocationItem::setLocationDescription(const QString &description)
{
    // The text is cut before it is compared, so typing past the limit at the end of a full
    // description changes nothing and emits nothing.
    const QString limited = description.left(maximumDescriptionLength());
    if (limited == m_description)
        return;
    m_description = limited;
    emit locationDescriptionChanged(m_description);
}

void AnywhereLocationItem::setDontDivertCalls(bool dontDivert)
{
    if (dontDivert == m_dontDivertCalls)
        return;
    m_dontDivertCalls = dontDivert;
    emit dontDivertCallsChanged(dontDivert);
}

void AnywhereLocationItem::setAnswerConfirmation(bool confirmation)
{
    if (confirmation == m_answerConfirmation)
        return;
    m_answerConfirmation = confirmation;
    emit answerConfirmationChanged(confirmation);
}

void AnywhereLocationItem::setCallControl(bool callControl)
{
    if (callControl == m_callControl)
        return;
    m_callControl = callControl;
    emit callControlChanged(callControl);
}

void AnywhereLocationItem::setAllowExpansion(bool allow)
{
    if (allow == m_allowExpansion)
        return;
    m_allowExpansion = allow;
    emit allowExpansionChanged(allow);
}

int AnywhereLocationItem::maximumDescriptionLength() const
{
    return RemoteLocationService::MaximumDescriptionLength;
}

void AnywhereLocationItem::setFromLocation(const RemoteLocation *location)
{
    if (!location) {
        LOG(4) << "A remote-location row was given no location to show";
        return;
    }
    // The previous flag is put back at the end instead of false, so a nested call does not end the
    // outer one's marking early.
    const bool wasSetting = m_settingFromLocation;
    m_settingFromLocation = true;
    setActive(location->isActive());
    // This test matters for an empty number: setPhoneNumber would announce it even when unchanged,
    // and that reads as a request for removal.
    if (location->number() != m_phoneNumber)
        setPhoneNumber(location->number());
    // What the provider gives is shown whole (elided by the view).
    if (location->description() != m_description) {
        // Set directly, since setLocationDescription would cut the text to the maximum length.
        m_description = location->description();
        emit locationDescriptionChanged(m_description);
    }
    setDontDivertCalls(location->dontDivertCalls());
    setAnswerConfirmation(location->answerConfirmation());
    setCallControl(location->callControl());
    m_settingFromLocation = wasSetting;
}

void AnywhereLocationItem::clear()
{
    const bool wasSetting = m_settingFromLocation;
    m_settingFromLocation = true;
    // Naming the base class bypasses any override of setActive; activeChanged is emitted by hand
    // below.
    SettingsItem::setActive(false);
    m_phoneNumber.clear();
    m_description.clear();
    m_dontDivertCalls = false;
    m_answerConfirmation = false;
    m_callControl = false;
    // Signals start only after every field is reset, so a directly connected slot never sees a
    // half-cleared row. They go out even if the row was already empty.
    emit activeChanged(false);
    emit phoneNumberChanged(m_phoneNumber);
    emit locationDescriptionChanged(m_description);
    emit dontDivertCallsChanged(false);
    emit answerConfirmationChanged(false);
    emit callControlChanged(false);
    m_settingFromLocation = wasSetting;
}
