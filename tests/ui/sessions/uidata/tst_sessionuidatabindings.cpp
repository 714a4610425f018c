// A session's UI data and its neighbours: the helpers it hands its pages on
// behalf of the UI controller, the search it gets only where the core offers
// one, the first information pane, whether leaving asks first and what
// closing does, the share's errors and presenting, the own video, the core
// record's show mode while presentations are tracked, the language, and the
// audio devices a meeting window's own menu chooses.

#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/contacts/Contact.h"
#include "commscore/control/CoreControl.h"
#include "commscore/media/CoreDeviceWatcher.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "commscore/session/CorePresentationTracker.h"
#include "commscore/session/CoreSessionRecord.h"
#include "commscore/session/ShareBase.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/actions/TwoChoiceMenu.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/handler/MenuNodeController.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuModel.h"
#include "menus/model/ActionRegistry.h"
#include "models/search/SearchManager.h"
#include "platform/MemoryLogAppender.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/text/LanguageChangeNotifier.h"
#include "ui/framework/text/SharedTextFunctions.h"
#include "ui/framework/window/WindowServices.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"
#include "ui/sessions/manager/ShareControlPanelWindow.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CommsUIDefs.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// A translator the framework takes for a real one: installing it announces
// a new language.
class NonEmptyTranslator : public QTranslator
{
public:
    // A QTranslator with no file loaded reports itself empty, and
    // QCoreApplication::installTranslator then returns false and sends no LanguageChange event.
    // Answering false here makes the install succeed although nothing is translated.
    bool isEmpty() const override { return false; }
};

// Where a session's share is at the start of a case: none, or its state.
constexpr int noShare = -1;

} // namespace

// Qt Test runs initTestCase once, then init, one data row and cleanup in turn, with each _data
// slot filling the table for the slot it is named after. The signed-in core and one UI controller
// last for the whole run. Contact, session and call are made anew for each row, and the
// process-wide switches of the core are put back in cleanup, so a row may change them freely as
// long as cleanup, or a guard of its own, restores them.
class TestSessionUiDataBindings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void helpersForThePages_data();
    void helpersForThePages();
    void meetingMethod_data();
    void meetingMethod();
    void meetingMethodComesFromTheParticipants_data();
    void meetingMethodComesFromTheParticipants();
    void searchOnlyWhereTheCoreOffersIt_data();
    void searchOnlyWhereTheCoreOffersIt();
    void firstInfoPane_data();
    void firstInfoPane();
    void leavingAsksFirst_data();
    void leavingAsksFirst();
    void leaveQuestion_data();
    void leaveQuestion();
    void leaveAnswers_data();
    void leaveAnswers();
    void closingWithoutAQuestion_data();
    void closingWithoutAQuestion();
    void shareErrors_data();
    void shareErrors();
    void presentingEndedDropsKeepOnTop();
    void presentingEndedClosesThePanel();
    void ownVideoFollowsTheCall_data();
    void ownVideoFollowsTheCall();
    void recordDecidesTheShowMode_data();
    void recordDecidesTheShowMode();
    void languageReachesSessionAndMenu();
    void meetingWindowChoosesItsAudioDevice_data();
    void meetingWindowChoosesItsAudioDevice();

private:
    CoreAccount *account() const { return m_core.account(); }
    void store(int id, const QVariant &value);
    // A null controller means the shared one, not none. A case that needs UI data without any
    // controller has to construct CommsSessionUiData itself, as helpersForThePages does.
    std::unique_ptr<CommsSessionUiData> makeUiData(CommsWindowHost *controller = nullptr);

    // Members are destroyed in reverse order, so the core has to stay declared first: the
    // controller below is built from its account and must go before it.
    SignedInCore m_core{QStringLiteral("bindings@lumeris.test"), QStringLiteral("Ines Roth")};
    std::unique_ptr<UiController> m_uiController;
    std::unique_ptr<Contact> m_contact;
    std::unique_ptr<CommunicationSession> m_session;
    std::unique_ptr<Call> m_call;
};

// Writes one user setting of the signed-in account. An invalid QVariant removes the key instead,
// which is how a row asks for the default.
void TestSessionUiDataBindings::store(int id, const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account()->userSettings());
    // QVERIFY returns from this helper only. After a failed write the test is marked as failed,
    // but the calling function carries on with its next line.
    QVERIFY(value.isValid() ? scope.write(scope.makeKey(id), value) : scope.remove(scope.makeKey(id)));
}

std::unique_ptr<CommsSessionUiData> TestSessionUiDataBindings::makeUiData(CommsWindowHost *controller)
{
    // The UI data gets the fixture's session as a bare pointer. Tests keep the result in a local
    // variable, so it is normally destroyed before cleanup resets the session.
    return std::make_unique<CommsSessionUiData>(m_session.get(), controller ? controller : m_uiController.get(),
                                                account(), nullptr);
}

void TestSessionUiDataBindings::initTestCase()
{
    // A failure here makes Qt Test skip all the test functions, so none of them needs to check
    // that the core is up.
    QVERIFY(m_core.start());
    // Audio calls on: the controller has its audio helper.
    CoreControl::setConfigurationValue(124, true);
    // Built only after the core has started, because it takes the account and its service, and
    // after value 124 is set. Cleanup leaves 124 alone, so the controllers that helpersForThePages
    // builds later find it on as well.
    m_uiController = std::make_unique<UiController>(account(), account()->coreServiceRef(), nullptr, nullptr);
}

void TestSessionUiDataBindings::init()
{
    // Settings belong to the account and outlive a row. Without this, the false that
    // leavingAsksFirst stores under 38 would still hold in the rows after it, which count on the
    // default.
    for (int id : {38, 65})
        store(id, QVariant());
    m_contact = std::make_unique<Contact>();
    // languageReachesSessionAndMenu expects this name as the session's title, so the two have to
    // change together.
    m_contact->setValue(ContactProperties::DisplayName, QStringLiteral("Ola Brandt"));
    // This session is constructed directly, not started through the core. Cases that look a
    // session up by its id, or wait for the core to end it, start one with
    // CoreControl::startCommunicationSession instead.
    m_session = std::make_unique<CommunicationSession>(11, CommunicationSession::Connected);
    m_session->setContact(m_contact.get());
}

