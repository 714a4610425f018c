// The Incoming Calls page over a signed-in core with its real content: each
// switch's and forwarding's request as the provider answers it (granted,
// refused with its own text, left unanswered), what the services announce
// shown without going back, the remote-office number sent once per change,
// the user's numbers and address checked before they leave the page, the
// forwarding summary, the failure box while another page is shown, and the
// page in the settings view (any QML warning fails).

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/control/CoreControl.h"
#include "commscore/services/callservices/CallService.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/settings/CoreSettingsReport.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "settings/content/CallForwardingItem.h"
#include "settings/content/IncomingCallsSettingsContent.h"
#include "settings/content/SettingsContents.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsModel.h"
#include "settings/model/SettingsPage.h"
#include "settings/model/SettingsPageType.h"
#include "settings/model/SettingsSection.h"
#include "tests/settings/content/SettingsViewHost.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/SignedInCore.h"
#include "translations/LumerisTranslations.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/style/ThemedIconLoader.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using QuickItems::findItem;
using namespace SettingsItemTextId;

namespace {

// init() enters this number in the provider's refusedNumbers. Its characters and length pass the
// page's own check, so it does reach the provider and comes back with error 403.
const QString refusedNumber = QStringLiteral("+1 900 555 0199");
// The page, the forwarding group and the address switch.
const QList<int> pageConfiguration{236, 240, 489, 490};

// The first item of that name that is shown.
QQuickItem *shownItem(QQuickItem *root, const QString &name)
{
    // A hidden item ends the search for its whole subtree, so an item that exists but sits in a
    // closed group is not found. The tests use this to tell shown from merely created.
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = shownItem(child, name))
            return found;
    }
    return nullptr;
}

// Asks the sections in order and returns the first match, or null when none has it. Items inside a
// group are found too: the four forwardings are reached this way although the section lists only
// their group.
SettingsItem *findItemOf(SettingsPage *page, int textId)
{
    for (SettingsSection *section : page->sections()) {
        if (SettingsItem *item = section->findItem(textId))
            return item;
    }
    return nullptr;
}

} // namespace

// All tests share one signed-in core, and so one account and one service manager. What a test
// changes there is put right by init() and cleanup(), which Qt Test runs around each test function
// and each data row.
class TestIncomingCallsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void itemsInOrder_data();
    void itemsInOrder();
    void requestOutcome_data();
    void requestOutcome();
    void valuesFromTheServiceAreNotSentBack();
    void remoteOfficeNumberSentOncePerChange();
    void typedNumbersAreChecked_data();
    void typedNumbersAreChecked();
    void ringCount_data();
    void ringCount();
    void addressIsChecked_data();
    void addressIsChecked();
    void storedAddressIsCheckedBeforeUse();
    void forwardingSummary();
    void noForwardingGroupWithoutItsConfiguration();
    void failureWhileAnotherPageIsShown();
    void pageInTheSettingsView();
    void pageChosenAgainFromTheListIsRefreshed();

private:
    SettingsPage *buildPage();
    CallServiceManager *manager() const { return m_core.account()->callServiceManager(); }
    static void waitIdle(CallService *service);

    SignedInCore m_core{QStringLiteral("calls@lumeris.test"), QStringLiteral("Call Tester")};
    std::unique_ptr<QmlWarningCollector> m_warnings;
    // Declared after m_core, so even without cleanup() the model would be destroyed before the
    // account its pages work on.
    std::unique_ptr<SettingsModel> m_model;
};

void TestIncomingCallsPage::initTestCase()
{
    CoreControl::reset();
    // The callback fills m_warnings, which the two view tests use without a null check. A failed
    // QVERIFY here makes Qt Test skip the test functions, so they do not run without a core.
    QVERIFY(m_core.start([this](QObject *owner) { return setUpPages(owner, m_warnings, &registerQmlTypes); }));
    // Needed before the first buildPage(), since the tests cast the page's content to
    // IncomingCallsSettingsContent.
    registerSettingsContents();
    initialiseLumerisTranslations();
}

