/*
 * Builds the menu actions of one communication session and keeps their texts and enabled states
 * current, in a map from action id to QAction. bindOwner() comes first: it ties the object to one
 * CommsSessionUiData, builds the entries that the configuration and the session allow, and
 * connects the signals that drive later updates. Those signals lead into the update methods, which
 * read the live session and call again instead of keeping a copy of their state. The contact
 * entries and Always on Top are made separately, by rebuildContactActions() and attachToWindow(),
 * and can be made afresh while the object lives.
 */
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/actions/CoreCallModes.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/calls/CallRemoteParty.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/model/RegistryAction.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/text/LanguageChangeNotifier.h"
#include "ui/framework/window/QmlWindow.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMetaEnum>

namespace {

// Hold is offered when the provider lets the user call: audio calls (124),
// video calls (131) or calls placed through the outgoing call service (412).
constexpr int AudioCallsConfiguration = 124;
constexpr int VideoCallsConfiguration = 131;
constexpr int OutgoingCallServiceConfiguration = 412;
// Transfers of calls (112), recording of calls (115), clearing a chat's
// history (157).
constexpr int CallTransferConfiguration = 112;
constexpr int CallRecordingConfiguration = 115;
constexpr int ClearChatHistoryConfiguration = 157;

// The recording modes of a session that offer recording entries.
constexpr int RecordingPauseResume = 3;
constexpr int RecordingStartOnly = 4;
constexpr int RecordingStartStop = 5;

// The core actions mirrored for the session's contact, by action id.
const QMap<int, int> &contactActionTable()
{
    // Read in two places: rebuildContactActions() makes one mirror for each row, and textOf()
    // looks up the core action whose wording it borrows. A new contact entry needs its row here
    // and its case in textOf().
    static const QMap<int, int> table{
        {CommunicationsWindowMenuActions::ActionContactFirst, CoreAction::ContactDetails},
        {CommunicationsWindowMenuActions::ActionContactSecond, CoreAction::InviteToMyRoom},
        {CommunicationsWindowMenuActions::ActionContactThird, CoreAction::SendEmail},
        {CommunicationsWindowMenuActions::ActionContactFourth, CoreAction::CopyAddress},
        {CommunicationsWindowMenuActions::ActionContactFifth, CoreAction::AddContact},
        {CommunicationsWindowMenuActions::ActionContactSixth, CoreAction::EditContact}};
    return table;
}

// A missing call counts as being in no state at all, so callers need no null check of their own.
bool isCallState(const Call *call, int state)
{
    return call && call->state() == state;
}

} // namespace

// Makes no actions: until bindOwner() or attachToWindow() has run, action() finds nothing unless
// setAction() put it there.
CommunicationsWindowMenuActions::CommunicationsWindowMenuActions(QObject *parent)
    : QObject(parent)
{
}

CommunicationsWindowMenuActions::~CommunicationsWindowMenuActions() = default;

// Null for an id that was never made, left out for this session, or whose action has since been
// deleted. The updates rely on this: they test the result and skip entries the session does not
// have.
QAction *CommunicationsWindowMenuActions::action(int id) const
{
    return m_actions.value(id);
}

// Puts an outside action under an id, or takes the id out when given null. Unlike makeAction(), it
// does not delete the action that was there before.
void CommunicationsWindowMenuActions::setAction(int id, QAction *action)
{
    if (action)
        m_actions.insert(id, action);
    else
        m_actions.remove(id);
}

// Names an action for the log. A known id gives its enum key, as in "Call menu:
// CommunicationsWindowMenuActions::ActionId ActionHold"; an id outside the enum has no key and
// appears as its number.
QString CommunicationsWindowMenuActions::actionIdText(int id)
{
    const QMetaEnum ids = QMetaEnum::fromType<ActionId>();
    const char *key = ids.valueToKey(id);
    return QStringLiteral("Call menu: %1::%2 %3")
        .arg(QString::fromLatin1(ids.scope()), QString::fromLatin1(ids.name()),
             key ? QString::fromLatin1(key) : QString::number(id));
}

