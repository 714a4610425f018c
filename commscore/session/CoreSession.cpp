#include "commscore/session/CoreSession.h"
#include "commscore/services/CoreCallRequestService.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/CoreCredentialStore.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/account/signin/MeetingAccount.h"
#include "commscore/chat/CoreChats.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/CommsCore.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/contacts/CoreGroupList.h"
#include "commscore/CoreItem.h"
#include "commscore/CoreKey.h"
#include "commscore/CoreNotifier.h"
#include "commscore/CoreProcessState.h"
#include "commscore/CorePromptSource.h"
#include "commscore/directory/CoreDirectoryLookup.h"
#include "commscore/model/CoreTextBlockInPlace.h"
#include "commscore/presence/CoreBusyLampSource.h"
#include "commscore/presence/CorePresence.h"
#include "commscore/presence/CorePresenceRequestModel.h"
#include "commscore/presence/CorePresenceSource.h"
#include "commscore/provider/ProviderAccountState.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/provider/ProviderControlServer.h"
#include "commscore/provider/ProviderScript.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/services/CoreService.h"
#include "commscore/services/CoreServiceBridge.h"
#include "commscore/session/meetings/LiveMeeting.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsBatch.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "platform/LogPrivacy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

namespace {

// How many contacts of an account being built go between two passes of the
// client's requests (CoreSession::setPassRequests).
constexpr int passRequestsEvery = 4096;

bool makeFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    if (!QDir().mkpath(path))
        return false;
    return QFileInfo(path).isDir();
}

} // namespace

CoreSession::CoreSession(QObject *parent)
    : QObject(parent)
    , m_preLoginConfiguration(new CoreConfiguration(
          CoreProcessState::instance()->provider().preLoginConfiguration(), this))
    , m_notifier(new CoreNotifier(this))
{
    // The client receives the account through queued connections.
    qRegisterMetaType<CoreAccount *>();
    qRegisterMetaType<CoreKey>();
}

CoreSession::~CoreSession()
{
    if (m_account)
        LOG_CAT(2, "core") << "Core session ends with an account still signed in";
}

namespace {

// The assistants of the executive whose calls the user takes, as the
// service's contact model of their kind (owned by the account).
void publishAssistants(CoreAccount *account, const QStringList &contactIds)
{
    if (contactIds.isEmpty())
        return;
    QVector<Contact *> contacts;
    for (const QString &id : contactIds) {
        if (Contact *contact = account->contextHandle()->findContact(id))
            contacts.append(contact);
    }
    auto *model = new CoreContactsModel(account);
    model->addContacts(contacts);
    account->coreService()->setItemModel(CoreService::AssistantsKind, model);
    LOG_CAT(2, "core") << "Assistants of the executive:" << contacts.size();
}

} // namespace

bool CoreSession::start(const QString &settingsPath, const QString &cachePath)
{
    LOG_SCOPE();
    if (m_started) {
        LOG_CAT(4, "core") << "The core session was started before";
        return false;
    }
    if (!makeFolder(settingsPath)) {
        LOG_CAT(4, "core") << "Cannot make the core settings folder" << QDir::toNativeSeparators(settingsPath);
        return false;
    }
    if (!makeFolder(cachePath)) {
        LOG_CAT(4, "core") << "Cannot make the core cache folder" << QDir::toNativeSeparators(cachePath);
        return false;
    }
    m_settingsPath = settingsPath;
    m_cachePath = cachePath;

    m_loginHandler = new LoginHandler(this);
    CHECKED_CONNECT(m_loginHandler, &LoginHandler::signInSucceeded, this, &CoreSession::onSignInSucceeded);
    CHECKED_CONNECT(m_loginHandler, &LoginHandler::signOutStarted, this, &CoreSession::onSignOutStarted);
    CHECKED_CONNECT(m_loginHandler, &LoginHandler::stateChanged, this, &CoreSession::onLoginStateChanged);
    m_promptSource = new CorePromptSource(this);
    m_credentialStore = new CoreCredentialStore(this);
    // The other side of the line, for the control command.
    m_providerControl = new ProviderControlServer(this);
    m_started = true;
    QList<QPointer<CoreSession>> &sessions = CoreProcessState::instance()->sessions;
    sessions.erase(std::remove_if(sessions.begin(), sessions.end(),
                                  [](const QPointer<CoreSession> &session) { return !session; }),
                   sessions.end());
    sessions.append(this);

    QTimer::singleShot(0, this, [this] { emit started(); });
    return true;
}

