// The main window's calls over the stand-in core: dialling a typed number
// with the first call action that may run, numbers from elsewhere cleaned
// and dialled on the next turn or after a yes, the remembered number, the
// default action of the list with its call confirmation, the call mode and
// the executive identity.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreCallAs.h"
#include "commscore/account/sources/CoreExecutivesSource.h"
#include "commscore/actions/CoreActionItem.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/media/CoreAudioDevice.h"
#include "commscore/model/CoreWrapperModel.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "commscore/services/CoreService.h"
#include "commscore/session/calls/CoreDialData.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/TimelineEntry.h"
#include "menus/context/ContextMenuHandler.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "models/search/SearchManager.h"
#include "models/selection/ContactSelectionHandler.h"
#include "tests/support/MessageBoxProbe.h"
#include "tests/support/PageEngine.h"
#include "tests/support/SignedInCore.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/controller/UiController.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

// Finds the button by its role, so the tests do not depend on its label. Returns null when the box
// has no accepting button; the callers click the result directly, so they use it only on boxes
// that offer the call.
QAbstractButton *acceptButton(MessageBoxDialog *box)
{
    for (QAbstractButton *button : box->buttonBox()->buttons()) {
        if (box->buttonBox()->buttonRole(button) == QDialogButtonBox::AcceptRole)
            return button;
    }
    return nullptr;
}

// Lists the action ids in the order they ran, repeats included. The log is static and shared by
// all controllers, so exact comparisons hold only because cleanup() empties it after each row.
QList<int> executedIds()
{
    QList<int> ids;
    for (const CoreActionsProvider::Execution &run : CoreActionsProvider::executions())
        ids << run.actionId;
    return ids;
}

} // namespace

// One signed-in core and one UI controller serve all the tests, while each test makes its own main
// window. Calls, history, message boxes and configuration live outside that window, so cleanup()
// has to take them back after every row.
class TestMainWindowCalls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void dialNumberUsesTheFirstCallActionThatMayRun_data();
    void dialNumberUsesTheFirstCallActionThatMayRun();
    void numbersFromElsewhere_data();
    void numbersFromElsewhere();
    void askedNumberDialsOnlyOnCall_data();
    void askedNumberDialsOnlyOnCall();
    void rememberedNumber_data();
    void rememberedNumber();
    void secondConfirmationReplacesFirst();
    void callModeChoosesTheDefault();
    void executiveIdentity();
    void callAsIdentityChosenFromTheMenu();
    void chatWithAnAddress_data();
    void chatWithAnAddress();
    void activeCallAudioChoiceThroughThePopup_data();
    void activeCallAudioChoiceThroughThePopup();

private:
    std::unique_ptr<MainWindowController> makeController();
    Contact *addContact(const QString &name);
    void selectContact(MainWindowController *controller, Contact *contact);

    SignedInCore m_core;
    // Declared after m_core, so it is destroyed before the core whose account it was given.
    std::unique_ptr<UiController> m_uiController;
    // The history the account starts with; the calls a test makes join it
    // when they end and are taken out again.
    QSet<QString> m_history;
};

void TestMainWindowCalls::initTestCase()
{
    QVERIFY(m_core.start(setUpPageEngine));
    CoreAccount *account = m_core.session()->account();
    // Can only be made once the core has started, because it takes the account and its service
    // reference.
    m_uiController = std::make_unique<UiController>(account, account->coreServiceRef(), nullptr, nullptr);
    for (const TimelineEntry *entry : account->timelineData()->entries())
        m_history.insert(entry->id());
}

// The order matters: calls end before the history is trimmed, because a call joins the history
// only when it ends. The other way round, the calls of this row would stay in the timeline for the
// next one.
void TestMainWindowCalls::cleanup()
{
    // A box left open, for example by a failed check, would spoil the tests that expect exactly
    // one box or none.
    for (MessageBoxDialog *box : messageBoxes())
        delete box;
    for (int id : CoreControl::communicationSessionIds())
        CoreControl::endCall(id);
    CoreTimelineData *timeline = m_core.session()->account()->timelineData();
    // Works on a copy of the list, as removeEntry() changes the timeline while the loop is
    // running.
    const QList<TimelineEntry *> entries = timeline->entries();
    for (const TimelineEntry *entry : entries) {
        if (!m_history.contains(entry->id()))
            timeline->removeEntry(entry->id());
    }
    // Together with the guest lobby below this makes the default action ask first. Left on, it
    // would break callModeChoosesTheDefault(), which expects the action to run at once.
    CoreControl::setConfigurationValue(384, QVariant());
    CoreControl::setRoomGuestLobbyEnabled(false);
    CoreActionsProvider::clearExecutions();
}