void TestIncomingCallsPage::init()
{
    // Set before a test builds its page: a page already made does not serve to show a changed
    // configuration, which is why tests that alter one call buildPage() again.
    for (const int id : pageConfiguration)
        CoreControl::setConfigurationValue(id, true);
    // Each service is provided but switched off. A test that needs fewer services, or none, loads
    // its own data over this before building the page.
    ProviderCallServices data = ProviderCallServices::allOff();
    data.refusedNumbers << refusedNumber;
    manager()->load(data);
    manager()->setAnswerDelayMs(0);
    // An unanswered request ends as a failure after about 20 ms, which keeps the "no answer" tests
    // short and well within the time waitIdle() allows.
    manager()->setRequestTimeoutMs(20);
    manager()->setAnswering(true);
    // The address lives in the account's user settings, which outlast a single test. Without this
    // removal an address written by one row would show up in the next test's page.
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope,
                                                      m_core.account()->userSettings());
    scope.remove(scope.makeKey(IncomingCallsSettingsContent::IncomingCallAddressKey));
}

void TestIncomingCallsPage::cleanup()
{
    m_model.reset();
    // Qt runs deleteLater() deletions only from the event loop, so they are forced here. Otherwise
    // objects released along with the model could live on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Besides the page's own ids this clears 242, which noForwardingGroupWithoutItsConfiguration()
    // turns on. An invalid QVariant is passed rather than false, so that no explicit value is set
    // for the next test.
    for (const int id : pageConfiguration + QList<int>{243, 242})
        CoreControl::setConfigurationValue(id, QVariant());
}

// Replaces m_model, so pages, items and contents from an earlier call must not be used after a
// second one. The result is null when the page has nothing to show and the model leaves it out.
SettingsPage *TestIncomingCallsPage::buildPage()
{
    m_model = std::make_unique<SettingsModel>(nullptr, nullptr);
    m_model->rebuildPages(SettingsContext::forAccount(m_core.account()));
    return m_model->findPage(SettingsPageType::IncomingCalls);
}

// Runs the event loop until the service has no request or refresh under way. A timeout fails the
// test but returns only from this helper, so the calling test still goes on to its next line.
void TestIncomingCallsPage::waitIdle(CallService *service)
{
    QTRY_VERIFY(service->isIdle());
    // The forwarding summary follows on a later turn.
    QCoreApplication::processEvents();
}

void TestIncomingCallsPage::itemsInOrder_data()
{
    // An empty list stands for the full data loaded by init(), not for a provider without
    // services.
    QTest::addColumn<QList<int>>("offered");
    QTest::addColumn<QList<int>>("items");

    using S = CallService;
    QTest::newRow("every service") << QList<int>{} << QList<int>{DoNotDisturb, CallServiceKind11, CallServiceKind10,
                                                                RemoteOffice, CallForwardingGroup, IncomingCallUrl};
    // One forwarding, here the busy one, is enough to bring in the group. The address switch comes
    // last in each row, as it does not depend on a service.
    QTest::newRow("no call waiting, no hidden-number rejection")
        << QList<int>{S::DoNotDisturb, S::ForwardBusy, S::RemoteOffice}
        << QList<int>{DoNotDisturb, RemoteOffice, CallForwardingGroup, IncomingCallUrl};
    // Without any forwarding or remote office, neither the group nor the remote-office switch
    // appears.
    QTest::newRow("the two alone") << QList<int>{S::AnonymousCallRejection, S::CallWaiting}
                                   << QList<int>{CallServiceKind11, CallServiceKind10, IncomingCallUrl};
}

void TestIncomingCallsPage::itemsInOrder()
{
    QFETCH(QList<int>, offered);
    QFETCH(QList<int>, items);
    if (!offered.isEmpty()) {
        const ProviderCallServices all = ProviderCallServices::allOff();
        ProviderCallServices data;
        // Copies just the offered services into otherwise empty data. For the second row that
        // gives three entries, and the services missing from it must leave no item behind.
        for (const int kind : offered)
            data.services.insert(kind, all.services.value(kind));
        manager()->load(data);
    }
    SettingsPage *page = buildPage();
    QVERIFY(page);
    // The list holds top-level items only: the four forwardings and the remote-office number
    // belong to other items and are not expected in it.
    QCOMPARE(page->sections().size(), 1);
    QList<int> shown;
    for (SettingsItem *item : page->sections().at(0)->items())
        shown << item->textId();
    QCOMPARE(shown, items);
}