void TestSessionUiDataBindings::cleanup()
{
    // The session goes first because it was given bare pointers to the call and the contact, which
    // must stay valid for as long as it lives.
    m_session.reset();
    m_call.reset();
    m_contact.reset();
    // These switches belong to the process, not to the session. Resetting them here and not at the
    // end of each test matters because a failed check returns early from the test, while cleanup
    // still runs.
    CoreControl::setGlobalMode(false);
    CoreControl::setConfigurationValue(426, false);
    CoreControl::setGlobalFeatures(false, false);
    CoreNavigation::setServiceHomeAvailable(false);
    // The tracker belongs to the account, which lasts for the whole run, so an active state or a
    // client left on it would change how the next row's record is treated.
    CorePresentationTracker *tracker = CorePresentationTracker::of(account());
    tracker->setActive(false);
    tracker->setHasClient(false);
    // The hooks that leaveAnswers and closingWithoutAQuestion install capture pointers and
    // references to their local variables. Those are gone by now, so the hooks must not stay
    // installed for another row.
    WindowServices::uninstall();
}

void TestSessionUiDataBindings::helpersForThePages_data()
{
    QTest::addColumn<bool>("withController");
    QTest::addColumn<bool>("controllerGoes");

    QTest::newRow("with the UI controller") << true << false;
    QTest::newRow("the UI controller went") << true << true;
    QTest::newRow("without a UI controller") << false << false;
}

// The pages read the UI controller's helpers through the session, by the
// names they use; once the controller is gone they read null.
void TestSessionUiDataBindings::helpersForThePages()
{
    QFETCH(bool, withController);
    QFETCH(bool, controllerGoes);

    // A controller of its own, because one row destroys it. The shared m_uiController has to
    // survive for the other tests.
    auto controller = std::make_unique<UiController>(account(), account()->coreServiceRef(), nullptr, nullptr);
    // Each helper is checked to exist first. Otherwise a controller that had none would make the
    // comparisons below match null with null and prove nothing.
    QVERIFY(controller->profilePictureHelperObject());
    QVERIFY(controller->mediaAudioHelperObject());
    QVERIFY(controller->configXmlObject());
    QVERIFY(controller->deviceWatcher());
    QVERIFY(controller->deviceWatcher()->deviceFound());
    QObject menuModel;
    CommsSessionUiData uiData(m_session.get(), withController ? controller.get() : nullptr, account(), &menuModel);
    // The controller is destroyed while the UI data still lives, so the reads below show that no
    // dangling pointer is handed out.
    if (controllerGoes)
        controller.reset();
    const bool present = withController && !controllerGoes;

    // Reading through the property system is the pages' own way in. An unknown property name also
    // gives null here, so it is the row with a live controller that proves the names are right.
    const auto read = [&uiData](const char *name) { return uiData.property(name).value<QObject *>(); };
    QCOMPARE(read("session"), static_cast<QObject *>(m_session.get()));
    QCOMPARE(read("myRoomInvitationMenuModel"), &menuModel);
    // The condition also guards the test itself: controller is already null in the row where it
    // went, and only the chosen branch of the conditional is evaluated.
    QCOMPARE(read("configXML"), present ? controller->configXmlObject() : nullptr);
    QCOMPARE(read("profilePictureHelper"), present ? controller->profilePictureHelperObject() : nullptr);
    QCOMPARE(read("mediaAudioHelper"), present ? controller->mediaAudioHelperObject() : nullptr);
    QCOMPARE(read("deviceWatcher"), present ? static_cast<QObject *>(controller->deviceWatcher()) : nullptr);
    // The session property reads null once the core session is gone.
    m_session.reset();
    // The session was reset ahead of its UI data on purpose. The second reset in cleanup then
    // finds an empty pointer and does nothing.
    QVERIFY(!read("session"));
}

void TestSessionUiDataBindings::meetingMethod_data()
{
    QTest::addColumn<QVariant>("choice");
    QTest::addColumn<bool>("named");

    QTest::newRow("no choice") << QVariant() << false;
    // Adds one row for each method from the first to the last, both included. The rows for -1 and
    // 5 below lie just outside that range, and the text row is a valid QVariant that holds no
    // number.
    for (int method = CommsSessionUiData::MeetingByComputer; method <= CommsSessionUiData::MeetingByRoomSystem;
         ++method)
        QTest::newRow(qPrintable(QStringLiteral("method %1").arg(method))) << QVariant(method) << true;
    QTest::newRow("below the methods") << QVariant(-1) << false;
    QTest::newRow("above the methods") << QVariant(5) << false;
    QTest::newRow("no number") << QVariant(QStringLiteral("phone")) << false;
}

void TestSessionUiDataBindings::meetingMethod()
{
    QFETCH(QVariant, choice);
    QFETCH(bool, named);

    auto uiData = makeUiData();
    QVERIFY(uiData->myroomMeetingMethod().isEmpty());
    QSignalSpy changed(uiData.get(), &CommsSessionUiData::myroomMeetingMethodChanged);
    uiData->setMeetingMethodChoice(choice);
    // A change is announced for any valid choice, even one without a text: -1 differs from the
    // unset start, so it counts 1 while the text stays empty. The invalid choice equals the start
    // and counts 0.
    QCOMPARE(changed.count(), choice.isValid() ? 1 : 0);
    const QString text = uiData->property("myroomMeetingMethod").toString();
    // The text itself is not compared, only whether there is one, so the test does not depend on
    // the wording.
    QCOMPARE(!text.isEmpty(), named);
    // The same choice again changes nothing.
    uiData->setMeetingMethodChoice(choice);
    QCOMPARE(changed.count(), choice.isValid() ? 1 : 0);
    if (named) {
        // Each method has a text of its own.
        QSet<QString> texts;
        // The set drops equal texts, so a size of 5 means that no two methods share one. A new
        // method added inside this range changes the expected size.
        for (int method = CommsSessionUiData::MeetingByComputer; method <= CommsSessionUiData::MeetingByRoomSystem;
             ++method) {
            uiData->setMeetingMethodChoice(method);
            texts.insert(uiData->myroomMeetingMethod());
        }
        QCOMPARE(texts.size(), 5);
    }
    // An invalid choice is also the way back: it clears the text whatever was chosen before.
    uiData->setMeetingMethodChoice(QVariant());
    QVERIFY(uiData->myroomMeetingMethod().isEmpty());
}

