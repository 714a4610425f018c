// The transfer and conference sub-menus of a session's call menu over the
// stand-in core's running calls: which calls they list, what choosing an
// entry does (and does not do once the other call is gone), their native
// menus, and the window's Transfer and Add participants controls.

#include "commscore/session/calls/Call.h"
#include "commscore/session/CoreSession.h"
#include "tests/support/QuickItems.h"
#include "tests/ui/sessions/manager/CallPageFixture.h"
#include "ui/sessions/manager/CallSubMenuEntry.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"

#include "commscore/account/AccountContext.h"
#include "commscore/contacts/Contact.h"
#include "tests/support/TestProvider.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QQuickItem>
#include <QTest>

#include <memory>
#include <vector>

using Actions = CommunicationsWindowMenuActions;

class TestCallSubMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void subMenuLists_data();
    void subMenuLists();
    void entryActsOnlyWhileBothCallsRun_data();
    void entryActsOnlyWhileBothCallsRun();
    void blindTransfer_data();
    void blindTransfer();
    void nativeMenus_data();
    void nativeMenus();
    void subMenuGoesWithItsAction();
    void windowTransfersAndMerges_data();
    void windowTransfersAndMerges();
    void executiveTransferList_data();
    void executiveTransferList();

private:
    // An incoming call from the party, answered.
    CommunicationSession *connectedCall(const QString &party);
    // The UI data of a session, as the manager makes it (with the UI
    // controller and the account).
    CommsSessionUiData *uiDataFor(CommunicationSession *session);
    static QStringList texts(const QList<QAction *> &actions);

    CallPageFixture m_calls{QStringLiteral("submenus@lumeris.test"), QStringLiteral("Ada Berg")};
    std::vector<std::unique_ptr<CommsSessionUiData>> m_uiData;
};

void TestCallSubMenus::initTestCase()
{
    // An executive's caller and two of the executive's assistants (the
    // provider's third assistant names no contact and is left out).
    QVERIFY(m_calls.start([this](QObject *) {
        const auto person = [](const char *id, const char *address, const char *name) {
            return QJsonObject{{"id", id}, {"address", address}, {"displayName", name}};
        };
        return m_calls.core().provider()->changeAccount(
            {{"contacts", QJsonArray{person("c-exec", "eve.exec@lumeris.test", "Eve Caller"),
                                     person("c-ana", "ana.assist@lumeris.test", "Ana Assistant"),
                                     person("c-bo", "bo.assist@lumeris.test", "Bo Assistant")}},
             {"assistants", QJsonArray{"c-ana", "c-none", "c-bo"}}});
    }));
}

void TestCallSubMenus::cleanup()
{
    m_calls.closeWindow();
    m_uiData.clear();
    CoreSessionControl::signedIn()->setPendingOperation({});
    QVERIFY(m_calls.endAllCalls());
    CoreControl::setConfigurationValue(112, true);
    QVERIFY2(m_calls.warnings()->isEmpty(), qPrintable(m_calls.warnings()->text()));
}

void TestCallSubMenus::cleanupTestCase()
{
    m_calls.finish();
}

CommunicationSession *TestCallSubMenus::connectedCall(const QString &party)
{
    return m_calls.connectedCall(party);
}

CommsSessionUiData *TestCallSubMenus::uiDataFor(CommunicationSession *session)
{
    m_uiData.push_back(m_calls.uiDataFor(session));
    return m_uiData.back().get();
}

QStringList TestCallSubMenus::texts(const QList<QAction *> &actions)
{
    QStringList result;
    for (const QAction *action : actions)
        result.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    return result;
}