// The new action has no text and no trigger yet. Entries made in buildActions() get their text
// from retranslate() at the end of bindOwner(); an entry made later must have it set by its maker.
// Deleting the old action also takes it out of the menus that show it and ends its connections, so
// pointers to it must not be kept across this call.
QAction *CommunicationsWindowMenuActions::makeAction(int id)
{
    // An earlier action of the id (a rebuilt mirror, another window's
    // Always on Top) goes.
    delete m_actions.take(id).data();
    auto *made = new RegistryAction(id, this);
    m_actions.insert(id, made);
    return made;
}

// The receiver is also the context of the connection, so a lambda passed as the slot is no longer
// called once the receiver is destroyed. With a null receiver the action is still made and listed,
// but triggering it does nothing.
template <typename Receiver, typename Slot>
QAction *CommunicationsWindowMenuActions::makeAction(int id, Receiver *receiver, Slot slot)
{
    QAction *made = makeAction(id);
    if (!receiver)
        LOG(4) << actionIdText(id) << ": no receiver for its trigger";
    else
        CHECKED_CONNECT(made, &QAction::triggered, receiver, slot);
    return made;
}

// False when the owner, its account or the configuration is missing, so an entry that depends on a
// setting is left out when the setting cannot be read.
bool CommunicationsWindowMenuActions::configurationOn(int id) const
{
    const CommsSessionUiData *owner = m_owner.data();
    const CoreAccount *account = owner ? owner->coreContext() : nullptr;
    const CoreConfiguration *configuration = account ? account->configuration() : nullptr;
    return configuration && configuration->boolValue(id);
}

// Takes a core action id, not a configuration number as configurationOn() does; the two must not
// be mixed up, since both are plain ints.
bool CommunicationsWindowMenuActions::configurationPermits(int coreActionId) const
{
    const CommsSessionUiData *owner = m_owner.data();
    return owner && CoreCallModes::offers(owner->coreContext(), coreActionId);
}

// False as well for a session that is gone or has no chat; such a session gets the call entries in
// buildActions().
bool CommunicationsWindowMenuActions::isSpaceSession() const
{
    const CommunicationSession *session = m_session.data();
    const ChatConversation *chat = session ? session->chat() : nullptr;
    return chat && chat->isSpace();
}

// Without a session control nothing counts as pending, so the entries that wait for a pending
// operation are not held back by its absence.
bool CommunicationsWindowMenuActions::hasPendingOperation() const
{
    const CoreSessionControl *control = sessionManager();
    return control && control->hasPendingOperation();
}

// Binds once: a second owner is refused while the first one lives. The order matters, since the
// texts and the first updates act on entries that buildActions() must have put in the map. A
// missing session is logged but does not stop the binding; the window entries still work through
// the owner.
void CommunicationsWindowMenuActions::bindOwner(CommsSessionUiData *owner)
{
    if (!owner || m_owner) {
        LOG(4) << "Call-menu actions:" << (owner ? "already bound to a session" : "no session to bind to");
        return;
    }
    m_owner = owner;
    m_session = owner->session();
    buildActions();

    if (CommunicationSession *session = m_session.data()) {
        CHECKED_CONNECT(session, &CommunicationSession::contentChanged, this,
                        &CommunicationsWindowMenuActions::onSessionChanged);
        CHECKED_CONNECT(session, &CommunicationSession::stateChanged, this,
                        &CommunicationsWindowMenuActions::updateChatActions);
        CHECKED_CONNECT(session, &CommunicationSession::callChanged, this,
                        &CommunicationsWindowMenuActions::updateCallActions);
    } else {
        LOG(4) << "Call-menu actions: the session is gone; its changes are not followed";
    }
    // A tab moved to a window of its own, or back, changes the wording between "Show Window" and
    // "Show Tab".
    CHECKED_CONNECT(owner, &TabData::typeChanged, this, &CommunicationsWindowMenuActions::updateTabTexts);
    // The end entry also depends on the owner's canEndSession(), which the session's own signals
    // do not cover.
    CHECKED_CONNECT(owner, &CommsSessionUiData::sessionStateChanged, this,
                    &CommunicationsWindowMenuActions::updateEndAction);
    CHECKED_CONNECT(owner, &CommsSessionUiData::showOwnVideoChanged, this,
                    &CommunicationsWindowMenuActions::updateCallActions);
    CHECKED_CONNECT(owner, &CommsSessionUiData::hubStateChanged, this,
                    &CommunicationsWindowMenuActions::updateChatActions);
    // Not a widget: the texts follow the language change notifier.
    LanguageChangeNotifier::addObject(this);
    retranslate();
    updateChatActions();
    // The call's changes are followed from the start; the window manager
    // runs this again once the session control is known.
    connectCallSignals();
}

