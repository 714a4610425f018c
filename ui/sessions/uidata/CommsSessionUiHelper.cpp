#include "ui/sessions/uidata/CommsSessionUiHelper.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/contacts/Contact.h"
#include "commscore/session/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/LiveMeetingSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/Log.h"
#include "platform/OutsideText.h"
#include "ui/framework/items/Video.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/sessions/manager/CallSubMenuEntry.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace {

// Names shown before the rest are counted.
constexpr int ShownNames = 3;
// The kind of the user's own contact.
constexpr int OwnContactKind = 0;

} // namespace

CommsSessionUiHelper::CommsSessionUiHelper(CoreAccount *coreContext, CommunicationsWindowManager *manager,
                                           QObject *accountObject, QObject *parent)
    : QObject(parent)
    , m_coreContext(coreContext)
    , m_manager(manager)
    , m_accountObject(accountObject)
{
}

CommsSessionUiHelper::~CommsSessionUiHelper() = default;

CoreAccount *CommsSessionUiHelper::coreContext() const
{
    return m_coreContext.data();
}

CommunicationsWindowManager *CommsSessionUiHelper::communicationsWindowManager() const
{
    return m_manager.data();
}

bool CommsSessionUiHelper::roomInfoShown() const
{
    const CoreSettingsScope scope = CoreSettingsStore::open(
        CoreSettingsStore::ContextScope, m_coreContext ? m_coreContext->userSettings() : nullptr);
    return !m_coreContext || scope.read(scope.makeKey(65), true).toBool();
}

// --- words ---------------------------------------------------------------------------

QString CommsSessionUiHelper::getFormCommunicationTitle(QObject *session) const
{
    auto *communicationSession = qobject_cast<CommunicationSession *>(session);
    return communicationSession ? sessionTitle(communicationSession) : QString();
}

QString CommsSessionUiHelper::getCallStateText(int callState) const
{
    switch (callState) {
    case Call::Ringing:
    case Call::Proceeding:
    case 11:
        return tr("Ringing", "call state");
    case Call::Dialing:
    case 12:
        return tr("Calling…", "call state");
    case Call::Active:
    case Call::RemoteRinging:
        return tr("Connected", "call state");
    case Call::OnHold:
    case Call::RemoteHold:
    case Call::BothHold:
        return tr("On hold", "call state");
    default:
        // Idle, answering, ended and anything unknown.
        return tr("Not connected", "call state");
    }
}

QString CommsSessionUiHelper::contactName(const QString &key) const
{
    const AccountContext *directory = m_coreContext ? m_coreContext->contextHandle() : nullptr;
    const Contact *contact = directory ? directory->findContact(key) : nullptr;
    return contact ? contact->displayName() : QString();
}

QString CommsSessionUiHelper::getDisplayNameFromJid(const QString &jid) const
{
    return contactName(jid);
}

QString CommsSessionUiHelper::getContactNameFromUid(const QString &uid) const
{
    return contactName(uid);
}

QString CommsSessionUiHelper::getContactTextFromJid(const QString &jid) const
{
    const AccountContext *directory = m_coreContext ? m_coreContext->contextHandle() : nullptr;
    const Contact *contact = directory ? directory->findContact(jid) : nullptr;
    const QObject *extension = contact ? contact->extension() : nullptr;
    const QString text = extension ? Contact::extensionText(extension) : QString();
    // An extension without a text yet leaves the identifier.
    return text.isEmpty() ? jid : text;
}

QString CommsSessionUiHelper::formParticipantList(const QStringList &ids) const
{
    const AccountContext *directory = m_coreContext ? m_coreContext->contextHandle() : nullptr;
    if (!directory)
        return QString();
    QStringList names;
    for (const QString &id : ids) {
        const Contact *contact = directory->findContact(id);
        if (!contact || contact->contactKind() == OwnContactKind || contact == directory->ownContact())
            continue;
        const QString name = contact->displayName();
        names.append(name.isEmpty() ? id : name);
    }
    return joinNames(names);
}

QString CommsSessionUiHelper::joinNames(QStringList names) const
{
    if (names.isEmpty())
        return QString();
    std::sort(names.begin(), names.end());
    const QString separator = tr(", ", "between the names of a session's participants");
    if (names.size() <= ShownNames)
        return names.join(separator);
    const int others = names.size() - ShownNames;
    return tr("%1 and %2 more", "three participants' names and how many others").arg(
        names.mid(0, ShownNames).join(separator), QString::number(others));
}

QString CommsSessionUiHelper::conferenceTitle(const CommunicationSession *session) const
{
    return joinNames(conferenceNames(session));
}

