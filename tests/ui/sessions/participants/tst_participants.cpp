// The participants of a session's conference as the session's UI data
// shows them: the lists and their re-binding, the selection, the two
// popup menus and what their entries do against the stand-in core's
// conference control.
#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreConferenceControl.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/account/AccountContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/services/CoreChoiceService.h"
#include "commscore/session/CoreParticipantController.h"
#include "commscore/session/ShareBase.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuModel.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/SignedInCore.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/participants/ParticipantActions.h"
#include "ui/sessions/participants/ParticipantSelectionHandler.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QWindow>
#include <QGuiApplication>

#include <memory>

namespace {
// Separators are left out, so an expected list names just the entries. Their order is kept, and
// comparing the result with a list therefore checks presence, wording and order at once.
QStringList entryTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    return texts;
}

// Compares the whole text and returns the first match. A null result means the menu has no such
// entry, which contactEntriesOfAContact() uses to check that one is absent.
QAction *entry(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The UI data hands out its lists as plain objects. The cast gives null for a null object and for
// one that is no item model, so a wrong object never passes as an empty list.
QAbstractItemModel *modelOf(QObject *object)
{
    return qobject_cast<QAbstractItemModel *>(object);
}
} // namespace

// The core, the registry and the controller are made once and serve the whole run, while sessions
// and UI data belong to a single test or data row. Whatever a test switches on in the shared core
// has to be put back, by cleanup() or by the test itself, or it shows up in the tests that run
// later.
class TestParticipants : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void listsFollowTheSource();
    void listsMadeAfterTheSourceCame();
    void selectionHandlerRows();
    void ownMenu_data();
    void ownMenu();
    void participantMenu_data();
    void participantMenu();
    void dismissEntry_data();
    void dismissEntry();
    void dismissalSkipsRefusedLevels();
    void actionsAgainstTheControl_data();
    void actionsAgainstTheControl();
    void muteAllLeavesTheOwnAudioToTheCall();
    void participantLeavesWhileItsMenuIsOpen();
    void confirmationsActOnTheirSessionOnly();
    void hoverCardOnlyInTheActiveWindow();
    void menusCloseTheHoverCard();
    void largeConference();
    void ownAudioGoesToTheCall();
    void ownMenuRoomEntries_data();
    void ownMenuRoomEntries();
    void roomOptionsAreExclusive();
    void roomSettingsOpenAtTheDialInNumber();
    void shareEntryFollowsTheShare();
    void actionsWithoutConferenceControl_data();
    void actionsWithoutConferenceControl();
    void startWithSelection();
    void contactEntriesOfAContact();
    void dismissalLeavesTheGroupChat();
    void replacedSourceNoLongerSpeaks();
    void sessionMenuListsParticipantsWhoJoinLater();

private:
    // A call that became a conference: the user, the first party and the
    // joined ones.
    CommunicationSession *startConference(const QStringList &joined);
    CommsSessionUiData *makeUiData(CommunicationSession *session);
    static CommsSessionParticipant *participantNamed(CommunicationSession *session, const QString &name);

    // The menus share these actions instead of making their own, so a state set through one menu
    // is still there when the next is built. roomOptionsAreExclusive() depends on that.
    std::unique_ptr<ActionRegistry> m_registry;
    SignedInCore m_core{QStringLiteral("participants@lumeris.test"), QStringLiteral("Pia Sander")};
    // Declared after the core because it is built from the core's account: members are destroyed
    // in reverse order, so the controller goes first even when cleanupTestCase() has not reset it.
    std::unique_ptr<UiController> m_uiController;
    // Guarded pointers, so that cleanup() can delete what is left without knowing whether a UI
    // data object has already gone; deleting a null pointer does nothing.
    QList<QPointer<CommsSessionUiData>> m_uiData;
};

void TestParticipants::initTestCase()
{
    // QSignalSpy stores signal arguments as variants and needs their types known by name. Without
    // these three lines the spies could not record the menu of openContextMenu or the operation of
    // the two answered signals.
    qRegisterMetaType<QMenu *>();
    qRegisterMetaType<CoreParticipantController::Operation>();
    qRegisterMetaType<CoreConferenceControl::Operation>();
    // A failed check here ends initTestCase(), and Qt Test then runs none of the test functions,
    // so they may count on a started core and an account.
    QVERIFY(m_core.start());
    CoreAccount *account = m_core.account();
    m_uiController = std::make_unique<UiController>(account, account->coreServiceRef(), nullptr, nullptr);
    // The three values on which the expected menus are based. ownMenu() varies 107 and
    // participantMenu() varies 493, and cleanup() sets all three to true again for the next row.
    CoreControl::setConfigurationValue(107, true);
    CoreControl::setConfigurationValue(97, true);
    CoreControl::setConfigurationValue(493, true);
    // The application's registry, as the menus find it.
    m_registry.reset(createAppActionRegistry(nullptr));
    WindowServices::Hooks hooks;
    // The hook reads the member when it is called and keeps no copy of the pointer. It also
    // captures this object, so it has to be uninstalled before the registry is reset.
    hooks.actionRegistry = [this] { return m_registry.get(); };
    WindowServices::install(hooks);
}

// Qt Test calls this after every test function and every data row, also after a failed one. The UI
// data goes first because it was built on a session, then the message boxes, and the sessions
// themselves last.
void TestParticipants::cleanup()
{
    // The const view keeps the range loop from detaching the list. data() gives null for an object
    // that has already been destroyed.
    for (const QPointer<CommsSessionUiData> &uiData : qAsConst(m_uiData))
        delete uiData.data();
    m_uiData.clear();
    for (MessageBoxDialog *box : messageBoxes())
        delete box;
    // The ids are taken into a list of their own before the loop, so ending a call cannot change
    // what is being iterated.
    const QList<int> ids = CoreControl::communicationSessionIds();
    for (int id : ids)
        CoreControl::endCall(id);
    // The sessions need not be gone when endCall() returns. The macro turns the event loop until
    // none is left, so the next row does not meet a session of this one.
    QTRY_VERIFY(CoreControl::communicationSessionIds().isEmpty());
    CoreControl::setConfigurationValue(107, true);
    CoreControl::setConfigurationValue(97, true);
    // These are the ids that the tests of the room's entries, the room settings and the share
    // switch on. They get an empty variant instead of false, which takes the explicit value away
    // again.
    for (int id : {95, 105, 124, 362, 384})
        CoreControl::setConfigurationValue(id, QVariant());
    // Together with the next lines this undoes the switches that belong to the core as a whole:
    // the features, the core-wide mode of the two menu tables and the offered room options.
    CoreControl::setGlobalFeatures(false, false);
    CoreControl::setGlobalMode(false);
    CoreControl::setConfigurationValue(493, true);
    m_core.account()->choiceService()->setRoomOptionsOffered(false);
}

// Uninstalls the hooks before the registry goes, since the installed hook would hand out a null
// registry afterwards. The controller is released here while the core it was built from still
// exists.
void TestParticipants::cleanupTestCase()
{
    WindowServices::uninstall();
    m_registry.reset();
    m_uiController.reset();
}

// The call brings the user and the first party, and each joined party adds one, so n names give n
// + 2 participants: one name makes three, the 500 of largeConference() make 502. With an empty
// list it stays a call of two without a participants source. Callers have to check the result for
// null.
CommunicationSession *TestParticipants::startConference(const QStringList &joined)
{
    CommunicationSession *session = m_core.startCall(QStringLiteral("+1 555 0101"), true);
    if (session) {
        for (const QString &party : joined)
            session->joinConferenceParty(party);
    }
    return session;
}

// The UI data has no parent. It is noted in m_uiData at once, so cleanup() deletes it even when a
// failed check makes the test return early.
CommsSessionUiData *TestParticipants::makeUiData(CommunicationSession *session)
{
    auto *uiData = new CommsSessionUiData(session, m_uiController.get(), m_core.account(), nullptr);
    m_uiData.append(uiData);
    return uiData;
}

// A party that joined by number is found by that number, one that joined by a contact's id by the
// contact's name. The session must already have a participants source, since it is used without a
// check; null means that nobody has the name.
CommsSessionParticipant *TestParticipants::participantNamed(CommunicationSession *session, const QString &name)
{
    for (CommsSessionParticipant *participant : session->participantsSource()->participants()) {
        if (participant->name() == name)
            return participant;
    }
    return nullptr;
}

