// The participant and contact-card commands of a session's menu bar: when
// each is offered (as the participants' popup menus offer it), what it does
// against the stand-in core's conference control, and what is left when
// the session, a participant or the objects behind them are missing or go.
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreConferenceControl.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "menus/definitions/MenuDefinitions.h"
#include "menus/handler/ConferenceStateWatcher.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuBarWindowType.h"
#include "menus/model/MenuModel.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/participants/ParticipantActions.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CommsUIDefs.h"
#include "ui/sessions/uidata/ContactCardData.h"
#include "ui/sessions/uidata/ContactCardModes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace A = MenuBarActionId;

namespace {

// The session's commands on its conference, and a row's on its participant.
const QList<int> sessionCommands{A::ELockAudioConference,   A::EUnlockAudioConference, A::EMuteAllParticipants,
                                 A::EUnmuteAllParticipants, A::EDismissAllParticipants, A::ECopyMyRoomAttendees};
// Looked up with entryOf() in the submenu of one participant, while the session's commands are
// found through the whole menu bar.
const QList<int> rowCommands{A::EMuteParticipant, A::EUnmuteParticipant, A::EDismissParticipant, A::EGrantRole,
                             A::ERevokeRole};
// The first two belong to editing the card. The import entry stays hidden in each row of the card
// tests but must still be found.
const QList<int> cardCommands{A::ESaveContact, A::ECancelContactEdit, A::EImportFromDirectory};

// Client configuration: copy attendees (96), roles (97), mute and lock
// (107), the session windows' commands (157) and the participant entries
// outside rooms (493).
const QList<int> offeredConfiguration{96, 97, 107, 157, 493};

// The contact that joins the conferences of the row cases.
const QString rowContactId = QStringLiteral("c-smc-1");
// rowParticipant() and rowMenu() both search by this name, so no one else in a conference may
// carry it.
const QString rowContactName = QStringLiteral("Ada Smc");

// The entries of a submenu (one level) with the id among commands.
MenuBarItem *entryOf(const MenuModel *model, int id)
{
    // Goes through the direct entries only and does not descend into submenus. The kind is
    // compared too, so an item of another kind that has the same number is passed over. Returns
    // null when nothing matches.
    for (MenuBarItem *item : model->itemList()) {
        if (item->kind() == int(MenuDefinitionNode::Kind::Command) && item->itemId() == id)
            return item;
    }
    return nullptr;
}

// Puts the menu texts in quotes, so a test sees them follow the language.
class QuotingTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file counts as empty, and Qt refuses to install an empty one
    // and announces no language change. Saying false here makes installTranslator() succeed.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string tells Qt that this translator has no text, so texts of other contexts stay
        // as they are.
        if (qstrcmp(context, "MenuDefinitions") != 0)
            return QString();
        // Built from the source text: "Dismiss" comes out as the same word between double angle
        // quotes.
        return QStringLiteral("\u00ab%1\u00bb").arg(QString::fromUtf8(sourceText));
    }
};

} // namespace

// The tests work on the menu bar of a session's UI data: they change the session or a participant
// and look at the entries, or emit an entry's triggered() as a click would and watch the
// conference control, the card or the clipboard. Core, registry and UI controller live for the
// whole run; sessions and UI data last for one row and are taken down in cleanup().
class TestSessionMenuCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void sessionCommandsAreOfferedAsTheOwnMenuOffersThem_data();
    void sessionCommandsAreOfferedAsTheOwnMenuOffersThem();
    void sessionCommandsReachTheConference_data();
    void sessionCommandsReachTheConference();
    void copyAttendeesOfTheOwnRoom();
    void sessionThatEndsGreysOutItsCommands();
    void participantsPaneCommands();
    void rowCommandsAreOfferedAsTheParticipantMenuOffersThem_data();
    void rowCommandsAreOfferedAsTheParticipantMenuOffersThem();
    void rowCommandsReachTheConference_data();
    void rowCommandsReachTheConference();
    void participantWhoLeavesGreysOutTheRow();
    void aBurstOfChangesIsToldOnce();
    void rowTextsFollowTheLanguage();
    void dismissSaysWhatTheDismissedLeave_data();
    void dismissSaysWhatTheDismissedLeave();
    void contactCardCommandsFollowTheCard_data();
    void contactCardCommandsFollowTheCard();
    void contactCardCommandsReachTheCard_data();
    void contactCardCommandsReachTheCard();
    void addContactSavesAndAddsTheCardsContact();
    void withoutTheSessionsObjectsNothingIsConnected_data();
    void withoutTheSessionsObjectsNothingIsConnected();

