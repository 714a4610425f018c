/*
 * Builds the popup menus for the user's own entry and for selected participants, decides which
 * entries apply, and carries them out. The builders store participant ids, the conference id and
 * other details as properties on the actions; a triggered slot reads them back from sender() and
 * looks the ids up in the current participants source. Mute and dismissal go to the conference
 * control when one is set, otherwise to the source's participant controller, one participant at a
 * time. offersCommand() and commandText() answer for menu bar entries with the same tests, and
 * tagParticipantEntry() gives those entries matching properties.
 */
#include "ui/sessions/participants/ParticipantActions.h"

#include "commscore/CommsCore.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreMenuModel.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/services/CoreChoiceService.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreConferenceControl.h"
#include "commscore/session/CoreParticipantController.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/session/ShareBase.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/builder/NativeMenuBuilder.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/NativeQMenu.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/sessions/manager/CommsWindowHost.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {
// Client configuration: the organiser's mute and lock entries, the role
// entries, and the participant entries outside rooms.
constexpr int muteAndLockConfiguration = 107;
constexpr int roleEntriesConfiguration = 97;
constexpr int participantEntriesConfiguration = 493;
// Client configuration: the own room's settings entry (on), unless one of
// the two others keeps the room's settings from the user.
constexpr int roomSettingsConfiguration = 124;
constexpr int roomSettingsOffConfiguration = 105;
constexpr int roomSettingsOffAltConfiguration = 95;
// Where the room's settings open: the Advanced page's credentials, at the
// room's dial-in number.
constexpr int roomSettingsPage = 7;
constexpr int roomSettingsSection = 25;
constexpr int roomSettingsItem = 166;
// Client configuration: the share entry of the own entry's menu (both on).
constexpr int shareEntryConfiguration = 384;
constexpr int shareEntryAltConfiguration = 362;
// The settings action's handler reads and clears these.
const char settingsPageProperty[] = "lumerisSettingsPageType";
const char settingsSectionProperty[] = "lumerisSettingsSectionType";
const char settingsItemProperty[] = "lumerisSettingsItemTextId";

// The session's group chat, which dismissed participants leave too; null
// when the session has none or it has no members.
ChatConversation *relatedChat(const CommunicationSession *session)
{
    ChatConversation *chat = session && session->isGroup() ? session->chat() : nullptr;
    return chat && chat->isEnabled() ? chat : nullptr;
}

// Removes separators from the end until a real entry or nothing is left. The builders may
// therefore add a separator after a group without knowing whether another group follows.
void endWithoutSeparator(QMenu *menu)
{
    // The empty test has to come first, because constLast() needs a list with at least one action.
    while (!menu->isEmpty() && menu->actions().constLast()->isSeparator())
        menu->removeAction(menu->actions().constLast());
}

// Starts a new group without a leading or doubled separator: an empty menu and one that already
// ends in a separator are left as they are.
void addSeparatorUnlessEnded(QMenu *menu)
{
    if (!menu->isEmpty() && !menu->actions().constLast()->isSeparator())
        menu->addSeparator();
}

// What the participant menus ask of a session, worked out once per menu.
struct SessionTests {
    // The session must not be null; callers check it before they construct this.
    explicit SessionTests(const CommunicationSession *session)
        : coreWide(CommsCore::isGlobalMode())
        , room(session->isRoom())
        , dismiss(session->canDismissParticipants())
        , alternate(session->inAlternateMode())
        , specialMode(alternate || session->inFirstSpecialMode())
        , participantManagement(coreWide && dismiss && !room && session->listsParticipants())
    {
    }
    // Members are initialised in the order they are declared here, not in the order of the
    // initialiser list. specialMode reads alternate, and participantManagement reads coreWide,
    // dismiss and room, so those have to stay declared before them.
    bool coreWide;
    bool room;
    bool dismiss;
    bool alternate;
    bool specialMode;
    // Holds for a conference outside rooms, in the core's global mode, that lists its participants
    // and lets the user dismiss them. It makes dismissal conference-wide in dismissText() and
    // opens the dismiss entry to users below level 6.
    bool participantManagement;
};

// The own participant limits the user to their own audio, unless the
// conference runs in one of its special modes.
bool ownMutesOnlyItself(const CommsSessionParticipant *own, const SessionTests &tests)
{
    // With no own participant the answer is false, so a missing record does not hide the mute
    // entries.
    return own && own->mutesOnlyItself() && !tests.specialMode;
}
} // namespace

// A string list of ids rather than pointers, so that an entry which outlives its participants
// finds fewer or none of them instead of a dangling object.
const char ParticipantActions::participantIdsProperty[] = "lumerisParticipantIds";
// When true, onSenderToggled() takes the source's whole list at the moment of the click and
// ignores any ids on the entry.
const char ParticipantActions::allParticipantsProperty[] = "lumerisAllParticipants";
// Taken from the own participant when the entry is made. dismissParticipants() compares it with
// each participant's conference, and applyRole() refuses to act when it is empty.
const char ParticipantActions::conferenceIdProperty[] = "lumerisConferenceId";
// An integer telling requestParticipantAction() which of the contact entries was chosen, since
// they share that one slot.
const char ParticipantActions::actionKindProperty[] = "lumerisParticipantActionKind";
// The text itself travels with the entry, so copying it needs no lookup of the participant.
const char ParticipantActions::copyTextProperty[] = "lumerisCopyText";
// Holds the session's group chat behind a guarded pointer, or is unset when there is none.
const char ParticipantActions::relatedObjectProperty[] = "lumerisRelatedObject";

ParticipantActions::ParticipantActions(CoreAccount *coreContext, QObject *sessionServices, QObject *owner,
                                       QObject *parent)
    : QObject(parent)
    , m_coreContext(coreContext)
    , m_owner(owner)
    , m_sessionServices(sessionServices)
{
}

ParticipantActions::~ParticipantActions() = default;

QString ParticipantActions::muteText()
{
    return tr("Mute");
}

QString ParticipantActions::unmuteText()
{
    return tr("Unmute");
}

// Entries already built are resolved against whichever source is set when they are triggered. Null
// is accepted: participantsOfAction() then finds nobody, and the slots that need the whole list
// return early.
void ParticipantActions::setParticipantSource(CoreParticipantsSource *source)
{
    m_participantSource = source;
}

// Decides the route of mute and dismissal. With a control set, whole lists go to it in one call;
// with null, the participant controller of the source is used instead. Locking and role changes
// have no such fallback and do nothing without a control.
void ParticipantActions::setConferenceControl(CoreConferenceControl *control)
{
    m_conferenceControl = control;
}

