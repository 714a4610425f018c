// What a session's UI data builds for its actions and menus (the three
// actions providers, the contact card and what closing it does), and its
// commands on the chat, participants, attachments, room approvals and the
// notice box, over the stand-in core.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreAttachmentService.h"
#include "commscore/chat/CoreChats.h"
#include "commscore/chat/CoreFilePolicy.h"
#include "commscore/chat/FileTransfer.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/model/CoreListRoles.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreParticipantRoleFilter.h"
#include "commscore/session/CoreSessionRecord.h"
#include "commscore/session/ShareBase.h"
#include "commscore/session/calls/Call.h"
#include "models/chat/ChatMessageModel.h"
#include "models/chat/ChatMessageProxy.h"
#include "tests/support/SignedInCore.h"
#include "tests/support/TestProvider.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CommsUIDefs.h"
#include "ui/sessions/uidata/ContactCardData.h"
#include "ui/sessions/uidata/ContactCardModes.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

namespace {

// The one contact the account holds: initTestCase() feeds it to the provider, startSession() looks
// it up by this id for a chat, and the sharer and attachment tests use it as a known id. Its
// display name is what the expected texts with "Sam Okafor" rest on.
const QString samId = QStringLiteral("c-sam");

enum SessionKind { CallSession, PlainSession, GroupSession, ChatSession };

} // namespace

// The declaration lets QTest::addColumn and QFETCH carry the enum in a QVariant. It has to stand
// at global scope, since it specializes a Qt template, and before the first use of the type as a
// column.
Q_DECLARE_METATYPE(SessionKind)

class TestSessionActions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() once before all tests and cleanupTestCase() once after them, but
    // cleanup() after each data row. So every row starts with no session and no UI data, while the
    // account and the controller are shared by the whole run.
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    // Qt Test pairs the slots by name: a slot ending in _data fills the table, and the slot
    // without the suffix then runs once per row. Renaming one without the other silently drops the
    // table.
    void providers_data();
    void providers();
    void attendedCallNumber();
    void participantRoleFilter();
    void contactCardClosed_data();
    void contactCardClosed();
    void addParticipantToTheChat_data();
    void addParticipantToTheChat();
    void addParticipantByEmail();
    void attachmentPreview();
    void roomApproval_data();
    void roomApproval();
    void folders();
    void canCreateSpace_data();
    void canCreateSpace();
    void dropped_data();
    void dropped();
    void noticeBox_data();
    void noticeBox();
    void sessionNotice_data();
    void sessionNotice();
    void sessionNoticeUpdatesTheOpenBox();
    void shareErrorTexts_data();
    void shareErrorTexts();
    void coreErrorCode_data();
    void coreErrorCode();
    void currentSharer_data();
    void currentSharer();
    void contentChanges_data();
    void contentChanges();

private:
    CommunicationSession *startSession(SessionKind kind);
    CommsSessionUiData *makeUiData(CommunicationSession *session);

    // Declared first so that it is destroyed last: the controller below is built on this core's
    // account and must not outlive it.
    SignedInCore m_core{QStringLiteral("actions@lumeris.test"), QStringLiteral("Pia Sander")};
    std::unique_ptr<UiController> m_uiController;
    // A QPointer, because several tests delete the UI data halfway to see what goes with it. The
    // pointer then turns null by itself, and the delete in cleanup() does nothing.
    QPointer<CommsSessionUiData> m_uiData;
};

void TestSessionActions::initTestCase()
{
    const QJsonArray people{QJsonObject{{"id", samId},
                                        {"address", "sam.okafor@lumeris.test"},
                                        {"displayName", "Sam Okafor"},
                                        {"workPhone", "+1 555 0101"}}};
    // The contact list goes in through the callback given to start(). The lambda copies the list,
    // so it does not depend on how long this function's local lives.
    QVERIFY(m_core.start([this, people](QObject *) { return m_core.provider()->changeAccount({{"contacts", people}}); }));
    CoreAccount *account = m_core.account();
    // The controller takes the account, so it can only be made once the core has started.
    m_uiController = std::make_unique<UiController>(account, account->coreServiceRef(), nullptr, nullptr);
}

void TestSessionActions::cleanup()
{
    // The UI data goes before its session, since it was built on the session's pointer. When a
    // test has deleted it already, this deletes null.
    delete m_uiData.data();
    // The ids are taken into a list of their own, so that ending a session cannot change what the
    // loop walks over.
    const QList<int> ids = CoreControl::communicationSessionIds();
    for (int id : ids)
        CoreControl::endCall(id);
    // Ending may take some turns of the event loop, so the check retries while it runs. A session
    // left over here would show up in the next row's list of ids.
    QTRY_VERIFY(CoreControl::communicationSessionIds().isEmpty());
    // This setting is static and would otherwise reach from canCreateSpace() into the tests after
    // it.
    CoreNavigation::setServiceHomeAvailable(false);
}