private:
    // A call that became a conference of the user (organiser), the first
    // party and the contact of the row cases.
    CommunicationSession *startConference();
    CommsSessionUiData *makeUiData(CommunicationSession *session);
    static CommsSessionParticipant *rowParticipant(CommunicationSession *session);
    // The entries of the row of the contact's participant in the session
    // menu; null when there is none.
    static MenuModel *rowMenu(CommsSessionUiData *uiData);
    // Searches by key through the whole menu bar. The result belongs to the handler, so a test
    // that lets things go while holding an entry keeps it in a QPointer.
    static MenuBarItem *command(CommsSessionUiData *uiData, int id)
    {
        return uiData->menuBarHandler()->findItemByKey(id);
    }

    std::unique_ptr<ActionRegistry> m_registry;
    SignedInCore m_core{QStringLiteral("menucommands@lumeris.test"), QStringLiteral("Mika Sand")};
    std::unique_ptr<UiController> m_uiController;
    // Holds what makeUiData() created. An entry turns null if its object goes earlier, and
    // deleting null in cleanup() does nothing.
    QList<QPointer<CommsSessionUiData>> m_uiData;
};

void TestSessionMenuCommands::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant. Without the registration the operation in
    // answered() could not be recorded and read back with value().
    qRegisterMetaType<CoreConferenceControl::Operation>();
    QVERIFY(m_core.start());
    CoreAccount *account = m_core.account();
    m_uiController = std::make_unique<UiController>(account, account->coreServiceRef(), nullptr, nullptr);
    m_registry.reset(createAppActionRegistry(nullptr));
    WindowServices::Hooks hooks;
    // Reads the pointer each time it is asked, through the captured this. The hook must therefore
    // be taken out before the registry or this object goes.
    hooks.actionRegistry = [this] { return m_registry.get(); };
    WindowServices::install(hooks);
    // Added once for the whole run. Joining by rowContactId then yields a participant with the
    // name that the row helpers look for.
    account->contextHandle()->addContact(rowContactId, QStringLiteral("ada@smc.test"), rowContactName);
}

void TestSessionMenuCommands::init()
{
    // The commands' menus and entries, as a provider that offers
    // conferences configures them.
    for (int id : offeredConfiguration)
        CoreControl::setConfigurationValue(id, true);
}

// Runs after each row, also when a check failed halfway and the test returned early. The UI data
// goes first, so its menus are gone before the sessions they follow end.
void TestSessionMenuCommands::cleanup()
{
    for (const QPointer<CommsSessionUiData> &uiData : qAsConst(m_uiData))
        delete uiData.data();
    m_uiData.clear();
    // A box left open by one row would break the check for no message boxes in another.
    for (MessageBoxDialog *box : messageBoxes())
        delete box;
    // The loop runs over a list of its own, since ending calls changes the set of sessions in the
    // core.
    const QList<int> ids = CoreControl::communicationSessionIds();
    for (int id : ids)
        CoreControl::endCall(id);
    // Sessions may go only once the event loop runs. Waiting here lets the next row start with
    // none.
    QTRY_VERIFY(CoreControl::communicationSessionIds().isEmpty());
    // An invalid QVariant takes the value set in init() back.
    for (int id : offeredConfiguration)
        CoreControl::setConfigurationValue(id, QVariant());
}

void TestSessionMenuCommands::cleanupTestCase()
{
    // Comes first because the installed hook still reads m_registry, which the next line empties.
    WindowServices::uninstall();
    m_registry.reset();
    m_uiController.reset();
}

// Joining the contact as a further party is what turns the call into a conference. When the call
// could not be started the result is null, which callers check before going on.
CommunicationSession *TestSessionMenuCommands::startConference()
{
    CommunicationSession *session = m_core.startCall(QStringLiteral("+1 555 0101"), true);
    if (session)
        session->joinConferenceParty(rowContactId);
    return session;
}

// Created without a parent and put on the list, so cleanup() deletes it even if a failed check
// leaves the test early. Tests must not delete it themselves through another owner.
CommsSessionUiData *TestSessionMenuCommands::makeUiData(CommunicationSession *session)
{
    auto *uiData = new CommsSessionUiData(session, m_uiController.get(), m_core.account(), nullptr);
    m_uiData.append(uiData);
    return uiData;
}

