// The Voice mail page over a signed-in core with its real content and the
// simulated provider's voice-mail service: the form the configuration
// chooses, each kind of item's round trip (switch, inverted radio pair,
// text field, ring count) with the provider's answers, nothing the service
// announces going back to it, failures with their error text and message
// box, and the page in the settings view (any QML warning fails): what the
// user types or chooses there stays shown while the provider takes it, and
// a value that does not pass the check stays as typed with its reason.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/control/CoreControl.h"
#include "commscore/services/callservices/VoiceMailService.h"
#include "settings/content/NumberOfRingsItem.h"
#include "settings/content/SettingsContents.h"
#include "settings/content/VoiceMailSettingsContent.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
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

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using QuickItems::findItem;
using namespace SettingsItemTextId;

namespace {

// Lists the direct children only, in the page's order, so comparing with a list checks both which
// items there are and how they are arranged.
QList<int> childIds(const SettingsItem *item)
{
    QList<int> ids;
    for (const SettingsItem *child : item->childItems())
        ids << child->textId();
    return ids;
}

// The control named `name` of the delegate that shows `item`, or null.
QQuickItem *controlOf(QQuickItem *root, const SettingsItem *item, const QString &name)
{
    // The view creates its delegates over time, so a caller may ask before there is anything to
    // search and try again.
    if (!root)
        return nullptr;
    // An object without an "item" property yields a null pointer here, so a null item would match
    // the first such object: callers must pass a real item. Once the delegate is found, its answer
    // is final, even if it has no control of that name.
    if (root->property("item").value<QObject *>() == item)
        return findItem(root, name);
    // Depth first through the visual children; the first delegate holding a control of that name
    // ends the search.
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = controlOf(child, item, name))
            return found;
    }
    return nullptr;
}

// Types text as key presses into the window's focused item.
void typeInto(QWindow *window, const QString &text)
{
    // Characters outside Latin-1 turn into a null character here, so the typed texts have to stay
    // within it.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// Runs what is queued after the last change: the page sends its requests as
// its items change, and nothing of it waits for a timer, so a request it made
// in answer is counted by the service once this returns.
void runQueuedWork()
{
    QCoreApplication::processEvents();
}

// True once the view has drawn a frame after the last change: what it shows
// then is what the page holds after the provider's answer.
bool viewDrawn(SettingsViewHost &host)
{
    // The spy has to exist before the update is requested, or the frame could be drawn unseen. If
    // no frame comes within the spy's waiting time, the result is false.
    QSignalSpy frames(&host.window(), &QQuickWindow::frameSwapped);
    host.window().update();
    return frames.wait();
}

// The nine items both forms show below their root, in this order.
const QList<int> detailItems{VoiceMailCheck1,  VoiceMailCheck2,  VoiceMailCheck3, VoiceMailChoice,
                             VoiceMailSwitch1, VoiceMailSwitch2, VoiceMailSwitch3, VoiceMailRings,
                             VoiceMailSwitch4};

} // namespace

// One signed-in core and its provider serve all cases; init() puts the provider back to its
// starting values, and each case that needs a page builds a new model over it with buildPage().
// Most cases work on the items alone, while the view cases also show the model in a window and
// fail on QML warnings.
class TestVoiceMailPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formByConfiguration_data();
    void formByConfiguration();
    void columnFormFollowsVoiceMail();
    void switchRoundTrip();
    void refusedRequest();
    void invertedRadioPair_data();
    void invertedRadioPair();
    void textField();
    void ringRange_data();
    void ringRange();
    void ringCount();
    void activationRefreshes();
    void pageInTheSettingsView();
    void typedTextInTheView_data();
    void typedTextInTheView();
    void chosenRingsInTheView();
    void addressCheck_data();
    void addressCheck();

private:
    SettingsPage *buildPage();
    SettingsItem *root() const;
    SettingsItem *item(int textId) const;
    VoiceMailService *service() const { return m_core.account()->voiceMailService(); }

    SignedInCore m_core{QStringLiteral("voicemail@lumeris.test"), QStringLiteral("Voice Mail Tester")};
    // Collects over the whole run, so a view case clears it first and then counts only its own
    // warnings.
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<SettingsModel> m_model;
    // Turns null by itself when the page is destroyed with its model; root() and item() test for
    // that.
    QPointer<SettingsPage> m_page;
};

