/*
 * Simulates presence as the provider would deliver it: the user's own state, contacts' states,
 * presence requests, location and the BLF lines. Most functions visit the signed-in accounts
 * through askAccounts or askSessions and return how many took the change, so 0 tells a test that
 * nothing was reached. The three functions without a result store a switch in the core process
 * state instead, where it applies to the whole process and needs no sign-in. BLF lines must be
 * added with addBlfLine before the functions that take a contact key can find them.
 */
#include "commscore/control/CorePresenceControl.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreUserRequests.h"
#include "commscore/account/signin/CorePasswordExpiry.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/account/signin/MeetingAccount.h"
#include "commscore/account/sources/CoreConnectionState.h"
#include "commscore/account/sources/CoreErrorSource.h"
#include "commscore/account/sources/CoreErrorStatus.h"
#include "commscore/account/sources/CoreRefreshSuspendSource.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/chat/CoreMessagingConnection.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactsChangeSource.h"
#include "commscore/control/CoreCallControl.h"
#include "commscore/control/CoreControlTargets.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreItem.h"
#include "commscore/CoreItemRef.h"
#include "commscore/CoreNetwork.h"
#include "commscore/CoreNotices.h"
#include "commscore/CoreProcessState.h"
#include "commscore/media/CoreAudioDevice.h"
#include "commscore/media/CoreColorSource.h"
#include "commscore/media/CoreColorState.h"
#include "commscore/media/CoreDeviceCheckSource.h"
#include "commscore/presence/CoreBusyLampSource.h"
#include "commscore/presence/CoreOwnPresence.h"
#include "commscore/presence/CorePresenceRequestModel.h"
#include "commscore/presence/CorePresenceSource.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/services/CoreService.h"
#include "commscore/services/CoreServiceBridge.h"
#include "commscore/services/CoreServices.h"
#include "commscore/services/CoreUpdateService.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "commscore/session/CoreFormRecord.h"
#include "commscore/session/CoreSession.h"
#include "commscore/session/CoreSessionListModel.h"
#include "commscore/session/CoreSessionRegistry.h"
#include "commscore/session/meetings/CoreRoom.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "commscore/session/SubSession.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreLiveSwitch.h"
#include "commscore/timeline/CoreTimelineChangeSource.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/TimelineEntry.h"
#include "platform/Log.h"
#include "platform/OutsideText.h"

#include <QMetaEnum>

using namespace CoreControlTargets;

int CorePresenceControl::setOwnPresence(int presence)
{
    return askSessions([presence](CoreSession *session) {
        CoreAccount *account = session->account();
        // The account's own answer decides the count, so an account that turns the state down is
        // not counted.
        return account && account->setPresenceState(presence);
    });
}

int CorePresenceControl::setContactPresence(const QString &contact, int presence)
{
    // valueToKey gives null for a number that PresenceState::State does not declare. Testing this
    // before any account is visited means a bad number changes nothing anywhere and is logged
    // once, not once per account.
    if (!QMetaEnum::fromType<PresenceState::State>().valueToKey(presence)) {
        LOG_CAT(4, "core") << "Presence state" << presence << "is not a presence state";
        return 0;
    }
    return askAccounts([&contact, presence](CoreAccount *account) {
        // The contact is looked up separately in each account. With two accounts signed in and the
        // contact known to one of them, the result is 1.
        Contact *found = account->contextHandle()->findContact(contact);
        if (!found)
            return false;
        found->setPresenceState(presence);
        return true;
    });
}

int CorePresenceControl::addPresenceRequest(const QString &id, const QString &address,
                                    const QString &displayName)
{
    return askAccounts([&](CoreAccount *account) {
        // The model is fetched by its id as a general list model and cast. If the account has no
        // such model, the cast gives null and the account is not counted.
        auto *model = qobject_cast<CorePresenceRequestModel *>(
            account->listModel(CorePresenceRequestModel::ModelId));
        // Address and display name pass through OutsideText, as they stand for text that comes
        // from outside, while the id is handed on unchanged. A request that the model does not
        // accept leaves the account uncounted.
        return model && model->addRequest(id, OutsideText::address(address), OutsideText::name(displayName));
    });
}

int CorePresenceControl::clearPresenceRequests()
{
    return askAccounts([](CoreAccount *account) {
        auto *model = qobject_cast<CorePresenceRequestModel *>(
            account->listModel(CorePresenceRequestModel::ModelId));
        if (model)
            model->clear();
        // Counts the accounts that have a request model, even when the model held no requests to
        // clear.
        return model != nullptr;
    });
}

void CorePresenceControl::setPresenceRequestDropping(int dropping)
{
    state()->presenceRequestDropping = dropping;
}