// Searches the live participant list on each call, so the result turns null once the contact has
// left. The dismiss case relies on that.
CommsSessionParticipant *TestSessionMenuCommands::rowParticipant(CommunicationSession *session)
{
    for (CommsSessionParticipant *participant : session->participantsSource()->participants()) {
        if (participant->name() == rowContactName)
            return participant;
    }
    return nullptr;
}

// Goes from the session menu to the item whose text is the contact's name and returns that item's
// submenu. It is null when the menu or the row does not exist.
MenuModel *TestSessionMenuCommands::rowMenu(CommsSessionUiData *uiData)
{
    MenuBarItem *sessionMenu = uiData->menuBarHandler()->findItemByKey(MenuBarMenuId::ESession);
    if (!sessionMenu || !sessionMenu->menuModel())
        return nullptr;
    for (MenuBarItem *item : sessionMenu->menuModel()->itemList()) {
        if (item->text() == rowContactName)
            return item->menuModel();
    }
    return nullptr;
}

void TestSessionMenuCommands::sessionCommandsAreOfferedAsTheOwnMenuOffersThem_data()
{
    QTest::addColumn<bool>("conference");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("room");
    QTest::addColumn<bool>("ownMutesOnlyItself");
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<QList<int>>("enabled");

    // What the user may do as organiser of an unlocked conference that is not a room. Unlocking is
    // missing because nothing is locked, and copying attendees because that needs the user's own
    // room.
    const QList<int> organiser{A::ELockAudioConference, A::EMuteAllParticipants, A::EUnmuteAllParticipants,
                               A::EDismissAllParticipants};
    // Without a conference all six entries are greyed out, though they stay visible.
    QTest::newRow("plain call") << false << false << false << false << false << QList<int>{};
    QTest::newRow("conference") << true << false << false << false << false << organiser;
    // Lock and unlock swap places; the other three entries are not touched by the lock.
    QTest::newRow("locked") << true << true << false << false << false
                            << QList<int>{A::EUnlockAudioConference, A::EMuteAllParticipants,
                                          A::EUnmuteAllParticipants, A::EDismissAllParticipants};
    QTest::newRow("own room") << true << false << true << false << false << (organiser + QList<int>{A::ECopyMyRoomAttendees});
    // A user whose muting reaches only themselves loses both entries that act on everyone's audio,
    // and keeps lock and dismiss.
    QTest::newRow("mutes only itself")
        << true << false << false << true << false
        << QList<int>{A::ELockAudioConference, A::EDismissAllParticipants};
    // The provider keeps the participants from the user: only the audio
    // is left to act on.
    QTest::newRow("restricted") << true << false << false << false << true
                                << QList<int>{A::EMuteAllParticipants, A::EUnmuteAllParticipants};
}

void TestSessionMenuCommands::sessionCommandsAreOfferedAsTheOwnMenuOffersThem()
{
    QFETCH(bool, conference);
    QFETCH(bool, locked);
    QFETCH(bool, room);
    QFETCH(bool, ownMutesOnlyItself);
    QFETCH(bool, restricted);
    QFETCH(QList<int>, enabled);

    CommunicationSession *session = conference ? startConference() : m_core.startCall(QStringLiteral("+1 555 0101"));
    QVERIFY(session);
    // Room and restriction are set before the menus exist, while the muting limit and the lock
    // change afterwards. Between them the rows cover both the first state of the entries and their
    // updates.
    session->setOwnRoom(room);
    session->setParticipantControlRestricted(restricted);
    CommsSessionUiData *uiData = makeUiData(session);
    if (conference) {
        session->participantsSource()->ownParticipant()->setMutesOnlyItself(ownMutesOnlyItself);
        if (locked) {
            CoreConferenceControl *control = session->roleManagement();
            // Made before the request, so the answer cannot slip by unseen.
            QSignalSpy answered(control, &CoreConferenceControl::answered);
            control->setLocked(true);
            QVERIFY(answered.wait());
        }
    }
    for (int id : sessionCommands) {
        MenuBarItem *item = command(uiData, id);
        QVERIFY2(item, qPrintable(QString::number(id)));
        // Holds in each row: these commands are greyed out when they do not apply, and not hidden
        // as a participant's commands are.
        QVERIFY2(item->isVisible(), qPrintable(QString::number(id)));
        // Retried because the entries may learn of a change only after the event loop has run.
        QTRY_COMPARE(item->isEnabled(), enabled.contains(id));
    }
    // Checked again once every entry has had the change: an entry checked
    // before the others changed is checked after as well.
    for (int id : sessionCommands)
        QCOMPARE(command(uiData, id)->isEnabled(), enabled.contains(id));
}