void TestSessionUiDataBindings::meetingMethodComesFromTheParticipants_data()
{
    QTest::addColumn<bool>("controls");
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<bool>("owner");
    QTest::addColumn<bool>("ownerControls"); // client configuration 95
    QTest::addColumn<bool>("follows");

    // The last column follows from the others: the choice is heard when the user controls the
    // participants of an unrestricted session, or owns the session while configuration 95 is on.
    // The fourth row meets only the second condition, since it is restricted, and is still
    // followed.
    QTest::newRow("the user controls the participants") << true << false << false << false << true;
    QTest::newRow("controls, but restricted") << true << true << false << false << false;
    QTest::newRow("owner where owners control") << false << false << true << true << true;
    QTest::newRow("restricted owner where owners control") << true << true << true << true << true;
    QTest::newRow("owner where owners do not control") << false << false << true << false << false;
    QTest::newRow("neither") << false << false << false << true << false;
}

// How the user takes part in a meeting is the choice of the session's
// participants source, heard only in a session whose participants the user
// runs; a source that replaces the first is followed instead.
void TestSessionUiDataBindings::meetingMethodComesFromTheParticipants()
{
    QFETCH(bool, controls);
    QFETCH(bool, restricted);
    QFETCH(bool, owner);
    QFETCH(bool, ownerControls);
    QFETCH(bool, follows);

    CoreControl::setConfigurationValue(95, ownerControls);
    // Cleanup does not touch 95, so the guard resets it however the test returns. An invalid
    // QVariant takes the set value away, which is not the same as setting false.
    const auto resetConfiguration = qScopeGuard([] { CoreControl::setConfigurationValue(95, QVariant()); });
    m_session->setControlsParticipants(controls);
    m_session->setRestricted(restricted);
    m_session->setOwner(owner);
    auto *first = new CoreParticipantsSource;
    // The source is in place before the UI data is built, so this half covers binding to a source
    // that is already there. The replacement below covers the change while bound.
    m_session->setParticipantsSource(first);
    auto uiData = makeUiData();
    QSignalSpy changed(uiData.get(), &CommsSessionUiData::myroomMeetingMethodChanged);
    first->makeChoice(CommsSessionUiData::MeetingDialIn);
    // In rows that do not follow, neither the signal nor the text may react, although the source
    // makes its choice all the same.
    QCOMPARE(changed.count(), follows ? 1 : 0);
    QCOMPARE(uiData->myroomMeetingMethod().isEmpty(), !follows);

    // The source that replaces it speaks instead; the first no longer does.
    auto *second = new CoreParticipantsSource;
    // The session disposes of a source it no longer uses. The guarded pointer lets the test see
    // that without touching the old object.
    const QPointer<CoreParticipantsSource> gone = first;
    m_session->setParticipantsSource(second);
    // The wait runs the event loop, which gives a deletion put off to a later turn the chance to
    // happen before the second source speaks.
    QTRY_VERIFY(gone.isNull());
    second->makeChoice(CommsSessionUiData::MeetingCallMe);
    // The count is a running total: one change from the first source and one from the second make
    // 2.
    QCOMPARE(changed.count(), follows ? 2 : 0);
    if (follows) {
        const QString callMe = uiData->myroomMeetingMethod();
        // Here the second source is replaced and then speaks anyway, and the text must stay as it
        // was. The old source has to be alive for that call, so nothing that runs the event loop
        // may come between these two lines.
        m_session->setParticipantsSource(new CoreParticipantsSource);
        second->makeChoice(CommsSessionUiData::MeetingWithoutAudio);
        QCOMPARE(uiData->myroomMeetingMethod(), callMe);
    }
}

void TestSessionUiDataBindings::searchOnlyWhereTheCoreOffersIt_data()
{
    QTest::addColumn<bool>("firstFeature");
    QTest::addColumn<bool>("globalMode");
    QTest::addColumn<bool>("serviceHome");

    // Any one of the three conditions is enough. Each gets a row in which it is the only one, so
    // losing one of them fails exactly that row.
    QTest::newRow("none of the core's tests") << false << false << false;
    QTest::newRow("first feature") << true << false << false;
    QTest::newRow("global mode") << false << true << false;
    QTest::newRow("service home") << false << false << true;
}

void TestSessionUiDataBindings::searchOnlyWhereTheCoreOffersIt()
{
    QFETCH(bool, firstFeature);
    QFETCH(bool, globalMode);
    QFETCH(bool, serviceHome);

    // The switches are set before the UI data is built, which then has its search manager or has
    // none. The fixture's cleanup turns them off again.
    CoreControl::setGlobalFeatures(firstFeature, false);
    CoreControl::setGlobalMode(globalMode);
    CoreNavigation::setServiceHomeAvailable(serviceHome);
    const bool search = firstFeature || globalMode || serviceHome;
    auto uiData = makeUiData();
    SearchManager *manager = uiData->searchManager();
    QCOMPARE(manager != nullptr, search);
    QCOMPARE(uiData->property("searchManager").value<QObject *>(), static_cast<QObject *>(manager));
    // The selection handler is no separate object of the session: it must be the very one the
    // search manager holds, and null where there is no manager.
    QCOMPARE(uiData->property("selectionHandler").value<QObject *>(),
             manager ? manager->property("selectionHandler").value<QObject *>() : nullptr);
    QCOMPARE(uiData->property("contactModel").value<QObject *>() != nullptr, search);
}

void TestSessionUiDataBindings::firstInfoPane_data()
{
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("withholdsHold");
    QTest::addColumn<int>("pane");

    // Only a group for which the core does not withhold hold opens with a pane. Either condition
    // alone leaves the view at None.
    QTest::newRow("group") << true << false << int(CommsUIDefs::RoomInfo);
    QTest::newRow("group the core withholds hold for") << true << true << int(CommsUIDefs::None);
    QTest::newRow("one-to-one") << false << false << int(CommsUIDefs::None);
    QTest::newRow("one-to-one without hold") << false << true << int(CommsUIDefs::None);
}

void TestSessionUiDataBindings::firstInfoPane()
{
    QFETCH(bool, group);
    QFETCH(bool, withholdsHold);
    QFETCH(int, pane);

    // Both values are set before the UI data is made, because the test reads the pane it starts
    // with and not a later change.
    m_session->setGroup(group);
    m_session->setWithholdsHold(withholdsHold);
    auto uiData = makeUiData();
    QCOMPARE(uiData->infoPaneView(), pane);
}