// Follows one UI data object from a call of two, which has no source, through the join that brings
// one, and on through changes inside the same source. The signal counts tell re-binding, which
// happens once, from ordinary row changes.
void TestParticipants::listsFollowTheSource()
{
    CommunicationSession *session = m_core.startCall(QStringLiteral("+1 555 0101"), true);
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    // Before there is a source the grouped adapter does not exist, while the three lists do and
    // are empty. Code that reads them has to cope with both.
    QVERIFY(!uiData->groupedParticipantsObject());
    // The testers listen to the models until the end of the function and fail the test when a row
    // signal and the model's content disagree. They are attached while the lists are empty, so the
    // move to the new source is checked too.
    QAbstractItemModelTester grouped(modelOf(uiData->participantsObject()));
    QAbstractItemModelTester mentions(modelOf(uiData->mentionsParticipantsObject()));
    QAbstractItemModelTester readers(modelOf(uiData->readerParticipantsObject()));
    QCOMPARE(modelOf(uiData->participantsObject())->rowCount(), 0);

    // QML reads the new handler when told of it, and the old one lives on
    // until the event loop turns.
    QPointer<QObject> oldHandler = uiData->participantSelectionHandlerObject();
    QList<QObject *> handlersSeen;
    // The property is read inside the slot, not after the join. This shows that the new handler is
    // already in place when the signal goes out; a signal sent too early would record the old one
    // and fail the comparison below.
    connect(uiData, &CommsSessionUiData::participantSelectionHandlerChanged, this,
            [&] { handlersSeen.append(uiData->participantSelectionHandlerObject()); });
    QSignalSpy lists(uiData, &CommsSessionUiData::participantsChanged);
    QSignalSpy adapters(uiData, &CommsSessionUiData::groupedParticipantsChanged);
    session->joinConferenceParty(QStringLiteral("+1 555 0100"));
    // One join turns the call into a conference and adds several participants, yet the lists and
    // the adapter are announced a single time.
    QCOMPARE(lists.count(), 1);
    QCOMPARE(adapters.count(), 1);
    QCOMPARE(handlersSeen.size(), 1);
    QVERIFY(handlersSeen.constFirst() != oldHandler.data());
    // Only a turn of the event loop lets the old handler go. Until then whoever still holds it,
    // such as a QML binding being evaluated, has a valid object.
    QTRY_VERIFY(oldHandler.isNull());
    QAbstractItemModelTester adapter(modelOf(uiData->groupedParticipantsObject()));

    QAbstractItemModel *participants = modelOf(uiData->participantsObject());
    // Three rows: the user, the party of the call and the one that has just joined.
    QCOMPARE(participants->rowCount(), 3);
    QCOMPARE(modelOf(uiData->mentionsParticipantsObject())->rowCount(), 3);
    // The readers are the others.
    QCOMPARE(modelOf(uiData->readerParticipantsObject())->rowCount(), 2);
    // The organiser's group leads.
    QCOMPARE(participants->index(0, 0).data(CoreParticipantsSource::OwnRole).toBool(), true);

    // A presenter moves into the presenters' group, ahead of the attendees.
    CommsSessionParticipant *joined = participantNamed(session, QStringLiteral("+1 555 0100"));
    QVERIFY(joined);
    // With the user as the single organiser in row 0, the first presenter has to stand in row 1,
    // and the remaining attendee moves behind it. The list regroups on the role change alone,
    // without a refresh.
    joined->setRole(CommsSessionParticipant::Presenter);
    QCOMPARE(participants->index(1, 0).data(CoreParticipantsSource::IdRole).toString(), joined->participantId());

    // Another party: the same source, nothing rebuilt, one row more.
    session->joinConferenceParty(QStringLiteral("+1 555 0102"));
    QCOMPARE(adapters.count(), 1);
    QCOMPARE(handlersSeen.size(), 1);
    QCOMPARE(participants->rowCount(), 4);
    // Four rows less the presenter leave the user and the two parties 0101 and 0102: three in the
    // participants list, two among the readers.
    QVERIFY(session->participantsSource()->removeParticipant(joined->participantId()));
    QCOMPARE(participants->rowCount(), 3);
    QCOMPARE(modelOf(uiData->readerParticipantsObject())->rowCount(), 2);

    // The own entry follows the list setting.
    CoreParticipantsSource::setListSetting(0);
    // The setting itself does not reach the lists; they apply it when told to refresh. With 0 the
    // user's row is filtered out, so three rows become two.
    uiData->refreshListFilters();
    QCOMPARE(participants->rowCount(), 2);
    // The list setting is static and cleanup() does not touch it, so the test returns it to 1, the
    // value under which the user was listed above.
    CoreParticipantsSource::setListSetting(1);
    uiData->refreshListFilters();
    QCOMPARE(participants->rowCount(), 3);
}

void TestParticipants::listsMadeAfterTheSourceCame()
{
    // The lists are made when first asked for; a source and a list setting
    // that came before show in them all the same.
    CommunicationSession *session = m_core.startCall(QStringLiteral("+1 555 0103"), true);
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    session->joinConferenceParty(QStringLiteral("+1 555 0104"));
    // Only the grouped adapter has been asked for so far. The three lists are first requested
    // after the setting has changed, which is the order this test is about.
    QVERIFY(uiData->groupedParticipantsObject());
    CoreParticipantsSource::setListSetting(0);
    uiData->refreshListFilters();
    QAbstractItemModel *participants = modelOf(uiData->participantsObject());
    QVERIFY(participants);
    QAbstractItemModelTester grouped(participants);
    // Of the user, 0103 and 0104 the setting hides the user, which leaves two. The readers below
    // are two as well, but because that list leaves the user out under either setting.
    QCOMPARE(participants->rowCount(), 2);
    QCOMPARE(modelOf(uiData->mentionsParticipantsObject())->rowCount(), 2);
    QCOMPARE(modelOf(uiData->readerParticipantsObject())->rowCount(), 2);
    auto *handler = qobject_cast<ParticipantSelectionHandler *>(uiData->participantSelectionHandlerObject());
    QVERIFY(handler);
    // The typed getter and the one made for QML have to give the same handler; two separate ones
    // would keep separate selections.
    QCOMPARE(uiData->participantSelectionHandler(), handler);

    // The lists hear of the source from then on.
    session->joinConferenceParty(QStringLiteral("+1 555 0105"));
    // A fourth participant has joined while the user is still hidden, so the list shows three.
    // With the setting back at 1 it shows four, and the readers stay at three.
    QCOMPARE(participants->rowCount(), 3);
    QCOMPARE(modelOf(uiData->readerParticipantsObject())->rowCount(), 3);
    CoreParticipantsSource::setListSetting(1);
    uiData->refreshListFilters();
    QCOMPARE(participants->rowCount(), 4);
    // Neither the join nor the refresh replaced the model, so a view that holds the pointer stays
    // bound to a living list.
    QCOMPARE(modelOf(uiData->participantsObject()), participants);
}

// Runs the handler on a hand-made model, without a session, so that item types and objects can be
// combined in ways a real participants list need not offer.
void TestParticipants::selectionHandlerRows()
{
    QStandardItemModel model;
    CommsSessionParticipant first(QStringLiteral("p1"), QStringLiteral("Ana"), QStringLiteral("ana@x.test"), 3,
                                  false, QStringLiteral("c"));
    QObject notAParticipant;
    // Three rows of different kinds: type 0 without an object, type 2 with an object that is no
    // participant, and type 3 with a real one. Only the last may be accepted.
    const QList<QPair<int, QObject *>> rows{{0, nullptr}, {2, &notAParticipant}, {3, &first}};
    for (const auto &row : rows) {
        auto *item = new QStandardItem;
        item->setData(row.first, ParticipantSelectionHandler::ItemTypeRole);
        item->setData(QVariant::fromValue(row.second), ParticipantSelectionHandler::ParticipantRole);
        model.appendRow(item);
    }
    // The model is declared first, then the selection, then the handler. They are destroyed in the
    // opposite order, so neither of the later two outlives what it points to.
    QItemSelectionModel selection(&model);
    ParticipantSelectionHandler handler(&model, &selection);
    // Nothing selected gives a null variant, not an empty list, and a caller can tell the two
    // apart with isNull().
    QVERIFY(handler.selectionAsParticipantsList().isNull());
    // The first participant row, past the rows of other item types.
    handler.selectFirstAccepted();
    // Rows 0 and 1 are passed over, so the current index is 2, and the list holds exactly the
    // participant of that row.
    QCOMPARE(handler.currentIndex(), 2);
    QCOMPARE(handler.selectionAsParticipantsList().toList().size(), 1);
    QCOMPARE(handler.selectionAsParticipantsList().toList().constFirst().value<QObject *>(), &first);
    // A selection that starts with something else is no participant list.
    selection.select(model.index(1, 0), QItemSelectionModel::ClearAndSelect);
    // The selection now holds row 1 and then row 2. Although row 2 is a participant, the result is
    // null as a whole: the list is not cut down to the rows that would fit.
    selection.select(model.index(2, 0), QItemSelectionModel::Select);
    QVERIFY(handler.selectionAsParticipantsList().isNull());
}