// Reads a missing account or configuration as off. For settings that switch an entry off, such as
// the two that hide the room settings, that same answer means the entry is not held back by them.
bool ParticipantActions::configurationOn(int id) const
{
    const CoreConfiguration *configuration = m_coreContext ? m_coreContext->configuration() : nullptr;
    return configuration && configuration->boolValue(id);
}

// The way from an entry back to live participants: the stored ids are looked up anew on every
// call. An empty result means there is no action, no source, no tag, or nobody left under those
// ids, and callers treat these alike.
QList<CommsSessionParticipant *> ParticipantActions::participantsOfAction(const QObject *action) const
{
    if (!action || !m_participantSource)
        return {};
    return m_participantSource->participantsOf(action->property(participantIdsProperty).toStringList());
}

// Null participants are skipped, so the stored list can be shorter than the one passed in. An
// empty list is stored too, which clears the ids of an entry tagged earlier.
void ParticipantActions::tagActionParticipants(QObject *action, const QList<CommsSessionParticipant *> &participants)
{
    QStringList ids;
    ids.reserve(participants.size());
    for (const CommsSessionParticipant *participant : participants) {
        if (participant)
            ids.append(participant->participantId());
    }
    action->setProperty(participantIdsProperty, ids);
}

// Slots connected here find their entry through sender(), so the action must be connected to them
// directly and not through a lambda that calls them.
QAction *ParticipantActions::addEntry(QMenu *menu, const QString &text, void (ParticipantActions::*slot)())
{
    auto *action = menu->addAction(text);
    CHECKED_CONNECT(action, &QAction::triggered, this, slot);
    return action;
}

// --- mute ------------------------------------------------------------------------

CoreParticipantController *ParticipantActions::participantControl() const
{
    return m_participantSource ? m_participantSource->participantController() : nullptr;
}

// Mutes or unmutes a list, keeping the user's own audio apart: for that, ownParticipantAffected()
// is emitted, without saying which way the change goes. For the list {own, A} the controller route
// mutes A alone and then emits; the conference control route passes both to setAudio() and then
// emits. For {own} only the signal is sent when a conference control is set.
void ParticipantActions::setParticipantsMuted(const QList<CommsSessionParticipant *> &participants, bool mute)
{
    CommsSessionParticipant *own = m_participantSource ? m_participantSource->ownParticipant() : nullptr;
    const bool ownListed = own && participants.contains(own);
    if (!m_conferenceControl) {
        CoreParticipantController *controller = participantControl();
        if (!controller) {
            LOG(4) << "No participant control: the mute of" << participants.size() << "participants stays";
            return;
        }
        // One participant at a time; the user's own audio is the call's.
        for (const CommsSessionParticipant *participant : participants) {
            if (participant && participant != own)
                controller->mute(participant->participantId(), mute);
        }
        if (ownListed)
            emit ownParticipantAffected();
        return;
    }
    if (ownListed && participants.size() == 1) {
        // The user's own audio is the call's own mute.
        emit ownParticipantAffected();
        return;
    }
    // setAudio() takes whether audio is on, the reverse of mute, hence the negation.
    m_conferenceControl->setAudio(participants, !mute);
    if (ownListed)
        emit ownParticipantAffected();
}

// Takes a QVariant holding a QObject pointer; anything that is not a participant is ignored. The
// new state is the opposite of the current one: with AudioMuted set, the call below receives false
// and unmutes.
void ParticipantActions::toggleParticipantMute(const QVariant &participant)
{
    auto *target = qobject_cast<CommsSessionParticipant *>(participant.value<QObject *>());
    if (!target)
        return;
    setParticipantsMuted({target}, !(target->audioState() & CommsSessionParticipant::AudioMuted));
}

// Acts on exactly one participant. If that one has left by the time the entry is clicked, the
// lookup returns an empty list and nothing happens.
void ParticipantActions::toggleForSelection()
{
    const QList<CommsSessionParticipant *> participants = participantsOfAction(sender());
    if (participants.size() != 1)
        return;
    toggleParticipantMute(QVariant::fromValue<QObject *>(participants.constFirst()));
}

void ParticipantActions::muteSelection()
{
    setParticipantsMuted(participantsOfAction(sender()), true);
}

void ParticipantActions::unmuteSelection()
{
    setParticipantsMuted(participantsOfAction(sender()), false);
}

// Runs when the toggle entry emits changed(), which addMuteToggleEntry() also makes it do whenever
// the participant changes. Setting the text emits changed() again, but QAction ignores a text
// equal to the current one, so the second pass ends the loop. A participant who has left keeps the
// last text.
void ParticipantActions::refreshMuteText()
{
    auto *action = qobject_cast<QAction *>(sender());
    const QList<CommsSessionParticipant *> participants = participantsOfAction(action);
    if (!action || participants.isEmpty())
        return;
    action->setText((participants.constFirst()->audioState() & CommsSessionParticipant::AudioMuted) ? unmuteText()
                                                                                                   : muteText());
}

// With a conference control the full list goes to setAudio() and no signal is sent for the own
// participant. Without one, the own participant is taken out first, because setParticipantsMuted()
// would otherwise emit ownParticipantAffected() for it.
void ParticipantActions::muteAll()
{
    if (!m_participantSource)
        return;
    if (m_conferenceControl) {
        m_conferenceControl->setAudio(m_participantSource->participants(), false);
        return;
    }
    // Mute All leaves the user's own audio to the call, as the conference
    // does.
    QList<CommsSessionParticipant *> others = m_participantSource->participants();
    // A null own participant is harmless here: it matches no entry unless the list itself holds a
    // null.
    others.removeAll(m_participantSource->ownParticipant());
    setParticipantsMuted(others, true);
}

// Unlike muteAll(), this includes the user on both routes: setParticipantsMuted() emits the signal
// for a listed own participant, and the conference control route emits it here.
void ParticipantActions::unmuteAll()
{
    if (!m_participantSource)
        return;
    if (!m_conferenceControl) {
        setParticipantsMuted(m_participantSource->participants(), false);
        return;
    }
    m_conferenceControl->setAudio(m_participantSource->participants(), true);
    if (m_participantSource->ownParticipant())
        emit ownParticipantAffected();
}

// --- lock, dismiss, roles ----------------------------------------------------------

void ParticipantActions::lockConference()
{
    if (m_conferenceControl)
        m_conferenceControl->setLocked(true);
}