void TestIncomingCallsPage::requestOutcome_data()
{
    QTest::addColumn<int>("textId");
    // The word "on" switches the item on. Other text is a number, set on a forwarding or typed
    // into the number field.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("answering");
    // The item whose error shows, with its error text id and a piece of it.
    QTest::addColumn<int>("errorItem");
    QTest::addColumn<int>("errorTextId");
    QTest::addColumn<QString>("errorPart");
    QTest::addColumn<bool>("on");

    QTest::newRow("do not disturb on") << int(DoNotDisturb) << "on" << true << int(DoNotDisturb) << int(NoError)
                                       << QString() << true;
    QTest::newRow("do not disturb, no answer")
        << int(DoNotDisturb) << "on" << false << int(DoNotDisturb) << int(DoNotDisturbFailed)
        << "did not answer in time" << false;
    // Entering a number does not switch the forwarding on, so the item is expected to be off
    // although the request was granted.
    QTest::newRow("forward always to a number")
        << int(CallForwardingAlways) << "+1 555 0100" << true << int(CallForwardingAlways) << int(NoError)
        << QString() << false;
    // The expected piece spans the seam between the end of the provider's own text and the general
    // message with the code, so both parts and their order are checked.
    QTest::newRow("forward when busy to a refused number")
        << int(CallForwardingKind3) << refusedNumber << true << int(CallForwardingKind3)
        << int(CallForwardingKind3Failed) << "not allowed for your line. – The provider refused the change (error 403)"
        << false;
    QTest::newRow("not reachable, no answer")
        << int(CallForwardingKind4) << "+1 555 0100" << false << int(CallForwardingKind4)
        << int(CallForwardingKind4Failed) << "did not answer in time" << false;
    // Waiting and errors for the number field appear at the remote-office switch above it, so the
    // item changed and the item watched differ in this row and the next.
    QTest::newRow("remote-office number") << int(RemoteOfficeNumber) << "+1 555 0177" << true << int(RemoteOffice)
                                          << int(NoError) << QString() << false;
    QTest::newRow("remote-office number refused")
        << int(RemoteOfficeNumber) << refusedNumber << true << int(RemoteOffice) << int(RemoteOfficeFailed)
        << "error 403" << false;
    QTest::newRow("hidden numbers rejected") << int(CallServiceKind11) << "on" << true << int(CallServiceKind11)
                                             << int(NoError) << QString() << true;
    QTest::newRow("call waiting, no answer")
        << int(CallServiceKind10) << "on" << false << int(CallServiceKind10) << int(CallServiceKind10Failed)
        << "did not answer in time" << false;
}

void TestIncomingCallsPage::requestOutcome()
{
    QFETCH(int, textId);
    QFETCH(QString, change);
    QFETCH(bool, answering);
    QFETCH(int, errorItem);
    QFETCH(int, errorTextId);
    QFETCH(QString, errorPart);
    QFETCH(bool, on);

    SettingsPage *page = buildPage();
    QVERIFY(page);
    // Marks the page as on screen, so a failure is shown at its item and not in a box. It also
    // starts a refresh of the services, which has to finish before the steps below.
    page->content()->setActive(true);
    auto *content = qobject_cast<IncomingCallsSettingsContent *>(page->content());
    QVERIFY(content);
    // The number field leads to the same service as its switch, so one lookup serves both
    // remote-office rows.
    CallService *service = content->serviceForText(textId);
    QVERIFY(service);
    waitIdle(service);
    SettingsItem *item = findItemOf(page, textId);
    SettingsItem *shown = findItemOf(page, errorItem);
    QVERIFY(item && shown);
    manager()->setAnswering(answering);
    // Taken after the refresh and before the change. A refused or unanswered request must bring
    // the service back to exactly this state.
    const CallService::State before = service->state();

    if (change == QLatin1String("on"))
        item->setOn(true);
    else if (auto *forwarding = qobject_cast<CallForwardingItem *>(item))
        forwarding->setForwardToPhoneNumber(change);
    else
        item->setValue(change);
    // Busy while the provider has the request.
    QVERIFY(shown->isWaiting());
    // Even with a delay of 0 the answer arrives through the event loop and not inside the setter,
    // which is why the waiting state could be seen just before.
    waitIdle(service);
    QVERIFY(!shown->isWaiting());
    QCOMPARE(shown->errorTextId(), errorTextId);
    QVERIFY2(shown->errorText().contains(errorPart), qPrintable(shown->errorText()));
    QCOMPARE(item->isOn(), on);
    if (errorTextId != NoError) {
        QCOMPARE(service->state(), before);
        // Shown as plain words: nothing of the provider's text is taken as
        // markup, and the page is on screen, so no box opens.
        QVERIFY(!content->failureBox());
    }
    // Counts change requests only, since the refresh from setActive() is not among them. One is
    // expected for failures too: the request is not repeated by itself.
    QCOMPARE(manager()->requests(service->kind()).size(), 1);
}