// Needs m_owner to be set, as it is used without a check. Which entries exist is settled here,
// while the updates only enable, hide or rename them. A setting that is off at this moment
// therefore leaves its entry out, and turning it on later does not add it.
void CommunicationsWindowMenuActions::buildActions()
{
    CommsSessionUiData *owner = m_owner.data();
    CommunicationSession *session = m_session.data();
    const bool space = isSpaceSession();

    makeAction(ActionEndCommunication, this, &CommunicationsWindowMenuActions::endCommunication);
    if (!space) {
        makeAction(ActionMute, this, &CommunicationsWindowMenuActions::toggleMute);
        CoreActionsProvider *provider = owner->actionsProvider();
        // A session the core withholds hold for, or a provider that offers
        // no calls, has no Hold at all (not a disabled one).
        if (session && !session->withholdsHold()
            && (configurationOn(AudioCallsConfiguration) || configurationOn(VideoCallsConfiguration)
                || configurationOn(OutgoingCallServiceConfiguration)))
            makeAction(ActionHold, this, &CommunicationsWindowMenuActions::toggleHold);
        if (provider && provider->hasAction(CoreAction::WebPop))
            makeAction(ActionWebPop, this, &CommunicationsWindowMenuActions::openWebPop);
        // Stands for the conference sub-menu only.
        if (configurationPermits(CoreAction::Call) || configurationPermits(CoreAction::VideoCall))
            makeAction(ActionAddParticipants);
        // Wired by hand because the trigger's checked flag is handed on to showAndActivateWindow.
        // The panel is made visible before the window is raised, so it is already there when the
        // window comes up. The owner is the context, which ends the connection before the captured
        // pointer could dangle.
        QAction *addNew = makeAction(ActionAddParticipantsNew);
        CHECKED_CONNECT(addNew, &QAction::triggered, owner, [owner](bool checked) {
            owner->setAddParticipantsVisible(true);
            emit owner->showAndActivateWindow(checked);
        });
        if (configurationOn(CallTransferConfiguration)) {
            makeAction(ActionTransferCall, owner, [owner] { owner->setCallTransferVisible(true); });
            QAction *transferNew = makeAction(ActionTransferCallNew);
            CHECKED_CONNECT(transferNew, &QAction::triggered, owner, [owner](bool checked) {
                owner->setCallTransferVisible(true);
                emit owner->showAndActivateWindow(checked);
            });
        }
        // Park needs the core action to be enabled as well as present at this moment; for the
        // caller information above, presence alone is enough.
        if (provider && provider->hasAction(CoreAction::CallPark) && provider->isActionEnabled(CoreAction::CallPark))
            makeAction(ActionCallPark, owner, [owner] {
                owner->setCallParkVisible(true);
                emit owner->showAndActivateWindow(false);
            });
        if (configurationOn(CallRecordingConfiguration))
            buildRecordingActions(session);
    }
    // Outside the block above, so spaces get this entry too, provided the session does not
    // withhold its history.
    if (configurationOn(ClearChatHistoryConfiguration) && session && !session->withholdsHistory())
        makeAction(ActionClearChatHistory, this, &CommunicationsWindowMenuActions::clearChatHistory);
    ChatConversation *chat = session ? session->chat() : nullptr;
    // Only a chat between two parties can be turned into a group chat from here; group chats and
    // spaces get no such entry.
    if (chat && chat->kind() == ChatConversation::OneToOne && !space)
        makeAction(ActionGroupChat, chat, &ChatConversation::requestGroupChat);

    // Nothing may run before the first update has looked at the session.
    for (const QPointer<QAction> &made : qAsConst(m_actions)) {
        if (made)
            made->setEnabled(false);
    }

    // The entries from here on are made after the loop and so start enabled. They show, hide or
    // close the session's UI and do not have to wait for a look at the call or the chat.
    makeAction(ActionHideWindow, owner, &CommsSessionUiData::hideWindowRequested);
    QAction *show = makeAction(ActionShowWindow);
    CHECKED_CONNECT(show, &QAction::triggered, owner, &CommsSessionUiData::showAndActivateWindow);
    makeAction(ActionCloseUi, owner, [owner] { owner->closeUi(); });

    if (space) {
        makeAction(ActionSpaceMembers, owner, &CommsSessionUiData::joinChatMemberIds);
        const CoreAccount *account = owner->coreContext();
        const AccountContext *directory = account ? account->contextHandle() : nullptr;
        // A change of the user's own contact runs the chat update again, which asks the owner's
        // hubEnabled() whether to show the members entry.
        if (Contact *own = directory ? directory->ownContact() : nullptr)
            CHECKED_CONNECT(own, &Contact::stateChanged, this, &CommunicationsWindowMenuActions::updateChatActions);
        else
            LOG(2) << "Call-menu actions: no own contact to follow for the members entry";
    }
}