void TestSessionUiDataBindings::leavingAsksFirst_data()
{
    QTest::addColumn<QVariant>("ask");
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("owner");
    QTest::addColumn<int>("callKind");
    QTest::addColumn<bool>("callRuns");
    QTest::addColumn<int>("shareState");
    QTest::addColumn<bool>("shareStopped");
    QTest::addColumn<bool>("globalMode");
    QTest::addColumn<bool>("leaves");

    // An invalid value makes store remove setting 38, so these rows run with the default, under
    // which leaving may ask. Only the rows with an explicit false switch the asking off.
    const QVariant byDefault;
    // One-to-one: only a running call that is no video call being set up.
    QTest::newRow("audio call") << byDefault << false << false << 1 << true << noShare << false << false << false;
    QTest::newRow("audio call, asking off") << QVariant(false) << false << false << 1 << true << noShare << false
                                            << false << true;
    // The kind of call decides here: with a running call, kinds 2 and 5 may be left at once, while
    // kinds 1 and 4 ask.
    QTest::newRow("video call of kind 2") << byDefault << false << false << 2 << true << noShare << false << false
                                          << true;
    QTest::newRow("video call of kind 5") << byDefault << false << false << 5 << true << noShare << false << false
                                          << true;
    QTest::newRow("call of kind 4") << byDefault << false << false << 4 << true << noShare << false << false
                                    << false;
    QTest::newRow("no call") << byDefault << false << false << 0 << false << noShare << false << false << true;
    // Owning the session is not enough. Outside a group, a share in state 5 does not make leaving
    // ask.
    QTest::newRow("one-to-one share") << byDefault << false << true << 0 << false << 5 << false << false << true;
    // A group the user owns: a call, or a live share, asks.
    QTest::newRow("own group, video call") << byDefault << true << true << 2 << true << noShare << false << false
                                           << false;
    QTest::newRow("own group, nothing runs") << byDefault << true << true << 0 << false << noShare << false << false
                                             << true;
    // The rows from here show when a share counts as live. States 5 and 4 ask and states 0 and 10
    // do not, but state 4 stops asking once the share is also marked as stopped.
    QTest::newRow("own group, share runs") << byDefault << true << true << 0 << false << 5 << false << false
                                           << false;
    // In global mode a running share no longer holds the owner back, though the same row without
    // that mode asks.
    QTest::newRow("own group, share runs, global mode") << byDefault << true << true << 0 << false << 5 << false
                                                        << true << true;
    QTest::newRow("own group, share idle") << byDefault << true << true << 0 << false << 0 << false << false << true;
    QTest::newRow("own group, share finished") << byDefault << true << true << 0 << false << 10 << false << false
                                               << true;
    QTest::newRow("own group, share stopped for good") << byDefault << true << true << 0 << false << 4 << true
                                                       << false << true;
    QTest::newRow("own group, share paused") << byDefault << true << true << 0 << false << 4 << false << false
                                             << false;
    QTest::newRow("own group, share runs, asking off") << QVariant(false) << true << true << 0 << false << 5 << false
                                                       << false << true;
    // A group of someone else follows the one-to-one rule.
    QTest::newRow("other's group, share runs") << byDefault << true << false << 0 << false << 5 << false << false
                                               << true;
    QTest::newRow("other's group, video call") << byDefault << true << false << 2 << true << noShare << false
                                               << false << true;
    QTest::newRow("other's group, audio call") << byDefault << true << false << 1 << true << noShare << false
                                               << false << false;
}

void TestSessionUiDataBindings::leavingAsksFirst()
{
    QFETCH(QVariant, ask);
    QFETCH(bool, group);
    QFETCH(bool, owner);
    QFETCH(int, callKind);
    QFETCH(bool, callRuns);
    QFETCH(int, shareState);
    QFETCH(bool, shareStopped);
    QFETCH(bool, globalMode);
    QFETCH(bool, leaves);

    store(38, ask);
    // The state is given to the constructor, so the fixture's session is replaced by one that is
    // connected when the row has a running call and idle when it has none.
    m_session = std::make_unique<CommunicationSession>(
        12, callRuns ? CommunicationSession::Connected : CommunicationSession::Idle);
    m_session->setGroup(group);
    m_session->setOwner(owner);
    if (callKind) {
        // The call is kept in a member and not in a local variable, because the session refers to
        // it until cleanup resets the session.
        m_call = std::make_unique<Call>();
        m_call->setCallType(callKind);
        m_session->setCall(m_call.get());
    }
    if (shareState != noShare) {
        auto *share = new ShareBase;
        // State and stopped mark are complete before the share reaches the session, so the UI data
        // is built on the final picture and no change signals are involved.
        share->setState(shareState);
        share->setStopped(shareStopped);
        m_session->setShare(share);
    }
    CoreControl::setGlobalMode(globalMode);
    auto uiData = makeUiData();
    QCOMPARE(uiData->canLeaveWithoutAsking(), leaves);
    // closeUi is called after the plain query because it acts on the answer: where leaving has to
    // ask, it returns false and opens the question, which the next line then finds.
    QCOMPARE(uiData->closeUi(), leaves);
    QCOMPARE(uiData->endQuestion() != nullptr, !leaves);
}

void TestSessionUiDataBindings::leaveQuestion_data()
{
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<bool>("asksAsOwner");
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("globalMode");
    QTest::addColumn<int>("callKind");
    QTest::addColumn<int>("shareState");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");

    const QString endCall = QStringLiteral("End the call and close this window?");
    // The rows follow the order in which the reasons win. Global mode comes before the
    // restriction, so this session gets the plain call text and button although it is restricted
    // and asked as its owner.
    QTest::newRow("restricted, owner, global mode") << true << true << false << true << 1 << noShare << endCall
                                                    << "End call";
    QTest::newRow("restricted, owner") << true << true << false << false << 1 << noShare
                                       << "Leave this restricted session? As its owner, you end it for everyone."
                                       << "Leave restricted session";
    QTest::newRow("restricted, not the owner") << true << false << true << true << 1 << noShare
                                               << "Leave this restricted session?" << "Leave restricted session";
    // A call that is not connected is reported before a running share: this row has both no call
    // and a share in state 5, and the share is not mentioned.
    QTest::newRow("no call") << false << true << true << false << 0 << 5
                             << "The call is not connected yet. Leave anyway?" << "Leave conversation";
    // The button follows the group and not the text. The same question as in the row above ends
    // here with the call button, because this session is no group.
    QTest::newRow("video call being set up") << false << false << false << false << 2 << noShare
                                             << "The call is not connected yet. Leave anyway?" << "End call";
    QTest::newRow("share runs") << false << true << true << false << 1 << 5
                                << "A share is running in this session. Stop it and leave?" << "Leave conversation";
    // With the share in state 10 there is nothing to stop, so the owner of the group gets the
    // general question. In state 5 the row above gets the one about the share.
    QTest::newRow("share ended") << false << true << true << false << 1 << 10
                                 << "You own this group conversation. Leave it? It goes on without you."
                                 << "Leave conversation";
    QTest::newRow("group of another") << false << false << true << false << 1 << noShare << endCall
                                      << "Leave conversation";
    QTest::newRow("one-to-one call") << false << false << false << false << 1 << noShare << endCall << "End call";
}