// Each row sets the switches that shape the user's own menu and lists the entries expected, in
// order. The wording is part of the check: the dismissal reads "Dismiss All Participants" in a
// plain conference and "Remove All from Meeting" in a room, in core-wide mode and in the special
// mode.
void TestParticipants::ownMenu_data()
{
    QTest::addColumn<bool>("room");
    QTest::addColumn<bool>("muteAndLock");
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<bool>("withConfirmations");
    QTest::addColumn<bool>("coreWide");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ownMutesOnlyItself");
    QTest::addColumn<QStringList>("entries");

    const QString lock = QStringLiteral("Lock Conference");
    const QString removeAll = QStringLiteral("Remove Everyone…");
    const QString endAll = QStringLiteral("End Meeting for Everyone…");
    const QString muteAll = QStringLiteral("Mute All");
    const QString unmuteAll = QStringLiteral("Unmute All");
    const QString dismissAll = QStringLiteral("Dismiss All Participants");
    const QString removeAllFromMeeting = QStringLiteral("Remove All from Meeting");
    const QString copy = QStringLiteral("Copy Attendees");
    // The modes are kept as int because the column is of type int; ownMenu() casts the value back
    // to the enumeration.
    const int normal = CommunicationSession::NormalConference;
    const int special = CommunicationSession::FirstSpecialMode;
    QTest::newRow("conference") << false << true << false << true << false << normal << false
                                << QStringList{lock, muteAll, unmuteAll, dismissAll};
    QTest::newRow("room") << true << true << false << true << false << normal << false
                          << QStringList{lock, removeAll, endAll, muteAll, unmuteAll, removeAllFromMeeting, copy};
    // Without confirmations the two entries that ask a question first, those ending in an
    // ellipsis, are left out. The direct removal stays.
    QTest::newRow("room without confirmations") << true << true << false << false << false << normal << false
                                                << QStringList{lock, muteAll, unmuteAll, removeAllFromMeeting, copy};
    // Value 107 governs more than lock and mute: the direct removal goes with them. The two
    // entries that ask first and the copy entry remain.
    QTest::newRow("room, mute and lock off") << true << false << false << true << false << normal << false
                                             << QStringList{removeAll, endAll, copy};
    // The user may not dismiss: no lock, no confirmations, no dismissal.
    QTest::newRow("restricted room") << true << true << true << true << false << normal << false
                                     << QStringList{muteAll, unmuteAll, copy};
    // The core's conference offers muting everyone itself.
    QTest::newRow("core-wide conference") << false << true << false << true << true << normal << false
                                          << QStringList{lock, removeAllFromMeeting};
    // Core-wide mode takes the mute entries out of a plain conference, as in the row above, but
    // not out of the user's own room.
    QTest::newRow("core-wide room") << true << true << false << false << true << normal << false
                                    << QStringList{lock, muteAll, unmuteAll, removeAllFromMeeting, copy};
    // When the user's participant mutes only itself, both mute entries go while lock and dismissal
    // stay. In the special mode of the next row this limit has no effect and the mute entries are
    // back.
    QTest::newRow("own mute only") << false << true << false << true << false << normal << true
                                   << QStringList{lock, dismissAll};
    QTest::newRow("own mute only, special mode") << false << true << false << true << false << special << true
                                                 << QStringList{lock, muteAll, unmuteAll, removeAllFromMeeting};
}

// Applies the switches of one row to the core, the session and the user's participant, then builds
// the menu once. All of this has to precede the build, because the finished menu is compared as it
// stands.
void TestParticipants::ownMenu()
{
    QFETCH(bool, room);
    QFETCH(bool, muteAndLock);
    QFETCH(bool, restricted);
    QFETCH(bool, withConfirmations);
    QFETCH(bool, coreWide);
    QFETCH(int, mode);
    QFETCH(bool, ownMutesOnlyItself);
    QFETCH(QStringList, entries);

    // Both values belong to the core, not to the session, and would leak into the next row if
    // cleanup() did not set them back.
    CoreControl::setConfigurationValue(107, muteAndLock);
    CoreControl::setGlobalMode(coreWide);
    CommunicationSession *session = startConference({QStringLiteral("+1 555 0100")});
    QVERIFY(session);
    session->setOwnRoom(room);
    session->setParticipantControlRestricted(restricted);
    session->setConferenceMode(CommunicationSession::ConferenceMode(mode));
    session->participantsSource()->ownParticipant()->setMutesOnlyItself(ownMutesOnlyItself);
    CommsSessionUiData *uiData = makeUiData(session);
    QMenu menu;
    uiData->participantActions()->buildOwnParticipantMenu(&menu, session, withConfirmations);
    QCOMPARE(entryTexts(&menu), entries);
}

// The columns cover who acts (ownRole), on whom (role, kind, selected) and under which modes. A
// row in which one switch differs from "attendee" shows what that switch alone changes; for
// instance "room" turns "Dismiss" into "Remove from Meeting" and drops the presenter entry.
void TestParticipants::participantMenu_data()
{
    QTest::addColumn<int>("ownRole");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("kind");
    // How many of the other participants the menu is built for. The conference has two besides the
    // user, so 1 and 2 are the usable values.
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("room");
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<bool>("coreWide");
    QTest::addColumn<bool>("participantEntries");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ownMutesOnlyItself");
    QTest::addColumn<QStringList>("entries");

    const int organiser = CommsSessionParticipant::Organiser;
    const int presenter = CommsSessionParticipant::Presenter;
    const int attendee = CommsSessionParticipant::Attendee;
    const int person = CommsSessionParticipant::InPerson;
    const int normal = CommunicationSession::NormalConference;
    const int special = CommunicationSession::FirstSpecialMode;
    const int alternate = CommunicationSession::AlternateMode;
    const QString dismiss = QStringLiteral("Dismiss");
    const QString remove = QStringLiteral("Remove from Meeting");
    const QString mute = QStringLiteral("Mute");
    const QString unmute = QStringLiteral("Unmute");
    const QString grant = QStringLiteral("Make Presenter");
    const QString revoke = QStringLiteral("Revoke Presenter");
    const QString start = QStringLiteral("Start Conversation with Selected");
    // These two entries close the menu of a single participant. With two selected they give way to
    // the entry that starts a conversation.
    const QStringList contactEntries{QStringLiteral("Call"), QStringLiteral("Copy Address")};

    QTest::newRow("attendee") << organiser << attendee << person << 1 << false << false << false << true << normal
                              << false << (QStringList{dismiss, mute, grant} + contactEntries);
    // The target's present role decides between granting and revoking, so the two entries never
    // stand in the same expected list.
    QTest::newRow("presenter") << organiser << presenter << person << 1 << false << false << false << true << normal
                               << false << (QStringList{dismiss, mute, revoke} + contactEntries);
    // Only the dismissal asks whether the user may act on the participants.
    QTest::newRow("restricted") << organiser << attendee << person << 1 << false << true << false << true << normal
                                << false << (QStringList{mute, grant} + contactEntries);
    // Someone waiting in the lobby gets no entries at all, not even the contact ones, and the same
    // holds for a dial-in line. The menu object is still made, only empty.
    QTest::newRow("in the lobby") << organiser << attendee << int(CommsSessionParticipant::InLobby) << 1 << false
                                  << false << false << true << normal << false << QStringList{};
    QTest::newRow("dial-in line") << organiser << attendee << int(CommsSessionParticipant::DialIn) << 1 << false
                                  << false << false << true << normal << false << QStringList{};
    QTest::newRow("room") << organiser << attendee << person << 1 << true << false << false << true << normal << false
                          << (QStringList{remove, mute} + contactEntries);
    // With value 493 off, dismissal and muting go, but the presenter entry and the contact entries
    // stay. Core-wide mode, in the next row, brings the first two back.
    QTest::newRow("participant entries off") << organiser << attendee << person << 1 << false << false << false
                                             << false << normal << false << (QStringList{grant} + contactEntries);
    QTest::newRow("participant entries off, core-wide")
        << organiser << attendee << person << 1 << false << false << true << false << normal << false
        << (QStringList{remove, mute, grant} + contactEntries);
    QTest::newRow("special mode") << organiser << attendee << person << 1 << false << false << false << true
                                  << special << false << (QStringList{remove, mute, grant} + contactEntries);
    // The meeting variant's own conference has no contacts to act on.
    QTest::newRow("alternate mode") << organiser << attendee << person << 1 << false << false << false << true
                                    << alternate << false << QStringList{remove, mute, grant};
    QTest::newRow("alternate mode, core-wide") << organiser << attendee << person << 1 << false << false << true
                                               << true << alternate << false
                                               << (QStringList{remove, mute, grant} + contactEntries);
    QTest::newRow("own mute only") << organiser << attendee << person << 1 << false << false << false << true
                                   << normal << true << (QStringList{dismiss, grant} + contactEntries);
    // The special mode lifts the user's limit to its own audio: compared with the row above, the
    // mute entry is back and the dismissal takes the meeting's wording.
    QTest::newRow("own mute only, special mode") << organiser << attendee << person << 1 << false << false << false
                                                 << true << special << true
                                                 << (QStringList{remove, mute, grant} + contactEntries);
    // A presenter acts on nobody of its own level or above; the
    // participant management of the core's conference still dismisses.
    QTest::newRow("own presenter, presenter") << presenter << presenter << person << 1 << false << false << false
                                              << true << normal << false << contactEntries;
    // Core-wide mode gives a presenter the removal of another presenter, but neither the mute
    // entry nor the role entry.
    QTest::newRow("own presenter, core-wide") << presenter << presenter << person << 1 << false << false << true
                                              << true << normal << false << (QStringList{remove} + contactEntries);
    QTest::newRow("own attendee") << attendee << attendee << person << 1 << false << false << false << true << normal
                                  << false << contactEntries;

    // With two selected, muting and unmuting are offered side by side, since the participants may
    // differ, and the role entries are left out.
    QTest::newRow("two") << organiser << attendee << person << 2 << false << false << false << true << normal << false
                         << QStringList{dismiss, mute, unmute, start};
    QTest::newRow("two restricted") << organiser << attendee << person << 2 << false << true << false << true << normal
                                    << false << QStringList{mute, unmute, start};
    QTest::newRow("two, own mute only") << organiser << attendee << person << 2 << false << false << false << true
                                        << normal << true << QStringList{dismiss, start};
    // No conversation can be started from here, in line with the missing contact entries of the
    // single participant in this mode.
    QTest::newRow("two, alternate mode") << organiser << attendee << person << 2 << false << false << false << true
                                         << alternate << false << QStringList{remove, mute, unmute};
    QTest::newRow("two, own attendee") << attendee << attendee << person << 2 << false << false << false << true
                                       << normal << false << QStringList{start};
    // Against the row above, core-wide mode alone adds the removal and both mute entries for a
    // user who is just an attendee.
    QTest::newRow("two, own attendee, core-wide") << attendee << attendee << person << 2 << false << false << true
                                                  << true << normal << false << QStringList{remove, mute, unmute, start};
}