// Guards against a loop in which a value announced by a service sets an item, and the item then
// sends that value back as if the user had changed it.
void TestIncomingCallsPage::valuesFromTheServiceAreNotSentBack()
{
    SettingsPage *page = buildPage();
    QVERIFY(page);
    auto *content = qobject_cast<IncomingCallsSettingsContent *>(page->content());
    SettingsItem *doNotDisturb = findItemOf(page, DoNotDisturb);
    SettingsItem *remoteOffice = findItemOf(page, RemoteOffice);
    SettingsItem *officeNumber = findItemOf(page, RemoteOfficeNumber);
    QVERIFY(doNotDisturb && remoteOffice && officeNumber);

    // The other side switches do not disturb on: shown, not requested.
    QVERIFY(manager()->setProviderActive(CallService::DoNotDisturb, true));
    QVERIFY(doNotDisturb->isOn());
    // A refresh announces every field of every service.
    CallService::State office = manager()->providerState(CallService::RemoteOffice);
    office.remoteOfficeNumber = QStringLiteral("+1 555 0123");
    office.active = true;
    // Changes what the provider holds without the page being told. The new number and state reach
    // the items only through the refresh that setActive() starts.
    manager()->store(CallService::RemoteOffice, office);
    content->setActive(true);
    waitIdle(content->serviceForText(RemoteOffice));
    QVERIFY(remoteOffice->isOn());
    QCOMPARE(officeNumber->value(), QStringLiteral("+1 555 0123"));
    for (CallService *service : manager()->services())
        QVERIFY2(manager()->requests(service->kind()).isEmpty(), qPrintable(QString::number(service->kind())));

    // A page made while a service is on shows it at once.
    SettingsPage *again = buildPage();
    // No waiting between building and checking: the items must take the services' present state
    // while they are made, not from a later announcement.
    QVERIFY(findItemOf(again, DoNotDisturb)->isOn());
    QVERIFY(findItemOf(again, RemoteOffice)->isOn());
    QCOMPARE(findItemOf(again, RemoteOfficeNumber)->value(), QStringLiteral("+1 555 0123"));
}

// Follows the request count through the test: 1 after the first number, still 1 after the same
// number again, 2 after a new one, 3 after clearing it, and still 3 after the stopped switch-on.
void TestIncomingCallsPage::remoteOfficeNumberSentOncePerChange()
{
    SettingsPage *page = buildPage();
    QVERIFY(page);
    SettingsItem *field = findItemOf(page, RemoteOfficeNumber);
    auto *content = qobject_cast<IncomingCallsSettingsContent *>(page->content());
    CallService *service = content->serviceForText(RemoteOffice);

    field->setValue(QStringLiteral("+1 555 0177"));
    waitIdle(service);
    QCOMPARE(manager()->requests(CallService::RemoteOffice).size(), 1);
    // The same number again, as the field reports it after editing: nothing.
    field->setValue(QStringLiteral("+1 555 0177"));
    QCOMPARE(manager()->requests(CallService::RemoteOffice).size(), 1);
    field->setValue(QStringLiteral("+1 555 0178"));
    waitIdle(service);
    QCOMPARE(manager()->requests(CallService::RemoteOffice).size(), 2);
    QCOMPARE(service->remoteOfficeNumber(), QStringLiteral("+1 555 0178"));

    // Switching on without a number is stopped at the page.
    SettingsItem *remoteOffice = findItemOf(page, RemoteOffice);
    // Clearing the field is a change like any other and is sent, which brings the count to 3.
    field->setValue(QString());
    waitIdle(service);
    QCOMPARE(manager()->requests(CallService::RemoteOffice).size(), 3);
    remoteOffice->setOn(true);
    // The switch falls back at once, and the reason is shown at the number field, where the user
    // has to act, not at the switch.
    QVERIFY(!remoteOffice->isOn());
    QCOMPARE(field->errorTextId(), int(InvalidPhoneNumber));
    QCOMPARE(manager()->requests(CallService::RemoteOffice).size(), 3);
}