QStringList CommsSessionUiHelper::conferenceNames(const CommunicationSession *session) const
{
    QStringList names;
    const auto addParty = [this, &names](const QString &party) {
        if (party.isEmpty())
            return;
        const QString name = contactName(party);
        names.append(name.isEmpty() ? party : name);
    };
    // A conference of calls is named by its parties: the session's own and
    // those merged into it. A group chat by its members alone.
    if (session->isConference()) {
        if (const Contact *contact = session->contact())
            names.append(contact->displayName());
        else
            addParty(session->remoteParty());
        const QStringList parties = session->conferenceParties();
        for (const QString &party : parties)
            addParty(party);
    }
    if (const ChatConversation *chat = session->chat()) {
        const QStringList members = chat->members();
        for (const QString &member : members) {
            const QString name = contactName(member);
            if (!name.isEmpty() && !names.contains(name))
                names.append(name);
        }
    }
    names.removeAll(QString());
    return names;
}

QString CommsSessionUiHelper::sessionTitle(CommunicationSession *session) const
{
    if (!session || !m_coreContext || !m_coreContext->contextHandle())
        return QString();
    QString title;
    if (const LiveMeetingSession *meeting = session->liveMeetingSession()) {
        title = meeting->name();
    } else if (session->isConference() || session->isGroup()) {
        title = conferenceTitle(session);
        if (title.isEmpty())
            title = tr("Group conversation");
    } else {
        if (const Contact *contact = session->contact())
            title = contact->displayName();
        // The caller's name as the client found it in the directory.
        if (title.isEmpty() && session->call())
            title = session->call()->displayText();
        if (title.isEmpty())
            title = session->remoteParty();
        if (session->isTransferBlocked() && !title.isEmpty())
            title = tr("%1: %2", "a label and a session's title").arg(tr("Not transferable"), title);
    }
    return title.isEmpty() ? tr("Conversation") : title;
}

void CommsSessionUiHelper::applyCallerIdentity(const QString &name, Call *call)
{
    if (!call || name.isEmpty())
        return;
    if (call->displayText() == name)
        return;
    call->setDisplayText(name);
    auto *session = qobject_cast<CommunicationSession *>(call->parent());
    if (CommsSessionUiData *uiData = session ? sessionUiData(session) : nullptr)
        uiData->refreshTitleFromHelper();
}

QString CommsSessionUiHelper::titleInitials(CommunicationSession *session) const
{
    if (!session || !m_coreContext || !m_coreContext->contextHandle())
        return QString();
    if (session->liveMeetingSession() == nullptr && (session->isConference() || session->isGroup())) {
        QStringList names = conferenceNames(session);
        if (names.isEmpty())
            return QString();
        // The title lists the names sorted: its first party heads it.
        std::sort(names.begin(), names.end());
        return OutsideText::initials(names.constFirst());
    }
    if (session->liveMeetingSession() == nullptr && session->isTransferBlocked()) {
        // The title carries a label before the name then: the name's own
        // initials, not the label's.
        QString name;
        if (const Contact *contact = session->contact())
            name = contact->displayName();
        if (name.isEmpty() && session->call())
            name = session->call()->displayText();
        if (name.isEmpty())
            name = session->remoteParty();
        return OutsideText::initials(name);
    }
    return OutsideText::initials(sessionTitle(session));
}

QString CommsSessionUiHelper::getTitleInitials(QObject *session) const
{
    return titleInitials(qobject_cast<CommunicationSession *>(session));
}

QString CommsSessionUiHelper::initialsOf(const QString &name) const
{
    return OutsideText::initials(name);
}

QString CommsSessionUiHelper::namesSummary(const QList<CommunicationSession *> &sessions) const
{
    if (sessions.size() < 2)
        return QString();
    QStringList words;
    for (CommunicationSession *session : sessions) {
        if (!session)
            continue;
        words.append(sessionTitle(session).section(QLatin1Char(' '), 0, 0));
        if (words.size() == 2)
            break;
    }
    if (words.size() < 2)
        return QString();
    return tr("%1, %2 (%3)", "the first words of two sessions' titles and how many more sessions there are")
        .arg(words.at(0), words.at(1), QString::number(sessions.size() - 1));
}

// --- the call menu -------------------------------------------------------------------

QObject *CommsSessionUiHelper::callMenuAction(CommunicationsWindowMenuActions *actions, int id) const
{
    if (!actions) {
        LOG(4) << "Call menu action" << id << "asked without the session's actions";
        return nullptr;
    }
    // Record lives in its sub-menu then.
    if (id == CommunicationsWindowMenuActions::ActionCallRecordStart
        && actions->action(CommunicationsWindowMenuActions::ActionCallRecordSubmenu))
        return nullptr;
    return actions->action(id);
}

