// The share commands of a session window: they act on the session's screen
// share. A session's share comes and goes while its menus stay, so each
// command looks the share up when it runs and is enabled (and, for the two
// choices, ticked) by the share of the moment: a command whose share has
// gone greys out, and one triggered as the share ends does nothing.
//
// What each command needs of the share:
// - Start Sharing: a connected session that nobody presents in (a paused
//   share may be taken over). An own share still waiting for its target
//   opens the selector again; otherwise the session starts a new own share.
// - Pause: a share that runs. Resume: a paused share; the user's own pause
//   is resumed, a meeting's host resumes any pause, and in any other share
//   the user presents instead.
// - Fit, the three scales, Zoom In and Out, and Stop Participant's Share:
//   someone else's share (the user's own share is not viewed here).
// - Stop Sharing and Show the Application While Sharing: the user's own
//   share. Allow Participants to Share: a meeting's share.
//
// Beside them, in the Transfer To menu, the entry that moves the session's
// call into the meeting the provider offers for it: titled by that meeting
// and shown only while there is one (the executive list votes on it too).
// A call still being placed goes there instead of to its party; a running
// one is moved by the account's meeting service.

#include "menus/handler/MenuBarHandler.h"

#include "commscore/CorePropertyWatcher.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/meetings/CoreMeetingTransfer.h"
#include "commscore/session/MeetingShare.h"
#include "commscore/session/OwnShare.h"
#include "commscore/session/ShareBase.h"
#include "menus/handler/ShareCommandTarget.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/window/CallbackObject.h"

#include <memory>