void TestIncomingCallsPage::typedNumbersAreChecked_data()
{
    QTest::addColumn<QString>("typed");
    // The number as it must arrive at the provider. An empty value means that the page keeps the
    // typed text back and sends nothing.
    QTest::addColumn<QString>("sent");

    QTest::newRow("number with spaces around") << " +1 555 0100 " << "+1 555 0100";
    QTest::newRow("letters") << "call me" << QString();
    QTest::newRow("two digits") << "12" << QString();
    QTest::newRow("plus inside") << "555+0100" << QString();
    QTest::newRow("dashes") << "555-0100" << QString();
    // This row and the next sit on both sides of the limit: 32 digits are sent unchanged, 33 are
    // refused whole and not cut short.
    QTest::newRow("33 characters") << QString(33, QLatin1Char('5')) << QString();
    QTest::newRow("32 characters") << QString(32, QLatin1Char('5')) << QString(32, QLatin1Char('5'));
    QTest::newRow("markup") << "<b>5550100</b>" << QString();
}

// Types the same text into a forwarding and into the remote-office field, so both must follow the
// same rules. Each row ends with either one request per service or none.
void TestIncomingCallsPage::typedNumbersAreChecked()
{
    QFETCH(QString, typed);
    QFETCH(QString, sent);

    SettingsPage *page = buildPage();
    QVERIFY(page);
    auto *forwarding = qobject_cast<CallForwardingItem *>(findItemOf(page, CallForwardingAlways));
    SettingsItem *officeNumber = findItemOf(page, RemoteOfficeNumber);
    QVERIFY(forwarding && officeNumber);
    forwarding->setForwardToPhoneNumber(typed);
    officeNumber->setValue(typed);
    waitIdle(forwarding->service());
    waitIdle(qobject_cast<IncomingCallsSettingsContent *>(page->content())->serviceForText(RemoteOffice));

    const int requests = sent.isEmpty() ? 0 : 1;
    QCOMPARE(manager()->requests(CallService::ForwardAlways).size(), requests);
    QCOMPARE(manager()->requests(CallService::RemoteOffice).size(), requests);
    if (requests) {
        // The cleaned number is also what the page shows: " +1 555 0100 " typed gives "+1 555
        // 0100" in both fields.
        QCOMPARE(forwarding->forwardToPhoneNumber(), sent);
        QCOMPARE(officeNumber->value(), sent);
        QCOMPARE(forwarding->errorTextId(), int(NoError));
        return;
    }
    // Kept as typed, with the reason; switching on is refused as well.
    for (SettingsItem *item : {static_cast<SettingsItem *>(forwarding), officeNumber}) {
        QCOMPARE(item->errorTextId(), int(InvalidPhoneNumber));
        QVERIFY(item->errorText().contains(QLatin1String("at most 32 characters")));
    }
    QCOMPARE(forwarding->forwardToPhoneNumber(), typed);
    QCOMPARE(officeNumber->value(), typed);
    // The refused text is still in the field, so switching on would have no usable number. The
    // item stays off and the request count stays 0.
    forwarding->setActive(true);
    QVERIFY(!forwarding->isActive());
    QCOMPARE(manager()->requests(CallService::ForwardAlways).size(), 0);
    // A good number afterwards clears the error.
    forwarding->setForwardToPhoneNumber(QStringLiteral("+1 555 0100"));
    QCOMPARE(forwarding->errorTextId(), int(NoError));
    waitIdle(forwarding->service());
    // Only the good number was sent. The count of 1 also shows that the refused text and the
    // refused switch-on were not kept back and sent later.
    QCOMPARE(manager()->requests(CallService::ForwardAlways).size(), 1);
}