QList<QObject *> CommsSessionUiHelper::callSubMenu(CommunicationsWindowMenuActions *actions,
                                                   CommunicationSession *session, int id) const
{
    QList<QObject *> entries;
    if (!actions)
        return entries;
    if (id == CommunicationsWindowMenuActions::ActionTransferCall
        || id == CommunicationsWindowMenuActions::ActionAddParticipants) {
        auto *holder = qobject_cast<QAction *>(callMenuAction(actions, id));
        if (!holder)
            return entries;
        // The page asks anew each time it opens the sub-menu; the entries
        // it showed before go.
        const QList<QAction *> earlier = holder->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
        for (QAction *entry : earlier) {
            if (qobject_cast<CallSubMenuEntry *>(entry)
                || entry->objectName() == CommunicationsWindowMenuActions::executiveEntryName())
                entry->deleteLater();
        }
        const QList<QAction *> made = actions->subMenuEntries(session, id, holder);
        for (QAction *entry : made)
            entries.append(entry);
        const int followUp = id == CommunicationsWindowMenuActions::ActionTransferCall
            ? CommunicationsWindowMenuActions::ActionTransferCallNew
            : CommunicationsWindowMenuActions::ActionAddParticipantsNew;
        if (!entries.isEmpty()) {
            if (QObject *next = callMenuAction(actions, followUp))
                entries.append(next);
        }
        return entries;
    }
    if (id == CommunicationsWindowMenuActions::ActionCallRecordSubmenu) {
        const QAction *holder = actions->action(id);
        if (holder && holder->menu()) {
            const QList<QAction *> menuActions = holder->menu()->actions();
            for (QAction *entry : menuActions)
                entries.append(entry);
        }
    }
    return entries;
}

QList<QObject *> CommsSessionUiHelper::callSubMenu(CommunicationsWindowMenuActions *actions, int id) const
{
    const CommsSessionUiData *owner = actions ? actions->owner() : nullptr;
    return callSubMenu(actions, owner ? owner->session() : nullptr, id);
}

QString CommsSessionUiHelper::callActionIcon(CommunicationsWindowMenuActions *actions, CommunicationSession *session,
                                             QAction *action) const
{
    if (!actions || !action)
        return QString();
    QString icon;
    if (action == actions->action(CommunicationsWindowMenuActions::ActionCallRecordStart)) {
        const Call *call = session ? session->call() : nullptr;
        if (!call)
            return QString();
        switch (call->recordingState()) {
        case Call::RecordingPaused:
            icon = QStringLiteral("call/record_paused_normal.png");
            break;
        case Call::Recording:
            icon = QStringLiteral("call/recording_normal.png");
            break;
        default:
            icon = QStringLiteral("call/record_normal.png");
            break;
        }
    } else if (action == actions->action(CommunicationsWindowMenuActions::ActionCallRecordStop)) {
        icon = QStringLiteral("call/record_stop_normal.png");
    } else {
        return QString();
    }
    return ThemedIconLoader::instance()->pathPrefix() + icon;
}

QString CommsSessionUiHelper::callActionIcon(CommunicationsWindowMenuActions *actions, int id) const
{
    auto *action = qobject_cast<QAction *>(callMenuAction(actions, id));
    if (!action)
        return QString();
    const QString named = action->property(CommunicationsWindowMenuActions::iconSourceProperty()).toString();
    if (!named.isEmpty())
        return named;
    const CommsSessionUiData *owner = actions->owner();
    return callActionIcon(actions, owner ? owner->session() : nullptr, action);
}

// --- sessions, windows and media -----------------------------------------------------

bool CommsSessionUiHelper::isSessionInWin(QObject *session) const
{
    auto *communicationSession = qobject_cast<CommunicationSession *>(session);
    return communicationSession && m_manager && m_manager->detachedWindowFor(communicationSession);
}

CommsSessionUiData *CommsSessionUiHelper::sessionUiData(CommunicationSession *session) const
{
    return session && m_manager ? m_manager->findSessionUiData(session) : nullptr;
}

QObject *CommsSessionUiHelper::getSessionUiData(QObject *session) const
{
    return sessionUiData(qobject_cast<CommunicationSession *>(session));
}

bool CommsSessionUiHelper::setVideoRenderer(bool local, QQuickItem *videoItem, QObject *session, bool skip)
{
    auto *video = qobject_cast<Video *>(videoItem);
    auto *communicationSession = qobject_cast<CommunicationSession *>(session);
    if (!video || !communicationSession) {
        LOG(4) << "Video renderer not attached:" << (video ? "no session" : "no video item");
        return false;
    }
    if (skip) {
        LOG(4) << "Video renderer of the" << (local ? "local" : "remote") << "side skipped";
        return false;
    }
    LOG(1) << "Video renderer attached to the" << (local ? "local" : "remote") << "side";
    communicationSession->attachVideoRenderer(local, video->renderer());
    return true;
}
