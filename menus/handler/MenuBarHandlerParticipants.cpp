// The participant commands of a session window and of its participant rows.
//
// The session's commands (lock and unlock the conference, mute and unmute
// everyone, dismiss everyone, copy the attendees) and a row's commands
// (mute or unmute the participant, dismiss them, make them presenter or
// revoke it) go to the session's participant actions, which also decide,
// by the rules of the participants' popup menus, whether each is offered
// now: both menus offer the same. The session's commands are greyed out
// while they are not offered; a row's entries show only while offered.
// Show and Hide Participants open and close the participants pane.
//
// A session or participant that goes while a menu is open leaves its
// entries greyed out: nothing runs on it any more.

#include "menus/handler/MenuBarHandler.h"

#include "commscore/chat/ChatConversation.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/CorePropertyWatcher.h"
#include "menus/handler/ConferenceStateWatcher.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/window/CallbackObject.h"

#include <QKeySequence>
#include <QPointer>

namespace {

// The participants pane of a session's UI data (its infoPaneView).
constexpr int participantsPaneView = 4;
constexpr int noPaneView = 0;

bool isSessionCommand(int id)
{
    using namespace MenuBarActionId;
    switch (id) {
    case ELockAudioConference:
    case EUnlockAudioConference:
    case EMuteAllParticipants:
    case EUnmuteAllParticipants:
    case EDismissAllParticipants:
    case ECopyMyRoomAttendees:
        return true;
    default:
        return false;
    }
}

bool isRowCommand(int id)
{
    using namespace MenuBarActionId;
    return id >= EMuteParticipant && id <= ERevokeRole;
}

// The slot of the participant actions that runs a command (null: one of
// its own).
const char *participantActionsSlot(int id)
{
    using namespace MenuBarActionId;
    switch (id) {
    case ELockAudioConference:
        return SLOT(lockConference());
    case EUnlockAudioConference:
        return SLOT(unlockConference());
    case EMuteAllParticipants:
        return SLOT(muteAll());
    case EUnmuteAllParticipants:
        return SLOT(unmuteAll());
    case EMuteParticipant:
    case EUnmuteParticipant:
        return SLOT(toggleForSelection());
    case EDismissParticipant:
        return SLOT(onSenderToggled());
    case EGrantRole:
        return SLOT(grantRoleFromSender());
    case ERevokeRole:
        return SLOT(revokeRoleFromSender());
    default:
        return nullptr;
    }
}

// Whether the participant actions offer the command now (participant null:
// a command of the session).
bool offered(QObject *actions, CommunicationSession *session, QObject *participant, int id)
{
    bool answer = false;
    if (!QMetaObject::invokeMethod(actions, "offersCommand", Qt::DirectConnection, Q_RETURN_ARG(bool, answer),
                                   Q_ARG(QObject *, session), Q_ARG(QObject *, participant), Q_ARG(int, id)))
        LOG(4) << "The participant actions do not say whether command" << id << "is offered";
    return answer;
}

void leaveDisabled(MenuBarItem *item, QObject *voter)
{
    item->stateBinder()->setFirstKindVote(false, voter);
    item->setKeySequence(QKeySequence());
}

// Dismiss All: every participant of the conference the user is in, and of
// the session's group chat, which the dismissed leave too.
void dismissAll(QObject *actions, CommunicationSession *session)
{
    const CoreParticipantsSource *source = session->participantsSource();
    if (!source) {
        LOG(2) << "Dismiss All in a session without participants";
        return;
    }
    const CommsSessionParticipant *own = source->ownParticipant();
    const QString conferenceId = own ? own->conferenceId() : source->conferenceId();
    QObject *chat = session->isGroup() ? session->chat() : nullptr;
    if (!QMetaObject::invokeMethod(actions, "applyToSelection", Q_ARG(QString, conferenceId), Q_ARG(QObject *, chat)))
        LOG(4) << "The participant actions do not take Dismiss All";
}

} // namespace

