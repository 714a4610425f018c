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

#include "menus/handler/MenuBarHandler.h"

#include "commscore/session/CommunicationSession.h"
#include "commscore/session/MeetingShare.h"
#include "commscore/session/OwnShare.h"
#include "commscore/session/ShareBase.h"
#include "menus/handler/ShareCommandTarget.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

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

} // namespace ShareMenu

bool MenuBarHandler::wireShareCommand(MenuBarItem *item, int id)
{
    if (!ShareMenu::isShareCommand(id))
        return false;
    ActionStateBinder *binder = item->stateBinder();
    if (ShareMenu::isChoice(id))
        item->setCheckable(true);
    // A creation tab's window has no session yet: nothing to share, which
    // is no fault.
    if (inCreationWindow()) {
        binder->setFirstKindVote(false, this);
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