// Brings the session into the state of one row, gives every other participant the same role and
// kind, and compares the menu built for the first one or two of them.
void TestParticipants::participantMenu()
{
    QFETCH(int, ownRole);
    QFETCH(int, role);
    QFETCH(int, kind);
    QFETCH(int, selected);
    QFETCH(bool, room);
    QFETCH(bool, restricted);
    QFETCH(bool, coreWide);
    QFETCH(bool, participantEntries);
    QFETCH(int, mode);
    QFETCH(bool, ownMutesOnlyItself);
    QFETCH(QStringList, entries);

    CoreControl::setGlobalMode(coreWide);
    CoreControl::setConfigurationValue(493, participantEntries);
    CommunicationSession *session = startConference({QStringLiteral("+1 555 0100")});
    QVERIFY(session);
    session->setOwnRoom(room);
    session->setParticipantControlRestricted(restricted);
    session->setConferenceMode(CommunicationSession::ConferenceMode(mode));
    // The user's own role and mute limit are set on the participant, not on the session. The rules
    // that compare the user with the target read them from there.
    CommsSessionParticipant *own = session->participantsSource()->ownParticipant();
    own->setRole(ownRole);
    own->setMutesOnlyItself(ownMutesOnlyItself);
    // The user who organises nothing may still act where the core says so.
    session->setControlsParticipants(true);
    CommsSessionUiData *uiData = makeUiData(session);
    QList<CommsSessionParticipant *> others;
    // All others are made alike, so it does not matter which of them the first entries of the list
    // are.
    for (CommsSessionParticipant *participant : session->participantsSource()->participants()) {
        if (!participant->isOwn()) {
            participant->setRole(role);
            participant->setKind(kind);
            others.append(participant);
        }
    }
    // The caller owns the returned menu. For the rows without entries it must be an empty menu and
    // not null, which the next check makes sure of.
    std::unique_ptr<QMenu> menu(uiData->participantActions()->buildParticipantsMenu(session, others.mid(0, selected)));
    QVERIFY(menu);
    QCOMPARE(entryTexts(menu.get()), entries);
    // Each action carries the ids of the participants it was built for, separators included. Their
    // number must match the selection; in a menu without actions this loop checks nothing.
    for (const QAction *action : menu->actions())
        QCOMPARE(action->property(ParticipantActions::participantIdsProperty).toStringList().size(), selected);
}

// Covers the dismissal entry alone: its wording, whether it is there and whether it can be used.
// An empty text stands for a menu without the entry, and the enabled column is not read in that
// case.
void TestParticipants::dismissEntry_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<bool>("room");
    QTest::addColumn<bool>("groupChat");
    QTest::addColumn<bool>("conferenceControl");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("roles") << false << false << false << true << "Dismiss" << true;
    QTest::newRow("roles, all") << true << false << false << true << "Dismiss All Participants" << true;
    QTest::newRow("chat and roles") << false << false << true << true << "Dismiss from Call and Chat" << true;
    QTest::newRow("chat and roles, all") << true << false << true << true << "Dismiss All from Call and Chat" << true;
    // The chat alone names the entry but cannot dismiss from the call.
    QTest::newRow("chat alone") << false << false << true << false << "Dismiss from Call and Chat" << false;
    QTest::newRow("chat alone, all") << true << false << true << false << "Dismiss All from Call and Chat" << false;
    // The room's wording wins over that of the chat, and the entry works although there is no
    // conference control.
    QTest::newRow("room with chat") << false << true << true << false << "Remove from Meeting" << true;
    QTest::newRow("room with chat, all") << true << true << true << false << "Remove All from Meeting" << true;
    QTest::newRow("neither") << false << false << false << false << QString() << false;
    QTest::newRow("neither, all") << true << false << false << false << QString() << false;
}

void TestParticipants::dismissEntry()
{
    QFETCH(bool, all);
    QFETCH(bool, room);
    QFETCH(bool, groupChat);
    QFETCH(bool, conferenceControl);
    QFETCH(QString, text);
    QFETCH(bool, enabled);

    CommunicationSession *session = startConference({QStringLiteral("+1 555 0100")});
    QVERIFY(session);
    session->setOwnRoom(room);
    // The chat counts as a group chat for the menu once the session has it and is marked as a
    // group. The session is given as the chat's parent.
    if (groupChat) {
        session->setChat(new ChatConversation(QStringLiteral("g-de"), ChatConversation::Group,
                                              {QStringLiteral("+1 555 0100")}, session));
        session->setGroup(true);
    }
    // Taking the control object away removes the way to dismiss by conference roles, while the
    // participants source and its rows stay.
    if (!conferenceControl)
        session->participantsSource()->setControlObject(nullptr);
    CommsSessionUiData *uiData = makeUiData(session);
    std::unique_ptr<QMenu> menu;
    if (all) {
        menu = std::make_unique<QMenu>();
        // The entry for all stands in the user's own menu, the one for a single participant in the
        // participants menu, so the row decides which menu is built.
        uiData->participantActions()->buildOwnParticipantMenu(menu.get(), session, false);
    } else {
        menu.reset(uiData->participantActions()->buildParticipantsMenu(
            session, {participantNamed(session, QStringLiteral("+1 555 0100"))}));
    }
    // Looked up by object name, because the text is what changes from row to row. A missing entry
    // becomes an empty string below and so matches the two "neither" rows.
    const QAction *dismiss = menu->findChild<QAction *>(QStringLiteral("dismissEntry"));
    QCOMPARE(dismiss ? dismiss->text() : QString(), text);
    if (dismiss)
        QCOMPARE(dismiss->isEnabled(), enabled);
}

// Dismissing everyone does not reach participants whose kind shuts them out of it. Two of the four
// others are made such, and the remaining two have to go without the refused ones stopping the
// request.
void TestParticipants::dismissalSkipsRefusedLevels()
{
    CommunicationSession *session = startConference(
        {QStringLiteral("+1 555 0100"), QStringLiteral("+1 555 0102"), QStringLiteral("+1 555 0103")});
    QVERIFY(session);
    participantNamed(session, QStringLiteral("+1 555 0100"))->setKind(CommsSessionParticipant::InLobby);
    participantNamed(session, QStringLiteral("+1 555 0102"))->setKind(CommsSessionParticipant::DialIn);
    CommsSessionUiData *uiData = makeUiData(session);
    QMenu menu;
    uiData->participantActions()->buildOwnParticipantMenu(&menu, session, false);
    // The spy sits on the control before the entry is triggered, since wait() sees only answers
    // that arrive while it runs the event loop.
    CoreConferenceControl *control = session->participantsSource()->controlObject();
    QSignalSpy answers(control, &CoreConferenceControl::answered);
    entry(&menu, QStringLiteral("Dismiss All Participants"))->trigger();
    QVERIFY(answers.wait());
    // The organiser, the lobby and the dial-in line stay; the party
    // joined by the call and the last one leave.
    QStringList staying;
    // The user is picked out by level 7 and written as "own", so the comparison does not depend on
    // the name the source gives the signed-in account.
    for (const CommsSessionParticipant *participant : session->participantsSource()->participants())
        staying.append(participant->level() == 7 ? QStringLiteral("own") : participant->name());
    // Five were in the conference: the user, 0101 from the call, and the joined 0100, 0102 and
    // 0103. Without 0101 and 0103 three stay, in the order of the source.
    QCOMPARE(staying, (QStringList{QStringLiteral("own"), QStringLiteral("+1 555 0100"), QStringLiteral("+1 555 0102")}));
}

// Each action is run once accepted and once refused. A refused request has to leave the
// participant and the row count as they were: a refused "Dismiss" still expects 3 rows, an
// accepted one 2.
void TestParticipants::actionsAgainstTheControl_data()
{
    QTest::addColumn<QString>("entryText");
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("participants");

    const int attendee = CommsSessionParticipant::Attendee;
    QTest::newRow("mute") << "Mute" << int(CoreConferenceControl::SetAudio) << false << true << attendee << 3;
    QTest::newRow("mute refused") << "Mute" << int(CoreConferenceControl::SetAudio) << true << false << attendee << 3;
    // The mute and role values of this row are not read, because the target is compared only when
    // all three participants are still there.
    QTest::newRow("dismiss") << "Dismiss" << int(CoreConferenceControl::Remove) << false << false << attendee << 2;
    QTest::newRow("dismiss refused") << "Dismiss" << int(CoreConferenceControl::Remove) << true << false << attendee << 3;
    QTest::newRow("make presenter") << "Make Presenter" << int(CoreConferenceControl::GrantRole) << false << false
                                    << int(CommsSessionParticipant::Presenter) << 3;
    QTest::newRow("make presenter refused") << "Make Presenter" << int(CoreConferenceControl::GrantRole) << true
                                            << false << attendee << 3;
}