int CorePresenceControl::reportLocation(const AdvancedPresenceRecord &location)
{
    return askAccounts([&location](CoreAccount *account) {
        // Raises the signal on the account's own presence object directly, as if the provider had
        // reported a location. Nothing is stored here, so a receiver that connects later does not
        // get this report. The account counts whether or not anyone listens.
        emit account->ownPresence()->locationChanged(location);
        return true;
    });
}

int CorePresenceControl::reportAdvancedPresence(const AdvancedPresenceRecord &presence)
{
    return askAccounts([&presence](CoreAccount *account) {
        // Works like reportLocation: the record travels only as the signal's argument and is not
        // kept here.
        emit account->ownPresence()->advancedPresenceChanged(presence);
        return true;
    });
}

int CorePresenceControl::setAdvancedPresenceAvailable(bool on)
{
    return askAccounts([on](CoreAccount *account) {
        // The three switches from here on are set on each account's presence source, so an account
        // that signs in after the call is not touched by it.
        account->presenceSource()->setAdvancedPresenceAvailable(on);
        return true;
    });
}

int CorePresenceControl::setAdvancedPresenceSupported(bool on)
{
    return askAccounts([on](CoreAccount *account) {
        account->presenceSource()->setSupportsAdvancedPresence(on);
        return true;
    });
}

int CorePresenceControl::setLocationExpected(bool on)
{
    return askAccounts([on](CoreAccount *account) {
        account->presenceSource()->setLocationExpected(on);
        return true;
    });
}

void CorePresenceControl::setMessagingPresenceVariant(bool on)
{
    state()->messagingPresenceVariant = on;
}

int CorePresenceControl::addBlfLine(const QString &contactId, const QString &pickupTarget)
{
    // The contact is named by its text id here, whereas the other BLF functions take the numeric
    // key that the busy lamp source uses for its lines.
    return askSessions([&](CoreSession *session) {
        CoreAccount *account = session->account();
        Contact *contact = account ? account->contextHandle()->findContact(contactId) : nullptr;
        if (!contact)
            return false;
        // The core item is looked up by the contact's identifier value, not by the id passed in.
        // The reference stays in a local so that it outlives the addLine call that receives its
        // item.
        const CoreItemRef item =
            account->coreService()->itemByAttribute(CoreItem::ContactIdField,
                                                    contact->value(Contact::IdentifierValue));
        // The pickup target is written before the line is added, so whoever is told of the new
        // line already finds the target on its contact.
        contact->setValue(Contact::PickupTargetValue, pickupTarget);
        // Adding uses ensureBusyLampSource, while the functions below use busyLampSource and
        // accept that an account may have none.
        account->ensureBusyLampSource()->addLine(contact, item.item());
        return true;
    });
}

int CorePresenceControl::removeBlfLine(int contactKey)
{
    return askSessions([contactKey](CoreSession *session) {
        CoreAccount *account = session->account();
        // Each step depends on the one before: no account means no source, and no source means no
        // line. The chain ends in null at the first gap, and the session is then not counted.
        CoreBusyLampSource *lines = account ? account->busyLampSource() : nullptr;
        Contact *contact = lines ? lines->line(contactKey) : nullptr;
        if (!contact)
            return false;
        lines->removeLine(contact);
        return true;
    });
}

int CorePresenceControl::ringBlfLine(int contactKey, const QString &text)
{
    return askSessions([contactKey, &text](CoreSession *session) {
        CoreAccount *account = session->account();
        CoreBusyLampSource *lines = account ? account->busyLampSource() : nullptr;
        // The result of the line lookup goes straight to ring, whose answer decides whether the
        // session counts.
        return lines && lines->ring(lines->line(contactKey), text);
    });
}

void CorePresenceControl::setAutomaticPresenceByPolicy(bool on)
{
    state()->automaticPresenceByPolicy = on;
}

int CorePresenceControl::setBlfLineState(int contactKey, int state)
{
    // The parameter named state hides the helper state() here, so inside the lambda it is the
    // line's new state and not the process state.
    return askSessions([contactKey, state](CoreSession *session) {
        CoreAccount *account = session->account();
        CoreBusyLampSource *lines = account ? account->busyLampSource() : nullptr;
        return lines && lines->setLineState(lines->line(contactKey), state);
    });
}

int CorePresenceControl::stopBlfLine(int contactKey)
{
    return askSessions([contactKey](CoreSession *session) {
        CoreAccount *account = session->account();
        CoreBusyLampSource *lines = account ? account->busyLampSource() : nullptr;
        // Follows the same path as ringBlfLine, and an account without a busy lamp source answers
        // false before any line is looked up.
        return lines && lines->stop(lines->line(contactKey));
    });
}