void TestSessionUiDataBindings::leaveQuestion()
{
    QFETCH(bool, restricted);
    QFETCH(bool, asksAsOwner);
    QFETCH(bool, group);
    QFETCH(bool, globalMode);
    QFETCH(int, callKind);
    QFETCH(int, shareState);
    QFETCH(QString, text);
    QFETCH(QString, button);

    m_session = std::make_unique<CommunicationSession>(
        12, callKind ? CommunicationSession::Connected : CommunicationSession::Idle);
    m_session->setRestricted(restricted);
    m_session->setGroup(group);
    if (callKind) {
        m_call = std::make_unique<Call>();
        m_call->setCallType(callKind);
        m_session->setCall(m_call.get());
    }
    if (shareState != noShare) {
        auto *share = new ShareBase;
        share->setState(shareState);
        m_session->setShare(share);
    }
    CoreControl::setGlobalMode(globalMode);
    auto uiData = makeUiData();
    // The box is opened directly, without asking whether leaving needs a question, so the rows are
    // free to combine states for which closeUi might not ask. Ownership comes in as the argument,
    // as the session itself is not marked as owned here.
    uiData->showLeaveBox(asksAsOwner, false);
    QPointer<MessageBoxDialog> box = uiData->endQuestion();
    QVERIFY(box);
    QCOMPARE(box->textLabel()->text(), text);
    // Only buttons with the accept role are collected, so the one for cancelling plays no part.
    // Comparing whole lists also fails when there are two accepting buttons or none.
    QStringList buttons;
    for (QAbstractButton *each : box->buttonBox()->buttons())
        if (box->buttonBox()->buttonRole(each) == QDialogButtonBox::AcceptRole)
            buttons.append(each->text());
    QCOMPARE(buttons, QStringList{button});
    // Showing the box did not wait for an answer, so it is still open here and is removed before
    // the UI data and the session go.
    delete box.data();
}

void TestSessionUiDataBindings::leaveAnswers_data()
{
    QTest::addColumn<bool>("quitting");
    QTest::addColumn<bool>("activePart");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("exits");
    QTest::addColumn<int>("partLeaves");
    QTest::addColumn<bool>("sessionEnds");

    // Leaving the meeting to quit triggers the exit action and touches neither the part nor the
    // session. Closing leaves the active part if there is one and keeps the session; without one
    // it ends the session.
    QTest::newRow("leave meeting, accepted") << true << true << true << 1 << 0 << false;
    QTest::newRow("leave meeting, cancelled") << true << true << false << 0 << 0 << false;
    QTest::newRow("closing, active part") << false << true << true << 0 << 1 << false;
    QTest::newRow("closing, no active part") << false << false << true << 0 << 0 << true;
}

void TestSessionUiDataBindings::leaveAnswers()
{
    QFETCH(bool, quitting);
    QFETCH(bool, activePart);
    QFETCH(bool, accepted);
    QFETCH(int, exits);
    QFETCH(int, partLeaves);
    QFETCH(bool, sessionEnds);

    // Declared before the UI data, so it is destroyed after it. The registry created on it is
    // reached through the hook for as long as the UI data may ask for it.
    QObject owner;
    ActionRegistry *registry = createAppActionRegistry(&owner);
    QAction *exit = registry->action(ActionRegistry::ActionExit);
    QVERIFY(exit);
    // The registry's own exit handler is not connected here: only the
    // trigger counts.
    QSignalSpy exitTriggers(exit, &QAction::triggered);
    WindowServices::Hooks hooks;
    hooks.actionRegistry = [registry] { return registry; };
    WindowServices::install(std::move(hooks));

    // A meeting the user runs, with a call: leaving asks first.
    const int id = CoreControl::startCommunicationSession(CommunicationSession::Connected);
    // A guarded pointer, because in one row the core ends and deletes this session while the test
    // is still looking at it.
    QPointer<CommunicationSession> session = m_core.session(id);
    QVERIFY(session);
    session->setOwner(true);
    session->setGroup(true);
    session->setActivePart(activePart);
    Call call;
    call.setCallType(1);
    session->setCall(&call);
    auto uiData = std::make_unique<CommsSessionUiData>(session.data(), m_uiController.get(), account(), nullptr);
    // A known starting place for the tab: the check at the end tells a tab that was taken away,
    // NotShown, from one that was left where it was.
    uiData->setType(TabData::MainWindowTab);
    if (quitting) {
        // Asked twice: one box, and the client ends once.
        uiData->quit();
        QPointer<MessageBoxDialog> first = uiData->endQuestion();
        uiData->quit();
        QCOMPARE(uiData->endQuestion(), first.data());
    } else {
        // Closing is refused for now. The false means that the question is open and that the
        // answer to it decides what happens.
        QVERIFY(!uiData->closeUi());
    }
    QPointer<MessageBoxDialog> box = uiData->endQuestion();
    QVERIFY(box);
    // The box itself carries whether it was opened for quitting or for closing, and that decides
    // what an accepted answer does.
    QCOMPARE(box->userData().toBool(), quitting);
    // Emitting the signal takes the place of pressing a button, so no window has to be driven. The
    // box then disappears on a later turn of the event loop, which is why the next line waits.
    emit box->finished(accepted, false);
    QTRY_VERIFY(!box);
    QVERIFY(!uiData->endQuestion());
    if (sessionEnds)
        QTRY_VERIFY(session.isNull());
    QTRY_COMPARE(exitTriggers.count(), exits);
    // The session may be gone only in the row that ends it. Everywhere else a null pointer is a
    // failure, and the block below would otherwise just be passed over.
    QVERIFY(sessionEnds || session);
    if (session) {
        QCOMPARE(session->activePartLeaves(), partLeaves);
        QCOMPARE(uiData->type(), int(partLeaves ? TabData::NotShown : TabData::MainWindowTab));
        // The call is a local variable and the session outlives this function, so the two have to
        // be parted before the call is destroyed.
        session->setCall(nullptr);
    }
}