void TestCallSubMenus::subMenuLists_data()
{
    QTest::addColumn<QStringList>("others");
    // Indexes into others: a call that still rings, and the members of a
    // pending operation (the menu's own call joins it too).
    QTest::addColumn<int>("ringing");
    QTest::addColumn<QList<int>>("pendingMembers");
    QTest::addColumn<QStringList>("transfer");
    QTest::addColumn<QStringList>("conference");
    QTest::addColumn<QList<int>>("conferenceIcons");

    const QString first = QStringLiteral("+1 555 0101");
    const QString second = QStringLiteral("+1 555 0102");
    const QString third = QStringLiteral("+1 555 0103");
    const QString some = QStringLiteral("Someone Else…");
    QTest::newRow("no other call") << QStringList() << -1 << QList<int>() << QStringList() << QStringList()
                                   << QList<int>();
    QTest::newRow("one") << QStringList{first} << -1 << QList<int>() << QStringList{first, some}
                         << QStringList{first, some} << QList<int>{33};
    QTest::newRow("several, in the core's order")
        << QStringList{second, first, third} << -1 << QList<int>() << QStringList{second, first, third, some}
        << QStringList{second, first, third, some} << QList<int>{33, 33, 33};
    // A call that still rings is no call to hand over or join.
    QTest::newRow("one still ringing") << QStringList{first, second} << 0 << QList<int>() << QStringList{second, some}
                                       << QStringList{second, some} << QList<int>{33};
    // While an operation is pending nothing is transferred, and its member
    // is marked; Someone Else stays disabled until the operation ends.
    QTest::newRow("one pending") << QStringList{first, second} << -1 << QList<int>{1} << QStringList()
                                 << QStringList{first, second, some} << QList<int>{33, 42};
}

void TestCallSubMenus::subMenuLists()
{
    QFETCH(QStringList, others);
    QFETCH(int, ringing);
    QFETCH(QList<int>, pendingMembers);
    QFETCH(QStringList, transfer);
    QFETCH(QStringList, conference);
    QFETCH(QList<int>, conferenceIcons);

    CommunicationSession *own = connectedCall(QStringLiteral("+1 555 0100"));
    QVERIFY(own);
    QList<CommunicationSession *> sessions;
    for (int i = 0; i < others.size(); ++i) {
        CommunicationSession *other = i == ringing ? m_calls.core().startCall(others.at(i), true) : connectedCall(others.at(i));
        QVERIFY(other);
        sessions.append(other);
    }
    QList<CommunicationSession *> members{own};
    for (int index : qAsConst(pendingMembers)) {
        sessions.at(index)->setMarked(true);
        members.append(sessions.at(index));
    }
    if (!pendingMembers.isEmpty())
        CoreSessionControl::signedIn()->setPendingOperation(members);

    CommsSessionUiData *uiData = uiDataFor(own);
    CommsSessionUiHelper *helper = m_calls.uiController()->commsSessionUiHelper();
    const auto listed = [&](int id) {
        QStringList result;
        const QList<QObject *> entries = helper->callSubMenu(uiData->menuActions(), own, id);
        for (const QObject *entry : entries)
            result.append(qobject_cast<const QAction *>(entry)->text());
        return result;
    };
    QCOMPARE(listed(Actions::ActionTransferCall), transfer);
    QCOMPARE(listed(Actions::ActionAddParticipants), conference);
    // The page's own way there lists the same.
    const QList<QObject *> fromPage = uiData->getCallSubMenu(Actions::ActionAddParticipants);
    QCOMPARE(fromPage.size(), conference.size());

    QObject parent;
    const QList<QAction *> entries = uiData->menuActions()->subMenuEntries(own, Actions::ActionAddParticipants, &parent);
    QList<int> icons;
    for (QAction *entry : entries) {
        auto *sessionEntry = qobject_cast<CallSubMenuEntry *>(entry);
        QVERIFY(sessionEntry);
        QCOMPARE(sessionEntry->session(), own);
        QCOMPARE(entry->parent(), &parent);
        icons.append(sessionEntry->iconKind());
    }
    QCOMPARE(icons, conferenceIcons);
    // Every other id lists every current session, the own one too.
    QCOMPARE(uiData->menuActions()->subMenuEntries(own, -1, &parent).size(), others.size() + 1);
}