void ParticipantActions::unlockConference()
{
    if (m_conferenceControl)
        m_conferenceControl->setLocked(false);
}

// Filters the list, marks who remains as dismissing, takes them out of the chat, and then asks the
// conference to remove them. For conference X with participants at levels 7, 5 and 5, the last
// already being dismissed, only the middle one is acted on. relatedObject may be null or something
// other than a chat; the chat step is then skipped.
void ParticipantActions::dismissParticipants(const QList<CommsSessionParticipant *> &participants,
                                             const QString &conferenceId, QObject *relatedObject)
{
    QList<CommsSessionParticipant *> dismissed;
    for (CommsSessionParticipant *participant : participants) {
        if (!participant) {
            LOG(2) << "A participant to dismiss is gone";
            continue;
        }
        // The organiser stays, and a dismissal already asked for is not
        // asked again.
        if (!CommsCore::acceptsParticipantLevel(participant->level()) || participant->level() == 7
            || participant->isDismissing()
            || participant->conferenceId() != conferenceId)
            continue;
        // Set before any request goes out, so a second click while the first is still under way
        // passes over this participant.
        participant->setDismissing(true);
        dismissed.append(participant);
    }
    // Reached with nothing left when everyone was filtered out; neither the chat nor the
    // conference is then called.
    if (dismissed.isEmpty())
        return;
    // The group chat of the session is usable while it has members.
    auto *chat = qobject_cast<ChatConversation *>(relatedObject);
    if (chat && chat->isEnabled()) {
        // Membership in the chat is keyed by address, so participants without one are removed from
        // the conference only.
        for (const CommsSessionParticipant *participant : qAsConst(dismissed)) {
            if (!participant->address().isEmpty())
                chat->removeMember(participant->address(), false);
        }
    }
    if (m_conferenceControl) {
        m_conferenceControl->remove(dismissed);
        return;
    }
    CoreParticipantController *controller = participantControl();
    if (!controller) {
        LOG(4) << "No participant control to dismiss" << dismissed.size() << "participants";
        return;
    }
    // The controller takes a single id per call, whereas the conference control above takes the
    // list as a whole.
    for (const CommsSessionParticipant *participant : qAsConst(dismissed))
        controller->drop(participant->participantId());
}

// Serves both dismiss entries. An entry tagged for all uses the participants present at the time
// of the click, including those who joined after the menu opened; otherwise the ids stored on the
// entry decide.
void ParticipantActions::onSenderToggled()
{
    const QObject *action = sender();
    if (!action)
        return;
    const QList<CommsSessionParticipant *> participants =
        action->property(allParticipantsProperty).toBool() && m_participantSource ? m_participantSource->participants()
                                                                                 : participantsOfAction(action);
    // The guarded pointer in the property reads as null once the chat is destroyed, and
    // dismissParticipants() accepts that.
    dismissParticipants(participants, action->property(conferenceIdProperty).toString(),
                        action->property(relatedObjectProperty).value<QObject *>());
}

// Despite its name it acts on the source's entire list, not on a selection; the filters in
// dismissParticipants() then narrow it to the given conference.
void ParticipantActions::applyToSelection(const QString &conferenceIds, QObject *relatedObject)
{
    if (m_participantSource)
        dismissParticipants(m_participantSource->participants(), conferenceIds, relatedObject);
}

void ParticipantActions::grantRoleFromSender()
{
    applyRole(sender(), true);
}

void ParticipantActions::revokeRoleFromSender()
{
    applyRole(sender(), false);
}

// The entry is a popup menu's action or a menu bar's entry: both carry
// the participant and the conference.
void ParticipantActions::applyRole(const QObject *action, bool grant)
{
    // An entry that was not tagged, or was tagged while there was no own participant, yields an
    // empty id here and the change is refused.
    const QString conferenceId = action ? action->property(conferenceIdProperty).toString() : QString();
    if (!m_conferenceControl || conferenceId.isEmpty()) {
        LOG(4) << "No role control or no conference for a role change";
        return;
    }
    const QList<CommsSessionParticipant *> participants = participantsOfAction(action);
    // Roles are given by address and to one participant. If several ids are tagged, only the first
    // participant found counts, and one without an address is treated like one who has left.
    const QString address = participants.isEmpty() ? QString() : participants.constFirst()->address();
    if (address.isEmpty()) {
        LOG(4) << "The participant of a role change has left";
        return;
    }
    if (grant)
        m_conferenceControl->grantRole(conferenceId, address);
    else
        m_conferenceControl->revokeRole(conferenceId, address);
}

// --- contact entries and copies -------------------------------------------------

void ParticipantActions::requestParticipantAction()
{
    const QObject *action = sender();
    if (!action) {
        LOG(4) << "A participant action without its entry";
        return;
    }
    const QList<CommsSessionParticipant *> participants = participantsOfAction(action);
    // Zero means the participant left while the menu was open; more than one means the entry
    // belongs to a selection, for which these actions are not meant.
    if (participants.size() != 1) {
        LOG(4) << "A participant action for" << participants.size() << "participants";
        return;
    }
    emit participantActionRequested(participants.constFirst(), action->property(actionKindProperty).toInt());
}