void TestSessionUiDataBindings::closingWithoutAQuestion_data()
{
    QTest::addColumn<bool>("activePart");
    QTest::addColumn<bool>("withChat");
    QTest::addColumn<bool>("globalMode");
    QTest::addColumn<bool>("coreActionRuns");
    QTest::addColumn<int>("coreActions");
    QTest::addColumn<bool>("sessionEnds");

    // The active part wins over global mode: in the third row the core's action is available and
    // is still not run. Without a part, global mode runs it once, and its answer decides whether
    // the session stays. Outside global mode it is not asked at all.
    QTest::newRow("part in a meeting with its chat") << true << true << false << false << 0 << false;
    QTest::newRow("part in a meeting") << true << false << false << false << 0 << false;
    QTest::newRow("part in a meeting, global mode") << true << true << true << true << 0 << false;
    QTest::newRow("global mode, the core takes over") << false << false << true << true << 1 << false;
    QTest::newRow("global mode, the core does not") << false << false << true << false << 1 << true;
    QTest::newRow("the session ends") << false << false << false << true << 0 << true;
}

// Closing a session's UI that needs no question: a part the user takes in a
// meeting is left and only the tab goes, on the next event-loop turn; in the
// core's global mode the core's item action may take over; otherwise the
// session ends.
void TestSessionUiDataBindings::closingWithoutAQuestion()
{
    QFETCH(bool, activePart);
    QFETCH(bool, withChat);
    QFETCH(bool, globalMode);
    QFETCH(bool, coreActionRuns);
    QFETCH(int, coreActions);
    QFETCH(bool, sessionEnds);

    int ran = 0;
    WindowServices::Hooks hooks;
    // The hook counts its runs and returns the row's answer. True means that the core has taken
    // over and the session must not be ended.
    hooks.runCoreItemAction = [&ran, coreActionRuns] {
        ++ran;
        return coreActionRuns;
    };
    WindowServices::install(std::move(hooks));
    CoreControl::setGlobalMode(globalMode);
    // An idle session with no call and no owner mark needs no question, so closeUi goes straight
    // to the closing itself.
    const int id = CoreControl::startCommunicationSession(CommunicationSession::Idle);
    QPointer<CommunicationSession> session = m_core.session(id);
    QVERIFY(session);
    session->setActivePart(activePart);
    ChatConversation chat(QStringLiteral("meeting-chat"), ChatConversation::Group, {QStringLiteral("ola")});
    if (withChat)
        session->setChat(&chat);
    auto uiData = std::make_unique<CommsSessionUiData>(session.data(), m_uiController.get(), account(), nullptr);
    uiData->setType(TabData::MainWindowTab);
    // The spy is made after the tab has been placed, so it counts only what closing does.
    QSignalSpy placement(uiData.get(), &TabData::typeChanged);

    QVERIFY(uiData->canLeaveWithoutAsking());
    QVERIFY(uiData->closeUi());
    // The core's action, leaving the part and leaving its chat all happen within closeUi itself.
    // The tab's change and the end of the session come later, as the checks after these show.
    QCOMPARE(ran, coreActions);
    QCOMPARE(session->activePartLeaves(), activePart ? 1 : 0);
    QCOMPARE(chat.leaves(), activePart && withChat ? 1 : 0);
    // Nothing changes in the caller's turn.
    QVERIFY(session);
    QCOMPARE(uiData->type(), int(TabData::MainWindowTab));
    if (activePart) {
        QTRY_COMPARE(uiData->type(), int(TabData::NotShown));
        QCOMPARE(placement.count(), 1);
    } else if (sessionEnds) {
        QTRY_VERIFY(session.isNull());
    }
    // The posted events are delivered before the session is looked at, so an end that closing had
    // queued by mistake gets its turn first.
    if (!sessionEnds) {
        // The session stays, still bound to its UI data.
        QCoreApplication::sendPostedEvents();
        QVERIFY(session);
        // The session's request still reaches the window signal, which shows that closing the tab
        // did not cut the UI data off from the session.
        QSignalSpy forward(uiData.get(), &CommsSessionUiData::showAndActivateWindow);
        session->requestBringToFront();
        QCOMPARE(forward.count(), 1);
        if (withChat)
            session->setChat(nullptr);
        // The core started this session and would keep it for later rows. The chat is detached
        // above because it is a local variable that goes away when this function returns.
        session->close();
        QTRY_VERIFY(session.isNull());
    }
    // Checked once more at the end, since the further turns of the event loop and the session's
    // own closing must not move the tab again.
    QCOMPARE(placement.count(), activePart ? 1 : 0);
}

void TestSessionUiDataBindings::shareErrors_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<QString>("text");

    // The expected texts come from the same functions the product uses, so the rows hold in any
    // language. The kind picks the function and the code is its argument: 4 gives one text for
    // kind 2 and none for kind 3.
    QTest::newRow("a count") << 3 << 0 << false << trCountText2(3);
    QTest::newRow("an error code") << 500 << 1 << false << trErrorCodeText(500);
    QTest::newRow("the session in use elsewhere") << 409 << 1 << false << trErrorCodeText(409);
    QTest::newRow("participants") << 4 << 2 << false << trCountText(4);
    QTest::newRow("another kind") << 4 << 3 << false << QString();
    // The same code and kind as the second row, so the empty text comes from the restriction
    // alone.
    QTest::newRow("restricted session") << 500 << 1 << true << QString();
}

// The share's errors become the session's error text, by their kind.
void TestSessionUiDataBindings::shareErrors()
{
    QFETCH(int, code);
    QFETCH(int, kind);
    QFETCH(bool, restricted);
    QFETCH(QString, text);

    m_session->setRestricted(restricted);
    auto *share = new ShareBase;
    m_session->setShare(share);
    auto uiData = makeUiData();
    QSignalSpy changed(uiData.get(), &CommsSessionUiData::ussErrorChanged);
    share->reportError(code, kind);
    QCOMPARE(uiData->ussError(), text);
    // An error without a text must stay silent too, so pages are not told of a change that did not
    // happen.
    QCOMPARE(changed.count(), text.isEmpty() ? 0 : 1);
    // A share that replaces the first reports its errors too.
    auto *second = new ShareBase;
    m_session->setShare(second);
    // Clearing the text first matters: otherwise the first share's identical text would still be
    // there and the check below would pass without the second share being heard.
    uiData->setErrorText(QString());
    second->reportError(code, kind);
    QCOMPARE(uiData->ussError(), text);
}