void TestCallSubMenus::entryActsOnlyWhileBothCallsRun_data()
{
    QTest::addColumn<int>("menuId");
    // 0 both calls run, 1 the other call ended, 2 it is gone altogether,
    // 3 the menu's own call ended.
    QTest::addColumn<int>("ending");

    for (int id : {int(Actions::ActionTransferCall), int(Actions::ActionAddParticipants)}) {
        const QByteArray name = id == Actions::ActionTransferCall ? "transfer" : "merge";
        QTest::newRow(name + ", both run") << id << 0;
        QTest::newRow(name + ", the other call ended") << id << 1;
        QTest::newRow(name + ", the other call gone") << id << 2;
        QTest::newRow(name + ", the own call ended") << id << 3;
    }
}

void TestCallSubMenus::entryActsOnlyWhileBothCallsRun()
{
    QFETCH(int, menuId);
    QFETCH(int, ending);

    QPointer<CommunicationSession> own = connectedCall(QStringLiteral("+1 555 0100"));
    QPointer<CommunicationSession> other = connectedCall(QStringLiteral("+1 555 0101"));
    QVERIFY(own && other);
    const int ownId = own->sessionId();
    const int otherId = other->sessionId();
    // The other call is held, as it is while the user talks on this one.
    QVERIFY(CoreSessionControl::signedIn()->holdCall(otherId, true));
    CommsSessionUiData *uiData = uiDataFor(own);

    QObject parent;
    const QList<QAction *> entries = uiData->menuActions()->subMenuEntries(own, menuId, &parent);
    QCOMPARE(entries.size(), 1);
    QPointer<QAction> entry = entries.first();

    if (ending == 1 || ending == 2) {
        // The far end hangs up while the menu is open.
        QVERIFY(CoreControl::endCall(otherId));
        if (ending == 2)
            QTRY_VERIFY(other.isNull());
    } else if (ending == 3) {
        QVERIFY(CoreControl::endCall(ownId));
    }
    // The open menu shows the entry as one that can no longer be chosen.
    QCOMPARE(entry->isEnabled(), ending == 0);
    // Chosen all the same (a menu that did not follow), it does nothing.
    entry->setEnabled(true);
    entry->trigger();

    if (ending != 0) {
        // Nothing was handed over or joined, and what still runs goes on.
        if (own) {
            QVERIFY(own->transfers().isEmpty());
            QVERIFY(own->conferenceParties().isEmpty());
            QVERIFY(!own->isConference());
        }
        QCoreApplication::processEvents();
        QCOMPARE(CoreControl::communicationSessionIds().contains(ownId), ending != 3);
        QCOMPARE(CoreControl::communicationSessionIds().contains(otherId), ending == 3);
        return;
    }
    if (menuId == Actions::ActionTransferCall) {
        // The two parties talk to each other; the user is out of both calls.
        QCOMPARE(own->transfers(), QStringList{QString()});
        QCOMPARE(own->transferPartner(), other.data());
        QTRY_VERIFY(!CoreControl::communicationSessionIds().contains(ownId));
        QVERIFY(!CoreControl::communicationSessionIds().contains(otherId));
    } else {
        // The held call joins the own one as a conference; its own session ends.
        QCOMPARE(own->conferenceParties(), QStringList{QStringLiteral("+1 555 0101")});
        QVERIFY(own->isConference());
        QCOMPARE(own->call()->state(), Call::Active);
        QTRY_VERIFY(!CoreControl::communicationSessionIds().contains(otherId));
        QVERIFY(CoreControl::communicationSessionIds().contains(ownId));
        // Its title names both parties now.
        QTRY_COMPARE(uiData->title(), QStringLiteral("+1 555 0100, +1 555 0101"));
    }
}

void TestCallSubMenus::blindTransfer_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<bool>("done");

    QTest::newRow("connected call") << QStringLiteral(" +1 555 0199 ") << true << false << true;
    QTest::newRow("no number") << QStringLiteral("  ") << true << false << false;
    QTest::newRow("still ringing") << QStringLiteral("+1 555 0199") << false << false << false;
    QTest::newRow("blocked") << QStringLiteral("+1 555 0199") << true << true << false;
}