// Muting and unmuting everyone are the same operation, SetAudio, so those two rows expect the same
// value.
void TestSessionMenuCommands::sessionCommandsReachTheConference_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("operation");

    QTest::newRow("lock") << int(A::ELockAudioConference) << int(CoreConferenceControl::Lock);
    QTest::newRow("mute all") << int(A::EMuteAllParticipants) << int(CoreConferenceControl::SetAudio);
    QTest::newRow("unmute all") << int(A::EUnmuteAllParticipants) << int(CoreConferenceControl::SetAudio);
    QTest::newRow("dismiss all") << int(A::EDismissAllParticipants) << int(CoreConferenceControl::Remove);
}

void TestSessionMenuCommands::sessionCommandsReachTheConference()
{
    QFETCH(int, id);
    QFETCH(int, operation);

    CommunicationSession *session = startConference();
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    CoreConferenceControl *control = session->roleManagement();
    // Carries the operation as its first argument, which is compared below with the one from the
    // row.
    QSignalSpy answered(control, &CoreConferenceControl::answered);
    MenuBarItem *item = command(uiData, id);
    QVERIFY(item && item->isEnabled());
    // Emitted by hand in place of a click; false is the checked state, which plain commands do not
    // have.
    emit item->triggered(false);
    QVERIFY(answered.wait());
    QCOMPARE(answered.constFirst().at(0).value<CoreConferenceControl::Operation>(),
             CoreConferenceControl::Operation(operation));
    // Dismissing everyone asks nothing first.
    QVERIFY(messageBoxes().isEmpty());
    // The lock row goes on to undo itself, so unlocking is tested from a state that the menu
    // itself brought about.
    if (id == A::ELockAudioConference) {
        // Locked, the entry that undoes it runs.
        QTRY_VERIFY(command(uiData, A::EUnlockAudioConference)->isEnabled());
        QTRY_VERIFY(!item->isEnabled());
        emit command(uiData, A::EUnlockAudioConference)->triggered(false);
        // wait() looks for a new emission from this moment on, so the answer to the lock request
        // cannot satisfy it.
        QVERIFY(answered.wait());
        QVERIFY(!control->isLocked());
    }
    // Of the user, the first party and the contact, only the user is left, hence one row.
    if (id == A::EDismissAllParticipants)
        QTRY_COMPARE(session->participantsSource()->rowCount(), 1);
}

void TestSessionMenuCommands::copyAttendeesOfTheOwnRoom()
{
    CommunicationSession *session = startConference();
    QVERIFY(session);
    // Only the user's own room offers this command, as the table of offered commands above shows.
    session->setOwnRoom(true);
    CommsSessionUiData *uiData = makeUiData(session);
    // Emptied first, so a text left by something else cannot make the check pass.
    QGuiApplication::clipboard()->clear();
    emit command(uiData, A::ECopyMyRoomAttendees)->triggered(false);
    // Read right after the trigger without waiting: the names must be on the clipboard when the
    // signal returns.
    QVERIFY(QGuiApplication::clipboard()->text().contains(rowContactName));
}

void TestSessionMenuCommands::sessionThatEndsGreysOutItsCommands()
{
    CommunicationSession *session = startConference();
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    // Watched through a QPointer, so the test can tell a surviving entry from a deleted one once
    // the session is gone.
    QPointer<MenuBarItem> dismiss = command(uiData, A::EDismissAllParticipants);
    QVERIFY(dismiss && dismiss->isEnabled());
    // The core session ends and goes while the menu is open: its UI data
    // stays a moment longer.
    QPointer<CommunicationSession> ending(session);
    CoreControl::endCall(session->sessionId());
    // Waits until the session object itself is deleted, not merely until the call has ended.
    QTRY_VERIFY(ending.isNull());
    // The entries belong to the UI data, which still exists, so they must have outlived the
    // session.
    QVERIFY(dismiss);
    for (int id : sessionCommands)
        QVERIFY2(!command(uiData, id)->isEnabled(), qPrintable(QString::number(id)));
    // A trigger that still comes finds nothing to act on.
    emit dismiss->triggered(false);
}