// The window stops staying above the others once the user's own share stops
// presenting; other state changes of the share do not touch it.
void TestSessionUiDataBindings::presentingEndedDropsKeepOnTop()
{
    auto *share = new ShareBase;
    m_session->setShare(share);
    auto uiData = makeUiData();
    QSignalSpy keepOnTop(uiData.get(), &CommsSessionUiData::keepOnTopChanged);
    // The share goes back to idle without having presented, so the signal must not come. What
    // counts is leaving the running state, not reaching the idle one.
    share->setState(ShareBase::SelectionState);
    share->setState(ShareBase::IdleState);
    QCOMPARE(keepOnTop.count(), 0);
    share->setState(ShareBase::OwnShareRunningState);
    QCOMPARE(keepOnTop.count(), 0);
    share->setState(ShareBase::IdleState);
    // The four states give one signal, on the step from running to idle, and its argument is
    // false.
    QCOMPARE(keepOnTop.count(), 1);
    QCOMPARE(keepOnTop.first().first().toBool(), false);
    uiData->closeShareControlPanel();
}

// The share panel goes when the user's own share ends elsewhere, without
// stopping anything, and a share that presents again has a panel again;
// closed by the user, the panel stops the share.
void TestSessionUiDataBindings::presentingEndedClosesThePanel()
{
    auto *share = new ShareBase;
    m_session->setShare(share);
    auto uiData = makeUiData();
    // Created before the first round, so the search further down covers what is logged in both
    // rounds and during the stop on the far side.
    MemoryLogAppender log;
    QSignalSpy states(share, &ShareBase::stateChanged);
    // The second round shows that a panel is made again after the first one went. One round alone
    // would also pass if the panel could open only once.
    for (int round = 0; round < 2; ++round) {
        share->setState(ShareBase::OwnShareRunningState);
        const QPointer<ShareControlPanelWindow> panel = uiData->shareControlPanel();
        QVERIFY(panel);
        share->setState(ShareBase::IdleState);
        // There is no waiting here: the panel must be gone by the time setState returns, or the
        // next run could meet the old one.
        QVERIFY(panel.isNull());
        QVERIFY(!uiData->shareControlPanel());
    }
    // Only the two rounds' states: closing the panel set none.
    QCOMPARE(states.count(), 4);
    // Paused on the far side, the share keeps its panel; ended there, not.
    share->setState(ShareBase::OwnShareRunningState);
    const QPointer<ShareControlPanelWindow> paused = uiData->shareControlPanel();
    share->setState(ShareBase::StoppedState);
    QCOMPARE(uiData->shareControlPanel(), paused.data());
    share->setState(ShareBase::OwnShareRunningState);
    // The mark has to be set before the state changes, because the change is the moment at which
    // the panel is kept or closed. With the same state and no mark, the panel stayed above.
    share->setStopped(true);
    share->setState(ShareBase::StoppedState);
    QVERIFY(paused.isNull());
    // Taken back so that the share below counts as presenting again and gets the panel that the
    // last step deletes.
    share->setStopped(false);
    QVERIFY(log.entriesContaining(QStringLiteral("Connection refused")).isEmpty());

    share->setState(ShareBase::OwnShareRunningState);
    // Deleting the panel from outside stands for the user closing it: the share is still running,
    // so the panel stops it. In the rounds above the share had already ended, and the panel had
    // nothing to stop.
    delete uiData->shareControlPanel();
    QCOMPARE(share->state(), int(ShareBase::IdleState));
}

void TestSessionUiDataBindings::ownVideoFollowsTheCall_data()
{
    QTest::addColumn<bool>("serviceHome");

    QTest::newRow("with the service home") << true;
    QTest::newRow("without the service home") << false;
}

// Stopping the own video hides it only where the service home is available. Without it,
// showOwnVideo stays true whatever the call says.
void TestSessionUiDataBindings::ownVideoFollowsTheCall()
{
    QFETCH(bool, serviceHome);

    CoreNavigation::setServiceHomeAvailable(serviceHome);
    m_call = std::make_unique<Call>();
    m_call->setCallType(2);
    m_session->setCall(m_call.get());
    auto uiData = makeUiData();
    QVERIFY(uiData->showOwnVideo());
    m_call->setOwnVideoStopped(true);
    // For the row with the service home this expects false, for the other one true. The lines
    // before and after expect true in both, so the change is tied to the stopped state.
    QCOMPARE(uiData->showOwnVideo(), !serviceHome);
    m_call->setOwnVideoStopped(false);
    QVERIFY(uiData->showOwnVideo());
    // A call that replaces the first is followed too.
    Call second;
    // The first call still exists but no longer belongs to the session, so the result below can
    // only come from the second one.
    m_session->setCall(&second);
    second.setOwnVideoStopped(true);
    QCOMPARE(uiData->showOwnVideo(), !serviceHome);
    // The second call is a local variable, while the session lives until cleanup, so the session
    // has to let go of it here.
    m_session->setCall(nullptr);
}

void TestSessionUiDataBindings::recordDecidesTheShowMode_data()
{
    QTest::addColumn<bool>("trackerActive");
    QTest::addColumn<bool>("holdsUi");
    QTest::addColumn<bool>("presents");
    QTest::addColumn<bool>("withClient");
    QTest::addColumn<bool>("follows");
    QTest::addColumn<int>("clientUpdates");

    // The last two columns follow from the first four. The record is followed when the tracker is
    // active and the record holds the UI back without presenting. When it does both, the tracker's
    // client is updated instead, provided there is one.
    QTest::newRow("no presentations tracked") << false << true << false << true << false << 0;
    QTest::newRow("the record holds the UI back") << true << true << false << true << true << 0;
    QTest::newRow("the record holds nothing back") << true << false << false << true << false << 0;
    QTest::newRow("the record presents") << true << false << true << true << false << 0;
    QTest::newRow("held back and presenting") << true << true << true << true << false << 1;
    QTest::newRow("held back and presenting, no client") << true << true << true << false << false << 0;
}