void TestSessionActions::cleanupTestCase()
{
    m_uiController.reset();
}

// Starts a session of the given kind on the shared core and returns null when that fails, which
// the tests check before they go on. The session is not the caller's to delete: cleanup() ends
// whatever is still listed.
CommunicationSession *TestSessionActions::startSession(SessionKind kind)
{
    CoreAccount *account = m_core.account();
    switch (kind) {
    case CallSession:
        return m_core.startCall(QStringLiteral("+49 30 5550147"), true);
    case PlainSession:
        return m_core.startChat();
    case GroupSession: {
        // A group here is an ordinary call with the group flag set afterwards, so UI data must be
        // made only after this function returns to see it as a group from the start.
        CommunicationSession *session = m_core.startCall(QStringLiteral("+49 30 5550148"), true);
        if (session)
            session->setGroup(true);
        return session;
    }
    case ChatSession: {
        Contact *sam = account->contextHandle()->findContact(samId);
        // The contact comes from the account's own list, so the chat is with the stored Sam Okafor
        // and texts that name the other party can be checked.
        return m_core.session(account->sessionControl()->startChat(sam));
    }
    }
    // Reached only for a value outside the enum, as each case above returns.
    return nullptr;
}

// Makes the UI data without a parent and remembers it for cleanup(). Only the last one is
// remembered, so a test that needs a second one must delete the first before it calls this again.
CommsSessionUiData *TestSessionActions::makeUiData(CommunicationSession *session)
{
    m_uiData = new CommsSessionUiData(session, m_uiController.get(), m_core.account(), nullptr);
    return m_uiData;
}

void TestSessionActions::providers_data()
{
    // The columns after the provider's name are what the made provider must report: its own kind,
    // the ids it offers, its flag and, as a word, the object it acts on. That object exists only
    // once the row runs, so providers() turns the word into a pointer.
    QTest::addColumn<QString>("provider");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("subject");

    QTest::newRow("session") << "session" << 0 << CommsSessionUiData::sessionActionKinds() << 0 << "session";
    // The order counts as much as the ids, because lists are compared element by element. This
    // provider also has no subject, unlike the other two.
    QTest::newRow("call menu") << "callMenu" << 1 << QList<int>{8, 9, 10, 18, 19, 20, 3, 4} << 1 << "none";
    // Every action kind while the target's actions are not narrowed.
    QList<int> every;
    // The loop takes both ends and relies on the action ids running without gaps between them. An
    // id added in between joins the expected list by itself; one added after WebPop does not.
    for (int id = CoreAction::BlfPickup; id <= CoreAction::WebPop; ++id)
        every.append(id);
    QTest::newRow("attended transfer") << "attended" << 0 << every << 0 << "attended contact";
}

void TestSessionActions::providers()
{
    QFETCH(QString, provider);
    QFETCH(int, kind);
    QFETCH(QList<int>, kinds);
    QFETCH(int, flag);
    QFETCH(QString, subject);

    CommunicationSession *session = startSession(CallSession);
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    // Any name other than the first two falls through to the attended call's provider, so a
    // misspelt row would test that one.
    CoreActionsProvider *made = provider == "session" ? uiData->actionsProvider()
        : provider == "callMenu"                      ? uiData->callMenuActionsProvider()
                                                      : uiData->attendedCallActionsProvider();
    QVERIFY(made);
    // The UI data is the parent, so the provider is deleted with it and nobody else has to.
    QCOMPARE(made->parent(), uiData);
    QCOMPARE(made->kind(), kind);
    QCOMPARE(made->offeredActionIds(), kinds);
    QCOMPARE(made->actionKindsFlag(), flag);
    // The cast gives both sides of the conditional a common type: a session pointer and a contact
    // pointer have none of their own.
    QObject *expected = subject == "session" ? static_cast<QObject *>(session)
        : subject == "attended contact"        ? uiData->attendedCallContact()
                                               : nullptr;
    QCOMPARE(made->subject(), expected);
    if (provider == "session") {
        // The expected list of this row comes from the same class as the result, so comparing them
        // cannot notice a kind lost from both. The fixed count does: adding or removing a session
        // action means changing it here too.
        QCOMPARE(kinds.size(), 12);
        // The page asks it for its start buttons.
        QVERIFY(qobject_cast<QObject *>(made->getActionById(CoreAction::VideoCall)));
        // The property must give the very object the getter gave, so that the page and the C++
        // side work on one provider.
        QCOMPARE(uiData->property("actionsProvider").value<QObject *>(), made);
    }
    if (provider == "attended") {
        QVERIFY(uiData->attendedCallContact());
        QVERIFY(uiData->attendedCallContact()->cardFlag());
    }
}