// Takes one menu entry through the whole path: the trigger, the request to the conference control,
// its answer, and the state of the participant afterwards.
void TestParticipants::actionsAgainstTheControl()
{
    QFETCH(QString, entryText);
    QFETCH(int, operation);
    QFETCH(bool, refused);
    QFETCH(bool, muted);
    QFETCH(int, role);
    QFETCH(int, participants);

    CommunicationSession *session = startConference({QStringLiteral("+1 555 0100")});
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    CoreConferenceControl *control = session->participantsSource()->controlObject();
    // The refusal is set up for one kind of operation and has to be in place before the entry is
    // triggered.
    if (refused)
        control->refuseNext(CoreConferenceControl::Operation(operation));
    // A guarded pointer, because an accepted dismissal may destroy the participant before the
    // checks at the end look at it.
    QPointer<CommsSessionParticipant> target = participantNamed(session, QStringLiteral("+1 555 0100"));
    QVERIFY(target);
    std::unique_ptr<QMenu> menu(uiData->participantActions()->buildParticipantsMenu(session, {target.data()}));
    QAction *action = entry(menu.get(), entryText);
    QVERIFY(action);
    QSignalSpy answers(control, &CoreConferenceControl::answered);
    action->trigger();
    // The answer may come within the trigger or later. wait() alone would miss one that is already
    // there and run into its timeout, so the count is looked at first.
    QVERIFY(answers.count() == 1 || answers.wait());
    // The second argument of the signal says whether the request succeeded, so it has to be the
    // opposite of the refusal that was set up.
    QCOMPARE(answers.constFirst().at(1).toBool(), !refused);
    QCOMPARE(session->participantsSource()->rowCount(), participants);
    if (participants == 3) {
        QVERIFY(target);
        QCOMPARE(target->isMuted(), muted);
        QCOMPARE(target->role(), role);
    }
}

// "Mute All" goes to the conference control and mutes the others only. The user's own audio is a
// matter of the call, so the user's participant must stay unmuted here.
void TestParticipants::muteAllLeavesTheOwnAudioToTheCall()
{
    CommunicationSession *session = startConference({QStringLiteral("+1 555 0100")});
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    QMenu menu;
    uiData->participantActions()->buildOwnParticipantMenu(&menu, session, false);
    QSignalSpy answers(session->participantsSource()->controlObject(), &CoreConferenceControl::answered);
    entry(&menu, QStringLiteral("Mute All"))->trigger();
    QVERIFY(answers.wait());
    // One comparison covers both sides: for the user isMuted() has to be false, for everybody else
    // true.
    for (const CommsSessionParticipant *participant : session->participantsSource()->participants())
        QCOMPARE(participant->isMuted(), !participant->isOwn());
}

// An open menu keeps referring to participants who can leave at any moment. Its entries have to
// turn themselves off then, and a request that was already sent must not be sent twice.
void TestParticipants::participantLeavesWhileItsMenuIsOpen()
{
    CommunicationSession *session = startConference({QStringLiteral("+1 555 0100"), QStringLiteral("+1 555 0102")});
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    CoreConferenceControl *control = session->participantsSource()->controlObject();
    CommsSessionParticipant *leaving = participantNamed(session, QStringLiteral("+1 555 0100"));
    QVERIFY(leaving);
    std::unique_ptr<QMenu> menu(uiData->participantActions()->buildParticipantsMenu(session, {leaving}));
    QAction *dismiss = entry(menu.get(), QStringLiteral("Dismiss"));
    QAction *mute = entry(menu.get(), QStringLiteral("Mute"));
    QVERIFY(dismiss && mute && dismiss->isEnabled());

    // Dismissed once: a second trigger asks nothing more.
    dismiss->trigger();
    dismiss->trigger();
    // Counted right after the two triggers, before the event loop has turned, so the number shows
    // requests sent and not answers received.
    QCOMPARE(control->requestCount(), 1);

    // The dismissal is still unanswered, so the participant is still listed, and here it leaves
    // for another reason. The result confirms that it was there to remove.
    QVERIFY(session->participantsSource()->removeParticipant(leaving->participantId()));
    QVERIFY(!dismiss->isEnabled());
    QVERIFY(!mute->isEnabled());
    // QAction ignores a trigger while it is disabled, so the count below stays at 1.
    mute->trigger();
    QCOMPARE(control->requestCount(), 1);
    // The other participant stays as it was.
    QCOMPARE(session->participantsSource()->rowCount(), 3);
}

// Two sessions with the same kind of menu are open together. A confirmed question in the second
// must change the second alone, so signals, rows and requests of the first are checked as well.
void TestParticipants::confirmationsActOnTheirSessionOnly()
{
    CommunicationSession *first = startConference({QStringLiteral("+1 555 0100")});
    CommunicationSession *second = startConference({QStringLiteral("+1 555 0102")});
    QVERIFY(first && second);
    first->setOwnRoom(true);
    second->setOwnRoom(true);
    CommsSessionUiData *firstUi = makeUiData(first);
    CommsSessionUiData *secondUi = makeUiData(second);
    QMenu firstMenu;
    QMenu secondMenu;
    firstUi->participantActions()->buildOwnParticipantMenu(&firstMenu, first, true);
    secondUi->participantActions()->buildOwnParticipantMenu(&secondMenu, second, true);
    // The signal tells that the user has agreed to the question. One spy per UI data object shows
    // which session's actions received the answer.
    QSignalSpy firstConfirmed(firstUi->participantActions(), &ParticipantActions::firstConfirmed);
    QSignalSpy secondConfirmed(secondUi->participantActions(), &ParticipantActions::firstConfirmed);

    // Declined: nothing happens.
    entry(&secondMenu, QStringLiteral("Remove Everyone…"))->trigger();
    // The trigger returns without waiting for the user, and the box is looked for while the event
    // loop turns.
    QTRY_VERIFY(visibleMessageBox());
    buttonWithText(visibleMessageBox(), QStringLiteral("Cancel"))->click();
    // The declined box has to be gone before the entry is triggered again, or the next wait could
    // find the old box and press a button in it.
    QTRY_VERIFY(!visibleMessageBox());
    QCOMPARE(secondConfirmed.count(), 0);

    entry(&secondMenu, QStringLiteral("Remove Everyone…"))->trigger();
    QTRY_VERIFY(visibleMessageBox());
    QCOMPARE(boxText(visibleMessageBox()), QStringLiteral("Remove every other participant from this meeting?"));
    buttonWithText(visibleMessageBox(), QStringLiteral("Remove"))->click();
    // After the removal only the user is left, so the count falls from 3 to 1. It does so some
    // time after the click, hence the retry.
    QTRY_COMPARE(second->participantsSource()->rowCount(), 1);
    QCOMPARE(secondConfirmed.count(), 1);
    QCOMPARE(firstConfirmed.count(), 0);
    QCOMPARE(first->participantsSource()->rowCount(), 3);
    // A request count of zero shows that the first session's control was not even asked, which the
    // unchanged row count alone would not prove.
    QCOMPARE(first->participantsSource()->controlObject()->requestCount(), 0);
}

// The card needs three things together: the UI data's window has the focus, the value is a
// participant, and that participant has a contact. The cases without one of them come first, so
// the single card at the end stands out in the count.
void TestParticipants::hoverCardOnlyInTheActiveWindow()
{
    // The contact has to exist before the conference starts, because the party joins by the
    // contact's id and is looked up by the contact's name further down.
    m_core.account()->contextHandle()->addContact(QStringLiteral("c-pa-4"), QStringLiteral("di@pa.test"),
                                                  QStringLiteral("Di Pa"));
    CommunicationSession *session = startConference({QStringLiteral("c-pa-4"), QStringLiteral("+1 555 0100")});
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    QWindow host;
    QWindow other;
    uiData->setHostWindow(&host, false);
    QSignalSpy cards(uiData, &CommsSessionUiData::participantMouseOverRequested);
    const QVariant participant = QVariant::fromValue<QObject *>(participantNamed(session, QStringLiteral("Di Pa")));

    other.show();
    other.requestActivate();
    // Activation is up to the window system and comes later, so the test waits for the focus.
    // Otherwise the check below could pass or fail by timing.
    QTRY_COMPARE(QGuiApplication::focusWindow(), &other);
    uiData->showParticipantMouseOver(participant);
    QCOMPARE(cards.count(), 0);

    host.show();
    host.requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), &host);
    // Not a participant: no card.
    uiData->showParticipantMouseOver(QVariant::fromValue(42));
    QCOMPARE(cards.count(), 0);
    // Neither the own entry nor a party known by number has a contact to show.
    uiData->showParticipantMouseOver(QVariant::fromValue<QObject *>(session->participantsSource()->ownParticipant()));
    uiData->showParticipantMouseOver(
        QVariant::fromValue<QObject *>(participantNamed(session, QStringLiteral("+1 555 0100"))));
    QCOMPARE(cards.count(), 0);
    // The same value that was ignored while the other window had the focus now brings one card,
    // carrying the participant itself.
    uiData->showParticipantMouseOver(participant);
    QCOMPARE(cards.count(), 1);
    QCOMPARE(cards.constFirst().at(0).value<QObject *>(), participant.value<QObject *>());
    QCOMPARE(cards.constFirst().at(1).toBool(), true);
    // The host window lives on this function's stack, while the UI data stays until cleanup().
    // Detaching it here keeps the UI data from holding a pointer to a destroyed window.
    uiData->setHostWindow(nullptr, false);
}