// Writes one line per participant other than the user: the name alone when there is no address or
// it equals the name, otherwise the name followed by the address in angle brackets. With nobody
// else present the clipboard is set to an empty text and the result is still true; false means
// there was no source or no clipboard.
bool ParticipantActions::copyAttendees()
{
    if (!m_participantSource)
        return false;
    QStringList lines;
    for (const CommsSessionParticipant *participant : m_participantSource->participants()) {
        if (participant->isOwn())
            continue;
        const QString address = participant->address();
        lines.append(address.isEmpty() || address == participant->name()
                         ? participant->name()
                         : QStringLiteral("%1 <%2>").arg(participant->name(), address));
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(lines.join(QLatin1Char('\n')));
    LOG(2) << "Copied" << lines.size() << "attendees";
    return true;
}

void ParticipantActions::setWindowHost(CommsWindowHost *host)
{
    m_windowHost = host;
}

// Hands the copy to the window host and returns its answer. Without a host nothing reaches the
// clipboard and the result is false.
bool ParticipantActions::copyMeetingDetails()
{
    if (!m_windowHost) {
        LOG(4) << "No UI controller: the meeting's details are not copied";
        return false;
    }
    return m_windowHost->copyLiveMeetingDetails();
}

void ParticipantActions::copyTextFromSender()
{
    const QObject *action = sender();
    if (!action) {
        LOG(4) << "A copy without its entry";
        return;
    }
    const QString text = action->property(copyTextProperty).toString();
    // An untagged entry or an empty text leaves the clipboard's present content alone.
    if (!text.isEmpty() && QGuiApplication::clipboard())
        QGuiApplication::clipboard()->setText(text);
}

// --- confirmations -----------------------------------------------------------------

void ParticipantActions::confirmFirst()
{
    // Without a session the dialog's consent leads only to firstConfirmed(); no participants are
    // removed from here.
    ask(true, nullptr);
}

void ParticipantActions::confirmSecond()
{
    ask(false, nullptr);
}

// Opens the dialog and returns at once; the answer arrives through its finished signal. first
// chooses removing the others over ending the meeting. With a session, consent acts on that
// session and then emits the matching signal; without one, only the signal is emitted.
void ParticipantActions::ask(bool first, CommunicationSession *session)
{
    const QString title = first ? tr("Remove Everyone") : tr("End Meeting for Everyone");
    const QString text = first ? tr("Remove every other participant from this meeting?")
                               : tr("End this meeting for every participant?");
    MessageBoxDialog *box = openMessageBoxWithCheckBox(title, text, false, QDialogButtonBox::NoButton, false, true);
    if (!box)
        return;
    box->setObjectName(first ? QStringLiteral("participantsConfirmFirst") : QStringLiteral("participantsConfirmSecond"));
    box->addButton(tr("Cancel"), QDialogButtonBox::NoRole, true);
    box->addButton(first ? tr("Remove") : tr("End Meeting"), QDialogButtonBox::YesRole, false);
    // Only the session the menu was built for acts, and only on consent.
    QPointer<CommunicationSession> target = session;
    // A guarded pointer alone cannot tell a session that was never given from one that has since
    // been destroyed. This flag can: in the first case the signal is still emitted, in the second
    // nothing happens.
    const bool hadSession = session != nullptr;
    // Removing the others runs directly inside the dialog's finished signal, while ending the
    // meeting is queued and runs once control is back in the event loop. The session may disappear
    // in between, so the target is tested inside the handler and not before it.
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, [this, first, target, hadSession](bool accepted, bool) {
        if (!accepted)
            return;
        if (hadSession && !target) {
            LOG(2) << "The session of a confirmed entry has ended";
            return;
        }
        if (target) {
            if (first)
                target->removeOtherParticipants();
            else
                target->endForEveryone();
        }
        if (first)
            emit firstConfirmed();
        else
            emit secondConfirmed();
    }, first ? Qt::DirectConnection : Qt::QueuedConnection);
}

// Adds both entries or neither: the session must be a room that lists its participants and lets
// the user dismiss them.
void ParticipantActions::addConfirmedActions(QMenu *menu, CommunicationSession *session)
{
    if (!session->canDismissParticipants() || !session->isRoom() || !session->listsParticipants())
        return;
    if (!menu->isEmpty() && !menu->actions().constLast()->isSeparator())
        menu->addSeparator();
    // The menu's own entries: the application's shared actions would carry
    // every session's confirmations at once.
    QPointer<CommunicationSession> target = session;
    QAction *first = menu->addAction(tr("Remove Everyone…"));
    first->setObjectName(QStringLiteral("confirmFirstEntry"));
    // The session is checked here as well as after the dialog. If it ended while the menu was
    // open, passing null on to ask() would look like a call without a session and would open a
    // dialog for nothing.
    CHECKED_CONNECT(first, &QAction::triggered, this, [this, target] {
        if (target)
            ask(true, target);
    });
    QAction *second = menu->addAction(tr("End Meeting for Everyone…"));
    second->setObjectName(QStringLiteral("confirmSecondEntry"));
    CHECKED_CONNECT(second, &QAction::triggered, this, [this, target] {
        if (target)
            ask(false, target);
    });
}

// --- the menus ---------------------------------------------------------------------

void ParticipantActions::addLockEntry(QMenu *menu, CommunicationSession *session)
{
    if (!configurationOn(muteAndLockConfiguration) || !session->canLockConference())
        return;
    const CoreConferenceControl *control = session->roleManagement();
    if (control->isLocked())
        addEntry(menu, tr("Unlock Conference"), &ParticipantActions::unlockConference);
    else
        addEntry(menu, tr("Lock Conference"), &ParticipantActions::lockConference);
    menu->addSeparator();
}

// Any one of the three is enough, so the configuration matters only for a conference outside rooms
// when the core is not in global mode.
bool ParticipantActions::participantEntriesOffered(bool coreWide, bool room) const
{
    return coreWide || room || configurationOn(participantEntriesConfiguration);
}

// One mutable participant is enough to offer the pair for the whole list; null entries are passed
// over, and an empty list offers nothing.
bool ParticipantActions::mutePairOffered(const QList<CommsSessionParticipant *> &participants, bool room) const
{
    if (!configurationOn(muteAndLockConfiguration) || !participantEntriesOffered(CommsCore::isGlobalMode(), room))
        return false;
    bool anyMutable = false;
    for (const CommsSessionParticipant *participant : participants)
        anyMutable = anyMutable || (participant && (participant->managementFlags() & CommsSessionParticipant::CanMute));
    return anyMutable;
}

bool ParticipantActions::muteAllOffered(const QList<CommsSessionParticipant *> &participants, bool room) const
{
    // Outside rooms the core's own conference offers muting everyone.
    return mutePairOffered(participants, room) && !(CommsCore::isGlobalMode() && !room);
}

// all selects both the test and the slots. The slots for all read the source when clicked; the
// slots for a selection depend on ids that the menu's builder stores on the entries afterwards.
void ParticipantActions::addMutePair(QMenu *menu, const QList<CommsSessionParticipant *> &participants, bool all,
                                     bool room)
{
    if (all ? !muteAllOffered(participants, room) : !mutePairOffered(participants, room))
        return;
    if (all) {
        addEntry(menu, tr("Mute All"), &ParticipantActions::muteAll);
        addEntry(menu, tr("Unmute All"), &ParticipantActions::unmuteAll);
    } else {
        addEntry(menu, muteText(), &ParticipantActions::muteSelection);
        addEntry(menu, unmuteText(), &ParticipantActions::unmuteSelection);
    }
}

// The same configuration and mode tests as mutePairOffered(), applied to a single participant, who
// must not be null.
bool ParticipantActions::muteToggleOffered(const CommsSessionParticipant *participant,
                                           const CommunicationSession *session) const
{
    return configurationOn(muteAndLockConfiguration)
        && participantEntriesOffered(CommsCore::isGlobalMode(), session->isRoom())
        && (participant->managementFlags() & CommsSessionParticipant::CanMute);
}