// Done once: the reset comes before the core starts, and the contents are registered before any
// case builds a page.
void TestVoiceMailPage::initTestCase()
{
    CoreControl::reset();
    QVERIFY(m_core.start([this](QObject *owner) { return setUpPages(owner, m_warnings, &registerQmlTypes); }));
    registerSettingsContents();
    initialiseLumerisTranslations();
}

void TestVoiceMailPage::init()
{
    CoreControl::setConfigurationValue(253, true);
    service()->resetProvider();
    // Answers come without delay unless a case asks for one; the view cases do, to look at the
    // page while a request is under way.
    service()->setAnswerDelayMs(0);
    // Keeps the unanswered request in refusedRequest() short: the service gives up after 20 ms,
    // well within the time a QTRY check waits.
    service()->setRequestTimeoutMs(20);
}

// Runs after a failed case too, so a case that stops half way leaves nothing behind for the next.
void TestVoiceMailPage::cleanup()
{
    // The page goes first, so that answers still arriving find no items to change.
    m_model.reset();
    // Objects handed to deleteLater() are destroyed now, whoever owns them, instead of at some
    // point in the next case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Answers still under way go before the next case.
    QTRY_VERIFY(service()->isIdle());
    // An invalid value stands for "not configured", the same state the first row of
    // formByConfiguration_data() asks for.
    for (const int id : {253, 155, VoiceMailSettingsContent::RingsMinimumConfiguration,
                         VoiceMailSettingsContent::RingsMaximumConfiguration})
        CoreControl::setConfigurationValue(id, QVariant());
}

// Replaces the model of an earlier call, so item pointers taken from the old page must not be used
// afterwards. The result is null if the account has no such page, hence the check around each
// call.
SettingsPage *TestVoiceMailPage::buildPage()
{
    m_model = std::make_unique<SettingsModel>(nullptr, nullptr);
    m_model->rebuildPages(SettingsContext::forAccount(m_core.account()));
    m_page = m_model->findPage(SettingsPageType::VoiceMail);
    return m_page;
}

// The single top item: the voice-mail switch in one form, a plain column in the other. Null when
// there is no page or it is empty.
SettingsItem *TestVoiceMailPage::root() const
{
    if (!m_page || m_page->sections().isEmpty() || m_page->sections().constFirst()->items().isEmpty())
        return nullptr;
    return m_page->sections().constFirst()->items().constFirst();
}

// Finds nested items as well, such as VoiceMailChoiceACheck below VoiceMailChoiceA, so cases need
// not know how deep an item lies. Null when there is no page or no such id.
SettingsItem *TestVoiceMailPage::item(int textId) const
{
    return m_page && !m_page->sections().isEmpty() ? m_page->sections().constFirst()->findItem(textId) : nullptr;
}

// Only the one column value leads to the column; an unknown text such as "page" gives the same
// switch as no value.
void TestVoiceMailPage::formByConfiguration_data()
{
    QTest::addColumn<QVariant>("form");
    QTest::addColumn<int>("rootType");
    QTest::addColumn<int>("rootText");

    QTest::newRow("not configured: switch") << QVariant() << int(SettingsItemType::SwitchWithColumn)
                                            << int(VoiceMailSwitch);
    QTest::newRow("other value: switch") << QVariant(QStringLiteral("page")) << int(SettingsItemType::SwitchWithColumn)
                                         << int(VoiceMailSwitch);
    QTest::newRow("column") << QVariant(QString::fromLatin1(VoiceMailSettingsContent::ColumnFormValue))
                            << int(SettingsItemType::Column) << int(NoText);
}