void TestSessionActions::attendedCallNumber()
{
    CommsSessionUiData *uiData = makeUiData(startSession(CallSession));
    QPointer<Contact> target = uiData->attendedCallContact();
    QVERIFY(target);
    // Called by name, so the method has to stay invokable with this signature. The result of the
    // call is not looked at; the comparison after it fails if nothing was called.
    QMetaObject::invokeMethod(uiData, "setAttendedCallNumber", Q_ARG(QString, QStringLiteral("+1 555 0142")));
    QCOMPARE(target->callAddress(), QStringLiteral("+1 555 0142"));
    // The target is the session's own: it goes with it, and no stored
    // contact took the number.
    QVERIFY(!m_core.account()->contextHandle()->findContactByField(ContactProperties::WorkPhone,
                                                                   QStringLiteral("+1 555 0142")));
    delete m_uiData.data();
    // The contact may be deleted a little later than the UI data, so the check waits for it.
    QTRY_VERIFY(!target);
}

void TestSessionActions::participantRoleFilter()
{
    CommunicationSession *session = startSession(CallSession);
    // Without a participant source there is no filter at all, not an empty one, and the provider
    // has none either.
    QVERIFY(!makeUiData(session)->participantRoleFilter());
    QVERIFY(!m_uiData->actionsProvider()->roleFilter());
    delete m_uiData.data();

    QStandardItemModel participants;
    // With these roles three rows pass. After the first row goes from 3 to 5 there are four, so 3
    // is held back and 5 passes; of the other rows, the two with 4 pass and the 6 does not.
    for (int role : {3, 4, 5, 6, 4}) {
        auto *item = new QStandardItem;
        item->setData(role, CoreParticipantRoleFilter::RoleRole);
        participants.appendRow(item);
    }
    // The source is set before the UI data is made, so this part covers a session that already has
    // participants. The id 71 only has to come out again at the provider.
    session->setParticipantSource(&participants, 71);
    CommsSessionUiData *uiData = makeUiData(session);
    QAbstractItemModel *filter = uiData->participantRoleFilter();
    QVERIFY(filter);
    QCOMPARE(uiData->actionsProvider()->roleFilter(), filter);
    QCOMPARE(uiData->actionsProvider()->sourceId(), 71);
    QCOMPARE(filter->rowCount(), 3);
    // A changed role is applied on the session's change report.
    participants.item(0)->setData(5, CoreParticipantRoleFilter::RoleRole);
    // Handing over the same model with the same id serves as that report.
    session->setParticipantSource(&participants, 71);
    QCOMPARE(filter->rowCount(), 4);
    delete m_uiData.data();
    session->setParticipantSource(nullptr, 0);

    // A call that becomes a conference later gets its filter then.
    CommsSessionUiData *later = makeUiData(session);
    QVERIFY(!later->participantRoleFilter());
    // Now the source arrives while the UI data exists, so the filter has to be made and passed to
    // the provider on the session's report, not at construction.
    session->setParticipantSource(&participants, 72);
    QVERIFY(later->participantRoleFilter());
    QCOMPARE(later->actionsProvider()->roleFilter(), later->participantRoleFilter());
    QCOMPARE(later->actionsProvider()->sourceId(), 72);
    // The first row still has the role 5 from above, so the roles are 5, 4, 5, 6, 4 and four rows
    // pass.
    QCOMPARE(later->participantRoleFilter()->rowCount(), 4);
    delete m_uiData.data();
    // The model lives on this function's stack, while the session lives on until cleanup(). The
    // session has to let go of it before the function returns.
    session->setParticipantSource(nullptr, 0);
}

void TestSessionActions::contactCardClosed_data()
{
    QTest::addColumn<SessionKind>("kind");
    QTest::addColumn<int>("paneAfter");
    QTest::addColumn<int>("cardModeAfter");
    QTest::addColumn<bool>("ends");

    const int vcard = CommsUIDefs::VCard;
    const int view = ContactCardModes::ViewMode;
    QTest::newRow("a call") << CallSession << int(CommsUIDefs::None) << view << false;
    // The only row in which closing the card asks the session itself to close.
    QTest::newRow("a plain session") << PlainSession << int(CommsUIDefs::None) << view << true;
    // A group keeps its pane; only the card goes.
    QTest::newRow("a group") << GroupSession << vcard << int(ContactCardModes::None) << false;
}