// Both popup menus, the one for selected participants and the user's own, have to hide the hover
// card, once for each menu opened.
void TestParticipants::menusCloseTheHoverCard()
{
    CommunicationSession *session = startConference({QStringLiteral("+1 555 0100")});
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    QSignalSpy hidden(uiData, &CommsSessionUiData::participantMouseOverHidden);
    QSignalSpy menus(uiData, &CommsSessionUiData::openContextMenu);
    // The popup takes the selection in the form in which the selection handler returns it: a list
    // of variants that hold object pointers.
    const QVariant joined =
        QVariantList{QVariant::fromValue<QObject *>(participantNamed(session, QStringLiteral("+1 555 0100")))};
    uiData->showParticipantPopupMenu(joined);
    QCOMPARE(menus.count(), 1);
    QCOMPARE(hidden.count(), 1);
    uiData->showOwnParticipantPopupMenu(QPoint());
    QCOMPARE(menus.count(), 2);
    QCOMPARE(hidden.count(), 2);
    // The signal hands the menu over to whoever shows it. Nobody does here, so the test takes the
    // menus out of the recorded arguments and deletes them.
    for (const QList<QVariant> &menu : qAsConst(menus))
        delete menu.at(0).value<QMenu *>();
}

// Checks that list, selection and menu keep working with hundreds of participants and that no id
// gets lost on the way from the selection to the menu's actions.
void TestParticipants::largeConference()
{
    QStringList parties;
    // Gives 500 different numbers, from 1000 to 1499, none of which is that of the call's own
    // party.
    for (int i = 0; i < 500; ++i)
        parties.append(QStringLiteral("+1 555 %1").arg(1000 + i));
    CommunicationSession *session = startConference(parties);
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    auto *handler = qobject_cast<ParticipantSelectionHandler *>(uiData->participantSelectionHandlerObject());
    QVERIFY(handler);
    QAbstractItemModel *participants = modelOf(uiData->participantsObject());
    QCOMPARE(participants->rowCount(), 502);

    // Row 1 becomes the anchor and the shift click extends the selection to the last row, 501.
    // Rows 1 to 501 are 501 participants: everybody but the user in row 0.
    handler->select(1, 0);
    handler->select(participants->rowCount() - 1, Qt::ShiftModifier);
    const QVariant selected = handler->selectionAsParticipantsList();
    QCOMPARE(selected.toList().size(), 501);
    QSignalSpy menus(uiData, &CommsSessionUiData::openContextMenu);
    uiData->showParticipantPopupMenu(selected);
    QCOMPARE(menus.count(), 1);
    QMenu *menu = menus.constFirst().at(0).value<QMenu *>();
    QVERIFY(menu);
    // The entries are the same as for a selection of two; a larger number adds none and takes none
    // away.
    QCOMPARE(entryTexts(menu), (QStringList{QStringLiteral("Dismiss"), QStringLiteral("Mute"), QStringLiteral("Unmute"),
                                            QStringLiteral("Start Conversation with Selected")}));
    QCOMPARE(menu->actions().constFirst()->property(ParticipantActions::participantIdsProperty).toStringList().size(), 501);
    delete menu;
}

// Muting oneself through the participant actions is handed to the session's call, as tones,
// instead of becoming a request to the conference control.
void TestParticipants::ownAudioGoesToTheCall()
{
    CommunicationSession *session = startConference({QStringLiteral("+1 555 0100")});
    QVERIFY(session && session->call());
    // The call is made active first, the state in which the test expects it to take the tones.
    session->call()->setState(Call::Active);
    CommsSessionUiData *uiData = makeUiData(session);
    QSignalSpy tones(session->call(), &Call::tonesSent);
    CommsSessionParticipant *own = session->participantsSource()->ownParticipant();
    uiData->participantActions()->toggleParticipantMute(QVariant::fromValue<QObject *>(own));
    // The conference is not asked; the call takes the user's own audio.
    QCOMPARE(tones.count(), 1);
    QCOMPARE(session->participantsSource()->controlObject()->requestCount(), 0);
}

// Each row names what it adds to the menu of a plain room, so an empty list means that the
// condition for an entry is not met in full.
void TestParticipants::ownMenuRoomEntries_data()
{
    QTest::addColumn<bool>("roomOptions");
    QTest::addColumn<bool>("globalFeature");
    QTest::addColumn<QList<int>>("configurationsOn");
    QTest::addColumn<bool>("share");
    QTest::addColumn<QStringList>("added");

    const QStringList options{QStringLiteral("Meeting Room Option 1"), QStringLiteral("Meeting Room Option 2"),
                              QStringLiteral("Meeting Room Option 3")};
    const QString settings = QStringLiteral("My Room Settings…");
    const QString share = QStringLiteral("Share My Screen");
    QTest::newRow("nothing more") << false << false << QList<int>{} << false << QStringList{};
    QTest::newRow("room options") << true << false << QList<int>{} << false << options;
    // The settings entry needs the core's feature and value 124 together. The rows below show that
    // 105 or 95 takes it away again and that 124 alone is not enough.
    QTest::newRow("settings") << false << true << QList<int>{124} << false << QStringList{settings};
    QTest::newRow("settings kept by 105") << false << true << QList<int>{124, 105} << false << QStringList{};
    QTest::newRow("settings kept by 95") << false << true << QList<int>{124, 95} << false << QStringList{};
    QTest::newRow("settings without the core's feature") << false << false << QList<int>{124} << false << QStringList{};
    QTest::newRow("options and settings") << true << true << QList<int>{124} << false << (options + QStringList{settings});
    // The share entry needs both values, 384 and 362, and a share in the session. The two rows
    // after this one leave out one of these conditions each.
    QTest::newRow("share") << false << false << QList<int>{384, 362} << true << QStringList{share};
    QTest::newRow("share without a share") << false << false << QList<int>{384, 362} << false << QStringList{};
    QTest::newRow("share with one switch") << false << false << QList<int>{384} << true << QStringList{};
}

void TestParticipants::ownMenuRoomEntries()
{
    QFETCH(bool, roomOptions);
    QFETCH(bool, globalFeature);
    QFETCH(QList<int>, configurationsOn);
    QFETCH(bool, share);
    QFETCH(QStringList, added);

    m_core.account()->choiceService()->setRoomOptionsOffered(roomOptions);
    CoreControl::setGlobalFeatures(globalFeature, false);
    // Only ids that a row names are switched on; the others are as cleanup() left them after the
    // previous row.
    for (int id : qAsConst(configurationsOn))
        CoreControl::setConfigurationValue(id, true);
    CommunicationSession *session = startConference({QStringLiteral("+1 555 0100")});
    QVERIFY(session);
    session->setOwnRoom(true);
    if (share)
        session->setShare(new ShareBase);
    CommsSessionUiData *uiData = makeUiData(session);
    QMenu menu;
    uiData->participantActions()->buildOwnParticipantMenu(&menu, session, false);

    // The room's entries follow the lock entry; the share ends the menu.
    QStringList expected{QStringLiteral("Lock Conference"), QStringLiteral("Mute All"), QStringLiteral("Unmute All"),
                         QStringLiteral("Remove All from Meeting"), QStringLiteral("Copy Attendees")};
    // The position of "Mute All" is looked up anew for each text, so entries go in one behind the
    // other. With options and settings the list becomes lock, option 1, option 2, option 3,
    // settings, "Mute All" and so on.
    for (const QString &text : qAsConst(added)) {
        if (text == QLatin1String("Share My Screen"))
            expected.append(text);
        else
            expected.insert(expected.indexOf(QStringLiteral("Mute All")), text);
    }
    QCOMPARE(entryTexts(&menu), expected);
    QVERIFY(menu.actions().constFirst()->isVisible());
    // entryTexts() skips separators and would not notice one left over at the end, so the last
    // action is looked at directly.
    QVERIFY(!menu.actions().constLast()->isSeparator());
}