void TestCallSubMenus::blindTransfer()
{
    QFETCH(QString, number);
    QFETCH(bool, answered);
    QFETCH(bool, blocked);
    QFETCH(bool, done);

    CommunicationSession *session = answered ? connectedCall(QStringLiteral("+1 555 0100"))
                                             : m_calls.core().startCall(QStringLiteral("+1 555 0100"), true);
    QVERIFY(session);
    session->setTransferBlocked(blocked);
    const int id = session->sessionId();
    QCOMPARE(CoreSessionControl::signedIn()->transferToNumber(id, number), done);
    QCOMPARE(session->transfers(), done ? QStringList{number.trimmed()} : QStringList());
    // The user is out of a call handed on; any other goes on.
    QTRY_COMPARE(CoreControl::communicationSessionIds().contains(id), !done);
}

void TestCallSubMenus::nativeMenus_data()
{
    QTest::addColumn<bool>("transferOffered");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<bool>("member");
    // The actions appended as sub-menu holders, and each one's menu.
    QTest::addColumn<QList<int>>("holders");
    QTest::addColumn<QList<QStringList>>("menus");

    const QString other = QStringLiteral("+1 555 0101");
    const QString some = QStringLiteral("Someone Else…");
    QTest::newRow("both") << true << false << false
                          << QList<int>{Actions::ActionTransferCall, Actions::ActionAddParticipants}
                          << QList<QStringList>{{other, some}, {other, some}};
    QTest::newRow("no call transfer") << false << false << false << QList<int>{Actions::ActionAddParticipants}
                                      << QList<QStringList>{{other, some}};
    // Only the conference of a session that takes part in the operation.
    QTest::newRow("pending, a member") << true << true << true << QList<int>{Actions::ActionAddParticipants}
                                       << QList<QStringList>{{other}};
    QTest::newRow("pending, no member") << true << true << false << QList<int>() << QList<QStringList>();
}

void TestCallSubMenus::nativeMenus()
{
    QFETCH(bool, transferOffered);
    QFETCH(bool, pending);
    QFETCH(bool, member);
    QFETCH(QList<int>, holders);
    QFETCH(QList<QStringList>, menus);

    CoreControl::setConfigurationValue(112, transferOffered);
    CommunicationSession *own = connectedCall(QStringLiteral("+1 555 0100"));
    CommunicationSession *other = connectedCall(QStringLiteral("+1 555 0101"));
    QVERIFY(own && other);
    if (pending) {
        QList<CommunicationSession *> members{other};
        if (member)
            members.append(own);
        CoreSessionControl::signedIn()->setPendingOperation(members);
    }
    CommsSessionUiData *uiData = uiDataFor(own);
    // Transfer actions exist only where transfer is offered.
    QCOMPARE(uiData->menuActions()->action(Actions::ActionTransferCall) != nullptr, transferOffered);

    QWidget parentWidget;
    QList<QAction *> out;
    uiData->menuActions()->buildNativeMenu(out, &parentWidget, own, -1, true);
    QList<int> ids;
    QList<QStringList> shown;
    for (QAction *holder : qAsConst(out)) {
        ids.append(qobject_cast<RegistryAction *>(holder)->id());
        QVERIFY(holder->menu());
        shown.append(texts(holder->menu()->actions()));
    }
    QCOMPARE(ids, holders);
    QCOMPARE(shown, menus);

    // Without sub-menus the entries themselves are appended.
    if (!pending && transferOffered) {
        QList<QAction *> flat;
        uiData->menuActions()->buildNativeMenu(flat, &parentWidget, own, Actions::ActionTransferCall, false);
        QCOMPARE(texts(flat), (QStringList{QStringLiteral("+1 555 0101"), QStringLiteral("Someone Else…")}));
    }
}

void TestCallSubMenus::subMenuGoesWithItsAction()
{
    CommunicationSession *own = connectedCall(QStringLiteral("+1 555 0100"));
    QVERIFY(connectedCall(QStringLiteral("+1 555 0101")));
    CommsSessionUiData *uiData = uiDataFor(own);
    QList<QAction *> out;
    // No parent widget: the action is the menu's only owner.
    uiData->menuActions()->buildNativeMenu(out, nullptr, own, Actions::ActionAddParticipants, true);
    QCOMPARE(out.size(), 1);
    QPointer<QMenu> menu = out.first()->menu();
    QVERIFY(menu);
    QPointer<QAction> entry = menu->actions().first();
    m_uiData.clear();
    QTRY_VERIFY(menu.isNull());
    QVERIFY(entry.isNull());
}