void TestSessionActions::contactCardClosed()
{
    QFETCH(SessionKind, kind);
    QFETCH(int, paneAfter);
    QFETCH(int, cardModeAfter);
    QFETCH(bool, ends);

    CommunicationSession *session = startSession(kind);
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    // Pane and card are both set to a visible state first, so that each row shows which of the two
    // the close changes and which it leaves alone.
    uiData->setInfoPaneView(CommsUIDefs::VCard, false);
    uiData->contactCardData()->setMode(ContactCardModes::ViewMode);
    QSignalSpy closing(session, &CommunicationSession::closeRequested);
    // Taken while the session is there: after the close the pointer may be dangling, and only the
    // id can still be looked up.
    const int id = session->sessionId();
    emit uiData->contactCardData()->close();
    QCOMPARE(uiData->infoPaneView(), paneAfter);
    QCOMPARE(uiData->contactCardData()->mode(), cardModeAfter);
    if (ends) {
        QTRY_COMPARE(closing.count(), 1);
        QTRY_VERIFY(!CoreControl::communicationSessionIds().contains(id));
    } else {
        // A request that is only queued would come through here, so the count of zero also covers
        // a late one.
        QCoreApplication::processEvents();
        QCOMPARE(closing.count(), 0);
    }
}

void TestSessionActions::addParticipantToTheChat_data()
{
    QTest::addColumn<SessionKind>("kind");
    QTest::addColumn<bool>("added");

    QTest::newRow("a chat") << ChatSession << true;
    QTest::newRow("no chat") << CallSession << false;
}

void TestSessionActions::addParticipantToTheChat()
{
    QFETCH(SessionKind, kind);
    QFETCH(bool, added);

    CommunicationSession *session = startSession(kind);
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    ChatConversation *chat = session->chat();
    // Both calls go through the meta-object, as from the page, and must be found there even for a
    // session without a chat. In that row the call has nothing to add to and must simply return.
    QVERIFY(QMetaObject::invokeMethod(uiData, "addParticipant", Q_ARG(QString, QStringLiteral("p-ines")),
                                      Q_ARG(QString, QStringLiteral("second"))));
    if (!added) {
        QVERIFY(!chat);
        return;
    }
    QVERIFY(chat);
    QCOMPARE(chat->addedParticipants().size(), 1);
    QCOMPARE(chat->addedParticipants().first(), qMakePair(QStringLiteral("p-ines"), QStringLiteral("second")));
    QVERIFY(chat->members().contains(QStringLiteral("p-ines")));
    // The one-argument form from the page passes an empty second text.
    QVERIFY(QMetaObject::invokeMethod(uiData, "addParticipant", Q_ARG(QString, QStringLiteral("p-ola"))));
    QCOMPARE(chat->addedParticipants().last(), qMakePair(QStringLiteral("p-ola"), QString()));
}

void TestSessionActions::addParticipantByEmail()
{
    CommunicationSession *session = startSession(CallSession);
    CommsSessionUiData *uiData = makeUiData(session);
    // The number of stored contacts before the call, against which the last check shows that the
    // list did not grow.
    const int stored = m_core.account()->contextHandle()->contacts().size();
    uiData->addParticipantByConferaEmail(QStringLiteral("ines@example.test"));
    QCOMPARE(session->addedParticipants().size(), 1);
    // A new contact carries the address: none of the user's is made or
    // changed.
    QCOMPARE(m_core.account()->contextHandle()->contacts().size(), stored);
}

void TestSessionActions::attachmentPreview()
{
    CommunicationSession *session = startSession(ChatSession);
    CommsSessionUiData *uiData = makeUiData(session);
    CoreAttachmentService *attachments = CoreAttachmentService::of(m_core.account());
    QSignalSpy opened(attachments, &CoreAttachmentService::previewOpened);
    FileTransfer transfer(QStringLiteral("t-1"), samId, QStringLiteral("plan.pdf"), 10, FileTransfer::Incoming,
                          QDateTime::currentDateTime());
    uiData->showAttachmentPreviewClicked(&transfer);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(attachments->previews().size(), 1);
    // The preview refers to the transfer that was passed in, not to a copy of it.
    QCOMPARE(attachments->previews().first().data(), &transfer);
    QCOMPARE(opened.at(0).at(1).value<QObject *>(), session);
    // Anything but a transfer is refused.
    uiData->showAttachmentPreviewClicked(session);
    uiData->showAttachmentPreviewClicked(nullptr);
    QCOMPARE(opened.count(), 1);
}

void TestSessionActions::roomApproval_data()
{
    QTest::addColumn<bool>("approved");
    QTest::newRow("approved") << true;
    QTest::newRow("refused") << false;
}

void TestSessionActions::roomApproval()
{
    QFETCH(bool, approved);

    CommsSessionUiData *uiData = makeUiData(startSession(CallSession));
    QSignalSpy answered(uiData, &CommsSessionUiData::roomApprovalRequested);
    uiData->handleChangeRoomApprovalState(approved);
    QCOMPARE(answered.count(), 1);
    // A refusal is reported just like an approval: one signal, with the current show mode first
    // and the answer second.
    QCOMPARE(answered.at(0).at(0).toInt(), uiData->uiShowMode());
    QCOMPARE(answered.at(0).at(1).toBool(), approved);
}