void TestIncomingCallsPage::ringCount_data()
{
    QTest::addColumn<QString>("typed");
    // The count the provider should receive, or -1 when the typed text is refused. The accepted
    // range is 2 to 10, both ends included.
    QTest::addColumn<int>("sent");

    QTest::newRow("4 rings") << "4" << 4;
    QTest::newRow("the fewest") << "2" << 2;
    QTest::newRow("the most") << "10" << 10;
    QTest::newRow("one too few") << "1" << -1;
    QTest::newRow("one too many") << "11" << -1;
    QTest::newRow("no number") << "four" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestIncomingCallsPage::ringCount()
{
    QFETCH(QString, typed);
    QFETCH(int, sent);

    SettingsPage *page = buildPage();
    auto *noAnswer = qobject_cast<CallForwardingItem *>(findItemOf(page, CallForwardingNoAnswer));
    auto *always = qobject_cast<CallForwardingItem *>(findItemOf(page, CallForwardingAlways));
    QVERIFY(noAnswer && always);
    QVERIFY(noAnswer->useNumberOfRings());
    QCOMPARE(noAnswer->numberOfRingsRangeMin(), 2);
    QCOMPARE(noAnswer->numberOfRingsRangeMax(), 10);
    // Rings apply to the no-answer forwarding. The unconditional one reports no use of them and an
    // upper limit of 0.
    QVERIFY(!always->useNumberOfRings());
    QCOMPARE(always->numberOfRingsRangeMax(), 0);

    // Set up before the change, so that it records whether the item announces its ring count after
    // refused input.
    QSignalSpy shown(noAnswer, &CallForwardingItem::numberOfRingsChanged);
    noAnswer->setNumberOfRings(typed);
    waitIdle(noAnswer->service());
    // The provider starts at 4: the same count is not sent again.
    const int requests = sent == -1 || sent == 4 ? 0 : 1;
    QCOMPARE(manager()->requests(CallService::ForwardNoAnswer).size(), requests);
    // Typing "11" sends nothing and leaves "4", while typing "10" sends one request and shows
    // "10".
    QCOMPARE(noAnswer->numberOfRings(), QString::number(sent == -1 ? 4 : sent));
    // A refused count puts the shown one back.
    if (sent == -1)
        QCOMPARE(shown.count(), 1);
}

void TestIncomingCallsPage::addressIsChecked_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("stored");

    QTest::newRow("https") << "https://intranet.example/calls?from=1" << true
                           << "https://intranet.example/calls?from=1";
    QTest::newRow("blanks around") << "  http://crm.example/  " << true << "http://crm.example/";
    // Empty is valid and overwrites the stored address, so the user can remove it.
    QTest::newRow("empty") << "" << true << "";
    QTest::newRow("script") << "javascript:alert(1)" << false << "http://kept.example/";
    QTest::newRow("file") << "file:///etc/passwd" << false << "http://kept.example/";
    QTest::newRow("no host") << "https://" << false << "http://kept.example/";
    QTest::newRow("no scheme") << "crm.example" << false << "http://kept.example/";
}

void TestIncomingCallsPage::addressIsChecked()
{
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    QFETCH(QString, stored);

    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope,
                                                      m_core.account()->userSettings());
    const StoredSettingKey key = scope.makeKey(IncomingCallsSettingsContent::IncomingCallAddressKey);
    // Written before the page is built, because the field takes its value from the settings at
    // that moment.
    scope.write(key, QStringLiteral("http://kept.example/"));
    SettingsPage *page = buildPage();
    SettingsItem *addressSwitch = findItemOf(page, IncomingCallUrl);
    SettingsItem *field = findItemOf(page, IncomingCallUrlAddress);
    QVERIFY(addressSwitch && field);
    QVERIFY(field->isEnabled());
    QCOMPARE(field->value(), QStringLiteral("http://kept.example/"));

    field->setValue(typed);
    QCOMPARE(addressSwitch->errorTextId(), int(valid ? NoError : IncomingCallUrlInvalid));
    // Opens the settings again for the check, so the value is read through a new scope and not
    // through the one that wrote the starting address.
    QCOMPARE(CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account()->userSettings())
                 .read(key, QString())
                 .toString(),
             stored);
    // What does not pass stays in the field for the user to correct.
    QCOMPARE(field->value(), valid ? stored : typed);
}

void TestIncomingCallsPage::storedAddressIsCheckedBeforeUse()
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope,
                                                      m_core.account()->userSettings());
    // Goes straight to the settings, past the check made on typing, as if the address had got
    // there some other way. The page must then report it on being built, without any edit.
    scope.write(scope.makeKey(IncomingCallsSettingsContent::IncomingCallAddressKey),
                QStringLiteral("javascript:alert(1)"));
    SettingsPage *page = buildPage();
    QCOMPARE(findItemOf(page, IncomingCallUrl)->errorTextId(), int(IncomingCallUrlInvalid));

    // Without configuration 490 the field is off and shows nothing stored.
    CoreControl::setConfigurationValue(490, false);
    page = buildPage();
    // Looked up again because the second buildPage() destroyed the earlier model. The bad address
    // is still stored, yet with the field off it is neither shown nor reported.
    SettingsItem *field = findItemOf(page, IncomingCallUrlAddress);
    QVERIFY(!field->isEnabled());
    QVERIFY(field->value().isEmpty());
    QCOMPARE(findItemOf(page, IncomingCallUrl)->errorTextId(), int(NoError));
}