CoreConfiguration *CoreSession::configuration() const
{
    return m_account ? m_account->configuration() : m_preLoginConfiguration;
}

QString CoreSession::currentCredentials() const
{
    if (m_account)
        return m_account->userName();
    return m_loginHandler ? m_loginHandler->userName() : QString();
}

void CoreSession::uiReady()
{
    m_uiReady = true;
    LOG_CAT(1, "core") << "Client user interface ready";
}

void CoreSession::onSignedOut()
{
    if (!m_loginHandler)
        return;
    if (m_loginHandler->stateTest5() || m_loginHandler->stateTest6()) {
        m_loginWindowPending = true;
    } else if (!m_loginHandler->stateTest1()) {
        // Nothing to sign out: the login window can come back at once.
        emit m_loginHandler->showRequested(false);
    }
    leave(false);
}

void CoreSession::onExiting()
{
    leave(true);
}

void CoreSession::leave(bool quitAfterwards)
{
    if (!m_loginHandler) {
        if (quitAfterwards)
            emit quitRequested();
        return;
    }
    if (m_loginHandler->stateTest5()) {
        m_quitPending = m_quitPending || quitAfterwards;
        m_loginHandler->signOut();
        return;
    }
    if (m_loginHandler->stateTest6()) {
        // The sign-out already runs; quit when it ends.
        m_quitPending = m_quitPending || quitAfterwards;
        return;
    }
    if (m_loginHandler->stateTest1())
        m_loginHandler->cancelSignIn();
    if (quitAfterwards)
        emit quitRequested();
}

bool CoreSession::reportError(int code, int detail, bool fromLoginObject)
{
    if (!m_started)
        return false;
    QObject *source = m_loginHandler;
    if (m_account && !fromLoginObject)
        source = m_account;
    LOG_CAT(2, "core") << "Session error:" << CommsCore::errorCodeText(code)
                       << CommsCore::errorDetailText(detail);
    emit errorOccurred(source, detail, code);
    return true;
}

bool CoreSession::clearError()
{
    if (!m_started)
        return false;
    LOG_CAT(2, "core") << "Session error cleared";
    emit errorCleared();
    return true;
}