// The forms differ in their root only: below it, both must hold the same nine items with the same
// children.
void TestVoiceMailPage::formByConfiguration()
{
    QFETCH(QVariant, form);
    QFETCH(int, rootType);
    QFETCH(int, rootText);
    CoreControl::setConfigurationValue(155, form);
    QVERIFY(buildPage());
    QCOMPARE(m_page->sections().size(), 1);
    QCOMPARE(m_page->sections().constFirst()->items().size(), 1);
    QCOMPARE(root()->type(), rootType);
    QCOMPARE(root()->textId(), rootText);
    QCOMPARE(childIds(root()), detailItems);
    QCOMPARE(childIds(item(VoiceMailChoice)), (QList<int>{VoiceMailChoiceA, VoiceMailChoiceB}));
    QCOMPARE(childIds(item(VoiceMailChoiceA)), QList<int>{VoiceMailChoiceACheck});
    QCOMPARE(childIds(item(VoiceMailChoiceB)), QList<int>{VoiceMailChoiceBText});
    // The pair of choices sits in a container without a text of its own, so it is reached by
    // position, not by text id.
    QCOMPARE(childIds(item(VoiceMailSwitch4)), QList<int>{NoText});
    QCOMPARE(childIds(item(VoiceMailSwitch4)->childAt(0)),
             (QList<int>{VoiceMailSwitch4ChoiceA, VoiceMailSwitch4ChoiceB}));
    QCOMPARE(item(VoiceMailRings)->type(), int(SettingsItemType::NumberOfRingsDropDown));
}

// The column has no switch of its own, so it has to follow the provider. Which way it behaves
// depends on whether voice mail was on when the page was built.
void TestVoiceMailPage::columnFormFollowsVoiceMail()
{
    CoreControl::setConfigurationValue(155, QString::fromLatin1(VoiceMailSettingsContent::ColumnFormValue));
    // Built while off: a note only, and the settings once it is turned on.
    service()->setProviderEnabled(false);
    QVERIFY(buildPage());
    QCOMPARE(childIds(root()), QList<int>{VoiceMailOff});
    QVERIFY(!root()->childAt(0)->description().isEmpty());
    service()->setProviderEnabled(true);
    // Compared without waiting: the children change within the provider's announcement itself.
    QCOMPARE(childIds(root()), detailItems);
    service()->setProviderEnabled(false);
    QCOMPARE(childIds(root()), QList<int>{VoiceMailOff});

    // Built while on: the settings stay as built.
    service()->setProviderEnabled(true);
    QVERIFY(buildPage());
    // A guarded pointer, so that children destroyed and built anew would show as null here, even
    // though the list of ids would look the same.
    const QPointer<SettingsItem> first = root()->childAt(0);
    service()->setProviderEnabled(false);
    QCOMPARE(childIds(root()), detailItems);
    QCOMPARE(root()->childAt(0), first.data());
    // The case changed only the provider's side, and none of it may have come back as a request.
    QCOMPARE(service()->requestCount(), 0);
}

void TestVoiceMailPage::switchRoundTrip()
{
    QVERIFY(buildPage());
    SettingsItem *voiceMail = root();
    SettingsItem *busy = item(VoiceMailCheck1);
    QVERIFY(voiceMail->isOn());
    QVERIFY(busy->isOn());

    // Has to be in place before the switch is turned, as waiting begins inside setOn().
    QSignalSpy waiting(voiceMail, &SettingsItem::waitingChanged);
    voiceMail->setOn(false);
    QVERIFY(voiceMail->isWaiting());
    QTRY_VERIFY(!service()->isEnabled());
    QVERIFY(!voiceMail->isWaiting());
    // Two changes: one when the request went out, one when the answer came.
    QCOMPARE(waiting.count(), 2);
    busy->setOn(false);
    QTRY_VERIFY(!service()->flag(VoiceMailService::BusyToVoiceMail));
    // One request for each of the two switches turned, and none for the items that merely
    // followed.
    QCOMPARE(service()->requestCount(), 2);
    QCOMPARE(voiceMail->errorTextId(), int(NoError));

    // What the other side changes is shown, never sent back.
    service()->setProviderEnabled(true);
    service()->setProviderValue(VoiceMailService::BusyToVoiceMail, true);
    QVERIFY(voiceMail->isOn());
    QVERIFY(busy->isOn());
    runQueuedWork();
    QCOMPARE(service()->requestCount(), 2);
}