// The group counts as active while at least one forwarding is on and has no error. Its state
// follows the services a little later, hence the QTRY_VERIFY checks on it.
void TestIncomingCallsPage::forwardingSummary()
{
    SettingsPage *page = buildPage();
    SettingsItem *group = findItemOf(page, CallForwardingGroup);
    auto *always = qobject_cast<CallForwardingItem *>(findItemOf(page, CallForwardingAlways));
    QVERIFY(group && always);
    QCOMPARE(group->childCount(), 4);
    QVERIFY(!group->isActive());
    QCOMPARE(group->inactiveText(), QStringLiteral("Calls are not forwarded"));

    // Opening the group asks for the four forwardings again; closing does not.
    group->setOn(true);
    // These are the kinds of the four forwardings. Each count is exactly 1 because this test does
    // not call setActive(), which would refresh them as well.
    for (const int kind : {2, 3, 4, 5})
        QCOMPARE(manager()->refreshCount(kind), 1);
    group->setOn(false);
    QCOMPARE(manager()->refreshCount(CallService::ForwardAlways), 1);

    // The number comes first, since a forwarding without a valid one refuses to switch on. Both
    // changes are made before waiting for the service.
    always->setForwardToPhoneNumber(QStringLiteral("+1 555 0100"));
    always->setActive(true);
    waitIdle(always->service());
    QVERIFY(always->isActive());
    QTRY_VERIFY(group->isActive());

    // A later failure of the same forwarding counts it out.
    manager()->setAnswering(false);
    always->setForwardToPhoneNumber(QStringLiteral("+1 555 0101"));
    waitIdle(always->service());
    QCOMPARE(always->errorTextId(), int(CallForwardingAlwaysFailed));
    QTRY_VERIFY(!group->isActive());
    // The reset link asks for that forwarding again.
    manager()->setAnswering(true);
    // Emitted by hand, as no view is shown here. It raises the refresh count from 1, left by
    // opening the group, to 2. The provider still has the forwarding on, so the group becomes
    // active again once the error is gone.
    emit always->errorResetLinkClicked();
    waitIdle(always->service());
    QCOMPARE(manager()->refreshCount(CallService::ForwardAlways), 2);
    QCOMPARE(always->errorTextId(), int(NoError));
    QTRY_VERIFY(group->isActive());
}

void TestIncomingCallsPage::noForwardingGroupWithoutItsConfiguration()
{
    // Either of 240 and 242 brings in the group: with 240 off it is missing, and turning on 242
    // alone restores it.
    CoreControl::setConfigurationValue(240, false);
    SettingsPage *page = buildPage();
    QVERIFY(!findItemOf(page, CallForwardingGroup));
    QVERIFY(findItemOf(page, DoNotDisturb));
    CoreControl::setConfigurationValue(242, true);
    QVERIFY(findItemOf(buildPage(), CallForwardingGroup));

    // Without any service the page has nothing to show and is left out.
    manager()->load(ProviderCallServices());
    // The address switch needs no service, so it would keep the page alive by itself. It has to be
    // switched off as well before the page is left out.
    CoreControl::setConfigurationValue(489, false);
    QVERIFY(!buildPage());
}

void TestIncomingCallsPage::failureWhileAnotherPageIsShown()
{
    SettingsPage *page = buildPage();
    auto *content = qobject_cast<IncomingCallsSettingsContent *>(page->content());
    SettingsItem *doNotDisturb = findItemOf(page, DoNotDisturb);
    // Tells the content that its page is not on screen. A failure then has no visible item to
    // appear at and opens a box instead.
    content->setActive(false);
    manager()->setAnswering(false);
    doNotDisturb->setOn(true);
    waitIdle(content->serviceForText(DoNotDisturb));
    // A QPointer turns null when the box is deleted, which lets the last check see that the box
    // went together with the model.
    QPointer<MessageBoxDialog> box = content->failureBox();
    QVERIFY(box);
    // A second failure while it is open raises the same box.
    doNotDisturb->setOn(true);
    waitIdle(content->serviceForText(DoNotDisturb));
    QCOMPARE(content->failureBox(), box.data());
    m_model.reset();
    QVERIFY(!box);
}