// Mode 5 gives a sub-menu with separate start and stop entries, modes 3 and 4 a single start
// entry, and other modes nothing. In mode 3 the single entry stands for pausing and resuming,
// which shows only in the wording textOf() gives it. A missing session counts as mode 0, so the
// session is not null where it is used as a receiver.
void CommunicationsWindowMenuActions::buildRecordingActions(CommunicationSession *session)
{
    const int mode = session ? session->recordingMode() : 0;
    if (mode == RecordingStartStop) {
        QAction *submenu = makeAction(ActionCallRecordSubmenu);
        QAction *start = makeAction(ActionCallRecordStart, session, &CommunicationSession::startRecording);
        QAction *stop = makeAction(ActionCallRecordStop, session, &CommunicationSession::stopRecording);
        // The menu has no parent: it goes with its action.
        auto *menu = new QMenu;
        menu->addAction(start);
        menu->addAction(stop);
        submenu->setMenu(menu);
        CHECKED_CONNECT(submenu, &QObject::destroyed, menu, &QObject::deleteLater);
    } else if (mode == RecordingPauseResume || mode == RecordingStartOnly) {
        makeAction(ActionCallRecordStart, session, &CommunicationSession::startRecording);
    }
}

CommsSessionUiData *CommunicationsWindowMenuActions::owner() const
{
    return m_owner.data();
}

// Can be run again whenever a call or the session control may have appeared: each of the three
// groups below remembers what it has connected. It ends with an update in any case, so a repeated
// run also serves as a refresh.
void CommunicationsWindowMenuActions::connectCallSignals()
{
    CommunicationSession *session = m_session.data();
    if (!session)
        return;
    // The session stays the same for the life of the binding, so its signals are connected once,
    // behind a flag.
    if (!m_sessionSignalsConnected) {
        m_sessionSignalsConnected = true;
        const auto unique = Qt::UniqueConnection;
        CHECKED_CONNECT(session, &CommunicationSession::callStateChanged, this,
                        &CommunicationsWindowMenuActions::updateCallActions, unique);
        CHECKED_CONNECT(session, &CommunicationSession::callMutedChanged, this,
                        &CommunicationsWindowMenuActions::updateCallActions, unique);
        CHECKED_CONNECT(session, &CommunicationSession::transferCapabilityChanged, this,
                        &CommunicationsWindowMenuActions::updateCallActions, unique);
        CHECKED_CONNECT(session, &CommunicationSession::stateChanged, this,
                        &CommunicationsWindowMenuActions::updateCallActions, unique);
        CHECKED_CONNECT(session, &CommunicationSession::callGone, this,
                        &CommunicationsWindowMenuActions::updateCallActions, unique);
    }
    Call *call = session->call();
    // Running again for the same call connects nothing new, while another call of the session gets
    // its own connections. A late signal from an earlier call does no harm to the entries, because
    // the update reads the session's present call and not the sender.
    if (call && m_connectedCall != call) {
        m_connectedCall = call;
        CHECKED_CONNECT(call, &Call::recordingStateChanged, this, &CommunicationsWindowMenuActions::updateCallActions);
        CHECKED_CONNECT(call->remotePartyInfo(), &CallRemoteParty::changed, this,
                        &CommunicationsWindowMenuActions::updateCallActions);
    }
    CoreSessionControl *control = sessionManager();
    // During bindOwner() the control may still be unknown; this part is then skipped and made up
    // for by a later run.
    if (control && m_connectedControl != control) {
        m_connectedControl = control;
        CHECKED_CONNECT(control, &CoreSessionControl::pendingOperationChanged, this,
                        &CommunicationsWindowMenuActions::updateCallActions);
    }
    updateCallActions();
}