// Uses the shared UI controller and no action registry, since these tests reach the actions
// through the window's own provider.
std::unique_ptr<MainWindowController> TestMainWindowCalls::makeController()
{
    return std::make_unique<MainWindowController>(m_core.session(), m_uiController.get(), nullptr, nullptr, nullptr,
                                                  false);
}

Contact *TestMainWindowCalls::addContact(const QString &name)
{
    static int next = 0;
    ++next;
    return m_core.session()->account()->contextHandle()->addContact(
        QStringLiteral("call%1").arg(next), QStringLiteral("sip:call%1@lumeris.test").arg(next), name);
}

// The contact is wrapped as a plain QObject pointer, because a QVariant remembers the exact type
// it was made from and a Contact pointer would be stored as a different one.
void TestMainWindowCalls::selectContact(MainWindowController *controller, Contact *contact)
{
    controller->contactSelectionHandler()->selectByContact(QVariant::fromValue<QObject *>(contact));
}

void TestMainWindowCalls::dialNumberUsesTheFirstCallActionThatMayRun_data()
{
    QTest::addColumn<QList<int>>("disabled");
    // A 0 stands for "no action ran"; any other value is the id of the one action expected.
    QTest::addColumn<int>("triggered");
    // The main window offers the call actions in the order 4, 6, 5.
    QTest::newRow("all may run") << QList<int>{} << 4;
    // With 4 switched off the next in the order is 6, not 5, so this row would fail if the actions
    // were tried by ascending id.
    QTest::newRow("call switched off") << QList<int>{4} << 6;
    QTest::newRow("only the alternate call") << QList<int>{4, 6} << 5;
    QTest::newRow("none may run") << QList<int>{4, 5, 6} << 0;
}

void TestMainWindowCalls::dialNumberUsesTheFirstCallActionThatMayRun()
{
    QFETCH(QList<int>, disabled);
    QFETCH(int, triggered);
    std::unique_ptr<MainWindowController> controller = makeController();
    for (int id : disabled)
        controller->actionsProvider()->setActionEnabled(id, false);
    // A selected contact gives way to the dialled number.
    selectContact(controller.get(), addContact(QStringLiteral("Selected Before")));

    // The search is switched on first so that its end can be observed: a call closes it, while a
    // number that no action may dial leaves it open.
    controller->mainWindowSearchManager()->setActive(true);
    controller->dialNumber(QStringLiteral("+4930555"));
    // The number is stored and the contact selection cleared even when no action may run, so these
    // checks come before the early return of that row.
    QCOMPARE(controller->dialData()->item(20).toString(), QStringLiteral("+4930555"));
    QCOMPARE(controller->secondSelectionTracker()->objects(), QList<QObject *>{controller->dialData()});
    QVERIFY(controller->contactSelectionHandler()->selection().isEmpty());
    QCOMPARE(executedIds(), triggered ? QList<int>{triggered} : QList<int>{});
    if (!triggered) {
        QVERIFY(CoreControl::communicationSessionIds().isEmpty());
        QVERIFY(controller->mainWindowSearchManager()->isActive());
        return;
    }
    // The action must have run on the dial data and not on the contact that was selected before.
    QCOMPARE(CoreActionsProvider::executions().first().target.data(), controller->dialData());
    // A call ends the search.
    QVERIFY(!controller->mainWindowSearchManager()->isActive());
    // The call shows in the active communications and ends through the core.
    QAbstractItemModel *active = controller->activeCommsFilterModel();
    // The call appears as one row with the number as its text, and the row disappears as soon as
    // the core ends the call, without a turn of the event loop.
    QCOMPARE(active->rowCount(), 1);
    QCOMPARE(active->index(0, 0).data().toString(), QStringLiteral("+4930555"));
    const QList<int> sessions = CoreControl::communicationSessionIds();
    QCOMPARE(sessions.size(), 1);
    QVERIFY(CoreControl::endCall(sessions.first()));
    QCOMPARE(active->rowCount(), 0);
}

