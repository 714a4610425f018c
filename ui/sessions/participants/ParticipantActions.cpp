#include "ui/sessions/participants/ParticipantActions.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreConferenceControl.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/model/NativeQMenu.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"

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

// The levels the organiser may act on: attendees and presenters, not the
// organiser.
bool levelAccepted(int level)
{
    return level >= 5 && level <= 6;
}
} // namespace

const char ParticipantActions::participantIdsProperty[] = "lumerisParticipantIds";
const char ParticipantActions::allParticipantsProperty[] = "lumerisAllParticipants";
const char ParticipantActions::conferenceIdProperty[] = "lumerisConferenceId";
const char ParticipantActions::actionKindProperty[] = "lumerisParticipantActionKind";
const char ParticipantActions::copyTextProperty[] = "lumerisCopyText";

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

void ParticipantActions::setParticipantSource(CoreParticipantsSource *source)
{
    m_participantSource = source;
}

void ParticipantActions::setConferenceControl(CoreConferenceControl *control)
{
    m_conferenceControl = control;
}

bool ParticipantActions::configurationOn(int id) const
{
    const CoreConfiguration *configuration = m_coreContext ? m_coreContext->configuration() : nullptr;
    return configuration && configuration->boolValue(id);
}

QList<CommsSessionParticipant *> ParticipantActions::participantsOfAction(const QObject *action) const
{
    if (!action || !m_participantSource)
        return {};
    return m_participantSource->participantsOf(action->property(participantIdsProperty).toStringList());
}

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

QAction *ParticipantActions::addEntry(QMenu *menu, const QString &text, void (ParticipantActions::*slot)())
{
    auto *action = menu->addAction(text);
    CHECKED_CONNECT(action, &QAction::triggered, this, slot);
    return action;
}

// --- mute ------------------------------------------------------------------------

void ParticipantActions::setParticipantsMuted(const QList<CommsSessionParticipant *> &participants, bool mute)
{
    CommsSessionParticipant *own = m_participantSource ? m_participantSource->ownParticipant() : nullptr;
    const bool ownListed = own && participants.contains(own);
    if (!m_conferenceControl) {
        LOG(4) << "No conference control: the mute of" << participants.size() << "participants stays";
        return;
    }
    if (ownListed && participants.size() == 1) {
        // The user's own audio is the call's own mute.
        emit ownParticipantAffected();
        return;
    }
    m_conferenceControl->setAudio(participants, !mute);
    if (ownListed)
        emit ownParticipantAffected();
}

void ParticipantActions::toggleParticipantMute(const QVariant &participant)
{
    auto *target = qobject_cast<CommsSessionParticipant *>(participant.value<QObject *>());
    if (!target)
        return;
    setParticipantsMuted({target}, !(target->audioState() & CommsSessionParticipant::AudioMuted));
}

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

void ParticipantActions::refreshMuteText()
{
    auto *action = qobject_cast<QAction *>(sender());
    const QList<CommsSessionParticipant *> participants = participantsOfAction(action);
    if (!action || participants.isEmpty())
        return;
    action->setText((participants.constFirst()->audioState() & CommsSessionParticipant::AudioMuted) ? unmuteText()
                                                                                                   : muteText());
}

void ParticipantActions::muteAll()
{
    if (m_conferenceControl && m_participantSource)
        m_conferenceControl->setAudio(m_participantSource->participants(), false);
}