void TestSessionActions::folders()
{
    CommsSessionUiData *uiData = makeUiData(startSession(CallSession));
    // The policy's path may have native separators, while the UI data hands out forward slashes;
    // without the conversion the two could differ on Windows.
    QCOMPARE(uiData->getAttachmentDownloadFolder(), QDir::fromNativeSeparators(CoreFilePolicy::downloadFolder()));
    const QString sent = uiData->getAttachmentSentFolder();
    QVERIFY(!sent.isEmpty());
    // The folder has to be there on disk by the time its path is handed out, not just be named.
    QVERIFY(QDir(sent).exists());
    QVERIFY(uiData->localFolderUrl().isLocalFile());
}

void TestSessionActions::canCreateSpace_data()
{
    QTest::addColumn<bool>("serviceHome");
    QTest::addColumn<QStringList>("userIds");
    QTest::addColumn<bool>("can");

    // The rows show three conditions that must hold together: a service home, at least one
    // participant, and a user id for each of them. Each later row breaks just one, so an empty
    // list is a no although no participant lacks an id.
    QTest::newRow("everyone has a service address") << true << QStringList{"u-1", "u-2"} << true;
    QTest::newRow("one lacks it") << true << QStringList{"u-1", ""} << false;
    QTest::newRow("nobody") << true << QStringList() << false;
    QTest::newRow("no service home") << false << QStringList{"u-1"} << false;
}

void TestSessionActions::canCreateSpace()
{
    QFETCH(bool, serviceHome);
    QFETCH(QStringList, userIds);
    QFETCH(bool, can);

    CoreNavigation::setServiceHomeAvailable(serviceHome);
    CommunicationSession *session = startSession(GroupSession);
    QVERIFY(session);
    // The core's record of the session (the session's child).
    session->setRecord(new CoreSessionRecord(session));
    QStandardItemModel participants;
    // The vector owns the contacts and the model's items hold bare pointers to them. With
    // unique_ptr the contacts keep their addresses when the vector grows.
    std::vector<std::unique_ptr<Contact>> people;
    for (const QString &id : qAsConst(userIds)) {
        people.push_back(std::make_unique<Contact>());
        if (!id.isEmpty())
            people.back()->setValue(ContactProperties::UserId, id);
        auto *item = new QStandardItem;
        item->setData(QVariant::fromValue<QObject *>(people.back().get()), CoreListRoles::ContactRole);
        participants.appendRow(item);
    }
    session->setParticipantSource(&participants, 3);
    CommsSessionUiData *uiData = makeUiData(session);
    QCOMPARE(uiData->property("canCreateSpaceFromGroupChat").toBool(), can);
    // The UI data goes first, then the session lets go of the model, and only then do the contacts
    // and the model leave the stack.
    delete m_uiData.data();
    session->setParticipantSource(nullptr, 0);
}

void TestSessionActions::dropped_data()
{
    QTest::addColumn<SessionKind>("kind");
    QTest::addColumn<int>("refreshes");
    // Only a group refreshes on a drop; the call takes it without doing anything.
    QTest::newRow("a group") << GroupSession << 1;
    QTest::newRow("a call") << CallSession << 0;
}

void TestSessionActions::dropped()
{
    QFETCH(SessionKind, kind);
    QFETCH(int, refreshes);

    CommsSessionUiData *uiData = makeUiData(startSession(kind));
    uiData->dropped();
    QCOMPARE(uiData->droppedRefreshCount(), refreshes);
}

void TestSessionActions::noticeBox_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("runs");

    QTest::newRow("kind 1") << 1 << true;
    QTest::newRow("kind 4") << 4 << true;
    QTest::newRow("kind 15") << 15 << true;
    // Kinds without a text leave the call alone.
    QTest::newRow("kind 2") << 2 << false;
    QTest::newRow("kind 0") << 0 << false;
}