void TestCallSubMenus::windowTransfersAndMerges_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("transfer") << QStringLiteral("transferButton");
    QTest::newRow("add participants") << QStringLiteral("addParticipantsButton");
}

void TestCallSubMenus::windowTransfersAndMerges()
{
    QFETCH(QString, control);
    const bool transfer = control == QLatin1String("transferButton");

    CommunicationSession *own = connectedCall(QStringLiteral("+1 555 0100"));
    QVERIFY(own);
    const int ownId = own->sessionId();
    CommsSessionUiData *uiData = uiDataFor(own);
    QVERIFY(m_calls.showWindow(uiData, false));
    QQuickItem *button = QuickItems::findItem(m_calls.window()->contentItem(), control);
    QVERIFY(button);
    QTRY_VERIFY(button->isVisible() && button->isEnabled());

    // Alone, the menu says there is no other call.
    QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
    QTRY_VERIFY(QuickItems::findItem(m_calls.window()->contentItem(), QStringLiteral("callSubMenuEmpty")));
    QQuickItem *empty = QuickItems::findItem(m_calls.window()->contentItem(), QStringLiteral("callSubMenuEmpty"));
    QTRY_VERIFY(empty->isVisible());

    // A second call arrives and is answered, which holds this one.
    CommunicationSession *other = connectedCall(QStringLiteral("+1 555 0101"));
    QVERIFY(other);
    const int otherId = other->sessionId();
    QTRY_COMPARE(own->state(), int(CommunicationSession::Held));
    QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
    QQuickItem *entry = nullptr;
    QTRY_VERIFY((entry = QuickItems::findItem(m_calls.window()->contentItem(), QStringLiteral("callSubMenuEntry"))));
    QTRY_VERIFY(!empty->isVisible());
    QCOMPARE(entry->property("text").toString(), QStringLiteral("+1 555 0101"));
    QVERIFY(QMetaObject::invokeMethod(entry, "triggered"));

    QTRY_VERIFY(!CoreControl::communicationSessionIds().contains(otherId));
    QCOMPARE(CoreControl::communicationSessionIds().contains(ownId), !transfer);
    if (!transfer)
        QCOMPARE(own->conferenceParties(), QStringList{QStringLiteral("+1 555 0101")});
}

void TestCallSubMenus::executiveTransferList_data()
{
    QTest::addColumn<QString>("party");
    QTest::addColumn<bool>("video");
    // The contact kinds of the caller and of the second assistant.
    QTest::addColumn<int>("callerKind");
    QTest::addColumn<int>("secondKind");
    QTest::addColumn<bool>("pending");
    // The call ends while the menu is open.
    QTest::addColumn<bool>("ending");
    QTest::addColumn<QStringList>("listed");
    // Where choosing the first entry sends the call; empty: nowhere.
    QTest::addColumn<QString>("transferredTo");

    const QString ana = QStringLiteral("Ana Assistant");
    const QString bo = QStringLiteral("Bo Assistant");
    const QString anaAddress = QStringLiteral("ana.assist@lumeris.test");
    // Each way an entry reaches the core: the session control (same kind),
    // the call (same kind, video), the session (another kind).
    QTest::newRow("a contact calls") << "c-exec" << false << 1 << 1 << false << false << QStringList{ana, bo}
                                     << anaAddress;
    QTest::newRow("a video call") << "c-exec" << true << 1 << 1 << false << false << QStringList{ana, bo}
                                  << anaAddress;
    QTest::newRow("a caller of another kind") << "c-exec" << false << 2 << 1 << false << false
                                              << QStringList{ana, bo} << anaAddress;
    // The caller is never offered its own call; an assistant without a kind
    // is no one to transfer to.
    QTest::newRow("an assistant calls") << "bo.assist@lumeris.test" << false << 1 << 1 << false << false
                                        << QStringList{ana} << anaAddress;
    QTest::newRow("an assistant without a kind") << "c-exec" << false << 1 << 0 << false << false
                                                 << QStringList{ana} << anaAddress;
    QTest::newRow("a caller outside the directory") << "+1 555 0177" << false << 1 << 1 << false << false
                                                    << QStringList() << QString();
    // While an operation is pending the transfer list is the usual (empty)
    // one.
    QTest::newRow("pending operation") << "c-exec" << false << 1 << 1 << true << false << QStringList()
                                       << QString();
    QTest::newRow("the call ends while the menu is open") << "c-exec" << false << 1 << 1 << false << true
                                                          << QStringList{ana, bo} << QString();
}