void ParticipantActions::unmuteAll()
{
    if (!m_conferenceControl || !m_participantSource)
        return;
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

void ParticipantActions::dismissParticipants(const QList<CommsSessionParticipant *> &participants,
                                             const QString &conferenceId)
{
    QList<CommsSessionParticipant *> dismissed;
    for (CommsSessionParticipant *participant : participants) {
        if (!participant) {
            LOG(2) << "A participant to dismiss is gone";
            continue;
        }
        // The organiser stays, and a dismissal already asked for is not
        // asked again.
        if (!levelAccepted(participant->level()) || participant->isDismissing()
            || participant->conferenceId() != conferenceId)
            continue;
        participant->setDismissing(true);
        dismissed.append(participant);
    }
    if (dismissed.isEmpty())
        return;
    if (!m_conferenceControl) {
        LOG(4) << "No conference control to dismiss" << dismissed.size() << "participants";
        return;
    }
    m_conferenceControl->remove(dismissed);
}

void ParticipantActions::onSenderToggled()
{
    const QObject *action = sender();
    if (!action)
        return;
    const QList<CommsSessionParticipant *> participants =
        action->property(allParticipantsProperty).toBool() && m_participantSource ? m_participantSource->participants()
                                                                                 : participantsOfAction(action);
    dismissParticipants(participants, action->property(conferenceIdProperty).toString());
}

void ParticipantActions::applyToSelection(const QString &conferenceIds)
{
    if (m_participantSource)
        dismissParticipants(m_participantSource->participants(), conferenceIds);
}

void ParticipantActions::grantRoleFromSender()
{
    applyRole(qobject_cast<QAction *>(sender()), true);
}

void ParticipantActions::revokeRoleFromSender()
{
    applyRole(qobject_cast<QAction *>(sender()), false);
}

void ParticipantActions::applyRole(QAction *action, bool grant)
{
    const QString conferenceId = action ? action->property(conferenceIdProperty).toString() : QString();
    if (!m_conferenceControl || conferenceId.isEmpty()) {
        LOG(4) << "No role control or no conference for a role change";
        return;
    }
    const QList<CommsSessionParticipant *> participants = participantsOfAction(action);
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
    if (participants.size() != 1) {
        LOG(4) << "A participant action for" << participants.size() << "participants";
        return;
    }
    emit participantActionRequested(participants.constFirst(), action->property(actionKindProperty).toInt());
}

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

void ParticipantActions::copyTextFromSender()
{
    const QObject *action = sender();
    if (!action) {
        LOG(4) << "A copy without its entry";
        return;
    }
    const QString text = action->property(copyTextProperty).toString();
    if (!text.isEmpty() && QGuiApplication::clipboard())
        QGuiApplication::clipboard()->setText(text);
}

// --- confirmations -----------------------------------------------------------------

void ParticipantActions::confirmFirst()
{
    ask(true, nullptr);
}

void ParticipantActions::confirmSecond()
{
    ask(false, nullptr);
}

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
    const bool hadSession = session != nullptr;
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

void ParticipantActions::addConfirmedActions(QMenu *menu, CommunicationSession *session)
{
    if (!session->hostsRoom() || session->isParticipantControlRestricted())
        return;
    if (!menu->isEmpty() && !menu->actions().constLast()->isSeparator())
        menu->addSeparator();
    // The menu's own entries: the application's shared actions would carry
    // every session's confirmations at once.
    QPointer<CommunicationSession> target = session;
    QAction *first = menu->addAction(tr("Remove Everyone…"));
    first->setObjectName(QStringLiteral("confirmFirstEntry"));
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

void ParticipantActions::addLockEntry(QMenu *menu)
{
    if (!m_conferenceControl)
        return;
    if (m_conferenceControl->isLocked())
        addEntry(menu, tr("Unlock Conference"), &ParticipantActions::unlockConference);
    else
        addEntry(menu, tr("Lock Conference"), &ParticipantActions::lockConference);
    menu->addSeparator();
}

void ParticipantActions::addMutePair(QMenu *menu, const QList<CommsSessionParticipant *> &participants, bool all)
{
    if (!configurationOn(muteAndLockConfiguration))
        return;
    bool anyMutable = false;
    for (const CommsSessionParticipant *participant : participants)
        anyMutable = anyMutable || (participant && (participant->managementFlags() & CommsSessionParticipant::CanMute));
    if (!anyMutable)
        return;
    if (all) {
        addEntry(menu, tr("Mute All"), &ParticipantActions::muteAll);
        addEntry(menu, tr("Unmute All"), &ParticipantActions::unmuteAll);
    } else {
        addEntry(menu, muteText(), &ParticipantActions::muteSelection);
        addEntry(menu, unmuteText(), &ParticipantActions::unmuteSelection);
    }
}

void ParticipantActions::addMuteToggleEntry(QMenu *menu, CommsSessionParticipant *participant)
{
    if (!configurationOn(muteAndLockConfiguration) || !(participant->managementFlags() & CommsSessionParticipant::CanMute))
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

void ParticipantActions::addDismissEntry(QMenu *menu, CommunicationSession *session, bool all)
{
    if (!session->controlsParticipants() || session->isParticipantControlRestricted())
        return;
    if (!session->hostsRoom() && !configurationOn(participantEntriesConfiguration))
        return;
    QAction *action = addEntry(menu, all ? tr("Dismiss All Participants") : tr("Dismiss"),
                               &ParticipantActions::onSenderToggled);
    action->setObjectName(QStringLiteral("dismissEntry"));
    action->setProperty(allParticipantsProperty, all);
    action->setEnabled(m_conferenceControl != nullptr);
}

void ParticipantActions::addRoleEntry(QMenu *menu, CommsSessionParticipant *participant)
{
    const int level = participant->level();
    if (!configurationOn(roleEntriesConfiguration) || !(participant->managementFlags() & CommsSessionParticipant::CanDismiss)
        || !levelAccepted(level))
        return;
    QAction *action = level <= 5 ? addEntry(menu, tr("Make Presenter"), &ParticipantActions::grantRoleFromSender)
                                 : addEntry(menu, tr("Revoke Presenter"), &ParticipantActions::revokeRoleFromSender);
    action->setObjectName(QStringLiteral("roleEntry"));
    action->setEnabled(m_conferenceControl != nullptr);
}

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
        copy->setProperty(copyTextProperty, participant->address());
    }
    if (participant->contact()) {
        QAction *chat = addEntry(menu, tr("Chat"), &ParticipantActions::requestParticipantAction);
        chat->setProperty(actionKindProperty, ChatWithParticipant);
    }
}

void ParticipantActions::buildOwnParticipantMenu(QMenu *menu, CommunicationSession *session, bool withConfirmations)
{
    if (!menu)
        return;
    if (!session) {
        LOG(4) << "No session for the own participant's menu";
        return;
    }
    const bool controls = session->controlsParticipants() && !session->isParticipantControlRestricted();
    if (controls && configurationOn(muteAndLockConfiguration))
        addLockEntry(menu);
    if (session->hostsRoom() && withConfirmations)
        addConfirmedActions(menu, session);
    if (!menu->isEmpty() && !menu->actions().constLast()->isSeparator())
        menu->addSeparator();
    if (controls && m_participantSource) {
        addMutePair(menu, m_participantSource->participants(), true);
        if (!menu->isEmpty() && !menu->actions().constLast()->isSeparator())
            menu->addSeparator();
        if (m_participantSource->rowCount() > 1)
            addDismissEntry(menu, session, true);
    }
    if (session->hostsRoom()) {
        QAction *copy = menu->addAction(tr("Copy Attendees"));
        copy->setObjectName(QStringLiteral("copyAttendeesEntry"));
        CHECKED_CONNECT(copy, &QAction::triggered, this, [this] { copyAttendees(); });
    }
    const CommsSessionParticipant *own = m_participantSource ? m_participantSource->ownParticipant() : nullptr;
    for (QAction *action : menu->actions())
        action->setProperty(conferenceIdProperty, own ? own->conferenceId() : QString());
    while (!menu->isEmpty() && menu->actions().constLast()->isSeparator())
        menu->removeAction(menu->actions().constLast());
}

QMenu *ParticipantActions::buildParticipantsMenu(CommunicationSession *session,
                                                 const QList<CommsSessionParticipant *> &participants)
{
    if (!session)
        return nullptr;
    auto *menu = new NativeQMenu;
    const CommsSessionParticipant *own = m_participantSource ? m_participantSource->ownParticipant() : nullptr;
    const int ownLevel = own ? own->level() : 0;
    const bool controls = session->controlsParticipants() && !session->isParticipantControlRestricted();
    if (participants.size() != 1) {
        if (controls && ownLevel >= 6) {
            addDismissEntry(menu, session, false);
            addMutePair(menu, participants, false);
        }
    } else {
        CommsSessionParticipant *participant = participants.constFirst();
        const int level = participant->level();
        if (controls && ownLevel > level && levelAccepted(level)) {
            if (participant->managementFlags() & CommsSessionParticipant::CanDismiss)
                addDismissEntry(menu, session, false);
            addMuteToggleEntry(menu, participant);
            if (ownLevel == 7 && !session->isOwnRoom())
                addRoleEntry(menu, participant);
        }
        addContactEntries(menu, participant);
    }
    while (!menu->isEmpty() && menu->actions().constLast()->isSeparator())
        menu->removeAction(menu->actions().constLast());
    for (QAction *action : menu->actions()) {
        action->setProperty(conferenceIdProperty, own ? own->conferenceId() : QString());
        tagActionParticipants(action, participants);
    }
    // Participants that leave while the menu is open grey their entries out.
    if (m_participantSource) {
        QPointer<QMenu> guarded = menu;
        CHECKED_CONNECT(m_participantSource.data(), &CoreParticipantsSource::listChanged, menu,
                        [this, guarded] { refreshEntries(guarded); });
    }
    return menu;
}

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
