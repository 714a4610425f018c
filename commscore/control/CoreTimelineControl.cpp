/*
 * Puts history entries, voice mail and chat messages into the accounts' timelines and switches
 * whether their voice-mail box answers. The three add functions differ only in the kind they stamp
 * on the record; the shared helper then offers it to the accounts through askAccounts, whose count
 * goes back to the caller. Nothing is kept here: the entries and the reachable switch live in each
 * account's timeline data.
 */
#include "commscore/control/CoreTimelineControl.h"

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

using namespace CoreControlTargets;

namespace {

// Takes the record by value, so the kind can be overwritten without changing the caller's record.
// Each account that askAccounts visits is offered the same record together with its own context
// handle, and what add answers decides whether that account counts: with two accounts, one of
// which already has the id, the result is 1.
int addTimelineEntry(CoreTimelineRecord record, int kind)
{
    // Replaces whatever kind the caller set: a record marked as voice mail but given to
    // addCallHistoryEntry goes in as a call.
    record.kind = kind;
    // The lambda refers to the local record, so it is valid only while this function runs; a
    // callback kept for later would need its own copy.
    return askAccounts([&record](CoreAccount *account) {
        return account->timelineData()->add(record, account->contextHandle());
    });
}

} // namespace

int CoreTimelineControl::addCallHistoryEntry(const CoreTimelineRecord &record)
{
    return addTimelineEntry(record, TimelineEntry::Call);
}

int CoreTimelineControl::addVoiceMail(const CoreTimelineRecord &record)
{
    return addTimelineEntry(record, TimelineEntry::VoiceMail);
}

int CoreTimelineControl::addChatMessage(const CoreTimelineRecord &record)
{
    return addTimelineEntry(record, TimelineEntry::Chat);
}

int CoreTimelineControl::setVoiceMailReachable(bool reachable)
{
    return askAccounts([reachable](CoreAccount *account) {
        account->timelineData()->setVoiceMailReachable(reachable);
        // Unlike an added record, the switch cannot be refused, so an account counts even when its
        // box was already in that state.
        return true;
    });
}