// The three options are shared actions of the registry that behave as one exclusive choice, and
// the chosen one is kept in the choice service.
void TestParticipants::roomOptionsAreExclusive()
{
    CoreChoiceService *choices = m_core.account()->choiceService();
    choices->setRoomOptionsOffered(true);
    CommunicationSession *session = startConference({QStringLiteral("+1 555 0100")});
    QVERIFY(session);
    session->setOwnRoom(true);
    CommsSessionUiData *uiData = makeUiData(session);
    // Reads the registry's actions instead of a menu's, so the same lambda serves both menus and
    // shows the state they share.
    const auto checkedOptions = [this] {
        QList<bool> checked;
        for (int id : {ActionRegistry::ActionRoomChoiceFirst, ActionRegistry::ActionRoomChoiceSecond,
                       ActionRegistry::ActionRoomChoiceThird})
            checked.append(m_registry->action(id)->isChecked());
        return checked;
    };
    QSignalSpy changes(choices, &CoreChoiceService::roomOptionChanged);
    {
        // The inner scope destroys this menu before the second one is built. The test thereby
        // covers actions that outlive the menu that last used them.
        QMenu menu;
        uiData->participantActions()->buildOwnParticipantMenu(&menu, session, false);
        // Before any choice the third option is the checked one.
        QCOMPARE(checkedOptions(), (QList<bool>{false, false, true}));
        entry(&menu, QStringLiteral("Meeting Room Option 2"))->trigger();
        QCOMPARE(choices->roomOption(), CoreChoiceService::SecondRoomOption);
    }
    // Built again, the menu shows the choice; its shared entries act once.
    QMenu again;
    uiData->participantActions()->buildOwnParticipantMenu(&again, session, false);
    QCOMPARE(checkedOptions(), (QList<bool>{false, true, false}));
    entry(&again, QStringLiteral("Meeting Room Option 1"))->trigger();
    QCOMPARE(choices->roomOption(), CoreChoiceService::FirstRoomOption);
    // The choice went from the third option to the second and then to the first, which makes two
    // changes. A reaction still attached from the first menu would run again here.
    QCOMPARE(changes.count(), 2);
}

// The room's settings entry works through the application's shared settings action: it gives that
// action the target page, section and item as properties and triggers it. The test checks that
// this happens on the trigger and not when the menu is built.
void TestParticipants::roomSettingsOpenAtTheDialInNumber()
{
    CoreControl::setGlobalFeatures(true, false);
    CoreControl::setConfigurationValue(124, true);
    CommunicationSession *session = startConference({QStringLiteral("+1 555 0100")});
    QVERIFY(session);
    session->setOwnRoom(true);
    CommsSessionUiData *uiData = makeUiData(session);
    QAction *settings = m_registry->action(ActionRegistry::ActionSettings);
    QVERIFY(settings);
    QList<QVariantList> opened;
    // The properties are read while the action is being triggered, since that is when the code
    // that opens the settings would look at them.
    const QMetaObject::Connection recorder = connect(settings, &QAction::triggered, this, [&] {
        opened.append({settings->property("lumerisSettingsPageType"), settings->property("lumerisSettingsSectionType"),
                       settings->property("lumerisSettingsItemTextId")});
    });
    QMenu menu;
    uiData->participantActions()->buildOwnParticipantMenu(&menu, session, false);
    // A menu that is only shown leaves the shared settings action as it was:
    // the application's own Settings entry still opens where it would.
    QVERIFY(!settings->property("lumerisSettingsPageType").isValid());
    entry(&menu, QStringLiteral("My Room Settings…"))->trigger();
    // The lambda refers to a local list, so the connection is cut before the function ends. The
    // shared action lives on in the registry and may be triggered again.
    disconnect(recorder);
    QCOMPARE(opened.size(), 1);
    // The three numbers are page type, section type and item text id, in the order in which the
    // recorder reads the properties.
    QCOMPARE(opened.constFirst(), (QVariantList{7, 25, 166}));
}

// The entry shows the state of the share that the session has and switches it. It must also cope
// with a share that goes away while the menu is still open.
void TestParticipants::shareEntryFollowsTheShare()
{
    CoreControl::setConfigurationValue(384, true);
    CoreControl::setConfigurationValue(362, true);
    CommunicationSession *session = startConference({QStringLiteral("+1 555 0100")});
    QVERIFY(session);
    auto *share = new ShareBase;
    session->setShare(share);
    share->setState(ShareBase::OwnShareRunningState);
    CommsSessionUiData *uiData = makeUiData(session);
    QMenu menu;
    uiData->participantActions()->buildOwnParticipantMenu(&menu, session, false);
    QAction *toggle = entry(&menu, QStringLiteral("Share My Screen"));
    // The share was running before the menu was built, so the entry starts out checked, and
    // triggering it stops the share.
    QVERIFY(toggle && toggle->isCheckable() && toggle->isChecked());
    toggle->trigger();
    QCOMPARE(share->state(), int(ShareBase::IdleState));
    // A share that ended under the open menu is not touched.
    session->setShare(nullptr);
    // The session may let go of its share a little later, so the test waits before it triggers the
    // entry again. The old share pointer is not used after this.
    QTRY_VERIFY(!session->share());
    // No comparison follows: the step passes when the trigger comes back without having reached
    // for the share that is gone.
    toggle->trigger();
}

// The same actions for a session without a conference control, where the participant controller
// answers instead. The meeting starts with 4 participants, so 3 means that one has gone, either by
// the action or because the participant left first.
void TestParticipants::actionsWithoutConferenceControl_data()
{
    QTest::addColumn<QString>("entryText");
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("leavesFirst");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<int>("participants");

    const int mute = CoreParticipantController::Mute;
    const int drop = CoreParticipantController::Drop;
    QTest::newRow("mute") << "Mute" << mute << false << false << true << 4;
    QTest::newRow("mute refused") << "Mute" << mute << true << false << false << 4;
    QTest::newRow("mute of one who left") << "Mute" << mute << false << true << false << 3;
    // A meeting is a room: its own texts.
    QTest::newRow("dismiss") << "Remove from Meeting" << drop << false << false << false << 3;
    QTest::newRow("dismiss refused") << "Remove from Meeting" << drop << true << false << false << 4;
    QTest::newRow("dismiss of one who left") << "Remove from Meeting" << drop << false << true << false << 3;
}

// Runs one entry through the participant controller. Two things can make the request fail: a
// refusal set up beforehand, or a target that leaves between the trigger and the answer.
void TestParticipants::actionsWithoutConferenceControl()
{
    QFETCH(QString, entryText);
    QFETCH(int, operation);
    QFETCH(bool, refused);
    QFETCH(bool, leavesFirst);
    QFETCH(bool, muted);
    QFETCH(int, participants);

    // A meeting the user runs: participants, but no conference control.
    CommunicationSession *session = m_core.session(CoreControl::startLiveMeeting(true));
    QVERIFY(session);
    CoreParticipantsSource *source = session->participantsSource();
    QVERIFY(source);
    QVERIFY(!source->controlObject());
    QCOMPARE(source->rowCount(), 4);
    CommsSessionUiData *uiData = makeUiData(session);
    CoreParticipantController *controller = source->participantController();
    if (refused)
        controller->refuseNext(CoreParticipantController::Operation(operation));
    // Guarded, because the target may be destroyed by the removal or by its own departure. The
    // mute state at the end is compared only while it still exists.
    QPointer<CommsSessionParticipant> target;
    for (CommsSessionParticipant *participant : source->participants()) {
        if (participant->name() == QLatin1String("Sam Patel"))
            target = participant;
    }
    QVERIFY(target);
    std::unique_ptr<QMenu> menu(uiData->participantActions()->buildParticipantsMenu(session, {target.data()}));
    QAction *action = entry(menu.get(), entryText);
    QVERIFY(action && action->isEnabled());
    QSignalSpy answers(controller, &CoreParticipantController::answered);
    action->trigger();
    // Leaving before the answer comes: the request finds nobody.
    if (leavesFirst)
        QVERIFY(source->removeParticipant(target->participantId()));
    // Works for an answer that is already recorded as well as for one still to come.
    QVERIFY(answers.count() == 1 || answers.wait());
    QCOMPARE(answers.constFirst().at(0).toInt(), operation);
    // Success is expected only if the request was not refused and the participant was still there.
    // A request that finds nobody is answered as failed and does not stay open.
    QCOMPARE(answers.constFirst().at(1).toBool(), !refused && !leavesFirst);
    QCOMPARE(source->rowCount(), participants);
    if (target)
        QCOMPARE(target->isMuted(), muted);
}