// Replaces the entry of the window attached before; its connections go with the deleted action.
// Without a window the entry still exists, checkable but with no effect.
void CommunicationsWindowMenuActions::attachToWindow(QmlWindow *window)
{
    QAction *onTop = makeAction(ActionAlwaysOnTop);
    onTop->setCheckable(true);
    if (!window) {
        LOG(4) << "Call-menu actions: no window for Always on Top";
    } else {
        // The initial state is taken over before the trigger is connected. The window's later
        // changes come back through setChecked, which emits toggled but not triggered, so window
        // and action do not set each other off in a circle.
        onTop->setChecked(window->isAlwaysOnTop());
        CHECKED_CONNECT(onTop, &QAction::triggered, window, [window](bool checked) { window->setAlwaysOnTop(checked); });
        CHECKED_CONNECT(window, &QmlWindow::alwaysOnTopChanged, onTop, &QAction::setChecked);
    }
    // Set here because the window can be attached after bindOwner() has already given the other
    // entries their texts.
    onTop->setText(textOf(ActionAlwaysOnTop));
}

// Takes Always on Top out of the map and deletes it. Calling it with no such entry is harmless,
// since deleting a null pointer does nothing.
void CommunicationsWindowMenuActions::removeAction23()
{
    delete m_actions.take(ActionAlwaysOnTop).data();
}

void CommunicationsWindowMenuActions::onSessionChanged()
{
    updateChatActions();
}

void CommunicationsWindowMenuActions::updateEndAction()
{
    const CommunicationSession *session = m_session.data();
    QAction *end = action(ActionEndCommunication);
    if (!session || !end)
        return;
    // Once the user ended or declined it, there is nothing left to end.
    const bool ending = m_owner && !m_owner->canEndSession();
    // One active part is enough: with the chat over but a call still running, the entry stays
    // enabled. Once canEndSession() is false it is disabled even if a part still counts as active.
    end->setEnabled(!ending && (session->isChatActive() || session->isCallActive() || session->isShareActive()));
}

// When the session is gone the entries keep their last state. It finishes with updateEndAction(),
// because a chat that starts or stops can change whether there is anything to end.
void CommunicationsWindowMenuActions::updateChatActions()
{
    const CommunicationSession *session = m_session.data();
    if (!session)
        return;
    const bool chatActive = session->isChatActive();
    if (QAction *clear = action(ActionClearChatHistory))
        clear->setEnabled(chatActive);
    if (QAction *group = action(ActionGroupChat)) {
        // Group Chat is hidden, not just disabled, when the chat is inactive or switched off,
        // whereas Clear Chat History stays visible and is only greyed out.
        const bool usable = chatActive && session->chat() && session->chat()->isEnabled();
        group->setVisible(usable);
        group->setEnabled(usable);
    }
    if (QAction *members = action(ActionSpaceMembers)) {
        const bool hub = m_owner && m_owner->hubEnabled();
        members->setVisible(hub);
        members->setEnabled(hub);
    }
    updateEndAction();
}