void TestSessionMenuCommands::participantsPaneCommands()
{
    // Starts with two parties and not as a conference, because the test needs the moment at which
    // a third one joins.
    CommunicationSession *session = m_core.startCall(QStringLiteral("+1 555 0101"), true);
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    MenuBarItem *show = command(uiData, A::EViewParticipants);
    MenuBarItem *hide = command(uiData, A::EHideParticipants);
    QVERIFY(show && hide);
    // A call of two has no participants to show.
    QVERIFY(!show->isEnabled());
    session->joinConferenceParty(rowContactId);
    // Checked without waiting: the entry has to follow the new participant within the join itself.
    QVERIFY(show->isEnabled() && show->isVisible());
    QVERIFY(!hide->isVisible());
    emit show->triggered(false);
    // The pane that the UI data reports decides which of the two entries is visible, so Show and
    // Hide swap as it changes.
    QCOMPARE(uiData->infoPaneView(), int(CommsUIDefs::Participants));
    QVERIFY(!show->isVisible());
    QVERIFY(hide->isVisible() && hide->isEnabled());
    emit hide->triggered(false);
    QCOMPARE(uiData->infoPaneView(), int(CommsUIDefs::None));
    QVERIFY(show->isVisible());
}

void TestSessionMenuCommands::rowCommandsAreOfferedAsTheParticipantMenuOffersThem_data()
{
    QTest::addColumn<int>("ownRole");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<bool>("room");
    QTest::addColumn<QList<int>>("shown");

    // Kept as int because a QTest row accepts only values of exactly the type its column was
    // declared with.
    const int organiser = CommsSessionParticipant::Organiser;
    const int presenter = CommsSessionParticipant::Presenter;
    const int attendee = CommsSessionParticipant::Attendee;
    // Of each pair only the entry that changes something is shown: an unmuted attendee can be
    // muted and made presenter, so unmute and revoke stay hidden.
    QTest::newRow("attendee") << organiser << attendee << false << false
                              << QList<int>{A::EMuteParticipant, A::EDismissParticipant, A::EGrantRole};
    QTest::newRow("muted attendee") << organiser << attendee << true << false
                                    << QList<int>{A::EUnmuteParticipant, A::EDismissParticipant, A::EGrantRole};
    // Revoke takes the place of grant, while mute and dismiss stay as they are for an attendee.
    QTest::newRow("presenter") << organiser << presenter << false << false
                               << QList<int>{A::EMuteParticipant, A::EDismissParticipant, A::ERevokeRole};
    // Roles are not handed out in rooms.
    QTest::newRow("room") << organiser << attendee << false << true
                          << QList<int>{A::EMuteParticipant, A::EDismissParticipant};
    // An attendee gets none of the five entries, not even in the row of another attendee.
    QTest::newRow("user attends") << attendee << attendee << false << false << QList<int>{};
    // A presenter may mute, but dismisses only where the core lets them.
    QTest::newRow("user presents") << presenter << attendee << false << false << QList<int>{A::EMuteParticipant};
}

void TestSessionMenuCommands::rowCommandsAreOfferedAsTheParticipantMenuOffersThem()
{
    QFETCH(int, ownRole);
    QFETCH(int, role);
    QFETCH(bool, muted);
    QFETCH(bool, room);
    QFETCH(QList<int>, shown);

    CommunicationSession *session = startConference();
    QVERIFY(session);
    session->setOwnRoom(room);
    // Built before the roles and the mute state are set, so the entries have to change after the
    // menu was made.
    CommsSessionUiData *uiData = makeUiData(session);
    MenuModel *row = rowMenu(uiData);
    QVERIFY(row);
    // The row follows its participant and the user's own role as they
    // change, as the participant's popup menu would.
    session->participantsSource()->ownParticipant()->setRole(ownRole);
    CommsSessionParticipant *participant = rowParticipant(session);
    participant->setRole(role);
    participant->setMuted(muted);
    for (int id : rowCommands) {
        MenuBarItem *item = entryOf(row, id);
        QVERIFY2(item, qPrintable(QString::number(id)));
        QTRY_COMPARE(item->isVisible(), shown.contains(id));
        // True for the hidden entries too: a participant's commands come and go by visibility and
        // are not greyed out while the participant is there.
        QVERIFY(item->isEnabled());
    }
    // A second pass without retrying, once all entries have settled. It catches an entry that was
    // right for a moment and was changed again by a later update.
    for (int id : rowCommands)
        QCOMPARE(entryOf(row, id)->isVisible(), shown.contains(id));
}