bool MenuBarHandler::wireParticipantCommand(MenuBarItem *item, int id)
{
    using namespace MenuBarActionId;
    const bool paneCommand = id == EViewParticipants || id == EHideParticipants;
    if (!paneCommand && !isSessionCommand(id) && !isRowCommand(id) && id != EParticipantInfo)
        return false;
    // A creation tab's window has no session yet: nothing to act on, which
    // is no fault.
    if (inCreationWindow()) {
        leaveDisabled(item, this);
        return true;
    }
    auto *session = qobject_cast<CommunicationSession *>(coreSession());
    if (id == EParticipantInfo) {
        // The row's set provider runs it; it shows where the session offers
        // actions on the participants' contacts.
        item->stateBinder()->setSecondKindVote(session && session->offersContactActions(), this);
        return true;
    }
    if (paneCommand) {
        QObject *owner = parent();
        if (!owner || !owner->inherits("CommsSessionUiData")) {
            LOG(4) << "Menu command" << id << "has no session's panes to open";
            leaveDisabled(item, this);
            return true;
        }
        // Enabled while the session has participants to list; Show while
        // their pane is closed, Hide while it is open.
        auto *participants = new CorePropertyWatcher(owner, "groupedParticipants", QMetaType::QObjectStar, item);
        auto *pane = new CorePropertyWatcher(owner, "infoPaneView", QMetaType::Int, item);
        ActionStateBinder *binder = item->stateBinder();
        const bool showCommand = id == EViewParticipants;
        const auto update = [binder, participants, pane, showCommand] {
            binder->setFirstKindVote(participants->value().value<QObject *>() != nullptr, participants);
            binder->setSecondKindVote((pane->value().toInt() == participantsPaneView) != showCommand, pane);
        };
        update();
        CHECKED_CONNECT(participants, &CorePropertyWatcher::valueChanged, item, update);
        CHECKED_CONNECT(pane, &CorePropertyWatcher::valueChanged, item, update);
        const QPointer<QObject> guardedOwner(owner);
        const int view = showCommand ? participantsPaneView : noPaneView;
        auto *callback = new CallbackObject(
            [guardedOwner, view] {
                // Written as the pane's own toggle does: the choice is kept.
                if (guardedOwner)
                    guardedOwner->setProperty("infoPaneView", view);
            },
            item);
        CHECKED_CONNECT(item, &MenuBarItem::triggered, callback, &CallbackObject::invokeStoredCallback);
        return true;
    }

    QObject *actions = participantActions();
    if (!actions || !session) {
        LOG(4) << "Menu command" << id << "of window type" << m_windowType << "has no"
               << (actions ? "session" : "participant actions") << "to act on";
        leaveDisabled(item, this);
        return true;
    }
    // A row's entries act on the participant the row stands for (its
    // handler's owner).
    CommsSessionParticipant *participant = nullptr;
    if (isRowCommand(id)) {
        participant = qobject_cast<CommsSessionParticipant *>(parent());
        if (!participant) {
            LOG(4) << "Menu command" << id << "has no participant to act on";
            leaveDisabled(item, this);
            return true;
        }
    }

    // The state: whether the command is offered now, asked again whenever
    // the conference changes. Entries whose session, participant or
    // actions have gone are greyed out.
    auto *watcher = new ConferenceStateWatcher(session, item);
    ActionStateBinder *binder = item->stateBinder();
    const QPointer<QObject> guardedActions(actions);
    const QPointer<CommsSessionParticipant> guardedParticipant(participant);
    const bool rowCommand = participant != nullptr;
    const QPointer<MenuBarItem> guardedItem(item);
    const QPointer<MenuBarHandler> handler(this);
    const bool namesWhatIsLeft = id == EDismissParticipant || id == EDismissAllParticipants;
    const auto update = [binder, watcher, guardedActions, guardedParticipant, guardedItem, handler, rowCommand,
                         namesWhatIsLeft, id] {
        CommunicationSession *current = watcher->session();
        const bool present = guardedActions && current && (!rowCommand || guardedParticipant);
        if (!present) {
            binder->setFirstKindVote(false, watcher);
            return;
        }
        // Dismiss says what the dismissed leave, which the conference's
        // kind decides.
        if (namesWhatIsLeft && handler && guardedItem)
            handler->setItemText(guardedItem);
        const bool now = offered(guardedActions, current, guardedParticipant.data(), id);
        if (!rowCommand) {
            binder->setFirstKindVote(now, watcher);
            return;
        }
        // A participant who left keeps the entry where it was, greyed out.
        const CoreParticipantsSource *source = current->participantsSource();
        const bool listed = source && source->participant(guardedParticipant->participantId()) == guardedParticipant;
        binder->setFirstKindVote(listed, watcher);
        if (listed) {
            binder->setSecondKindVote(now, watcher);
            // What the entry's slot reads: the participant, the conference
            // and the group chat, as they are now.
            QMetaObject::invokeMethod(guardedActions, "tagParticipantEntry", Qt::DirectConnection,
                                      Q_ARG(QObject *, guardedItem.data()), Q_ARG(QObject *, current),
                                      Q_ARG(QObject *, guardedParticipant.data()));
        }
    };
    update();
    CHECKED_CONNECT(watcher, &ConferenceStateWatcher::changed, item, update);
    CHECKED_CONNECT(actions, &QObject::destroyed, item, [binder, watcher] { binder->setFirstKindVote(false, watcher); });
    if (participant) {
        CHECKED_CONNECT(participant, &QObject::destroyed, item,
                        [binder, watcher] { binder->setFirstKindVote(false, watcher); });
    }

    // The trigger: a slot of the participant actions (the row's entries
    // are its sender and carry their participant), or one of its own.
    if (const char *slot = participantActionsSlot(id)) {
        if (!connect(item, SIGNAL(triggered(bool)), actions, slot))
            LOG(4) << "Menu command" << id << "does not reach the participant actions";
        return true;
    }
    const QPointer<CommunicationSession> guardedSession(session);
    if (id == EDismissAllParticipants) {
        // Asks nothing first, as the own entry's Dismiss All does not.
        CHECKED_CONNECT(item, &MenuBarItem::triggered, actions, [guardedActions, guardedSession] {
            if (guardedActions && guardedSession)
                dismissAll(guardedActions, guardedSession);
        });
    } else if (id == ECopyMyRoomAttendees) {
        CHECKED_CONNECT(item, &MenuBarItem::triggered, actions, [guardedActions] {
            if (guardedActions && !QMetaObject::invokeMethod(guardedActions, "copyAttendees"))
                LOG(4) << "The participant actions do not copy the attendees";
        });
    }
    return true;
}