void TestMainWindowCalls::numbersFromElsewhere_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("dialled");
    // Blanks, brackets and the hyphen are dropped while the leading plus stays, so "+49 (30)
    // 123-45" becomes "+493012345".
    QTest::newRow("separators go") << "+49 (30) 123-45" << "+493012345";
    QTest::newRow("dial characters stay") << "*31#0800 1" << "*31#08001";
    // The scheme and the mixed case come through untouched, so the cleaning for numbers is not
    // applied to an address.
    QTest::newRow("an address goes as given") << "SIP:Anna.Berg@lumeris.test" << "SIP:Anna.Berg@lumeris.test";
    // No character of this text can be dialled, so the cleaned number is empty and no action may
    // run.
    QTest::newRow("nothing to dial") << "call me" << "";
    QTest::newRow("empty") << "" << "";
}

void TestMainWindowCalls::numbersFromElsewhere()
{
    QFETCH(QString, number);
    QFETCH(QString, dialled);
    std::unique_ptr<MainWindowController> controller = makeController();
    bool accepted = false;
    // The last argument switches the question off, so the number is dialled without a message box.
    // The flag is set during the call itself and turns true even for input that holds nothing to
    // dial.
    controller->confirmAndCallNumber(number, &accepted, false);
    QVERIFY(accepted);
    // Not at once: on the next turn of the event loop.
    QVERIFY(executedIds().isEmpty());
    // Checked before any event runs: neither the stored number nor the action log may change
    // inside the call.
    QVERIFY(controller->dialData()->item(20).toString().isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(controller->dialData()->item(20).toString(), dialled);
    QCOMPARE(executedIds(), dialled.isEmpty() ? QList<int>{} : QList<int>{4});
    QVERIFY(messageBoxes().isEmpty());
    // Without a flag to set it still goes.
    controller->confirmAndCallNumber(number, nullptr, false);
}

void TestMainWindowCalls::askedNumberDialsOnlyOnCall_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("dialled");
    QTest::newRow("call") << "call" << true;
    QTest::newRow("cancel") << "cancel" << false;
    QTest::newRow("finished without an answer") << "finish" << false;
    QTest::newRow("closed") << "close" << false;
}

void TestMainWindowCalls::askedNumberDialsOnlyOnCall()
{
    QFETCH(QString, answer);
    QFETCH(bool, dialled);
    std::unique_ptr<MainWindowController> controller = makeController();
    // The number is cleaned before the question is put, so "0800-111" has to appear as "0800111"
    // in the text of the box.
    controller->confirmAndCallNumber(QStringLiteral("0800-111"), nullptr, true);
    // The question also waits for the next turn of the event loop, so no box exists until the
    // events have run.
    QCoreApplication::processEvents();
    QCOMPARE(messageBoxes().size(), 1);
    MessageBoxDialog *box = messageBoxes().first();
    QVERIFY(box->textLabel()->text().contains(QStringLiteral("0800111")));
    QVERIFY(executedIds().isEmpty());
    // Only the first branch agrees. The other three end the box by its Cancel button, by finish()
    // without an answer and by closeBox(), and none of them may count as a yes.
    if (answer == QLatin1String("call"))
        acceptButton(box)->click();
    else if (answer == QLatin1String("cancel"))
        box->buttonBox()->button(QDialogButtonBox::Cancel)->click();
    else if (answer == QLatin1String("finish"))
        box->finish();
    else
        box->closeBox();
    // Lets a dial queued by the answer run. For the three refusals it also gives a wrong dial the
    // chance to show up before the log is compared.
    QCoreApplication::processEvents();
    QCOMPARE(executedIds(), dialled ? QList<int>{4} : QList<int>{});
}

void TestMainWindowCalls::rememberedNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("tracked");
    // The "item" column is the cleaned number expected in the dial data, and "tracked" tells
    // whether the dial data ends up in the second selection.
    QTest::newRow("valid") << "+49 30 1234" << "+49301234" << true;
    // Letters make the number invalid: the dial data gets no number but is still tracked, which
    // sets this row apart from the empty one.
    QTest::newRow("invalid") << "12ab" << "" << true;
    QTest::newRow("empty") << "" << "" << false;
}