void TestSessionMenuCommands::rowCommandsReachTheConference_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("operation");

    const int attendee = CommsSessionParticipant::Attendee;
    QTest::newRow("mute") << int(A::EMuteParticipant) << attendee << int(CoreConferenceControl::SetAudio);
    QTest::newRow("dismiss") << int(A::EDismissParticipant) << attendee << int(CoreConferenceControl::Remove);
    QTest::newRow("make presenter") << int(A::EGrantRole) << attendee << int(CoreConferenceControl::GrantRole);
    // Starts from a presenter, because the revoke entry is hidden for an attendee and the test
    // waits for the entry to show.
    QTest::newRow("revoke presenter") << int(A::ERevokeRole) << int(CommsSessionParticipant::Presenter)
                                      << int(CoreConferenceControl::RevokeRole);
}

void TestSessionMenuCommands::rowCommandsReachTheConference()
{
    QFETCH(int, id);
    QFETCH(int, role);
    QFETCH(int, operation);

    CommunicationSession *session = startConference();
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    CommsSessionParticipant *participant = rowParticipant(session);
    // Changes the participant after the menu was built, which is why the entry's visibility is
    // waited for below.
    participant->setRole(role);
    MenuBarItem *item = entryOf(rowMenu(uiData), id);
    QVERIFY(item);
    QTRY_VERIFY(item->isVisible());
    CoreConferenceControl *control = session->roleManagement();
    QSignalSpy answered(control, &CoreConferenceControl::answered);
    emit item->triggered(false);
    QVERIFY(answered.wait());
    QCOMPARE(answered.constFirst().at(0).value<CoreConferenceControl::Operation>(),
             CoreConferenceControl::Operation(operation));
    QVERIFY(answered.constFirst().at(1).toBool());
    // The answer names only the operation, so the effect on the contact is looked at as well.
    switch (id) {
    case A::EMuteParticipant:
        QVERIFY(participant->isMuted());
        break;
    // rowParticipant() searches anew on each try and gives null once the contact is off the list.
    case A::EDismissParticipant:
        QTRY_VERIFY(!rowParticipant(session));
        break;
    // Takes both role commands: granting must leave a presenter, revoking an attendee.
    default:
        QCOMPARE(participant->role(), id == A::EGrantRole ? int(CommsSessionParticipant::Presenter)
                                                            : int(CommsSessionParticipant::Attendee));
        break;
    }
}

void TestSessionMenuCommands::participantWhoLeavesGreysOutTheRow()
{
    CommunicationSession *session = startConference();
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    QPointer<MenuBarItem> dismiss = entryOf(rowMenu(uiData), A::EDismissParticipant);
    QVERIFY(dismiss && dismiss->isEnabled());
    CoreConferenceControl *control = session->roleManagement();
    // Noted before the contact leaves. The same number at the end proves that the late trigger
    // sent no request.
    const int requests = control->requestCount();
    CommsSessionParticipant *participant = rowParticipant(session);
    // Taken out of the source directly and not by the dismiss command, so leaving does not add to
    // the request count.
    QVERIFY(session->participantsSource()->removeParticipant(participant->participantId()));
    // The row's entries may go with the row; while they are there they run
    // nothing.
    QTRY_VERIFY(!dismiss || !dismiss->isEnabled());
    // The entry may have been deleted with its row, in which case there is nothing left to emit
    // from.
    if (dismiss)
        emit dismiss->triggered(false);
    QCOMPARE(control->requestCount(), requests);
}

void TestSessionMenuCommands::aBurstOfChangesIsToldOnce()
{
    CommunicationSession *session = startConference();
    QVERIFY(session);
    CoreParticipantsSource *source = session->participantsSource();
    // Together with the three from startConference() this makes 53 participants to be muted.
    for (int number = 0; number < 50; ++number)
        source->addParticipant(QStringLiteral("Guest %1").arg(number), QString(), CommsSessionParticipant::Attendee, false);
    // Created after the guests were added, so their joining is not part of the counted burst.
    ConferenceStateWatcher watcher(session, nullptr);
    QSignalSpy changes(&watcher, &ConferenceStateWatcher::changed);
    // Everyone muted at once: the commands ask again once, not per
    // participant.
    for (CommsSessionParticipant *participant : source->participants())
        participant->setMuted(true);
    // A watcher that told of each participant would have emitted 53 times by the end of the loop,
    // and the count would never be 1. One signal must come, and it may come later from the event
    // loop.
    QTRY_COMPARE(changes.count(), 1);
}