// Works out the call entries from the session's present call, whichever signal led here. Entries
// that were never built are skipped, so it also serves spaces and sessions without Hold or
// recording.
void CommunicationsWindowMenuActions::updateCallActions()
{
    const CommunicationSession *session = m_session.data();
    if (!session)
        return;
    updateEndAction();
    const Call *call = session->call();
    // A finished call may still hang on the session, so it is treated like none. Only the enabled
    // states change here; the texts stay until the next call is looked at.
    if (!call || call->isFinished()) {
        for (int id : {ActionHold, ActionTransferCall, ActionTransferCallNew, ActionCallPark, ActionAddParticipants,
                       ActionAddParticipantsNew, ActionCallRecordSubmenu, ActionCallRecordStart, ActionCallRecordStop,
                       ActionWebPop, ActionMute}) {
            if (QAction *present = action(id))
                present->setEnabled(false);
        }
        return;
    }
    const bool connected = isCallState(call, Call::Active);
    // Active covers a held call as well, connected does not. For a call on hold, Mute and the
    // recording entries are therefore off, while Hold stays enabled, now reading "Resume", and a
    // transfer remains possible if the session allows it.
    const bool active = connected || isCallState(call, Call::OnHold);
    const bool transferable = active && !session->isTransferBlocked() && session->isTransferCapable();
    const bool conference = active && session->isConferenceCapable() && !session->liveMeetingSession();
    // An operation still under way holds back only the two "Someone Else…" entries; Transfer and
    // Add Participants themselves stay enabled.
    const bool pending = hasPendingOperation();
    // Sets the text along with the state because Mute, Hold and the recording entry change their
    // wording with the call, and these updates are the moment that wording can change.
    const auto enable = [this](int id, bool enabled) {
        if (QAction *present = action(id)) {
            present->setEnabled(enabled);
            present->setText(textOf(id));
        }
    };
    // Mute is for connected calls that are not of a video type.
    enable(ActionMute, connected && !Call::isVideoType(call->callType()));
    enable(ActionHold, active);
    enable(ActionTransferCall, transferable);
    enable(ActionTransferCallNew, transferable && !pending);
    enable(ActionCallPark, active && !session->isTransferBlocked());
    enable(ActionAddParticipants, conference);
    enable(ActionAddParticipantsNew, conference && !pending);
    enable(ActionCallRecordSubmenu, connected);
    enable(ActionCallRecordStart, connected);
    // There is something to stop while recording runs and also while it is paused.
    enable(ActionCallRecordStop,
           connected
               && (call->recordingState() == Call::Recording || call->recordingState() == Call::RecordingPaused));
    // Does not ask for a connected call, so the caller's information can be opened while the call
    // is still ringing. It applies the same address test as openWebPop(), so an enabled entry has
    // a page to show.
    if (QAction *web = action(ActionWebPop))
        web->setEnabled(webPopUrl(call->remotePartyInfo()->infoAddress()).isValid() && !session->isGroup());
}

void CommunicationsWindowMenuActions::updateContactActions()
{
    const CommunicationSession *session = m_session.data();
    if (!session)
        return;
    const Contact *contact = session->contact();
    // A party the directory has no entry for yet, or only an incomplete
    // one, can be added; one it knows can be edited.
    const bool addable = contact && (contact->contactKey() == 0 || contact->needsCompletion());
    // Add and Edit exclude each other. A contact with key 0 enables Add and disables Edit; a
    // contact with another key that needs no completion does the reverse.
    if (QAction *add = action(ActionContactFifth))
        add->setEnabled(addable);
    if (QAction *edit = action(ActionContactSixth))
        edit->setEnabled(!addable);
    // These entries are about one contact, so a group session or a live meeting hides them
    // altogether.
    const bool oneParty = !session->isGroup() && !session->liveMeetingSession();
    for (int id : {ActionContactFirst, ActionContactFourth, ActionContactFifth, ActionContactSixth, ActionContactSecond,
                   ActionContactThird}) {
        if (QAction *mirror = action(id))
            mirror->setVisible(oneParty);
    }
}