void CoreSession::onSignInSucceeded(const QString &userName)
{
    if (m_account) {
        // Never hand a second account over before the first was given back.
        LOG_CAT(4, "core") << "Sign-in completed while an account is still signed in";
        m_loginHandler->fail(LoginHandler::tr("Another account is still signed in."));
        return;
    }
    const ProviderDirectory &provider = CoreProcessState::instance()->provider();
    if (!provider.hasAccount(userName)) {
        LOG_CAT(4, "core") << "The provider no longer knows the account of"
                           << LogPrivacy::kindAndLength("a user name", userName);
        m_loginHandler->fail(LoginHandler::tr("The user name or password is incorrect."));
        return;
    }
    // A large account's people are read on a worker: the one that began
    // after the login window's first frame, or, for a sign-in after a
    // sign-out, one started here. The sign-in goes on when they are read,
    // and this thread keeps drawing and answering meanwhile. A sign-out (or
    // another sign-in) before then drops this one.
    if (std::function<void()> reader = provider.readerOfPeopleAgain(userName))
        QThreadPool::globalInstance()->start(std::move(reader));
    const quint64 attempt = ++m_signInAttempt;
    const QPointer<CoreSession> session(this);
    const bool reading = provider.whenPeopleRead(userName, [session, userName, attempt] {
        QCoreApplication *application = QCoreApplication::instance();
        if (!application)
            return;
        QMetaObject::invokeMethod(
            application,
            [session, userName, attempt] {
                if (session && session->m_signInAttempt == attempt)
                    session->onSignInSucceeded(userName);
            },
            Qt::QueuedConnection);
    });
    if (reading)
        return;
    m_account = new CoreAccount(userName, provider.displayName(userName),
                                provider.accountConfiguration(userName),
                                provider.accountContext(userName), this);
    // Each provider contact is also an item of the user's list, with the
    // presence (and so the avatar) the core publishes for its address;
    // item 0 is the user's own.
    int contactItemId = 1;
    // The lists hear of the contacts once, when each has its presence.
    m_account->contextHandle()->holdAnnouncements();
    CoreGroupList *groups = CoreGroupList::forContext(m_account->contextHandle());
    for (const ProviderDirectory::ContactGroup &group : provider.contactGroups(userName))
        groups->addGroup(group.id, group.name, QString::number(group.id));
    // Read through a const copy: the list shares the provider's, where a
    // loop over the returned value would copy every contact to iterate.
    const QVector<ProviderDirectory::Person> contacts = provider.contacts(userName);
    m_account->contextHandle()->reserveContacts(contacts.size());
    // The avatar book's names were filed as the contacts were read: the
    // presence source takes them whole. Without them (handed to an earlier
    // sign-in, the people not read again since), each contact registers its
    // own below.
    CoreAvatarBook::Names names = provider.takeContactNames(userName);
    const bool namesFiled = names.size() > 0;
    if (namesFiled)
        m_account->presenceSource()->registerPresences(std::move(names));
    else
        m_account->presenceSource()->reservePresences(contacts.size());
    // So were the contacts' rows of the user's list, with their look-up
    // entries: the service takes them whole, or each contact adds its own
    // below.
    CoreItemRowTable rows = provider.takeItemRows(userName);
    const bool rowsFiled = rows.size() == contacts.size() && rows.size() > 0
                           && m_account->coreService()->addItemRows(std::move(rows), m_account->presenceSource());
    if (!rowsFiled)
        m_account->coreService()->reserveItemRows(contacts.size());
    static_assert(int(ProviderDirectory::Person::IdText) == int(Contact::IdentifierIndex)
                      && int(ProviderDirectory::Person::AddressText) == int(Contact::AddressIndex)
                      && int(ProviderDirectory::Person::EmailText) == int(Contact::EmailIndex)
                      && int(ProviderDirectory::Person::WorkPhoneText) == int(Contact::WorkPhoneIndex),
                  "a provider contact's texts are a contact's block");
    for (const ProviderDirectory::Person &person : contacts) {
        if (m_passRequests && contactItemId % passRequestsEvery == 0)
            m_passRequests();
        // The e-mail address and the work phone a directory's people carry
        // come with the contact, not as a change each.
        const int otherPhones = (person.mobilePhone.isEmpty() ? 0 : 1) + (person.homePhone.isEmpty() ? 0 : 1);
        // Each index that files the contact's id or address shares their
        // hashes and the address's form, which the reader worked out.
        Contact *contact = m_account->contextHandle()->addContact(person.texts, person.displayName, person.presence,
                                                                  person.idHash, person.addressHash,
                                                                  person.addressNormal);
        // The values below join the contact's in one allocation.
        const int others = otherPhones + (person.busyLampLine.isEmpty() ? 0 : 1) + (person.groupIds.isEmpty() ? 0 : 1);
        if (others > 0)
            contact->reserveValues(contact->valueCount() + others);
        if (!person.mobilePhone.isEmpty())
            contact->setValue(ContactProperties::MobilePhone, person.mobilePhone);
        if (!person.homePhone.isEmpty())
            contact->setValue(ContactProperties::PersonalPhone, person.homePhone);
        // The core's key of a provider contact is its item id.
        contact->setContactKey(contactItemId);
        for (const int group : person.groupIds)
            contact->joinGroup(group);
        // The item's object and its presence are made when a page, the
        // avatar provider or the core first asks for them.
        // The presence, the avatar book and the item's row share the
        // contact's block for its address and id.
        CorePresenceSource *presences = nullptr;
        if (CoreTextBlockInPlace::length(person.texts, ProviderDirectory::Person::AddressText) > 0) {
            presences = m_account->presenceSource();
            if (!namesFiled)
                presences->registerPresence(CoreTextRef(person.texts, ProviderDirectory::Person::AddressText),
                                            person.displayName, person.addressHash);
        }
        const int itemId = contactItemId++;
        if (!rowsFiled)
            m_account->coreService()->addItemRow(itemId, person.displayName, person.texts, presences, person.idHash,
                                                 person.addressHash, person.addressNormal);
        if (!person.busyLampLine.isEmpty()) {
            contact->setValue(Contact::PickupTargetValue, person.busyLampLine);
            contact->setLineState(person.lineState);
            m_account->ensureBusyLampSource()->addLine(contact, m_account->coreService()->item(itemId).item());
        }
    }
    m_account->contextHandle()->releaseAnnouncements();
    if (CoreBusyLampSource *lines = m_account->busyLampSource())
        lines->setPickupText(provider.pickupText(userName));
    m_account->serviceBridge()->setHomeHubAddress(provider.serviceHomeHub(userName));
    if (CoreSessionControl *sessions = m_account->sessionControl())
        sessions->setSpacesOffered(provider.offersSpaces(userName));
    publishAssistants(m_account, provider.assistants(userName));
    for (const ProviderDirectory::Person &entry : provider.directoryEntries(userName))
        CoreDirectoryLookup::addEntry(entry.id(), entry.address(), entry.displayName);
    for (const ProviderDirectory::Room &room : provider.rooms(userName))
        m_account->addRoom(room.name, room.address, room.dialInNumber, room.accessCode);
    m_account->callRequestService()->setOffered(provider.offersCallRequests(userName));
    ProviderScript::start(provider.events(userName), m_account);
    // What the subscriber changed at the provider before goes over the
    // provider file's data.
    auto *kept = new ProviderAccountState(provider.source(), userName, m_account);
    // Handed over whole: the timeline puts the records in its order itself
    // (entries of the same time in the provider's) and announces them once.
    // The times are the sign-in's, also when the history is filed later.
    const auto fileHistory = [account = QPointer<CoreAccount>(m_account), kept = QPointer<ProviderAccountState>(kept),
                              userName, signedIn = QDateTime::currentDateTimeUtc()] {
        if (!account)
            return;
        const ProviderDirectory &provider = CoreProcessState::instance()->provider();
        QVector<CoreTimelineRecord> timeline = provider.timeline(userName, signedIn);
        if (kept)
            timeline += kept->history();
        account->timelineData()->addAll(std::move(timeline), account->contextHandle());
    };
    // The account holds its own copy of its people and history once they
    // are filed; building a large account and its first window also made
    // and dropped many small objects, whose pages the process need not
    // keep: both go off this thread.
    const auto releasePeople = [userName] { CoreProcessState::instance()->provider().releasePeople(userName); };
    if (m_historyWaits) {
        m_account->timelineData()->setWaitingHistory([fileHistory, releasePeople] {
            fileHistory();
            releasePeople();
        });
    } else {
        fileHistory();
    }
    m_account->chats()->load(provider.chatThreads(userName, QDateTime::currentDateTimeUtc()));
    m_account->callServiceManager()->load(kept->callServices(provider.callServices(userName)));
    if (auto *requests = qobject_cast<CorePresenceRequestModel *>(
            m_account->listModel(CorePresenceRequestModel::ModelId))) {
        for (const ProviderDirectory::Person &person : provider.presenceRequests(userName)) {
            if (!kept->wasAnswered(person.address()))
                requests->addRequest(person.id(), person.address(), person.displayName);
        }
    }
    kept->follow();
    LOG_CAT(2, "core") << "Account ready for" << LogPrivacy::kindAndLength("a user name", userName);
    emit accountReady(m_account);
    if (!m_historyWaits)
        releasePeople();
}