void ParticipantActions::addMuteToggleEntry(QMenu *menu, CommsSessionParticipant *participant,
                                            CommunicationSession *session)
{
    if (!muteToggleOffered(participant, session))
        return;
    QAction *action = addEntry(menu,
                               (participant->audioState() & CommsSessionParticipant::AudioMuted) ? unmuteText()
                                                                                                 : muteText(),
                               &ParticipantActions::toggleForSelection);
    action->setObjectName(QStringLiteral("muteToggleEntry"));
    // The text follows the participant's mute while the menu is open.
    CHECKED_CONNECT(participant, &CommsSessionParticipant::changed, action, &QAction::changed);
    CHECKED_CONNECT(action, &QAction::changed, this, &ParticipantActions::refreshMuteText);
}

// Returns the entry's label, or an empty string when it is not offered. enabled may be null, and
// it is left untouched when the first test fails, so callers start it at false. A session with a
// usable group chat but neither a conference-wide ground nor a role control gets the chat wording
// with enabled false: the entry shows, greyed out.
QString ParticipantActions::dismissText(CommunicationSession *session, bool all, bool *enabled) const
{
    const SessionTests tests(session);
    if (!tests.dismiss || !participantEntriesOffered(tests.coreWide, tests.room))
        return QString();
    // The first that holds names the entry: the conference itself, the
    // group chat the dismissed also leave, or the conference's roles.
    const bool conferenceWide = tests.specialMode || tests.room || tests.participantManagement;
    const bool roles = session->roleManagement() != nullptr;
    // Only the conference or its roles can dismiss: the chat alone cannot.
    if (enabled)
        *enabled = conferenceWide || roles;
    if (conferenceWide)
        return all ? tr("Remove All from Meeting") : tr("Remove from Meeting");
    if (relatedChat(session))
        return all ? tr("Dismiss All from Call and Chat") : tr("Dismiss from Call and Chat");
    if (roles)
        return all ? tr("Dismiss All Participants") : tr("Dismiss");
    return QString();
}

// Adds nothing when dismissText() gives no label. A selection's ids are not stored here;
// buildParticipantsMenu() adds them once all entries exist.
void ParticipantActions::addDismissEntry(QMenu *menu, CommunicationSession *session, bool all)
{
    bool enabled = false;
    const QString text = dismissText(session, all, &enabled);
    if (text.isEmpty())
        return;
    ChatConversation *chat = relatedChat(session);
    QAction *action = addEntry(menu, text, &ParticipantActions::onSenderToggled);
    action->setObjectName(QStringLiteral("dismissEntry"));
    // Stored for a selection as well, as false, so that onSenderToggled() falls back to the ids on
    // the entry.
    action->setProperty(allParticipantsProperty, all);
    // Guarded: the chat may end while the menu is open.
    if (chat)
        action->setProperty(relatedObjectProperty, QVariant::fromValue(QPointer<QObject>(chat)));
    const CommsSessionParticipant *own = m_participantSource ? m_participantSource->ownParticipant() : nullptr;
    // Without an own participant the property stays unset here, and dismissParticipants() would
    // then match only participants whose conference id is empty.
    if (own)
        action->setProperty(conferenceIdProperty, own->conferenceId());
    action->setEnabled(enabled);
}

// Tells whether a role entry applies and, through grant when it is not null, which one. Level 5
// gives grant true, level 6 gives false, and level 7 is refused. grant is written even when the
// answer is false, so it means something only together with a true result.
bool ParticipantActions::roleOffered(const CommsSessionParticipant *participant, bool *grant) const
{
    const int level = participant->level();
    if (grant)
        *grant = level <= 5;
    return configurationOn(roleEntriesConfiguration)
        && (participant->managementFlags() & CommsSessionParticipant::CanDismiss)
        && CommsCore::acceptsParticipantLevel(level) && level <= 6;
}

void ParticipantActions::addRoleEntry(QMenu *menu, CommsSessionParticipant *participant,
                                      CommunicationSession *session)
{
    if (!roleOffered(participant, nullptr))
        return;
    const int level = participant->level();
    QAction *action = level <= 5 ? addEntry(menu, tr("Make Presenter"), &ParticipantActions::grantRoleFromSender)
                                 : addEntry(menu, tr("Revoke Presenter"), &ParticipantActions::revokeRoleFromSender);
    action->setObjectName(QStringLiteral("roleEntry"));
    // Without a role control on the session the entry is shown greyed out instead of being left
    // out.
    action->setEnabled(session->roleManagement() != nullptr);
}

// The entries depend on what the participant has: a contact brings the card and the chat, an
// address brings the call and the copy. With neither, only the separator is added, and the
// builder's final tidying removes it.
void ParticipantActions::addContactEntries(QMenu *menu, CommsSessionParticipant *participant)
{
    if (!menu->isEmpty())
        menu->addSeparator();
    if (participant->contact()) {
        QAction *card = addEntry(menu, tr("Open Contact Card"), &ParticipantActions::requestParticipantAction);
        card->setProperty(actionKindProperty, OpenContactCard);
    }
    if (!participant->address().isEmpty()) {
        QAction *call = addEntry(menu, tr("Call"), &ParticipantActions::requestParticipantAction);
        call->setProperty(actionKindProperty, CallParticipant);
        QAction *copy = addEntry(menu, tr("Copy Address"), &ParticipantActions::copyTextFromSender);
        // Taken now rather than at the click, so it is the address as it was when the menu was
        // built.
        copy->setProperty(copyTextProperty, participant->address());
    }
    if (participant->contact()) {
        QAction *chat = addEntry(menu, tr("Chat"), &ParticipantActions::requestParticipantAction);
        chat->setProperty(actionKindProperty, ChatWithParticipant);
    }
}