// The entry starts a conversation with the contacts behind the selected participants. Those
// without a contact cannot take part, so the entry is disabled when none of the selected has one.
void TestParticipants::startWithSelection()
{
    AccountContext *context = m_core.account()->contextHandle();
    Contact *ana = context->addContact(QStringLiteral("c-pa-1"), QStringLiteral("ana@pa.test"), QStringLiteral("Ana Pa"));
    Contact *ben = context->addContact(QStringLiteral("c-pa-2"), QStringLiteral("ben@pa.test"), QStringLiteral("Ben Pa"));
    // The keys are what the session control receives, and two different values let the comparison
    // below tell the contacts and their order apart.
    ana->setContactKey(8801);
    ben->setContactKey(8802);
    CommunicationSession *session = startConference({QStringLiteral("c-pa-1"), QStringLiteral("c-pa-2")});
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    QList<CommsSessionParticipant *> selected;
    // The user and the party known by number have no contact, so the filter leaves the two
    // contacts.
    for (CommsSessionParticipant *participant : session->participantsSource()->participants()) {
        if (participant->contact())
            selected.append(participant);
    }
    QCOMPARE(selected.size(), 2);
    CoreSessionControl *control = m_core.account()->sessionControl();
    // The core is shared by all tests and may already hold communications. The checks therefore
    // look only at what comes after this point.
    const int before = control->createdCommunications().size();
    std::unique_ptr<QMenu> menu(uiData->participantActions()->buildParticipantsMenu(session, selected));
    QAction *start = entry(menu.get(), QStringLiteral("Start Conversation with Selected"));
    QVERIFY(start && start->isEnabled());
    start->trigger();
    // One new communication that holds both keys, not one for each contact.
    QCOMPARE(control->createdCommunications().mid(before), (QList<QList<int>>{{8801, 8802}}));

    // Numbers alone give nobody to start with.
    QList<CommsSessionParticipant *> numbers;
    for (CommsSessionParticipant *participant : session->participantsSource()->participants()) {
        if (!participant->contact() && !participant->isOwn())
            numbers.append(participant);
    }
    // Only one party is known by number, but the entry belongs to the menu for several. The same
    // participant is put in twice to get that menu.
    numbers.append(numbers.constFirst());
    std::unique_ptr<QMenu> none(uiData->participantActions()->buildParticipantsMenu(session, numbers));
    QAction *disabled = entry(none.get(), QStringLiteral("Start Conversation with Selected"));
    QVERIFY(disabled && !disabled->isEnabled());
    disabled->trigger();
    // The disabled entry ignores the trigger, so the first communication is still the only new
    // one.
    QCOMPARE(control->createdCommunications().size(), before + 1);
}

// Compares the menus of one contact outside and inside a room, and then that of a party without a
// contact, to show when the core's own submenu is added.
void TestParticipants::contactEntriesOfAContact()
{
    AccountContext *context = m_core.account()->contextHandle();
    context->addContact(QStringLiteral("c-pa-3"), QStringLiteral("cy@pa.test"), QStringLiteral("Cy Pa"));
    CommunicationSession *session = startConference({QStringLiteral("c-pa-3")});
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    CommsSessionParticipant *cy = participantNamed(session, QStringLiteral("Cy Pa"));
    QVERIFY(cy && cy->contact());
    // Outside a room the core offers no menu of its own.
    std::unique_ptr<QMenu> outside(uiData->participantActions()->buildParticipantsMenu(session, {cy}));
    QVERIFY(!entry(outside.get(), QStringLiteral("Contact Actions")));
    QVERIFY(entry(outside.get(), QStringLiteral("Open Contact Card")));
    session->setOwnRoom(true);
    std::unique_ptr<QMenu> menu(uiData->participantActions()->buildParticipantsMenu(session, {cy}));
    // The core's own menu of the contact, as a submenu before the entries
    // of the participant.
    QAction *core = entry(menu.get(), QStringLiteral("Contact Actions"));
    QVERIFY(core && core->menu());
    QVERIFY(!core->menu()->isEmpty());
    // This also fails when the contact card entry is missing: indexOf() then gives -1, which no
    // valid position is below.
    QVERIFY(menu->actions().indexOf(core) < menu->actions().indexOf(entry(menu.get(), QStringLiteral("Open Contact Card"))));
    // A participant without a contact has none.
    std::unique_ptr<QMenu> plain(uiData->participantActions()->buildParticipantsMenu(
        session, {participantNamed(session, QStringLiteral("+1 555 0101"))}));
    QVERIFY(!entry(plain.get(), QStringLiteral("Contact Actions")));
}

// The session's menu in the menu bar is built once, while the call has no participants source yet.
// It has to pick up the source when it arrives and from then on follow joins, departures and the
// state of the session without being built again.
void TestParticipants::sessionMenuListsParticipantsWhoJoinLater()
{
    AccountContext *context = m_core.account()->contextHandle();
    context->addContact(QStringLiteral("c-pa-5"), QStringLiteral("di@pa.test"), QStringLiteral("Di Pa"));
    // A call of two: its menus are built before it has participants.
    CommunicationSession *session = m_core.startCall(QStringLiteral("+1 555 0101"), true);
    QVERIFY(session);
    QVERIFY(!session->participantsSource());
    CommsSessionUiData *uiData = makeUiData(session);
    QVERIFY(uiData->menuBarHandler());
    MenuBarItem *sessionMenu = uiData->menuBarHandler()->findItemByKey(MenuBarMenuId::ESession);
    QVERIFY(sessionMenu && sessionMenu->menuModel());
    // Reads the texts afresh at each call, so the same lambda shows the menu before the join,
    // after it and after the departure.
    auto texts = [sessionMenu] {
        QStringList all;
        for (MenuBarItem *item : sessionMenu->menuModel()->itemList())
            all << item->text();
        return all;
    };
    QVERIFY(!texts().contains(QStringLiteral("Di Pa")));
    session->joinConferenceParty(QStringLiteral("c-pa-5"));
    QVERIFY(session->participantsSource());
    // Checked without waiting: the entry has to be there as soon as the join returns.
    QVERIFY(texts().contains(QStringLiteral("Di Pa")));
    // The entry holds the participant's actions.
    MenuBarItem *entry = nullptr;
    // Inside this function the variable hides the helper function of the same name, so the item is
    // searched for by hand.
    for (MenuBarItem *item : sessionMenu->menuModel()->itemList()) {
        if (item->text() == QLatin1String("Di Pa"))
            entry = item;
    }
    QVERIFY(entry && entry->menuModel() && entry->menuModel()->count() > 0);
    // The entry shows only while the session is a live meeting.
    QVERIFY(!entry->isVisible());
    LiveMeetingSession meeting;
    // The meeting object lives on this function's stack, so it is taken out of the session again
    // before the function ends. The entry follows both changes at once, without being removed from
    // the list.
    session->setLiveMeetingSession(&meeting);
    QVERIFY(entry->isVisible());
    session->setLiveMeetingSession(nullptr);
    QVERIFY(!entry->isVisible());
    // Leaving takes the entry out.
    CommsSessionParticipant *di = participantNamed(session, QStringLiteral("Di Pa"));
    QVERIFY(di);
    QVERIFY(session->participantsSource()->removeParticipant(di->participantId()));
    // The entry is gone from the list, not merely hidden as it was while no live meeting was set.
    QVERIFY(!texts().contains(QStringLiteral("Di Pa")));
}

// With a group chat, one entry does two things: it takes the party out of the chat's members and
// asks the conference control to remove it from the call.
void TestParticipants::dismissalLeavesTheGroupChat()
{
    CommunicationSession *session = startConference({QStringLiteral("+1 555 0100")});
    QVERIFY(session);
    auto *chat = new ChatConversation(QStringLiteral("g-pa"), ChatConversation::Group,
                                      {QStringLiteral("+1 555 0100"), QStringLiteral("+1 555 0101")}, session);
    session->setChat(chat);
    session->setGroup(true);
    CommsSessionUiData *uiData = makeUiData(session);
    CommsSessionParticipant *leaving = participantNamed(session, QStringLiteral("+1 555 0100"));
    QVERIFY(leaving);
    std::unique_ptr<QMenu> menu(uiData->participantActions()->buildParticipantsMenu(session, {leaving}));
    QSignalSpy answers(session->participantsSource()->controlObject(), &CoreConferenceControl::answered);
    entry(menu.get(), QStringLiteral("Dismiss from Call and Chat"))->trigger();
    // The chat is changed within the trigger, before the conference has answered. Only the other
    // party is left among its members.
    QCOMPARE(chat->members(), QStringList{QStringLiteral("+1 555 0101")});
    QVERIFY(answers.wait());
    // The call follows with the control's answer: of three participants the user and 0101 remain.
    QCOMPARE(session->participantsSource()->rowCount(), 2);
}

// When a session gets another participants source, the actions have to take up the new one and
// stop listening to the old, which can live on for a while and still send signals.
void TestParticipants::replacedSourceNoLongerSpeaks()
{
    CommunicationSession *session = startConference({QStringLiteral("+1 555 0100")});
    QVERIFY(session);
    CommsSessionUiData *uiData = makeUiData(session);
    // Guarded, because the session may destroy the old source after the exchange. The test goes on
    // only if it is still there.
    QPointer<CoreParticipantsSource> old = session->participantsSource();
    ParticipantActions *actions = uiData->participantActions();
    QCOMPARE(actions->conferenceControl(), old->controlObject());
    auto *next = new CoreParticipantsSource(QStringLiteral("conf-next"));
    // The new source gets the user as organiser and no control object, so whatever the old source
    // announces later can be told apart from it.
    next->addParticipant(QString(), QString(), CommsSessionParticipant::Organiser, true);
    session->setParticipantsSource(next);
    QCOMPARE(actions->participantSource(), next);
    // The old source's control, replaced before it goes, reaches nothing.
    QVERIFY(old);
    // The stale control is a child of the old source and goes with it. Setting it is the kind of
    // change the actions would react to if they were still connected to that source.
    auto *stale = new CoreConferenceControl(old, old);
    old->setControlObject(stale);
    QVERIFY(actions->conferenceControl() != stale);
}

// Supplies the main function with the application object that menus and windows need. The
// generated moc file is included below because the class with Q_OBJECT is declared in this source
// file and not in a header.
QTEST_MAIN(TestParticipants)
#include "tst_participants.moc"