bool CoreSession::joinMeeting(const QUrl &meetingUrl)
{
    if (m_account || !meetingUrl.isValid()) {
        LOG_CAT(4, "core") << "A meeting cannot be joined now";
        return false;
    }
    auto *meeting = new MeetingAccount(meetingUrl, this);
    m_account = meeting;
    LOG_CAT(2, "core") << "Joining a meeting";
    QPointer<MeetingAccount> guard(meeting);
    connect(meeting, &MeetingAccount::joined, this, [this, guard] {
        if (guard && guard == m_account)
            emit accountReady(guard);
    });
    connect(meeting, &MeetingAccount::leaveRequested, this, [this, guard] {
        if (guard && guard == m_account)
            endMeeting(LiveMeeting::None);
    });
    // Joining starts once the caller had its turn to follow the meeting's
    // session (MeetingAccount::sessionChanged).
    QTimer::singleShot(0, meeting, [meeting] {
        meeting->beginJoining(CoreProcessState::instance()->meetingAsksGuestName);
    });
    return true;
}

bool CoreSession::endMeeting(int closeCode)
{
    auto *meeting = qobject_cast<MeetingAccount *>(m_account);
    if (!meeting)
        return false;
    meeting->end(closeCode);
    onSignOutStarted();
    return true;
}

void CoreSession::onSignOutStarted()
{
    ++m_signInAttempt;
    if (!m_account)
        return;
    CoreAccount *account = m_account;
    m_account = nullptr;
    // The provider keeps what changed up to the sign-out.
    if (ProviderAccountState *kept = ProviderAccountState::of(account))
        kept->flush();
    // A history never filed is not filed now: the provider's copy of the
    // account's people goes all the same.
    if (account->timelineData()->isWaiting()) {
        account->timelineData()->setWaitingHistory(nullptr);
        CoreProcessState::instance()->provider().releasePeople(account->userName());
    }
    LOG_CAT(2, "core") << "Account released";
    account->markClosing();
    emit accountReleased(account);
    // Changes a batch still holds reach their files with the sign-out.
    CoreSettingsBatch::flush();
    // Receivers of accountReleased may still use the account on this turn.
    account->deleteLater();
}