void TestMainWindowCalls::rememberedNumber()
{
    QFETCH(QString, number);
    QFETCH(QString, item);
    QFETCH(bool, tracked);
    std::unique_ptr<MainWindowController> controller = makeController();
    // An address is put in first, so the check below proves that remembering a number removes it,
    // even when that number is invalid or empty.
    controller->dialData()->setItem(79, QStringLiteral("someone@lumeris.test"));
    controller->setDialpadLastDialedNumber(number);
    CoreDialData *dialData = controller->dialData();
    QCOMPARE(dialData->item(20).toString(), item);
    QCOMPARE(dialData->item(75).toString(), item);
    QVERIFY(dialData->item(79).toString().isEmpty());
    QCOMPARE(controller->secondSelectionTracker()->contains(dialData), tracked);
    // The text is remembered as it was given. For "+49 30 1234" the dial data holds "+49301234",
    // while this getter still returns the blanks, and "12ab" comes back although it was not
    // accepted as a number.
    QCOMPARE(controller->lastDialedNumber(), number);

    // An address for a chat replaces the numbers; an empty one is ignored.
    controller->setEmailAddressForConferaChat(QString());
    QCOMPARE(dialData->item(20).toString(), item);
    controller->setEmailAddressForConferaChat(QStringLiteral("anna@lumeris.test"));
    QVERIFY(dialData->item(20).toString().isEmpty());
    QCOMPARE(dialData->item(79).toString(), QStringLiteral("anna@lumeris.test"));
    // Also holds in the row with the empty number, where the dial data was not tracked until the
    // address was set.
    QVERIFY(controller->secondSelectionTracker()->contains(dialData));
}

void TestMainWindowCalls::secondConfirmationReplacesFirst()
{
    // This value and the guest lobby have to be set before the default action is triggered; with
    // both on, the action asks first. cleanup() takes them back.
    CoreControl::setConfigurationValue(384, true);
    CoreControl::setRoomGuestLobbyEnabled(true);
    std::unique_ptr<MainWindowController> controller = makeController();
    Contact *contact = addContact(QStringLiteral("Ola Strand"));
    selectContact(controller.get(), contact);

    controller->handleDefaultAction();
    // The QPointer turns null once the box is deleted. No events run between the second request
    // and the check, so the first box has to be deleted at once and not by deleteLater().
    QPointer<MessageBoxDialog> first = controller->callConfirmationBox();
    QVERIFY(first);
    QVERIFY(first->textLabel()->text().contains(QStringLiteral("Ola Strand")));
    controller->handleDefaultAction();
    QVERIFY(!first);
    QPointer<MessageBoxDialog> second = controller->callConfirmationBox();
    QVERIFY(second);
    QCOMPARE(messageBoxes().size(), 1);
    // Neither asking twice nor replacing the box may run the action; it runs only after the click
    // below, and then once.
    QVERIFY(executedIds().isEmpty());

    acceptButton(second)->click();
    QCoreApplication::processEvents();
    QCOMPARE(executedIds(), QList<int>{4});
    const QList<int> sessions = CoreControl::communicationSessionIds();
    QCOMPARE(sessions.size(), 1);
    // The single call that results has to belong to the contact itself, which the same pointer
    // proves.
    QCOMPARE(CoreSessionControl::signedIn()->session(sessions.first())->contact(), contact);

    // A changed selection makes an open question go.
    controller->handleDefaultAction();
    QPointer<MessageBoxDialog> stale = controller->callConfirmationBox();
    QVERIFY(stale);
    controller->contactSelectionHandler()->clearSelection();
    // This box may go on a later turn of the event loop, so the check polls instead of looking
    // only once.
    QTRY_VERIFY(!stale);
}

void TestMainWindowCalls::callModeChoosesTheDefault()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    QSignalSpy changed(controller.get(), &MainWindowController::callModeChanged);
    selectContact(controller.get(), addContact(QStringLiteral("Per Holm")));
    // Shows the starting default of 4, so that the 6 found further down really comes from the
    // changed call mode.
    QCOMPARE(controller->actionsProvider()->defaultActionItem()->kind(), 4);
    controller->setCallMode(6);
    // Setting the same mode again must not announce a change, so the two calls make one signal.
    controller->setCallMode(6);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(controller->callMode(), 6);
    QCOMPARE(controller->actionsProvider()->defaultActionItem()->kind(), 6);
    // Without the confirmation the default runs at once.
    controller->triggerDefaultAction(QStringLiteral("text"), true);
    controller->triggerDefaultAction();
    // The inner parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma between the two ids would otherwise split the macro argument.
    QCOMPARE(executedIds(), (QList<int>{6, 6}));
}