void TestSessionMenuCommands::rowTextsFollowTheLanguage()
{
    CommunicationSession *session = startConference();
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    MenuBarItem *mute = entryOf(rowMenu(uiData), A::EMuteParticipant);
    QVERIFY(mute);
    // The text before the switch, used both to build the quoted form and to check the way back.
    const QString text = mute->text();
    QuotingTranslator translator;
    // Succeeds only for a translator that is not empty. Qt then sends the language change to which
    // the entries have to react.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QTRY_COMPARE(mute->text(), QStringLiteral("\u00ab%1\u00bb").arg(text));
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    // Taking the translator out must bring the first text back. If the check before it fails, the
    // destructor of the local translator removes it from the application.
    QTRY_COMPARE(mute->text(), text);
}

void TestSessionMenuCommands::dismissSaysWhatTheDismissedLeave_data()
{
    QTest::addColumn<bool>("room");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("all");

    // The first text is for the entry in the contact's row, the second for the session's entry for
    // everyone.
    QTest::newRow("conference") << false << QStringLiteral("Dismiss") << QStringLiteral("Dismiss All Participants");
    QTest::newRow("own room") << true << QStringLiteral("Remove from Meeting")
                              << QStringLiteral("Remove All from Meeting");
}

void TestSessionMenuCommands::dismissSaysWhatTheDismissedLeave()
{
    QFETCH(bool, room);
    QFETCH(QString, one);
    QFETCH(QString, all);

    CommunicationSession *session = startConference();
    QVERIFY(session);
    // Set before the menus are built, so the entries have to pick the wording from the start.
    session->setOwnRoom(room);
    CommsSessionUiData *uiData = makeUiData(session);
    MenuBarItem *dismiss = entryOf(rowMenu(uiData), A::EDismissParticipant);
    MenuBarItem *dismissAll = command(uiData, A::EDismissAllParticipants);
    QVERIFY(dismiss && dismissAll);
    // The entries say it as the participant menu does, also once the
    // conference changes.
    QTRY_COMPARE(dismiss->text(), one);
    QTRY_COMPARE(dismissAll->text(), all);
    // A change that has nothing to do with the wording. It makes the entries refresh, and a
    // refresh must not bring back the conference text in a room.
    rowParticipant(session)->setMuted(true);
    QTRY_COMPARE(dismiss->text(), one);
    QCOMPARE(dismissAll->text(), all);
}

void TestSessionMenuCommands::contactCardCommandsFollowTheCard_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("paneOpen");
    QTest::addColumn<QList<int>>("shown");

    QTest::newRow("editing") << int(ContactCardModes::EditMode) << true
                             << QList<int>{A::ESaveContact, A::ECancelContactEdit};
    // The card is still in edit mode here, so the mode alone is not enough: save and cancel need
    // the pane open too.
    QTest::newRow("editing, pane closed") << int(ContactCardModes::EditMode) << false << QList<int>{};
    // Import needs a contact the directory can fill as well.
    QTest::newRow("showing") << int(ContactCardModes::ViewMode) << true << QList<int>{};
}

void TestSessionMenuCommands::contactCardCommandsFollowTheCard()
{
    QFETCH(int, mode);
    QFETCH(bool, paneOpen);
    QFETCH(QList<int>, shown);

    CommunicationSession *session = m_core.startCall(QStringLiteral("+1 555 0101"), true);
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    // Closed rows are set to None explicitly, so they do not depend on which pane a new UI data
    // starts with.
    uiData->setInfoPaneView(paneOpen ? CommsUIDefs::VCard : CommsUIDefs::None, false);
    uiData->contactCardData()->setMode(mode);
    // Makes sure the card took the mode; otherwise a row could pass while testing another one.
    QCOMPARE(uiData->contactCardData()->mode(), mode);
    for (int id : cardCommands) {
        MenuBarItem *item = command(uiData, id);
        QVERIFY2(item, qPrintable(QString::number(id)));
        // Not retried: visibility has to follow the pane and the mode within the calls above.
        QCOMPARE(item->isVisible(), shown.contains(id));
    }
}