// Fills a menu the caller owns. The groups come in a fixed order: lock, room entries, mute and
// dismiss for all, copies, share. The conference id is written last, because it has to reach the
// entries of all groups.
void ParticipantActions::buildOwnParticipantMenu(QMenu *menu, CommunicationSession *session, bool withConfirmations)
{
    if (!menu)
        return;
    if (!session) {
        LOG(4) << "No session for the own participant's menu";
        return;
    }
    const SessionTests tests(session);
    addLockEntry(menu, session);
    if (tests.room) {
        // Without a registry the whole room group is left out, including the confirmed entries,
        // which do not use the registry themselves.
        if (ActionRegistry *registry = WindowServices::actionRegistry()) {
            const CoreChoiceService *choices = m_coreContext ? m_coreContext->choiceService() : nullptr;
            if (choices && choices->hasRoomOptions())
                addExclusiveChoices(registry, menu);
            if (withConfirmations)
                addConfirmedActions(menu, session);
            // Needs the first setting on and both others off; either of the two being on is enough
            // to hide the entry.
            if (CommsCore::hasGlobalFeature() && configurationOn(roomSettingsConfiguration)
                && !configurationOn(roomSettingsOffConfiguration) && !configurationOn(roomSettingsOffAltConfiguration))
                addSettingsEntry(registry, menu);
            addSeparatorUnlessEnded(menu);
        }
    }
    const CommsSessionParticipant *own = m_participantSource ? m_participantSource->ownParticipant() : nullptr;
    if (configurationOn(muteAndLockConfiguration)) {
        const QList<CommsSessionParticipant *> everyone =
            m_participantSource ? m_participantSource->participants() : QList<CommsSessionParticipant *>();
        // Being limited to one's own audio hides only the mute pair. The dismiss entry below is
        // judged separately by dismissText().
        if (!ownMutesOnlyItself(own, tests))
            addMutePair(menu, everyone, true, tests.room);
        addSeparatorUnlessEnded(menu);
        if (!everyone.isEmpty())
            addDismissEntry(menu, session, true);
    }
    if (tests.room) {
        QAction *copy = menu->addAction(tr("Copy Attendees"));
        copy->setObjectName(QStringLiteral("copyAttendeesEntry"));
        // Goes through a lambda because copyAttendees() returns a result that nobody needs here,
        // and it reads the source rather than the entry.
        CHECKED_CONNECT(copy, &QAction::triggered, this, [this] { copyAttendees(); });
    }
    if (session->liveMeetingSession()) {
        // Anyone in a meeting may pass on how to join it.
        QAction *details = menu->addAction(tr("Copy meeting details"));
        details->setObjectName(QStringLiteral("copyMeetingDetailsEntry"));
        CHECKED_CONNECT(details, &QAction::triggered, this, [this] { copyMeetingDetails(); });
    }
    if (configurationOn(shareEntryConfiguration) && configurationOn(shareEntryAltConfiguration))
        addShareEntry(menu, session);
    // Covers the entries made by all helpers above, so these need not set the conference id
    // themselves. An empty id is stored when there is no own participant, which replaces any
    // earlier value.
    for (QAction *action : menu->actions()) {
        // The registry's shared actions carry no conference of their own.
        if (!qobject_cast<const ActionRegistry *>(action->parent()))
            action->setProperty(conferenceIdProperty, own ? own->conferenceId() : QString());
    }
    endWithoutSeparator(menu);
}

// Shows the three room options as checkable entries, with the one the choice service reports as
// current checked. An option whose action the registry does not have is skipped.
void ParticipantActions::addExclusiveChoices(ActionRegistry *registry, QMenu *menu)
{
    CoreChoiceService *choices = m_coreContext ? m_coreContext->choiceService() : nullptr;
    if (!choices)
        return;
    const struct {
        int id;
        CoreChoiceService::RoomOption option;
        void (CoreChoiceService::*choose)();
    } entries[] = {
        {ActionRegistry::ActionRoomChoiceFirst, CoreChoiceService::FirstRoomOption,
         &CoreChoiceService::chooseFirstRoomOption},
        {ActionRegistry::ActionRoomChoiceSecond, CoreChoiceService::SecondRoomOption,
         &CoreChoiceService::chooseSecondRoomOption},
        {ActionRegistry::ActionRoomChoiceThird, CoreChoiceService::ThirdRoomOption,
         &CoreChoiceService::chooseThirdRoomOption},
    };
    // The registry's actions are the application's, shared by every menu
    // that shows them; they act on the account's one choice service, so a
    // connection made once serves every later menu.
    static bool connectedOnce = false;
    for (const auto &entry : entries) {
        QAction *action = registry->action(entry.id);
        if (!action)
            continue;
        action->setEnabled(true);
        action->setCheckable(true);
        // Set again on every build, because the shared action still carries the state from the
        // last menu that showed it.
        action->setChecked(choices->roomOption() == entry.option);
        menu->addAction(action);
        // Qt::UniqueConnection makes connect() fail when the same connection already exists, which
        // is the normal case from the second menu on. A failure is therefore logged only while no
        // connection has ever succeeded.
        const bool connected =
            connect(action, &QAction::triggered, choices, entry.choose, Qt::UniqueConnection);
        if (connected)
            connectedOnce = true;
        else if (!connectedOnce)
            LOG(4) << "A room option entry could not reach the choice service";
    }
}

void ParticipantActions::addSettingsEntry(ActionRegistry *registry, QMenu *menu)
{
    addSeparatorUnlessEnded(menu);
    QPointer<ActionRegistry> guarded = registry;
    QAction *settings = menu->addAction(tr("My Room Settings…"));
    settings->setObjectName(QStringLiteral("roomSettingsEntry"));
    // The place to open is set only as the entry runs: the same registry
    // action opens other places from other menus.
    CHECKED_CONNECT(settings, &QAction::triggered, this, [guarded] {
        // Looked up at the click through the guarded registry, so a registry destroyed while the
        // menu is open leads to a log line and not to a call on a dead object.
        QAction *open = guarded ? guarded->action(ActionRegistry::ActionSettings) : nullptr;
        if (!open) {
            LOG(4) << "No settings action for the room settings";
            return;
        }
        // All three properties must be in place before trigger(), since the action's handler reads
        // them as it runs.
        open->setProperty(settingsPageProperty, roomSettingsPage);
        open->setProperty(settingsSectionProperty, roomSettingsSection);
        open->setProperty(settingsItemProperty, roomSettingsItem);
        open->trigger();
    });
}

// Adds nothing for a session without a share object.
void ParticipantActions::addShareEntry(QMenu *menu, CommunicationSession *session)
{
    ShareBase *share = session->share();
    if (!share)
        return;
    addSeparatorUnlessEnded(menu);
    QAction *action = menu->addAction(tr("Share My Screen"));
    action->setObjectName(QStringLiteral("shareEntry"));
    action->setCheckable(true);
    // Reflects the share when the menu is built and is not updated while the menu stays open.
    action->setChecked(share->state() == ShareBase::OwnShareRunningState);
    QPointer<ShareBase> guarded = share;
    CHECKED_CONNECT(action, &QAction::triggered, this, [guarded](bool checked) {
        if (!guarded) {
            LOG(4) << "The share of the own entry's menu has ended";
            return;
        }
        // A checkable action flips before it emits triggered, so checked is the wanted new state:
        // true when no share of the user's was running at build time, false when one was.
        guarded->start(checked);
    });
}