void TestSessionActions::noticeBox()
{
    QFETCH(int, kind);
    QFETCH(bool, runs);

    CommunicationSession *session = startSession(CallSession);
    QVERIFY(session && session->call());
    QPointer<Call> call = session->call();
    CommsSessionUiData *uiData = makeUiData(session);
    // This only prepares the box. It is shown by runNoticeBox(), and for a kind without a text it
    // stays hidden, as the last branch checks.
    QVERIFY(uiData->showNoticeBox(QStringLiteral("Notice"), QStringLiteral("The call ends.")));
    // One box at a time.
    QVERIFY(!uiData->showNoticeBox(QStringLiteral("Notice"), QStringLiteral("Again")));
    QPointer<MessageBoxDialog> box = uiData->noticeBox();
    QVERIFY(box);
    QCOMPARE(box->buttonBox()->standardButtons(), QDialogButtonBox::Ok);
    // The spy starts after the box was made, so it counts only what runNoticeBox() does.
    QSignalSpy hungUp(call.data(), &Call::hangUpRequested);
    uiData->runNoticeBox(kind);
    if (runs) {
        QCOMPARE(hungUp.count(), 1);
        // The box becomes visible from the event loop, not necessarily within the call, so the
        // check waits. The pointer is tested first because the box could go while waiting.
        QTRY_VERIFY(box && box->isVisible());
    } else {
        QCOMPARE(hungUp.count(), 0);
        QCoreApplication::processEvents();
        QVERIFY(!box->isVisible());
    }
    // Nobody presses the button in a test, so the box is removed by hand, or it would stay open
    // into the next row.
    delete box.data();
}

void TestSessionActions::sessionNotice_data()
{
    QTest::addColumn<SessionKind>("sessionKind");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("endedByOwner");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    const QString none;
    // Kind 1 joins a fixed sentence and the provider's detail with a space. The flag for the owner
    // picks the other title and sentence, as the next row shows with the same kind.
    QTest::newRow("ended by the service") << CallSession << 1 << false << "Time is up." << "Session ended"
                                          << "The session was ended. Time is up.";
    QTest::newRow("ended by the owner") << CallSession << 1 << true << "Bye." << "Meeting ended"
                                        << "The organizer ended the meeting. Bye.";
    // The provider's text is no markup of ours.
    QTest::newRow("detail with markup") << CallSession << 1 << false << "<b>Bye</b>" << "Session ended"
                                        << "The session was ended. <b>Bye</b>";
    // This kind has a complete text of its own, so the detail must not turn up in it.
    QTest::newRow("removed") << CallSession << 4 << false << "ignored" << "Removed from the meeting"
                             << "You were removed from the meeting.";
    // The name in the text is the chat partner's display name from the stored contact.
    QTest::newRow("party ended") << ChatSession << 15 << false << none << "Conversation ended"
                                 << "Sam Okafor ended the conversation.";
    QTest::newRow("no kind with a text") << CallSession << 7 << false << "Detail" << none << none;
    QTest::newRow("kind 0") << CallSession << 0 << false << none << none << none;
}

void TestSessionActions::sessionNotice()
{
    QFETCH(SessionKind, sessionKind);
    QFETCH(int, kind);
    QFETCH(bool, endedByOwner);
    QFETCH(QString, detail);
    QFETCH(QString, title);
    QFETCH(QString, text);

    CommunicationSession *session = startSession(sessionKind);
    QVERIFY(session);
    // Set before the notice is reported, since the wording depends on it.
    session->setEndedByOwner(endedByOwner);
    CommsSessionUiData *uiData = makeUiData(session);
    Call *call = session->call();
    QSignalSpy hungUp(call, &Call::hangUpRequested);
    session->reportNotice(kind, detail);
    QPointer<MessageBoxDialog> box = uiData->noticeBox();
    // An empty title in the table stands for a kind that has nothing to say.
    if (title.isEmpty()) {
        // Nothing to tell: no box, and the call goes on.
        QVERIFY(!box);
        QCOMPARE(hungUp.count(), 0);
        return;
    }
    QVERIFY(box);
    // A session without a call has nothing to hang up, so the count matters only where there was
    // one.
    if (call)
        QCOMPARE(hungUp.count(), 1);
    QCOMPARE(box->windowTitle(), title);
    QCOMPARE(box->textLabel()->text(), text);
    // As plain text the label shows tags as typed: "<b>Bye</b>" appears with its brackets and is
    // not set in bold.
    QCOMPARE(box->textLabel()->textFormat(), Qt::PlainText);
    QTRY_VERIFY(box && box->isVisible());
    delete box.data();
}

void TestSessionActions::sessionNoticeUpdatesTheOpenBox()
{
    CommunicationSession *session = startSession(CallSession);
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    // The first notice opens the box. The second one must find it and change its title and text,
    // not open another or be lost.
    session->reportNotice(4, QString());
    QPointer<MessageBoxDialog> box = uiData->noticeBox();
    QVERIFY(box);
    // A detail far beyond what a box can show is cut.
    session->reportNotice(1, QString(100000, QLatin1Char('x')));
    QCOMPARE(uiData->noticeBox(), box.data());
    QCOMPARE(box->windowTitle(), QStringLiteral("Session ended"));
    QVERIFY(box->textLabel()->text().startsWith(QStringLiteral("The session was ended. xxx")));
    // Uncut, the text would have the 23 characters of the first sentence and its space plus 100000
    // more. The check above shows that the start is kept, so the cut falls on the end.
    QVERIFY(box->textLabel()->text().size() < 1100);
    delete box.data();
}