void CoreSession::onLoginStateChanged(int state)
{
    if (state != LoginHandler::SignedOut)
        return;
    if (m_quitPending) {
        m_quitPending = false;
        m_loginWindowPending = false;
        emit quitRequested();
        return;
    }
    if (m_loginWindowPending) {
        m_loginWindowPending = false;
        emit m_loginHandler->showRequested(false);
    }
}

void CoreSession::setDetailedLogging(bool enabled)
{
    m_detailedLogging = enabled;
    LOG_CAT(2, "core") << "Detailed logging" << (enabled ? "on" : "off");
}

void CoreSession::setDiagnosticOption(bool enabled)
{
    m_diagnosticOption = enabled;
    LOG_CAT(2, "core") << "Diagnostic option" << (enabled ? "on" : "off");
}

void CoreSession::applyDiagnostics()
{
    LOG_CAT(2, "core") << "Diagnostic settings applied; detailed logging:" << m_detailedLogging
                       << "diagnostic option:" << m_diagnosticOption;
}

void CoreSession::acceptUpdate()
{
    LOG_CAT(2, "core") << "Update accepted; the simulated provider offers none";
}

void CoreSession::declineUpdateRequest()
{
    LOG_CAT(2, "core") << "Update request declined";
}

void CoreSession::skipUpdateVersion()
{
    LOG_CAT(2, "core") << "Update version skipped";
}

void CoreSession::declineUpdatePrompt()
{
    LOG_CAT(2, "core") << "Update prompt declined";
}

void CoreSession::onLoginWindowClosed()
{
    // Without its login window the client has no way to sign in: closing it
    // ends the client, as an exit would.
    LOG_CAT(2, "core") << "Login window closed: the client ends";
    leave(true);
}

void CoreSession::acceptPolicy()
{
    LOG_CAT(2, "core") << "Usage policy accepted";
}

void CoreSession::declinePolicy()
{
    LOG_CAT(2, "core") << "Usage policy declined";
}

void CoreSession::changePassword(const QString &currentPassword, const QString &newPassword)
{
    enum { NotSignedIn = 1, EmptyPassword = 2, WrongPassword = 3, NotOffered = 4 };
    bool success = false;
    QString message;
    int code = 0;
    QString canonical;
    if (!m_account) {
        message = tr("Sign in before you change your password.");
        code = NotSignedIn;
    } else if (newPassword.isEmpty()) {
        message = tr("The new password must not be empty.");
        code = EmptyPassword;
    } else if (!CoreProcessState::instance()->provider().checkCredentials(
                   m_account->userName(), currentPassword, &canonical)) {
        message = tr("The current password is incorrect.");
        code = WrongPassword;
    } else {
        // The simulated provider keeps its passwords in its file, which the
        // core never rewrites: a change is refused rather than reported done.
        message = tr("Your provider does not let this client change the password.");
        code = NotOffered;
    }
    LOG_CAT(2, "core") << "Password change answered; code" << code;
    QTimer::singleShot(0, this, [this, success, message, code] {
        emit passwordChangeResult(success, message, code);
    });
}

void CoreSession::setPasswordDialogOpen(bool open)
{
    m_passwordDialogOpen = open;
    LOG_CAT(1, "core") << "Password window" << (open ? "open" : "closed");
}

void CoreSession::passwordChangeFinished()
{
    m_passwordDialogOpen = false;
    LOG_CAT(2, "core") << "Password change finished";
}

bool CoreSession::askPolicyQuestion()
{
    if (!m_started)
        return false;
    LOG_CAT(2, "core") << "The provider asks for the usage policy";
    emit policyQuestionRequested();
    return true;
}

bool CoreSession::requestPasswordChange(int code, bool flag)
{
    if (!m_started)
        return false;
    LOG_CAT(2, "core") << "The provider asks for a password change; code" << code << "flag" << flag;
    emit passwordChangeRequested(code, flag);
    return true;
}

bool CoreSession::requireReauthentication()
{
    if (!m_started)
        return false;
    LOG_CAT(2, "core") << "The provider asks to sign in again";
    emit reauthenticationRequired();
    return true;
}

void CoreSession::setItemSourceReady(int source, bool ready)
{
    const bool changed = ready ? m_itemSourcesDown.remove(source) : !m_itemSourcesDown.contains(source);
    if (!ready)
        m_itemSourcesDown.insert(source);
    if (changed)
        emit itemSourceChanged();
}