// The entry is always added but is enabled only if at least one participant has a Contact, the
// same test by which startWithSelection() picks whom to include.
void ParticipantActions::addStartEntry(QMenu *menu, const QList<CommsSessionParticipant *> &participants)
{
    bool anyContact = false;
    for (const CommsSessionParticipant *participant : participants)
        anyContact = anyContact || (participant && qobject_cast<Contact *>(participant->contact()));
    addSeparatorUnlessEnded(menu);
    QAction *start = addEntry(menu, tr("Start Conversation with Selected"), &ParticipantActions::startWithSelection);
    start->setObjectName(QStringLiteral("startEntry"));
    start->setEnabled(anyContact);
}

// Works with whoever is still present and has a contact; the others are left out silently. Of
// three selected, one without a contact and one who has left, a conversation with the remaining
// one is started.
void ParticipantActions::startWithSelection()
{
    QList<Contact *> contacts;
    for (const CommsSessionParticipant *participant : participantsOfAction(sender())) {
        if (auto *contact = qobject_cast<Contact *>(participant->contact()))
            contacts.append(contact);
    }
    if (contacts.isEmpty()) {
        LOG(4) << "No contact among the participants to start with";
        return;
    }
    CoreSessionControl *control = m_coreContext ? m_coreContext->sessionControl() : nullptr;
    if (!control) {
        LOG(4) << "No session control to start with" << contacts.size() << "participants";
        return;
    }
    control->createCommunication(contacts, 1, QString(), QString(), QString(), 0, 0);
}

// Adds the core's contact menu as a submenu. Nothing is added when flag is false, there is no
// Contact or account, or the core has no entries to offer.
void ParticipantActions::addCoreMenuEntry(QMenu *menu, CommsSessionParticipant *participant, bool flag)
{
    if (!flag)
        return;
    QObject *contact = qobject_cast<Contact *>(participant->contact());
    if (!contact || !m_coreContext)
        return;
    auto *model = CoreMenuModel::forContact(contact, m_coreContext.data(), nullptr);
    if (!model || model->rowCount() == 0) {
        // Model and menu have no owner in this function until they are parented below, so each
        // early return has to delete what exists by then; deleting null is allowed.
        delete model;
        return;
    }
    NativeMenuBuilder builder(m_coreContext->contextHandle(), nullptr);
    QMenu *actions = builder.buildPopupMenu(model, nullptr, NativeMenuBuilder::ContactPopup, false, nullptr);
    if (!actions || actions->isEmpty()) {
        delete actions;
        delete model;
        return;
    }
    // The core's menu lives as long as the entries built from it.
    model->setParent(actions);
    // The window flags are passed along because setParent() with only a parent resets them, and
    // the submenu would stop being a popup window and become a plain child widget.
    actions->setParent(menu, actions->windowFlags());
    actions->setTitle(tr("Contact Actions"));
    addSeparatorUnlessEnded(menu);
    menu->addMenu(actions)->setObjectName(QStringLiteral("coreMenuEntry"));
}

// Returns a new menu without a parent, which the caller has to delete, or null without a session.
// It may be empty when nothing is offered. Exactly one participant gets the entries chosen by
// singleEntries(); any other number, zero included, gets the group entries.
QMenu *ParticipantActions::buildParticipantsMenu(CommunicationSession *session,
                                                 const QList<CommsSessionParticipant *> &participants)
{
    if (!session)
        return nullptr;
    auto *menu = new NativeQMenu;
    const SessionTests tests(session);
    // The stand-in core keeps one own participant: the record and, in the
    // alternate mode, the source's object are the same.
    const CommsSessionParticipant *own = m_participantSource ? m_participantSource->ownParticipant() : nullptr;
    // A missing own participant counts as level 0, below each threshold used here, so management
    // entries then depend on participantManagement alone.
    const int ownLevel = own ? own->level() : 0;
    const bool muteOffered = !ownMutesOnlyItself(own, tests);
    if (participants.size() != 1) {
        // A user at level 6 or above gets the group entries directly; a lower level gets them only
        // where participantManagement holds. dismissText() and mutePairOffered() may still refuse
        // each of them.
        if (ownLevel >= 6 || tests.participantManagement) {
            addDismissEntry(menu, session, false);
            if (muteOffered)
                addMutePair(menu, participants, false, tests.room);
            menu->addSeparator();
        }
        if (!tests.alternate)
            addStartEntry(menu, participants);
    } else {
        CommsSessionParticipant *participant = participants.constFirst();
        const int level = participant->level();
        // The decision is kept apart from the building, so that offersCommand() gives the menu bar
        // the same answer for this participant.
        const SingleEntries entries = singleEntries(session, participant);
        if (entries.dismiss)
            addDismissEntry(menu, session, false);
        if (entries.muteToggle)
            addMuteToggleEntry(menu, participant, session);
        if (entries.role)
            addRoleEntry(menu, participant, session);
        // People in the lobby and dial-in lines have no contact to act on.
        if (level != 2 && level != 4 && (tests.coreWide || !tests.alternate)) {
            addCoreMenuEntry(menu, participant, tests.room);
            if (session->offersContactActions())
                addContactEntries(menu, participant);
        }
    }
    endWithoutSeparator(menu);
    // Tagging waits until the entries are complete. It reaches only the top level of the menu, so
    // a submenu is tagged through its own entry and not through the actions inside it.
    for (QAction *action : menu->actions()) {
        action->setProperty(conferenceIdProperty, own ? own->conferenceId() : QString());
        tagActionParticipants(action, participants);
    }
    // Participants that leave while the menu is open grey their entries out.
    if (m_participantSource) {
        QPointer<QMenu> guarded = menu;
        // The menu is the context of the connection, so it ends with the menu and no refresh runs
        // for a deleted one.
        CHECKED_CONNECT(m_participantSource.data(), &CoreParticipantsSource::listChanged, menu,
                        [this, guarded] { refreshEntries(guarded); });
    }
    return menu;
}

// Greys out entries whose participants have all gone; one remaining participant keeps the entry
// usable. Entries without ids concern no one in particular and are left alone. Nothing is enabled
// again here, even if a participant returns.
void ParticipantActions::refreshEntries(QMenu *menu)
{
    if (!menu)
        return;
    for (QAction *action : menu->actions()) {
        const QStringList ids = action->property(participantIdsProperty).toStringList();
        if (!ids.isEmpty() && participantsOfAction(action).isEmpty())
            action->setEnabled(false);
    }
}