void TestMainWindowCalls::executiveIdentity()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    // A new contact is a change of the contact data, which the window
    // announces on its own: it comes before the count starts.
    Contact *boss = addContact(QStringLiteral("Bo Chef"));
    QSignalSpy changed(controller.get(), &MainWindowController::executiveCallContactChanged);
    QCOMPARE(controller->executiveCallContact(), nullptr);
    // The setter takes any QObject, so a plain one can be offered to it. It has to be refused
    // without a signal and without becoming the identity.
    QObject notAContact;
    controller->setExecutiveCallContact(&notAContact);
    QCOMPARE(changed.count(), 0);
    controller->setExecutiveCallContact(boss);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(controller->executiveCallContact(), boss);

    // The executives search comes once the account names executives.
    QVERIFY(!controller->executivesSearchManager());
    // The account is shared by all tests, so the check just above holds only as long as no earlier
    // test names executives.
    m_core.session()->account()->executivesSource()->setExecutives({QStringLiteral("Bo Chef")});
    QVERIFY(controller->executivesSearchManager());
    // Without the messaging service the executives are searched among the
    // contacts, a contact source and the directory.
    auto *executives = qobject_cast<SearchManager *>(controller->executivesSearchManager());
    // The getter returns a more general type; the cast gives null for any other class, which this
    // check catches before the search mode is read.
    QVERIFY(executives);
    QCOMPARE(executives->searchMode(), SearchManager::ContactsSearchMode);
}

void TestMainWindowCalls::callAsIdentityChosenFromTheMenu()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    Contact *boss = addContact(QStringLiteral("Cai Chef"));
    Contact *other = addContact(QStringLiteral("Dag Chef"));
    QVERIFY(boss->contactKey() != 0);
    // The identities the menu lists, by contact id.
    CoreService *service = m_core.session()->account()->coreService();
    CoreContactsModel identities;
    // The wanted contact comes second on purpose. A lookup that took the first identity instead of
    // comparing ids would return the other contact and fail.
    identities.addContacts({other, boss});
    service->setItemModel(CoreService::AssistantsKind, &identities);
    MenuModel menu(nullptr, 0);
    MenuBarItem *entry = menu.createItem(boss->displayName());
    // The entry carries only the contact's key, so the window has to find the contact behind it
    // among the identities of the service.
    entry->setUserData(boss->contactKey());
    controller->onCallAsExecutiveChosen(entry);
    // The model is a local that the service only borrows, so it is taken back before the function
    // ends. No check stands between lending and return, so an early exit cannot leave the service
    // with a dangling pointer.
    service->setItemModel(CoreService::AssistantsKind, nullptr);
    // The identity in use is the contact itself, which the menu ticks.
    QCOMPARE(controller->executiveCallContact(), boss);
}

void TestMainWindowCalls::chatWithAnAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("chat");
    QTest::addColumn<bool>("contact");
    QTest::newRow("new address") << "new.person@lumeris.test" << true << false;
    QTest::newRow("a contact's address") << "mia.berg@lumeris.test" << true << true;
    QTest::newRow("a name") << "Mia Berg" << false << false;
    // An @ alone is not enough: text with markup characters is refused although it looks like an
    // address.
    QTest::newRow("markup") << "<b>mia</b>@lumeris.test" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

// An e-mail address typed in the search opens a chat with it: with the
// contact of that address when there is one; a second time, the same chat.
void TestMainWindowCalls::chatWithAnAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, chat);
    QFETCH(bool, contact);
    AccountContext *context = m_core.session()->account()->contextHandle();
    // The contact stays in the shared account, so it is created by the first row and found again
    // by the later ones, which avoids adding the same id twice.
    Contact *mia = context->findContact(QStringLiteral("mail-mia"));
    if (!mia)
        mia = context->addContact(QStringLiteral("mail-mia"), QStringLiteral("mia.berg@lumeris.test"),
                                  QStringLiteral("Mia Berg"));
    std::unique_ptr<MainWindowController> controller = makeController();
    const QList<int> before = CoreControl::communicationSessionIds();

    controller->chatWithAddress(address);
    const QList<int> after = CoreControl::communicationSessionIds();
    QCOMPARE(after.size(), before.size() + (chat ? 1 : 0));
    // For refused input the unchanged number of sessions is the whole test, as there is no session
    // to look at.
    if (!chat)
        return;
    CommunicationSession *session = CoreSessionControl::signedIn()->session(after.last());
    QVERIFY(session && session->chat());
    // A known address has to lead to the very same contact object; an unknown one gives no
    // contact, and the typed address is kept as the remote party instead.
    QCOMPARE(session->contact(), contact ? mia : nullptr);
    if (!contact)
        QCOMPARE(session->remoteParty(), address);
    controller->chatWithAddress(address);
    // The list of ids is compared as a whole, so asking again may neither open a second chat nor
    // replace the first.
    QCOMPARE(CoreControl::communicationSessionIds(), after);
}