// While the account's presentations are tracked, a record that holds the
// session's UI back without presenting decides the show mode and takes the
// room approvals; one that does both has the tracker's client follow the
// tracker.
void TestSessionUiDataBindings::recordDecidesTheShowMode()
{
    QFETCH(bool, trackerActive);
    QFETCH(bool, holdsUi);
    QFETCH(bool, presents);
    QFETCH(bool, withClient);
    QFETCH(bool, follows);
    QFETCH(int, clientUpdates);

    // The tracker is found through the account and shared by all rows. Its state is set before the
    // record is bound and taken back in cleanup.
    CorePresentationTracker *tracker = CorePresentationTracker::of(account());
    tracker->setActive(trackerActive);
    tracker->setHasClient(withClient);
    auto *record = new CoreSessionRecord;
    record->setTests(holdsUi, presents, false, false);
    m_session->setRecord(record);
    auto uiData = makeUiData();
    // The spy is in place before the binding, so it would catch a show mode that is announced
    // while it is taken over.
    QSignalSpy modes(uiData.get(), &CommsSessionUiData::uiShowModeChanged);
    uiData->bindSessionRecord();
    // Set without its signal.
    QCOMPARE(modes.count(), 0);
    // A followed record passes on the mode it starts with, 0. In the other rows the UI data keeps
    // NotShown.
    QCOMPARE(uiData->uiShowMode(), follows ? 0 : int(CommsUIDefs::NotShown));
    QCOMPARE(tracker->client() ? tracker->client()->updates() : 0, clientUpdates);
    // Bound again (the session replaced), nothing is bound twice.
    uiData->bindSessionRecord();
    // Binding again updates the client once more, so 1 becomes 2, while rows without an update
    // stay at 0. Whether the record's signals are connected twice shows in the mode count further
    // down.
    QCOMPARE(tracker->client() ? tracker->client()->updates() : 0, clientUpdates ? clientUpdates + 1 : 0);

    record->setShowMode(CommsUIDefs::ShownAsTab);
    QCOMPARE(uiData->uiShowMode(), follows ? int(CommsUIDefs::ShownAsTab) : int(CommsUIDefs::NotShown));
    // A single change of the record's mode must give one signal even after two bindings. A second
    // connection could show here as 2.
    QCOMPARE(modes.count(), follows ? 1 : 0);
    emit uiData->roomApprovalRequested(3, true);
    // The mode sent is 3 and the answer true. A record that is not followed keeps its starting
    // values, -1 and false, so the answer simply equals the last column.
    QCOMPARE(record->lastApprovalMode(), follows ? 3 : -1);
    QCOMPARE(record->lastApprovalAnswer(), follows);
}

// The session's texts and its call menu's follow a new language through the
// language change notifier, not through filters on every event of the
// application.
void TestSessionUiDataBindings::languageReachesSessionAndMenu()
{
    auto uiData = makeUiData();
    LanguageChangeNotifier *notifier = LanguageChangeNotifier::instance();
    QVERIFY(notifier);
    // Both objects are registered by being created; the test does nothing to add them. The menu
    // actions are an entry of their own, since they have their own texts to renew.
    QVERIFY(notifier->objects().contains(uiData.get()));
    QVERIFY(notifier->objects().contains(uiData->menuActions()));
    uiData->setMeetingMethodChoice(CommsSessionUiData::MeetingDialIn);
    QSignalSpy state(uiData.get(), &CommsSessionUiData::sessionStateChanged);
    QSignalSpy method(uiData.get(), &CommsSessionUiData::myroomMeetingMethodChanged);
    // A title that is plainly wrong makes the renewal visible: only building it again from the
    // contact brings back the name.
    uiData->setTitle(QStringLiteral("stale"));
    NonEmptyTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Declared after the translator, so it runs first and takes the translator out of the
    // application before the object is destroyed, also when a check fails.
    const auto uninstall = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    QTRY_COMPARE(state.count(), 1);
    QCOMPARE(method.count(), 1);
    QCOMPARE(uiData->title(), QStringLiteral("Ola Brandt"));
    // Gone, it drops out.
    CommsSessionUiData *gone = uiData.get();
    uiData.reset();
    QVERIFY(!notifier->objects().contains(gone));
}

void TestSessionUiDataBindings::meetingWindowChoosesItsAudioDevice_data()
{
    QTest::addColumn<bool>("globalMode");
    QTest::addColumn<bool>("callSettingsMenu");  // client configuration 426

    // The session has a menu of its own only when global mode and configuration 426 are both on.
    // Each of the other two rows lacks one of them.
    QTest::newRow("meeting window") << true << true;
    QTest::newRow("meeting window without the call-settings menu") << true << false;
    QTest::newRow("call window") << false << true;
}

// A meeting window has no main window to share a call-settings menu with:
// its session brings one of its own, holding only the audio devices, which
// its Call menu lists. A call window's session has none.
void TestSessionUiDataBindings::meetingWindowChoosesItsAudioDevice()
{
    QFETCH(bool, globalMode);
    QFETCH(bool, callSettingsMenu);

    CoreControl::setGlobalMode(globalMode);
    CoreControl::setConfigurationValue(426, callSettingsMenu);
    // Created before the UI data, so that anything logged while the menus are being built is
    // caught.
    MemoryLogAppender log;
    auto uiData = makeUiData();
    MenuNodeController *own = uiData->menuNodeController();
    QCOMPARE(uiData->property("menuNodeController").value<QObject *>(), static_cast<QObject *>(own));
    QCOMPARE(own != nullptr, globalMode && callSettingsMenu);
    // A call window is done here: that it has no menu of its own has just been checked, and what
    // follows concerns the meeting window's Call menu.
    if (!globalMode)
        return;
    QVERIFY(!log.contains(QStringLiteral("call-settings menu")));
    auto *call = qobject_cast<MenuBarItem *>(uiData->menuBarHandler()->getMenuItem(MenuBarMenuId::EMeetingCall));
    QVERIFY(call && call->menuModel());
    // The row without the call-settings menu still has to have its Call menu, checked above, but
    // there is no device list to look for in it.
    if (!own)
        return;
    QVERIFY(own->audioDeviceMenu());
    MenuBarItem *devices = own->audioDeviceMenu()->menuItem();
    QVERIFY(call->menuModel()->indexOf(devices) >= 0);
    // The second entry is used so that the choice is a real change from the first. The audio
    // device list must therefore hold at least two devices.
    MenuBarItem *speakers = devices->menuModel()->itemAt(1);
    QVERIFY(speakers);
    speakers->trigger();
    // The check mark may follow the choice only after a turn of the event loop, hence the wait.
    // The next line shows that the devices exclude each other: choosing the second leaves the
    // first unchecked.
    QTRY_VERIFY(speakers->isChecked());
    QVERIFY(!devices->menuModel()->itemAt(0)->isChecked());
}

// In a build with Qt Widgets this macro creates a QApplication, which the message boxes and panel
// windows need. The moc file is included below because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(TestSessionUiDataBindings)
#include "tst_sessionuidatabindings.moc"