void TestVoiceMailPage::refusedRequest()
{
    QVERIFY(buildPage());
    auto *content = qobject_cast<VoiceMailSettingsContent *>(m_page->content());
    QVERIFY(content);
    SettingsItem *voiceMail = root();
    // Stays in force for each later request until an empty refusal replaces it.
    service()->setRefusal({QStringLiteral("Mailbox locked"), 403});

    // On screen: the error text, the switch back, no message box.
    m_model->activatePage(SettingsPageType::VoiceMail);
    QVERIFY(content->isActive());
    voiceMail->setOn(false);
    // The error belongs to the root item and carries the provider's text and code; the switch
    // shows again what the provider still holds.
    QTRY_COMPARE(voiceMail->errorTextId(), int(VoiceMailFailed));
    QVERIFY(voiceMail->isOn());
    QVERIFY(voiceMail->errorText().startsWith(QStringLiteral("Mailbox locked")));
    QVERIFY(voiceMail->errorText().contains(QStringLiteral("403")));
    QVERIFY(!content->failureBox());

    // Not on screen: a message box, one however often it fails.
    m_model->activatePage(-1);
    // Both changes are refused while the page is inactive. They go in opposite directions, so the
    // checks below show that each item returns to its own earlier value, off for one and on for
    // the other.
    item(VoiceMailCheck3)->setOn(true);
    item(VoiceMailCheck2)->setOn(false);
    QTRY_VERIFY(service()->isIdle());
    QVERIFY(content->failureBox());
    QVERIFY(!item(VoiceMailCheck3)->isOn());
    QVERIFY(item(VoiceMailCheck2)->isOn());

    // Unanswered: the error of a time-out; granted again: the error goes.
    service()->setRefusal({});
    service()->setAnswering(false);
    voiceMail->setOn(false);
    QTRY_VERIFY(service()->isIdle());
    // A time-out has no text from the provider, yet the same error id is set and the page still
    // has something to show.
    QCOMPARE(voiceMail->errorTextId(), int(VoiceMailFailed));
    QVERIFY(!voiceMail->errorText().isEmpty());
    QVERIFY(voiceMail->isOn());
    service()->setAnswering(true);
    voiceMail->setOn(false);
    // The first granted request clears the error left by the earlier failure.
    QTRY_COMPARE(voiceMail->errorTextId(), int(NoError));
    QVERIFY(!service()->isEnabled());
}

// Each pair stands for a single yes-or-no setting: true selects the first choice, false the
// second.
void TestVoiceMailPage::invertedRadioPair_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("setting");

    QTest::newRow("new voice mail") << int(VoiceMailChoiceA) << int(VoiceMailChoiceB)
                                    << int(VoiceMailService::KeepInMailbox);
    QTest::newRow("caller presses 0") << int(VoiceMailSwitch4ChoiceA) << int(VoiceMailSwitch4ChoiceB)
                                      << int(VoiceMailService::TransferToOperator);
}

void TestVoiceMailPage::invertedRadioPair()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, setting);
    const auto key = VoiceMailService::Setting(setting);
    QVERIFY(buildPage());
    SettingsItem *a = item(first);
    SettingsItem *b = item(second);
    QVERIFY(a->isOn());
    QVERIFY(!b->isOn());

    // Choosing the second item has to store false: with KeepInMailbox at true, turning on
    // VoiceMailChoiceB sends false, and VoiceMailChoiceA goes off.
    b->setOn(true);
    QTRY_VERIFY(!service()->flag(key));
    QVERIFY(!a->isOn());
    QVERIFY(b->isOn());
    // Two items changed but only one request went out, so the item that is switched off by its
    // partner must not send one too.
    QCOMPARE(service()->requestCount(), 1);

    // The provider's change turns the pair over without a request.
    service()->setProviderValue(key, true);
    QVERIFY(a->isOn());
    QVERIFY(!b->isOn());
    runQueuedWork();
    QCOMPARE(service()->requestCount(), 1);
}