void TestSessionActions::shareErrorTexts_data()
{
    QTest::addColumn<bool>("limited");
    QTest::addColumn<uint>("seconds");
    QTest::addColumn<bool>("fixedError");
    QTest::addColumn<QString>("text");

    // Minutes are whole and rounded down: 90 / 60 gives 1, 59 / 60 gives 0 and 3600 / 60 gives 60.
    // The u suffix is needed because Qt Test insists on the column's exact type, here uint.
    QTest::newRow("limit of 90 s") << true << 90u << false << "The share stopped at its time limit of 1 minute(s).";
    QTest::newRow("limit of 59 s") << true << 59u << false << "The share stopped at its time limit of 0 minute(s).";
    QTest::newRow("limit of 3600 s") << true << 3600u << false
                                     << "The share stopped at its time limit of 60 minute(s).";
    // A share that runs under no limit reports none.
    QTest::newRow("no limit") << false << 90u << false << QString();
    QTest::newRow("fixed error") << false << 0u << true << "The share failed and cannot be started again.";
}

void TestSessionActions::shareErrorTexts()
{
    QFETCH(bool, limited);
    QFETCH(uint, seconds);
    QFETCH(bool, fixedError);
    QFETCH(QString, text);

    CommunicationSession *session = startSession(CallSession);
    QVERIFY(session);
    auto *share = new ShareBase;
    session->setShare(share);
    CommsSessionUiData *uiData = makeUiData(session);
    // Set before the report, because it decides whether the report leads to a text: the same 90
    // seconds give one in the first row and none in the row without a limit.
    share->setTimeLimited(limited);
    if (fixedError)
        share->reportFixedError();
    else
        share->reportTimeLimit(seconds);
    QCOMPARE(uiData->ussError(), text);
    // A direct call has no share that reached a limit.
    uiData->setErrorText(QString());
    // The text was emptied just before, so an empty result means this call wrote nothing, not that
    // an earlier message happened to be gone.
    uiData->showTimeLimitError(90);
    QCOMPARE(uiData->ussError(), QString());
}

void TestSessionActions::coreErrorCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("refused") << 2 << "The session failed (error 2).";
    QTest::newRow("server error") << 503 << "The session failed (error 503).";
    // This code has its own sentence, while the others share the general one. Both forms keep the
    // number.
    QTest::newRow("in use elsewhere") << 409 << "The session is in use elsewhere (error 409).";
}

void TestSessionActions::coreErrorCode()
{
    QFETCH(int, code);
    QFETCH(QString, text);

    CommunicationSession *session = startSession(CallSession);
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    session->reportCoreError(code);
    QCOMPARE(uiData->ussError(), text);
}

void TestSessionActions::currentSharer_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("names");

    // The second column lists the names expected from the signal, in order. An id that belongs to
    // a contact is shown by its display name; any other id stands for itself.
    QTest::newRow("a contact") << samId << QStringList{QStringLiteral("Sam Okafor")};
    QTest::newRow("an id no contact has") << "guest-7" << QStringList{QStringLiteral("guest-7")};
    QTest::newRow("an id with markup") << "<b>x</b>" << QStringList{QStringLiteral("<b>x</b>")};
    // The line break becomes a space, so the name always fits on one line.
    QTest::newRow("an id on two lines") << "a\nb" << QStringList{QStringLiteral("a b")};
    QTest::newRow("no id") << QString() << QStringList{};
}

void TestSessionActions::currentSharer()
{
    QFETCH(QString, id);
    QFETCH(QStringList, names);

    CommunicationSession *session = startSession(CallSession);
    QVERIFY(session);
    auto *share = new ShareBase;
    session->setShare(share);
    CommsSessionUiData *uiData = makeUiData(session);
    QSignalSpy sharers(uiData, &CommsSessionUiData::currentSharerChanged);
    // With null as the first argument, the id is all there is to find a name by.
    share->reportSharer(nullptr, id);
    QStringList shown;
    for (const QList<QVariant> &arguments : qAsConst(sharers))
        shown.append(arguments.at(0).toString());
    // Comparing the whole list also catches a signal sent twice, or one sent for the row without
    // an id.
    QCOMPARE(shown, names);
    // value(0) gives an empty string for an empty list, where at(0) would be out of range.
    QCOMPARE(uiData->currentSharerName(), names.value(0));
}