void TestSessionMenuCommands::contactCardCommandsReachTheCard_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("signal");

    // Stored as the text that SIGNAL() produces, so that one test body can spy on a different
    // signal in each row.
    QTest::newRow("save") << int(A::ESaveContact) << QByteArray(SIGNAL(saveDetails()));
    QTest::newRow("cancel") << int(A::ECancelContactEdit) << QByteArray(SIGNAL(cancelEdit()));
}

void TestSessionMenuCommands::contactCardCommandsReachTheCard()
{
    QFETCH(int, id);
    QFETCH(QByteArray, signal);

    CommunicationSession *session = m_core.startCall(QStringLiteral("+1 555 0101"), true);
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    // The string form of the spy needs the marker that SIGNAL() puts in front of the signature, so
    // a bare "saveDetails()" in the rows would not connect.
    QSignalSpy spy(uiData->contactCardData(), signal.constData());
    emit command(uiData, id)->triggered(false);
    // Exactly one: a command connected twice would give 2, a lost connection 0.
    QCOMPARE(spy.count(), 1);
}

void TestSessionMenuCommands::addContactSavesAndAddsTheCardsContact()
{
    // A caller who is no contact yet.
    CommunicationSession *session = m_core.startCall(QStringLiteral("+1 555 0177"), true);
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    // The contact card's own menu, as a window that shows it builds it.
    const MenuDefinitions definitions = MenuDefinitions::MenuDefinitionsForSubmenu(
        MenuBarWindowType::ECommunicationsWindow, MenuBarMenuId::EContactCard);
    // Built by hand over the contact card's submenu alone. The UI data is passed as owner, and the
    // handler reaches the session's card through it.
    MenuBarHandler *handler =
        MenuBarHandler::MenuBarHandlerForSession(definitions, m_core.account(), m_registry.get(), nullptr, uiData);
    // Has to run before entries are looked up in a handler that a test creates itself.
    handler->initialise();
    MenuBarItem *add = handler->findItemByKey(A::EAddContact);
    QVERIFY(add && add->isEnabled());
    ContactCardData *card = uiData->contactCardData();
    // Both spies exist before the trigger, because the save signal comes during the trigger
    // itself.
    QSignalSpy saved(card, &ContactCardData::saveDetails);
    QSignalSpy closed(card, &ContactCardData::close);
    emit add->triggered(false);
    // The page stores what was typed first; then the contact is added.
    QCOMPARE(saved.count(), 1);
    // Waited for, unlike the save: the card closes only after the contact was added, which may
    // take a turn of the event loop.
    QTRY_COMPARE(closed.count(), 1);
}

void TestSessionMenuCommands::withoutTheSessionsObjectsNothingIsConnected_data()
{
    QTest::addColumn<int>("id");

    // Six session commands, three of the card and two of the pane make 11 rows, each named after
    // its command so that a failure tells which one it was.
    for (int id : sessionCommands + cardCommands + QList<int>{A::EViewParticipants, A::EHideParticipants})
        QTest::newRow(qPrintable(MenuBarHandler::idText(id))) << id;
}

void TestSessionMenuCommands::withoutTheSessionsObjectsNothingIsConnected()
{
    QFETCH(int, id);

    // A communications window's menus whose owner is no session: no
    // participant actions, no contact card, no panes.
    QObject owner;
    MenuDefinitions definitions(MenuBarWindowType::ECommunicationsWindow, MenuDefinitions::DefaultMenuSet);
    // The plain QObject as owner is the point of the test: the handler must find none of the
    // session's objects behind it and still build its menus.
    MenuBarHandler *handler = MenuBarHandler::MenuBarHandlerForSession(definitions, m_core.account(),
                                                                       m_registry.get(), nullptr, &owner);
    handler->initialise();
    MenuBarItem *item = handler->findItemByKey(id);
    // The entry has to be there all the same, greyed out and not left out.
    QVERIFY(item);
    QVERIFY(!item->isEnabled());
    // A trigger that comes anyway finds nothing to run.
    emit item->triggered(false);
}

QTEST_MAIN(TestSessionMenuCommands)
#include "tst_sessionmenucommands.moc"