void TestVoiceMailPage::textField()
{
    QVERIFY(buildPage());
    SettingsItem *address = item(VoiceMailSwitch1Text);
    QCOMPARE(address->type(), int(SettingsItemType::InputField));
    QVERIFY(address->value().isEmpty());
    // The blanks at both ends are removed before the address is sent, and the field takes over the
    // trimmed text as well.
    address->setValue(QStringLiteral(" me@lumeris.test "));
    QTRY_COMPARE(service()->text(VoiceMailService::NotifyAddress), QStringLiteral("me@lumeris.test"));
    QCOMPARE(address->value(), QStringLiteral("me@lumeris.test"));

    service()->setProviderValue(VoiceMailService::TransferNumber, QStringLiteral("+49 30 1234567"));
    SettingsItem *number = item(VoiceMailSwitch4Number);
    QCOMPARE(number->value(), QStringLiteral("+49 30 1234567"));
    runQueuedWork();
    // The one request is the address; the number set by the provider appeared in its field without
    // being sent back.
    QCOMPARE(service()->requestCount(), 1);

    // A typed number that is none stays here with its error; a number goes.
    number->setValue(QStringLiteral("call me"));
    // The check runs within setValue(), so the error is there at once, before any answer could
    // have come.
    QCOMPARE(number->errorTextId(), int(InvalidPhoneNumber));
    QVERIFY(!number->errorText().isEmpty());
    runQueuedWork();
    QCOMPARE(service()->requestCount(), 1);
    QCOMPARE(service()->text(VoiceMailService::TransferNumber), QStringLiteral("+49 30 1234567"));
    // A good number clears the error immediately, again ahead of the provider's answer.
    number->setValue(QStringLiteral("+49 30 7654321"));
    QCOMPARE(number->errorTextId(), int(NoError));
    QTRY_COMPARE(service()->text(VoiceMailService::TransferNumber), QStringLiteral("+49 30 7654321"));
}

// The choices run from minimum to maximum, both included, but leave out 1: 0 to 3 gives 0, 2 and
// 3.
void TestVoiceMailPage::ringRange_data()
{
    QTest::addColumn<QVariant>("minimum");
    QTest::addColumn<QVariant>("maximum");
    QTest::addColumn<QStringList>("choices");

    QStringList twoToTwenty;
    for (int count = 2; count <= 20; ++count)
        twoToTwenty << QString::number(count);
    QTest::newRow("2 to 20") << QVariant(2) << QVariant(20) << twoToTwenty;
    QTest::newRow("1 is never offered") << QVariant(0) << QVariant(3) << QStringList{"0", "2", "3"};
    // A configured bound may be a text, and blanks around its digits do no harm.
    QTest::newRow("texts of numbers") << QVariant(QStringLiteral("3")) << QVariant(QStringLiteral(" 4"))
                                      << QStringList{"3", "4"};
    // Without usable bounds the list is not empty but holds the single choice 0, just as a range
    // from 0 to 0 would.
    QTest::newRow("not configured") << QVariant() << QVariant() << QStringList{"0"};
    QTest::newRow("not numbers") << QVariant(QStringLiteral("few")) << QVariant(QStringLiteral("many"))
                                 << QStringList{"0"};
}

void TestVoiceMailPage::ringRange()
{
    QFETCH(QVariant, minimum);
    QFETCH(QVariant, maximum);
    QFETCH(QStringList, choices);
    CoreControl::setConfigurationValue(VoiceMailSettingsContent::RingsMinimumConfiguration, minimum);
    CoreControl::setConfigurationValue(VoiceMailSettingsContent::RingsMaximumConfiguration, maximum);
    QVERIFY(buildPage());
    auto *rings = qobject_cast<NumberOfRingsItem *>(item(VoiceMailRings));
    QVERIFY(rings);
    QCOMPARE(rings->choices(), choices);
    // Read by name, as QML reaches it, so a renamed or undeclared property is noticed here too.
    QCOMPARE(rings->property("numberOfRingsChoices").toStringList(), choices);
}

void TestVoiceMailPage::ringCount()
{
    QVERIFY(buildPage());
    SettingsItem *rings = item(VoiceMailRings);
    // The provider's starting count, shown as text: the item holds strings, the service a number.
    QCOMPARE(rings->value(), QStringLiteral("4"));
    rings->setValue(QStringLiteral("7"));
    QTRY_COMPARE(service()->rings(), 7);
    QCOMPARE(rings->value(), QStringLiteral("7"));

    // Not a number: nothing goes to the service.
    rings->setValue(QStringLiteral("seven"));
    runQueuedWork();
    // Still the one request from choosing 7.
    QCOMPARE(service()->requestCount(), 1);
    QCOMPARE(service()->rings(), 7);

    QSignalSpy shown(rings, &SettingsItem::valueChanged);
    service()->setProviderValue(VoiceMailService::Rings, 12);
    // One signal, sent during the provider's change, so nothing has to be waited for.
    QCOMPARE(shown.count(), 1);
    QCOMPARE(rings->value(), QStringLiteral("12"));
    runQueuedWork();
    QCOMPARE(service()->requestCount(), 1);
}