// Named, not anonymous: unity builds put this file beside others.
namespace ShareMenu {

bool isShareCommand(int id)
{
    return id >= MenuBarActionId::EStartShare && id <= MenuBarActionId::EAllowParticipantShare;
}

bool isOwnShare(const ShareBase *share)
{
    return qobject_cast<const OwnShare *>(share) != nullptr;
}

// Whether the share sends what it shows: the own share while it presents,
// anyone else's until it stopped.
bool isRunning(const ShareBase *share)
{
    if (const auto *own = qobject_cast<const OwnShare *>(share))
        return own->isPresenting();
    return !share->isStopped();
}

bool canRun(int id, const CommunicationSession *session, const ShareBase *share)
{
    using namespace MenuBarActionId;
    if (!session)
        return false;
    switch (id) {
    case EStartShare:
        return session->state() == CommunicationSession::Connected
            && (!share || !session->isShareInUse() || (share->isPaused() && !isOwnShare(share)));
    case EPauseShare:
        return share && !share->isPaused() && isRunning(share);
    case EResumeShare:
        return share && share->isPaused();
    case EFitToScreenShare:
    case E50PercentShare:
    case E100PercentShare:
    case E200PercentShare:
    case EZoomInShare:
    case EZoomOutShare:
        return share && !isOwnShare(share);
    case EStopParticipantShare:
        return share && !isOwnShare(share) && !share->isStopped();
    case EStopShare:
    case EShowAppWhenSharing:
        return isOwnShare(share);
    case EAllowParticipantShare:
        return qobject_cast<const MeetingShare *>(share) != nullptr;
    default:
        return false;
    }
}

// The tick of the two choices: what the share holds now; none without it.
bool checkedState(int id, const ShareBase *share)
{
    if (id == MenuBarActionId::EShowAppWhenSharing)
        return isOwnShare(share) && share->showsApplication();
    const auto *meeting = qobject_cast<const MeetingShare *>(share);
    return meeting && meeting->participantsMayShare();
}

bool isChoice(int id)
{
    return id == MenuBarActionId::EShowAppWhenSharing || id == MenuBarActionId::EAllowParticipantShare;
}

// Runs the command on the session's share of the moment; false when the
// command cannot run on it (the share went or changed meanwhile).
bool runShareCommand(int id, bool checked, CommunicationSession *session, QObject *owner)
{
    using namespace MenuBarActionId;
    ShareBase *share = session ? session->share() : nullptr;
    if (!canRun(id, session, share))
        return false;
    switch (id) {
    case EStartShare:
        // An own share that never started waits for its target: the user
        // picks one again.
        if (share && !session->isShareInUse())
            return QMetaObject::invokeMethod(owner, "openShareTargetSelector");
        return session->startShare();
    case EPauseShare:
        share->pause();
        return true;
    case EResumeShare:
        if (share->isResumable())
            share->resume();
        else if (auto *meeting = qobject_cast<MeetingShare *>(share))
            meeting->resumeForEveryone();
        else
            return session->startShare();
        return true;
    case EFitToScreenShare:
        share->fitToScreen();
        return true;
    case E50PercentShare:
        share->setScale(ShareBase::ScaleHalf);
        return true;
    case E100PercentShare:
        share->setScale(ShareBase::ScaleFull);
        return true;
    case E200PercentShare:
        share->setScale(ShareBase::ScaleDouble);
        return true;
    case EZoomInShare:
        share->zoomIn();
        return true;
    case EZoomOutShare:
        share->zoomOut();
        return true;
    case EStopShare:
        static_cast<OwnShare *>(share)->stop();
        return true;
    case EStopParticipantShare:
        share->stopParticipantShare();
        return true;
    case EShowAppWhenSharing:
        share->setShowApplication(checked);
        return true;
    case EAllowParticipantShare:
        static_cast<MeetingShare *>(share)->allowParticipantShare(checked);
        return true;
    default:
        return false;
    }
}

// The meeting the session's call may move to: the service's offer for a
// call that is set up or runs, else none.
QObject *offeredMeeting(const CommunicationSession *session, const CoreMeetingTransfer *service)
{
    const Call *call = session ? session->call() : nullptr;
    if (!call || !service || call->isFinished() || call->state() == Call::Idle)
        return nullptr;
    return service->meetingFor(call->remoteAddress());
}

// Moves the session's call into the offered meeting.
void moveCallToMeeting(CommunicationSession *session, CoreMeetingTransfer *service)
{
    if (!session || !service) {
        LOG(4) << "The move into a meeting has no session or no meeting service";
        return;
    }
    Call *call = session->call();
    if (!call) {
        LOG(4) << "The session has no call to move into a meeting";
        return;
    }
    if (call->state() == Call::Dialing)
        call->redirectToMeeting();
    else if (!service->moveCall(call))
        LOG(2) << "No meeting takes the session's call";
}

void wireMeetingTransfer(MenuBarHandler *handler, MenuBarItem *item)
{
    ActionStateBinder *binder = item->stateBinder();
    auto *session = qobject_cast<CommunicationSession *>(handler->coreSession());
    CoreAccount *account = handler->coreContext();
    CoreMeetingTransfer *service = account ? account->meetingTransfer() : nullptr;
    if (!session || !service) {
        LOG(4) << "The command that moves a call into a meeting has no" << (session ? "meeting service" : "session");
        binder->setFirstKindVote(false, handler);
        return;
    }
    const QPointer<CommunicationSession> guardedSession(session);
    const QPointer<CoreMeetingTransfer> guardedService(service);
    auto *move = new CallbackObject([guardedSession, guardedService] {
        moveCallToMeeting(guardedSession.data(), guardedService.data());
    }, item);
    CHECKED_CONNECT(item, &MenuBarItem::triggered, move, &CallbackObject::invokeStoredCallback);

    // The entry's text is the offered meeting's title (a language change
    // leaves it, having none of its own); without an offer it has none and
    // stays hidden. Having no text of its own hid it when it was made: from
    // here on the title decides.
    binder->setSecondKindVote((item->visibilityContext() & handler->windowContext()) != 0, handler);
    const QPointer<MenuBarItem> guardedItem(item);
    auto title = std::make_shared<QString>();
    auto watcher = std::make_shared<QPointer<CorePropertyWatcher>>();
    auto watched = std::make_shared<QPointer<QObject>>();
    // The move's object votes for the title.
    const QPointer<QObject> voter(move);
    const auto showTitle = [guardedItem, title, voter] {
        if (!guardedItem || !voter)
            return;
        guardedItem->setText(*title);
        guardedItem->stateBinder()->setSecondKindVote(!title->isEmpty(), voter.data());
    };
    auto *follow = new CallbackObject([guardedSession, guardedService, guardedItem, watcher, watched, title,
                                       showTitle] {
        QObject *meeting = offeredMeeting(guardedSession.data(), guardedService.data());
        // A new meeting (or one that went) gets a watcher of its own.
        if (!*watched || watched->data() != meeting) {
            delete watcher->data();
            *watcher = nullptr;
            *watched = meeting;
            if (meeting && guardedItem) {
                auto *next = new CorePropertyWatcher(meeting, "title", QMetaType::QString, guardedItem.data());
                CHECKED_CONNECT(next, &CorePropertyWatcher::valueChanged, next, [title, showTitle, next] {
                    *title = next->value().toString();
                    showTitle();
                });
                *watcher = next;
            }
        }
        *title = watcher->data() ? watcher->data()->value().toString() : QString();
        showTitle();
    }, item);
    CHECKED_CONNECT(session, &CommunicationSession::callChanged, follow, &CallbackObject::invokeStoredCallback);
    CHECKED_CONNECT(session, &CommunicationSession::callStateChanged, follow, &CallbackObject::invokeStoredCallback);
    CHECKED_CONNECT(service, &CoreMeetingTransfer::offerChanged, follow, &CallbackObject::invokeStoredCallback);
    follow->invokeStoredCallback();
}

} // namespace ShareMenu