void TestIncomingCallsPage::pageInTheSettingsView()
{
    QQmlEngine *engine = sharedQmlEngine();
    // The collector is shared by all tests, so earlier warnings are dropped and the final check
    // concerns this view only.
    m_warnings->clear();
    SettingsPage *page = buildPage();
    QVERIFY(page);
    manager()->setAnswerDelayMs(20);
    // Being local, the host and its view are gone before cleanup() destroys the model they show.
    SettingsViewHost host(engine, QSize(420, 800));
    QVERIFY2(host.view(), qPrintable(host.errorString()));
    QQuickItem *view = host.view();
    QVERIFY(host.showModel(m_model.get()));
    m_model->activatePage(SettingsPageType::IncomingCalls);
    QTRY_VERIFY(findItem(view, QStringLiteral("settingsPage")));

    // The group opens to show the four forwardings, the rings for one.
    QQuickItem *header = nullptr;
    // The assignment inside the check keeps the item from the successful attempt, as the header
    // appears only after the view has laid out the page.
    QTRY_VERIFY((header = shownItem(view, QStringLiteral("settingsGroupHeader"))));
    QVERIFY(!shownItem(view, QStringLiteral("settingsForwardingNumber")));
    // Raises the header's clicked signal by name, so the group opens through the view's own
    // handler and not through the item.
    QMetaObject::invokeMethod(header, "clicked");
    SettingsItem *group = findItemOf(page, CallForwardingGroup);
    QVERIFY(group->isOn());
    QTRY_VERIFY(shownItem(view, QStringLiteral("settingsForwardingNumber")));
    QTRY_VERIFY(shownItem(view, QStringLiteral("settingsForwardingRings")));

    // A failure shows its text and the link that asks again.
    auto *always = qobject_cast<CallForwardingItem *>(findItemOf(page, CallForwardingAlways));
    QVERIFY(!shownItem(view, QStringLiteral("settingsErrorResetLink")));
    always->setForwardToPhoneNumber(refusedNumber);
    waitIdle(always->service());
    QTRY_VERIFY(shownItem(view, QStringLiteral("settingsErrorResetLink")));
    // Leaves the event loop time to run late bindings and layout, so that their warnings are
    // caught by the check below.
    QTest::qWait(50);
    view->setProperty("shown", false);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

void TestIncomingCallsPage::pageChosenAgainFromTheListIsRefreshed()
{
    m_warnings->clear();
    SettingsPage *page = buildPage();
    QVERIFY(page);
    SettingsViewHost host(sharedQmlEngine(), QSize(420, 800));
    QQuickItem *view = host.view();
    QVERIFY2(view, qPrintable(host.errorString()));
    QVERIFY(host.showModel(m_model.get()));
    // Opens the page through the view's own function, the way a choice in the list does, and not
    // through activatePage(). QML functions take their arguments as QVariant, hence the wrapping.
    QMetaObject::invokeMethod(view, "openPage", Q_ARG(QVariant, int(SettingsPageType::IncomingCalls)));
    QTRY_VERIFY(findItem(view, QStringLiteral("settingsPage")));

    // A request the provider leaves unanswered leaves its error on the page.
    auto *content = qobject_cast<IncomingCallsSettingsContent *>(page->content());
    CallService *service = content->serviceForText(DoNotDisturb);
    // Opening the page has already started a refresh. It must end before answers are turned off,
    // or it could fail in place of the request tested here.
    waitIdle(service);
    SettingsItem *doNotDisturb = findItemOf(page, DoNotDisturb);
    manager()->setAnswering(false);
    doNotDisturb->setOn(true);
    waitIdle(service);
    QCOMPARE(doNotDisturb->errorTextId(), int(DoNotDisturbFailed));
    manager()->setAnswering(true);

    // Back to the list and the page again: the services are read anew and
    // the old error goes.
    const int refreshes = manager()->refreshCount(CallService::DoNotDisturb);
    QQuickItem *back = findItem(view, QStringLiteral("settingsBackButton"));
    QVERIFY(back);
    QMetaObject::invokeMethod(back, "clicked");
    QMetaObject::invokeMethod(view, "openPage", Q_ARG(QVariant, int(SettingsPageType::IncomingCalls)));
    // Checked without waiting: the refresh must be asked for as the page is opened, and exactly
    // once.
    QCOMPARE(manager()->refreshCount(CallService::DoNotDisturb), refreshes + 1);
    waitIdle(service);
    QCOMPARE(doNotDisturb->errorTextId(), int(NoError));
    // The page was on screen when the request failed, so the error belonged at the item and no box
    // may have opened, even after leaving the page and coming back.
    QVERIFY(!content->failureBox());
    view->setProperty("shown", false);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code has to be included after it.
QTEST_MAIN(TestIncomingCallsPage)
#include "tst_incomingcallspage.moc"