void TestVoiceMailPage::activationRefreshes()
{
    QVERIFY(buildPage());
    // Only the difference matters, since earlier cases and building the page may have refreshed
    // already.
    const int before = service()->refreshCount();
    m_model->activatePage(SettingsPageType::VoiceMail);
    QCOMPARE(service()->refreshCount(), before + 1);
    QTRY_VERIFY(service()->isIdle());
    // A refresh asks for values and is not counted as a request, which would be a change sent by
    // the page.
    QCOMPARE(service()->requestCount(), 0);
    QVERIFY(root()->isOn());
}

void TestVoiceMailPage::pageInTheSettingsView()
{
    m_warnings->clear();
    CoreControl::setConfigurationValue(VoiceMailSettingsContent::RingsMinimumConfiguration, 2);
    CoreControl::setConfigurationValue(VoiceMailSettingsContent::RingsMaximumConfiguration, 20);
    QVERIFY(buildPage());
    SettingsViewHost host(sharedQmlEngine(), QSize(420, 900));
    QQuickItem *view = host.view();
    QVERIFY2(view, qPrintable(host.errorString()));
    QVERIFY(host.showModel(m_model.get()));
    m_model->activatePage(SettingsPageType::VoiceMail);
    QTRY_VERIFY(findItem(view, QStringLiteral("settingsRingsDropDown")));
    // The choices start at 2, so the provider's 4 rings lie at index 2, after 2 and 3.
    QCOMPARE(findItem(view, QStringLiteral("settingsRingsDropDown"))->property("currentIndex").toInt(), 2);
    // These turn over two parts of the page while it is on display, so that the bindings behind
    // them are worked through and can raise their warnings.
    item(VoiceMailChoiceB)->setOn(true);
    item(VoiceMailSwitch4)->setOn(true);
    QTRY_VERIFY(service()->isIdle());
    QVERIFY(viewDrawn(host));
    // Hidden before the warnings are counted, so those raised by taking the page away count too.
    view->setProperty("shown", false);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

// The stored text is empty in rows with an error: the provider starts without a value, and a
// refused text must not reach it.
void TestVoiceMailPage::typedTextInTheView_data()
{
    QTest::addColumn<int>("textId");
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("error");

    const QString fortyDigits(40, QLatin1Char('7'));
    QTest::newRow("address taken") << int(VoiceMailSwitch1Text) << int(VoiceMailService::NotifyAddress)
                                   << QStringLiteral("me@lumeris.test") << QStringLiteral("me@lumeris.test")
                                   << int(NoError);
    QTest::newRow("copy address taken") << int(VoiceMailSwitch2Text) << int(VoiceMailService::CopyAddress)
                                        << QStringLiteral("copy@lumeris.test") << QStringLiteral("copy@lumeris.test")
                                        << int(NoError);
    QTest::newRow("no address") << int(VoiceMailSwitch1Text) << int(VoiceMailService::NotifyAddress)
                                << QStringLiteral("call me maybe") << QString() << int(InvalidEmailAddress);
    QTest::newRow("number taken") << int(VoiceMailSwitch4Number) << int(VoiceMailService::TransferNumber)
                                  << QStringLiteral("+49 30 7654321") << QStringLiteral("+49 30 7654321")
                                  << int(NoError);
    QTest::newRow("too few digits") << int(VoiceMailSwitch4Number) << int(VoiceMailService::TransferNumber)
                                    << QStringLiteral("12") << QString() << int(InvalidPhoneNumber);
    QTest::newRow("40 digits") << int(VoiceMailSwitch3Number) << int(VoiceMailService::NotifyNumber) << fortyDigits
                               << QString() << int(InvalidPhoneNumber);
}

// Typed into the page's field and left with Tab: the field shows what was
// typed before and after the provider's answer; a refused text is not sent
// and the page says why.
void TestVoiceMailPage::typedTextInTheView()
{
    QFETCH(int, textId);
    QFETCH(int, setting);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(int, error);
    m_warnings->clear();
    // Turns on the switches these fields belong to, from the provider's side, so that this adds
    // nothing to the request count.
    for (const auto shown : {VoiceMailService::NotifyByEmail, VoiceMailService::CopyByEmail,
                             VoiceMailService::NotifyByText, VoiceMailService::TransferOnZero})
        service()->setProviderValue(shown, true);
    // False puts the pair on its second choice, as invertedRadioPair() shows.
    service()->setProviderValue(VoiceMailService::TransferToOperator, false);
    // Leaves a moment in which the text has been sent but not yet answered, so the first look at
    // the field falls before the answer.
    service()->setAnswerDelayMs(20);
    QVERIFY(buildPage());
    SettingsViewHost host(sharedQmlEngine(), QSize(480, 1400));
    QQuickItem *view = host.view();
    QVERIFY2(view, qPrintable(host.errorString()));
    QVERIFY(host.showModel(m_model.get()));
    host.window().requestActivate();
    // Key presses need a window that really has the focus; without this wait, forceActiveFocus()
    // could leave the field without it.
    QVERIFY(QTest::qWaitForWindowActive(&host.window()));
    m_model->activatePage(SettingsPageType::VoiceMail);
    // The refresh started by showing the page has to end first, so that a later idle service means
    // the typed text was dealt with.
    QTRY_VERIFY(service()->isIdle());

    SettingsItem *settingsItem = item(textId);
    QQuickItem *field = nullptr;
    // The assignment inside the check looks the field up again on each try until its delegate
    // exists.
    QTRY_VERIFY((field = controlOf(view, settingsItem, QStringLiteral("settingsField"))));
    QTRY_VERIFY(field->isVisible());
    field->forceActiveFocus();
    QVERIFY(field->hasActiveFocus());
    typeInto(&host.window(), typed);
    // Leaving the field is what hands the text over; the key presses alone send nothing, as the
    // single request below confirms.
    QTest::keyClick(&host.window(), Qt::Key_Tab);
    QCOMPARE(field->property("text").toString(), typed);
    QTRY_VERIFY(service()->isIdle());
    QVERIFY(viewDrawn(host));
    QCOMPARE(service()->text(VoiceMailService::Setting(setting)), stored);
    // Exactly one request for an accepted text, whatever its length, and none for a refused one.
    QCOMPARE(service()->requestCount(), error == NoError ? 1 : 0);
    QCOMPARE(field->property("text").toString(), typed);

    QQuickItem *errorText = controlOf(view, settingsItem, QStringLiteral("settingsErrorText"));
    QVERIFY(errorText);
    QCOMPARE(settingsItem->errorTextId(), error);
    // The error line exists in either case and is merely hidden without an error, so it is found
    // first and its visibility compared after.
    QCOMPARE(errorText->isVisible(), error != NoError);
    QCOMPARE(errorText->property("text").toString(), settingsItem->errorText());
    if (error != NoError) {
        // Corrected: the error goes and the value is sent.
        field->forceActiveFocus();
        // Selects the refused text, so that typing replaces it instead of adding to it.
        QTest::keyClick(&host.window(), Qt::Key_A, Qt::ControlModifier);
        // Picks a valid text for the kind of field, known from its error: phone numbers for one,
        // an address for the other.
        const QString corrected = error == InvalidPhoneNumber ? QStringLiteral("+1 555 0100")
                                                              : QStringLiteral("me@lumeris.test");
        typeInto(&host.window(), corrected);
        QTest::keyClick(&host.window(), Qt::Key_Tab);
        // The provider now has the corrected text, although it never received the refused one.
        QTRY_COMPARE(service()->text(VoiceMailService::Setting(setting)), corrected);
        QTRY_VERIFY(service()->isIdle());
        QCOMPARE(field->property("text").toString(), corrected);
        QVERIFY(!errorText->isVisible());
    }
    view->setProperty("shown", false);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

// A ring count chosen in the page's drop-down stays chosen once the
// provider holds it; one the provider refuses goes back with the error.
void TestVoiceMailPage::chosenRingsInTheView()
{
    m_warnings->clear();
    CoreControl::setConfigurationValue(VoiceMailSettingsContent::RingsMinimumConfiguration, 2);
    CoreControl::setConfigurationValue(VoiceMailSettingsContent::RingsMaximumConfiguration, 20);
    service()->setAnswerDelayMs(20);
    QVERIFY(buildPage());
    SettingsViewHost host(sharedQmlEngine(), QSize(480, 1400));
    QQuickItem *view = host.view();
    QVERIFY2(view, qPrintable(host.errorString()));
    QVERIFY(host.showModel(m_model.get()));
    m_model->activatePage(SettingsPageType::VoiceMail);
    // Waits for the refresh on showing the page, which could otherwise put the old count back over
    // the choice made below.
    QTRY_VERIFY(service()->isIdle());
    QQuickItem *box = nullptr;
    QTRY_VERIFY((box = findItem(view, QStringLiteral("settingsRingsDropDown"))));
    QCOMPARE(box->property("currentText").toString(), QStringLiteral("4"));

    auto *rings = qobject_cast<NumberOfRingsItem *>(item(VoiceMailRings));
    QVERIFY(rings);
    // Acts as the user would: setting the index changes what is shown, but a drop-down reports
    // "activated" only for a real choice, so it is raised by hand. With choices from 2 to 20, the
    // count 6 is index 4 and 9 is index 7. A count that is not offered would give -1.
    const auto choose = [box, rings](const QString &count) {
        const int index = rings->choices().indexOf(count);
        box->setProperty("currentIndex", index);
        QMetaObject::invokeMethod(box, "activated", Q_ARG(int, index));
    };
    choose(QStringLiteral("6"));
    // Shown at once, while the provider has yet to answer; the same text is checked again after
    // the answer and a new frame.
    QCOMPARE(box->property("currentText").toString(), QStringLiteral("6"));
    QTRY_VERIFY(service()->isIdle());
    QCOMPARE(service()->rings(), 6);
    QVERIFY(viewDrawn(host));
    QCOMPARE(box->property("currentText").toString(), QStringLiteral("6"));

    service()->setRefusal({QStringLiteral("Mailbox locked"), 403});
    choose(QStringLiteral("9"));
    QTRY_VERIFY(service()->isIdle());
    // Back to 6, the last count the provider accepted, and not to the 4 the page began with.
    QTRY_COMPARE(box->property("currentText").toString(), QStringLiteral("6"));
    // The failure appears on the page's top item, not on the ring count that caused it.
    QCOMPARE(root()->errorTextId(), int(VoiceMailFailed));
    view->setProperty("shown", false);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

// The check is stricter than looking for one @: the domain needs a dot, no part may be empty, and
// a part of the domain may not end in a hyphen.
void TestVoiceMailPage::addressCheck_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("acceptable");

    QTest::newRow("plain") << QStringLiteral("me@lumeris.test") << true;
    QTest::newRow("dots, plus and sub-domain") << QStringLiteral("first.last+vm@mail.lumeris.test") << true;
    QTest::newRow("no at") << QStringLiteral("me.lumeris.test") << false;
    QTest::newRow("two ats") << QStringLiteral("me@you@lumeris.test") << false;
    // A blank within the address fails, unlike those at the ends, which textField() shows being
    // removed.
    QTest::newRow("space inside") << QStringLiteral("me @lumeris.test") << false;
    QTest::newRow("undotted domain") << QStringLiteral("me@localhost") << false;
    QTest::newRow("empty name") << QStringLiteral("@lumeris.test") << false;
    QTest::newRow("double dot") << QStringLiteral("me..you@lumeris.test") << false;
    QTest::newRow("domain ends in hyphen") << QStringLiteral("me@lumeris-.test") << false;
    // 250 letters and the 13 characters of the domain part with its @ make 263; the form is
    // otherwise correct, so the length alone causes the refusal.
    QTest::newRow("too long") << QString(250, QLatin1Char('a')) + QStringLiteral("@lumeris.test") << false;
}

// The check is a static function, so neither a page nor the provider takes part.
void TestVoiceMailPage::addressCheck()
{
    QFETCH(QString, address);
    QFETCH(bool, acceptable);
    QCOMPARE(VoiceMailSettingsContent::isAcceptableAddress(address), acceptable);
}

// The view cases open windows, so this needs an application with a user interface, not just a core
// one.
QTEST_MAIN(TestVoiceMailPage)
#include "tst_voicemailpage.moc"