// Makes the contact entries anew for the given provider and may be called again when the provider
// changes. A null provider removes them: the old mirrors are deleted in the loop and no new ones
// are made.
void CommunicationsWindowMenuActions::rebuildContactActions(CoreActionsProvider *provider)
{
    CommunicationSession *session = m_session.data();
    if (!session)
        return;
    m_contactProvider = provider;
    // Bound before the loop, so the provider already knows the session's contact when it is asked
    // which actions it has.
    if (provider)
        provider->bindItem(session->contact());
    else
        LOG(2) << "Call-menu actions: no actions provider for the contact's entries";
    const QMap<int, int> &table = contactActionTable();
    for (auto entry = table.cbegin(); entry != table.cend(); ++entry) {
        delete m_actions.take(entry.key()).data();
        // Tested after the old mirror has been deleted, so an action that the new provider lacks
        // does not leave an entry triggering the former one.
        if (!provider || !provider->hasAction(entry.value()))
            continue;
        const int coreId = entry.value();
        // The lambda holds a guarded pointer and triggers the core action only if the provider
        // still exists.
        QPointer<CoreActionsProvider> guarded(provider);
        QAction *mirror = makeAction(entry.key());
        mirror->setText(textOf(entry.key()));
        CHECKED_CONNECT(mirror, &QAction::triggered, provider, [guarded, coreId] {
            if (guarded)
                guarded->triggerAction(coreId);
        });
    }
    // Fresh actions are visible and enabled by default, so the rules for groups, meetings and
    // known contacts have to be applied again.
    updateContactActions();
}

// Gives the text that fits the state at the moment of the call and stores nothing, so whoever
// changes the state has to ask again. It also works without a session or a call and then falls
// back to the neutral wording, such as "Mute" or "Hold".
QString CommunicationsWindowMenuActions::textOf(int id) const
{
    const CommunicationSession *session = m_session.data();
    const Call *call = session ? session->call() : nullptr;
    // A tab type of 1 makes the entries speak of a window, other types of a tab. Without an owner
    // they speak of a tab.
    const bool ownWindow = m_owner && m_owner->type() == 1;
    switch (id) {
    case ActionEndCommunication:
        return session && session->liveMeetingSession() ? tr("Leave Meeting") : tr("End");
    case ActionSpaceMembers:
    // This one contact entry has fixed wording shared with the members entry; the other five take
    // theirs from the core.
    case ActionContactSecond:
        return tr("Invite to My Room");
    case ActionMute:
        return call && call->isMuted() ? tr("Unmute") : tr("Mute");
    case ActionHold:
        return isCallState(call, Call::OnHold) ? tr("Resume", "call menu") : tr("Hold", "call menu");
    case ActionTransferCall:
        return tr("Transfer");
    case ActionTransferCallNew:
    case ActionAddParticipantsNew:
        return tr("Someone Else…", "call menu: a party that is in no other call");
    case ActionAddParticipants:
        return tr("Add Participants");
    case ActionCallPark:
        return tr("Park", "call menu");
    case ActionCallRecordSubmenu:
        return tr("Record");
    case ActionCallRecordStart: {
        // Without a call the state counts as unavailable. A running recording then reads "Pause
        // Recording" and a paused one "Resume Recording", whatever the mode.
        const int state = call ? call->recordingState() : Call::RecordingUnavailable;
        if (state == Call::Recording)
            return tr("Pause Recording", "call recording");
        if (state == Call::RecordingPaused)
            return tr("Resume Recording", "call recording");
        // In mode 3 the entry reads "Pause Recording" even before a recording runs. With no
        // recording running, mode 5 reads "Start Recording" instead.
        if ((state == Call::NotRecording || state == Call::RecordingUnavailable) && session
            && session->recordingMode() == RecordingPauseResume)
            return tr("Pause Recording", "call recording");
        return tr("Start Recording", "call recording");
    }
    case ActionCallRecordStop:
        return tr("Stop Recording", "call recording");
    case ActionClearChatHistory:
        return tr("Clear Chat History", "call menu");
    case ActionGroupChat:
        return tr("Group Chat");
    case ActionShowWindow:
        return ownWindow ? tr("Show Window") : tr("Show Tab");
    case ActionCloseUi:
        return ownWindow ? tr("Close Window") : tr("Close Tab");
    case ActionHideWindow:
        return tr("Hide Window");
    case ActionAlwaysOnTop:
        return tr("Always on Top");
    case ActionWebPop:
        return tr("Caller Information");
    case ActionContactFirst:
    case ActionContactThird:
    case ActionContactFourth:
    case ActionContactFifth:
    case ActionContactSixth:
        // The core's own words for the action it mirrors.
        return CoreAction::menuText(contactActionTable().value(id));
    // An id without a case gets an empty text, so a new action id needs a case here or its entry
    // shows up blank.
    default:
        return QString();
    }
}