void TestMainWindowCalls::activeCallAudioChoiceThroughThePopup_data()
{
    QTest::addColumn<bool>("pickHeadset");
    QTest::newRow("speakers to headset") << true;
    QTest::newRow("headset to speakers") << false;
}

void TestMainWindowCalls::activeCallAudioChoiceThroughThePopup()
{
    QFETCH(bool, pickHeadset);
    CoreAccount *account = m_core.session()->account();
    CoreAudioDevice *device = account->audioDevice();
    QVERIFY(device);
    // The device starts on the opposite of the wanted choice, so the test cannot pass without a
    // real change.
    device->setHeadset(!pickHeadset);
    // A provider that offers calls: the UI controller has its audio helper.
    CoreControl::setConfigurationValue(124, true);
    // A UI controller of its own is needed, because the shared one was made before the value above
    // was set.
    UiController uiController(account, account->coreServiceRef(), nullptr, nullptr);
    auto controller = std::make_unique<MainWindowController>(m_core.session(), &uiController, nullptr, nullptr,
                                                             nullptr, false);
    const int id = CoreControl::startCall(QStringLiteral("+4940777"), false);
    CommunicationSession *session = account->sessionControl()->session(id);
    QVERIFY(session);
    // Both trackers are emptied first, so the call added below is the only thing selected when the
    // menu is built.
    controller->secondSelectionTracker()->reset();
    controller->selectionTracker()->reset();
    controller->selectionTracker()->addOne(session, 0);

    // The active call row's menu, shown as the window shows it: the QML
    // menu over the popup's entries.
    auto *handler = controller->findChild<ContextMenuHandler *>();
    QVERIFY(handler);
    handler->showActiveCommsPopupMenu(false, QPoint(10, 10));
    MenuModel *menu = controller->menuModel();
    QVERIFY(menu);
    MenuBarItem *audio = nullptr;
    QStringList texts;
    // An item may be null, so it is checked before use. The texts are collected only for the
    // failure message, which then shows what the menu did contain.
    for (int row = 0; row < menu->count(); ++row) {
        MenuBarItem *item = menu->itemAt(row);
        texts << (item ? item->text() : QString());
        // The one submenu of the call's menu here.
        if (item && item->menuModel())
            audio = item;
    }
    QVERIFY2(audio, qPrintable(texts.join(QLatin1Char(','))));
    MenuBarItem *choice = nullptr;
    const QString wanted = pickHeadset ? QStringLiteral("Headset") : QStringLiteral("Speakers");
    QStringList choices;
    for (int row = 0; row < audio->menuModel()->count(); ++row) {
        MenuBarItem *item = audio->menuModel()->itemAt(row);
        choices << (item ? item->text() : QString());
        if (item && item->text() == wanted)
            choice = item;
    }
    QVERIFY2(choice, qPrintable(choices.join(QLatin1Char(','))));

    // Chosen as the QML menu chooses: the entry runs on a later turn, and
    // the menu closes (its source menu goes) at once.
    emit choice->deferredTrigger();
    controller->closeContextMenu();
    // The menu is already closed at this point, so the chosen entry has to reach the device on its
    // own in a later turn of the event loop; the check therefore polls.
    QTRY_COMPARE(device->isHeadset(), pickHeadset);
    // The window goes before the value is taken back and before the local UI controller it uses.
    controller.reset();
    CoreControl::setConfigurationValue(124, QVariant());
}

QTEST_MAIN(TestMainWindowCalls)
#include "tst_mainwindowcalls.moc"