// --- what the menus offer ----------------------------------------------------------

ParticipantActions::SingleEntries ParticipantActions::singleEntries(CommunicationSession *session,
                                                                    const CommsSessionParticipant *participant) const
{
    SingleEntries entries;
    const SessionTests tests(session);
    const CommsSessionParticipant *own = m_participantSource ? m_participantSource->ownParticipant() : nullptr;
    const int ownLevel = own ? own->level() : 0;
    const int level = participant->level();
    const int flags = participant->managementFlags();
    if (ownLevel < 6 || level >= ownLevel) {
        // Where the user does not outrank the participant, an address is required as well; without
        // one, dismissal is not offered.
        entries.dismiss = tests.participantManagement && !participant->address().isEmpty()
            && !dismissText(session, false, nullptr).isEmpty();
    } else if (CommsCore::acceptsParticipantLevel(level)
               && ((flags & CommsSessionParticipant::CanDismiss)
                   || ((flags & CommsSessionParticipant::CanMute) && m_conferenceControl) || tests.alternate)) {
        entries.dismiss = !dismissText(session, false, nullptr).isEmpty();
        entries.muteToggle = !ownMutesOnlyItself(own, tests) && muteToggleOffered(participant, session);
    }
    // Independent of the branches above: only a level 7 user outside rooms may change roles, and
    // roleOffered() then judges the participant.
    entries.role = !tests.room && ownLevel == 7 && roleOffered(participant, nullptr);
    return entries;
}

// Tells the menu bar whether a command applies now. With a participant, only the commands for one
// person are considered; without one, only those for the whole conference. Commands outside the
// chosen group, and objects that are not a session or a participant, get false.
bool ParticipantActions::offersCommand(QObject *session, QObject *participant, int commandId) const
{
    using namespace MenuBarActionId;
    auto *coreSession = qobject_cast<CommunicationSession *>(session);
    if (!coreSession || !m_participantSource)
        return false;
    if (participant) {
        // The object must be the very one the source holds under its id. Someone who left and came
        // back as a new object does not pass through the old pointer.
        auto *target = qobject_cast<CommsSessionParticipant *>(participant);
        // A participant who has left is offered nothing.
        if (!target || m_participantSource->participant(target->participantId()) != target)
            return false;
        const SingleEntries entries = singleEntries(coreSession, target);
        const bool muted = target->audioState() & CommsSessionParticipant::AudioMuted;
        bool grant = false;
        bool dismissEnabled = false;
        switch (commandId) {
        case EMuteParticipant:
            // The menu bar has separate mute and unmute commands where the popup has one toggle,
            // so the current state leaves exactly one of them available.
            return entries.muteToggle && !muted;
        case EUnmuteParticipant:
            return entries.muteToggle && muted;
        case EDismissParticipant:
            // The order matters: dismissText() fills dismissEnabled, which is read only after it.
            // The menu bar thus withholds a command that the popup menu would show greyed out.
            return entries.dismiss && !dismissText(coreSession, false, &dismissEnabled).isEmpty() && dismissEnabled;
        case EGrantRole:
        case ERevokeRole:
            // roleOffered() sets grant before it is compared. At level 5 grant is true and only
            // EGrantRole matches; at level 6 it is false and only ERevokeRole does.
            return entries.role && roleOffered(target, &grant) && grant == (commandId == EGrantRole)
                && coreSession->roleManagement();
        default:
            return false;
        }
    }
    const SessionTests tests(coreSession);
    const QList<CommsSessionParticipant *> everyone = m_participantSource->participants();
    switch (commandId) {
    case ELockAudioConference:
    case EUnlockAudioConference:
        // A locked conference matches only the unlock command and an unlocked one only the lock
        // command, so the two are never offered together.
        return configurationOn(muteAndLockConfiguration) && coreSession->canLockConference()
            && coreSession->roleManagement()->isLocked() == (commandId == EUnlockAudioConference);
    case EMuteAllParticipants:
    case EUnmuteAllParticipants:
        return !ownMutesOnlyItself(m_participantSource->ownParticipant(), tests) && muteAllOffered(everyone, tests.room);
    case EDismissAllParticipants: {
        bool enabled = false;
        // Asks for the same setting and the same non-empty list under which
        // buildOwnParticipantMenu() adds its entry for all.
        return configurationOn(muteAndLockConfiguration) && !everyone.isEmpty()
            && !dismissText(coreSession, true, &enabled).isEmpty() && enabled;
    }
    case ECopyMyRoomAttendees:
        return tests.room;
    default:
        return false;
    }
}

// Gives a label only for the two dismiss commands, whose wording depends on the session. An empty
// string means either that the command has no such text or that dismissal is not offered.
QString ParticipantActions::commandText(QObject *session, int commandId) const
{
    auto *coreSession = qobject_cast<CommunicationSession *>(session);
    if (!coreSession || !m_participantSource)
        return QString();
    if (commandId != MenuBarActionId::EDismissParticipant && commandId != MenuBarActionId::EDismissAllParticipants)
        return QString();
    return dismissText(coreSession, commandId == MenuBarActionId::EDismissAllParticipants, nullptr);
}

// Prepares a menu bar entry for the same slots the popup entries use. Entries may be tagged
// repeatedly, so each property is written every time: a null participant stores an empty id list,
// and no details of an earlier participant or session remain.
void ParticipantActions::tagParticipantEntry(QObject *entry, QObject *session, QObject *participant) const
{
    if (!entry)
        return;
    auto *target = qobject_cast<CommsSessionParticipant *>(participant);
    tagActionParticipants(entry, target ? QList<CommsSessionParticipant *>{target} : QList<CommsSessionParticipant *>{});
    const CommsSessionParticipant *own = m_participantSource ? m_participantSource->ownParticipant() : nullptr;
    entry->setProperty(conferenceIdProperty, own ? own->conferenceId() : QString());
    // Guarded: the chat may end while the menu is open.
    ChatConversation *chat = relatedChat(qobject_cast<CommunicationSession *>(session));
    // Setting an invalid QVariant removes a dynamic property, so a session without a usable chat
    // does not leave the previous session's chat on the entry.
    entry->setProperty(relatedObjectProperty, chat ? QVariant::fromValue(QPointer<QObject>(chat)) : QVariant());
}