// Goes over the whole map, contact mirrors and Always on Top included. Entries whose action was
// deleted elsewhere are still listed but null, hence the check.
void CommunicationsWindowMenuActions::retranslate()
{
    for (auto entry = m_actions.cbegin(); entry != m_actions.cend(); ++entry) {
        if (entry.value())
            entry.value()->setText(textOf(entry.key()));
    }
}

// Touches just the two entries whose wording depends on the tab's type.
void CommunicationsWindowMenuActions::updateTabTexts()
{
    for (int id : {ActionShowWindow, ActionCloseUi}) {
        if (QAction *present = action(id))
            present->setText(textOf(id));
    }
}

// Looks the call up at the moment of the trigger, so it acts on the session's present call even if
// that is not the one the menu was built with.
void CommunicationsWindowMenuActions::toggleHold()
{
    CommunicationSession *session = m_session.data();
    if (Call *call = session ? session->call() : nullptr)
        call->toggleHold();
}

// Decides by the call's present mute state and not by the entry's text, so it also does the right
// thing after the call was muted from somewhere else.
void CommunicationsWindowMenuActions::toggleMute()
{
    CommunicationSession *session = m_session.data();
    Call *call = session ? session->call() : nullptr;
    if (!call)
        return;
    if (call->isMuted())
        call->unmute(0);
    else
        call->mute();
}

// Ends every part of the session that is active, not just the call. Each part is tested when its
// turn comes, so a chat or share that is already over by then is left alone.
void CommunicationsWindowMenuActions::endCommunication()
{
    CommunicationSession *session = m_session.data();
    if (!session)
        return;
    Call *call = session->call();
    // The call object can outlast the call itself, so it is hung up only while the session says
    // the call is active.
    if (call && session->isCallActive()) {
        LOG(1) << "Call-menu actions: the user ends call" << call->callId();
        call->hangUp(0);
    }
    if (session->isChatActive())
        session->endChat();
    if (session->isShareActive())
        session->endShare();
}

// Returns an empty, invalid URL for whatever it refuses, so callers need only ask isValid(). The
// check asks for the scheme in lower case and a host: "HTTPS" passes, while a file or mailto
// address does not. A space in the path is accepted and comes out as %20.
QUrl CommunicationsWindowMenuActions::webPopUrl(const QString &address)
{
    // Whatever the caller's side sends: only a web page is opened, never a
    // local file, a program's scheme or a script.
    const QUrl url(address.trimmed(), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty())
        return QUrl();
    // The encoded form: spaces, quotes and other characters that an address
    // may not hold are percent-encoded, not handed on raw.
    return QUrl::fromEncoded(url.toEncoded(), QUrl::StrictMode);
}

// Tests the address again when triggered, since the call may have changed or gone after the entry
// was enabled. The address serves only for this test; the owner is asked to show the page without
// being given it.
void CommunicationsWindowMenuActions::openWebPop()
{
    const CommunicationSession *session = m_session.data();
    const Call *call = session ? session->call() : nullptr;
    if (!webPopUrl(call ? call->remotePartyInfo()->infoAddress() : QString()).isValid()) {
        LOG(3) << "Call-menu actions: the caller's information address is no http or https address; not shown";
        return;
    }
    // The caller's information is the session's web-pop page, shown in the
    // session itself.
    CommsSessionUiData *owner = m_owner.data();
    if (!owner) {
        LOG(4) << "Call-menu actions: no session UI data to show the caller's information";
        return;
    }
    LOG(2) << "Call-menu actions: showing the caller's information";
    owner->showWebPop();
}

void CommunicationsWindowMenuActions::clearChatHistory()
{
    // The session's history clearing (with its question) is the UI data's.
    if (CommsSessionUiData *owner = m_owner.data())
        owner->clearChatHistory();
    else
        LOG(3) << "Call-menu actions: no session whose chat history could be cleared";
}

// The change notifier delivers a language change as an event; the texts are fetched again and the
// event still goes on to QObject.
bool CommunicationsWindowMenuActions::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::event(event);
}