void TestCallSubMenus::executiveTransferList()
{
    QFETCH(QString, party);
    QFETCH(bool, video);
    QFETCH(int, callerKind);
    QFETCH(int, secondKind);
    QFETCH(bool, pending);
    QFETCH(bool, ending);
    QFETCH(QStringList, listed);
    QFETCH(QString, transferredTo);

    AccountContext *directory = m_calls.core().account()->contextHandle();
    Contact *caller = directory->findContact(QStringLiteral("c-exec"));
    Contact *second = directory->findContact(QStringLiteral("c-bo"));
    QVERIFY(caller && second);
    caller->setValue(Contact::ContactKindValue, callerKind);
    second->setValue(Contact::ContactKindValue, secondKind);
    const auto restoreKinds = qScopeGuard([caller, second] {
        caller->setValue(Contact::ContactKindValue, 1);
        second->setValue(Contact::ContactKindValue, 1);
    });

    QPointer<CommunicationSession> own = m_calls.core().startCall(party, true, video);
    QVERIFY(own);
    const int ownId = own->sessionId();
    QVERIFY(CoreSessionControl::signedIn()->answerCall(ownId));
    own->call()->setExecutiveCall(true);
    if (pending)
        CoreSessionControl::signedIn()->setPendingOperation({own.data()});
    CommsSessionUiData *uiData = uiDataFor(own);

    // The page's list: the assistants, then Someone Else.
    QStringList fromPage;
    const QList<QObject *> pageEntries = uiData->getCallSubMenu(Actions::ActionTransferCall);
    for (const QObject *entry : pageEntries)
        fromPage.append(qobject_cast<const QAction *>(entry)->text());
    QCOMPARE(fromPage, listed.isEmpty() ? QStringList() : listed + QStringList{QStringLiteral("Someone Else…")});

    // The native menu sets the first entry apart.
    if (listed.size() == 2 && !ending) {
        QWidget parentWidget;
        QList<QAction *> flat;
        uiData->menuActions()->buildNativeMenu(flat, &parentWidget, own, Actions::ActionTransferCall, false);
        QCOMPARE(texts(flat), (QStringList{listed.at(0), "|", listed.at(1), "|", QStringLiteral("Someone Else…")}));
    }

    QObject parent;
    const QList<QAction *> entries = uiData->menuActions()->subMenuEntries(own, Actions::ActionTransferCall, &parent);
    QCOMPARE(texts(entries), listed);
    if (entries.isEmpty())
        return;
    QPointer<QAction> first = entries.first();
    QCOMPARE(first->data().toString(), QStringLiteral("ana.assist@lumeris.test"));
    if (ending) {
        // The caller hangs up while the menu is open: the entry can no
        // longer be chosen, and forced, it reaches no call.
        QVERIFY(CoreControl::endCall(ownId));
        QVERIFY(!first->isEnabled());
        first->setEnabled(true);
        first->trigger();
        if (own)
            QVERIFY(own->transfers().isEmpty());
        QTRY_VERIFY(!CoreControl::communicationSessionIds().contains(ownId));
        return;
    }
    first->trigger();
    QCOMPARE(own->transfers(), QStringList{transferredTo});
    // The call is the assistant's now: the user is out of it.
    QTRY_VERIFY(!CoreControl::communicationSessionIds().contains(ownId));
}

QTEST_MAIN(TestCallSubMenus)
#include "tst_callsubmenus.moc"