bool MenuBarHandler::wireShareCommand(MenuBarItem *item, int id)
{
    const bool meetingTransfer = id == MenuBarActionId::ETransferToMeeting;
    if (!meetingTransfer && !ShareMenu::isShareCommand(id))
        return false;
    ActionStateBinder *binder = item->stateBinder();
    if (ShareMenu::isChoice(id))
        item->setCheckable(true);
    // A creation tab's window has no session yet: nothing to share or
    // move, which is no fault.
    if (inCreationWindow()) {
        binder->setFirstKindVote(false, this);
        return true;
    }
    if (meetingTransfer) {
        ShareMenu::wireMeetingTransfer(this, item);
        return true;
    }
    auto *session = qobject_cast<CommunicationSession *>(coreSession());
    QObject *owner = parent();
    if (!session || !owner || owner->metaObject()->indexOfMethod("openShareTargetSelector()") < 0) {
        LOG(4) << "Share command" << idText(id) << "of window type" << m_windowType << "has no session to act on";
        binder->setFirstKindVote(false, this);
        return true;
    }
    // One follower of the session's share serves all share commands.
    auto *target = findChild<ShareCommandTarget *>(QString(), Qt::FindDirectChildrenOnly);
    if (!target || target->session() != session)
        target = new ShareCommandTarget(session, this);
    const QPointer<MenuBarItem> guardedItem(item);
    const auto update = [guardedItem, target, id] {
        if (!guardedItem)
            return;
        ShareBase *share = target->share();
        guardedItem->stateBinder()->setFirstKindVote(ShareMenu::canRun(id, target->session(), share), target);
        if (ShareMenu::isChoice(id))
            guardedItem->setChecked(ShareMenu::checkedState(id, share));
    };
    update();
    CHECKED_CONNECT(target, &ShareCommandTarget::changed, item, update);
    const QPointer<QObject> guardedOwner(owner);
    return CHECKED_CONNECT(item, &MenuBarItem::triggered, target, [target, guardedOwner, id, update](bool checked) {
        if (!guardedOwner || !ShareMenu::runShareCommand(id, checked, target->session(), guardedOwner.data()))
            LOG(2) << "Share command" << id << "does not run: the session's share no longer allows it";
        // A choice shows what the share holds, whatever the click asked.
        update();
    });
}