void TestSessionActions::contentChanges_data()
{
    QTest::addColumn<int>("oldFlags");
    QTest::addColumn<int>("newFlags");
    QTest::addColumn<bool>("withStore");
    // A state of -1 means that the session gets no share at all; any other value is set on a share
    // made for the row.
    QTest::addColumn<int>("shareState");
    QTest::addColumn<bool>("storeGoes");
    QTest::addColumn<bool>("stillUnchecked");
    QTest::addColumn<int>("cardMode");

    // The contents are bits, so a row can combine them with | and tell what went, what came and
    // what stayed between the old and the new flags.
    const int chat = CommunicationSession::ChatContent;
    const int share = CommunicationSession::ShareContent;
    const int group = CommunicationSession::GroupContent;
    const int view = ContactCardModes::ViewMode;
    const int none = ContactCardModes::None;
    // The store goes only when the chat bit was set, is now gone, and there is a store to drop.
    // The next two rows each miss one of these and must leave the models alone.
    QTest::newRow("chat ends") << chat << 0 << true << -1 << true << true << view;
    QTest::newRow("chat ends, no store") << chat << 0 << false << -1 << false << true << view;
    QTest::newRow("chat starts") << 0 << chat << true << -1 << false << true << view;
    QTest::newRow("share ends") << (chat | share) << chat << true << 5 << false << false << view;
    // The share bit is set before and after, so only the share's state tells the two cases apart:
    // state 0 clears the unchecked mark, state 5 in the next row keeps it.
    QTest::newRow("share replaced, idle") << (chat | share) << (chat | share) << true << 0 << false << false << view;
    QTest::newRow("share replaced, running") << (chat | share) << (chat | share) << true << 5 << false << true
                                             << view;
    QTest::newRow("share comes") << chat << (chat | share) << true << 0 << false << true << view;
    // Without a store nothing holds the share.
    QTest::newRow("share ends, no store") << share << 0 << false << 5 << false << true << view;
    // Gaining the group bit closes the contact card but touches neither the store nor the
    // unchecked mark.
    QTest::newRow("became a group") << chat << (chat | group) << true << -1 << false << true << none;
}

void TestSessionActions::contentChanges()
{
    QFETCH(int, oldFlags);
    QFETCH(int, newFlags);
    QFETCH(bool, withStore);
    QFETCH(int, shareState);
    QFETCH(bool, storeGoes);
    QFETCH(bool, stillUnchecked);
    QFETCH(int, cardMode);

    // Every row uses a real chat session. The flags in the table are only handed to the handler
    // and need not match what the session holds.
    CommunicationSession *session = startSession(ChatSession);
    QVERIFY(session && session->chat());
    if (shareState >= 0) {
        auto *share = new ShareBase;
        share->setState(shareState);
        session->setShare(share);
    }
    CommsSessionUiData *uiData = makeUiData(session);
    QPointer<ChatMessageModel> store;
    QPointer<QObject> model;
    if (withStore) {
        store = new ChatMessageModel(session->chat()->chatModel(), session->chat()->transfers(), nullptr,
                                     m_core.account()->contextHandle());
        uiData->refreshMessageModels(store);
        // Kept now, because messageModel() returns null once the store is dropped, and the end of
        // the test still has to watch this object go.
        model = uiData->messageModel();
    }
    // Both values are set just before the change, so a different value afterwards can only come
    // from the handler.
    uiData->setUncheckedIncomingShare(true);
    uiData->setContactCardMode(ContactCardModes::ViewMode);
    // The spies start after refreshMessageModels(), so signals from setting up the models are not
    // counted.
    QSignalSpy models(uiData, &CommsSessionUiData::messageModelChanged);
    QSignalSpy threadModels(uiData, &CommsSessionUiData::messageThreadModelChanged);
    uiData->onSessionMediaChanged(session, oldFlags, newFlags);
    QCOMPARE(uiData->uncheckedIncomingShare(), stillUnchecked);
    QCOMPARE(uiData->contactCardUiState(), cardMode);
    if (!storeGoes) {
        QCOMPARE(models.count(), 0);
        // In the rows without a store this compares null with null: none may appear either.
        QCOMPARE(uiData->chatMessageStore(), store.data());
        return;
    }
    QCOMPARE(models.count(), 1);
    // The signals carry null, which is how a view learns that it must drop the model it shows.
    QCOMPARE(models.at(0).at(0).value<QObject *>(), nullptr);
    QCOMPARE(threadModels.count(), 1);
    QCOMPARE(threadModels.at(0).at(0).value<QObject *>(), nullptr);
    QVERIFY(!uiData->chatMessageStore() && !uiData->messageModel() && !uiData->messageThreadModel());
    // The views let go in their handlers; the models go after.
    QVERIFY(store && model);
    // Both objects were still alive right after the handler, so they go only when the event loop
    // runs. A view that lets go on the signal therefore never touches a deleted model.
    QTRY_VERIFY(!store && !model);
}

// The macro supplies main() with the application object that the dialogs need. The moc file has to
// be included because the class with Q_OBJECT is declared in this source file, not in a header.
QTEST_MAIN(TestSessionActions)
#include "tst_sessionactions.moc"
