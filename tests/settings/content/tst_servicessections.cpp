// Forwarding by presence and the agent state on the Services page, over a
// signed-in core with the simulated provider's forwarding rules and
// agent-state service: what each section shows of the provider's state, each
// choice's round trip with the provider's answers (granted, refused, not
// answered), nothing the provider reports going back to it, the refetch when
// the page is shown again, changes made at the provider while the page
// shows, and both sections in the settings view (any QML warning fails).

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreStatePart.h"
#include "commscore/control/CoreControl.h"
#include "commscore/provider/ProviderCommands.h"
#include "commscore/services/callservices/AgentStateService.h"
#include "commscore/services/callservices/PresenceRuleStore.h"
#include "settings/content/PendingSettingsContent.h"
#include "settings/content/PresenceRuleWatcher.h"
#include "settings/content/ServicesSettingsContent.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsModel.h"
#include "settings/model/SettingsPage.h"
#include "settings/model/SettingsPageType.h"
#include "settings/model/SettingsSection.h"
#include "settings/model/SettingsSectionType.h"
#include "tests/settings/content/SettingsViewHost.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/SignedInCore.h"
#include "translations/LumerisTranslations.h"
#include "ui/mainwindow/presence/PresenceHelper.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using QuickItems::findItem;
using namespace SettingsItemTextId;
using Rule = PresenceRuleStore::Rule;

// Needed for the QList<Rule> column of forwardingShowsTheRules_data and its QFETCH. The macro has
// to stand at global scope, hence its place before the unnamed namespace.
Q_DECLARE_METATYPE(PresenceRuleStore::Rule)

namespace {

// init turns both ids on before each test, as the sections under test depend on them; cleanup sets
// them to an invalid QVariant.
constexpr int ForwardingSectionConfiguration = 16;
constexpr int AgentSectionConfiguration = 484;

// Handed to SettingsPage as its content factory in initTestCase. The content becomes a child of
// its page, which is what lets content() find it again with findChild.
SettingsPageContent *makeContent(int type, QObject *, SettingsPage *page)
{
    if (type == SettingsPageType::Services)
        return new ServicesSettingsContent(page);
    return new PendingSettingsContent(page);
}

// A null item gives an empty list, so a column that is not there fails the comparison instead of
// crashing the test.
QList<int> childIds(const SettingsItem *item)
{
    QList<int> ids;
    if (item) {
        for (const SettingsItem *child : item->childItems())
            ids << child->textId();
    }
    return ids;
}

// The options of the section that are on, in page order.
QList<int> chosenOptions(const SettingsItem *column)
{
    QList<int> ids;
    // Walks column, groups and options. A number field lies one level deeper, below its option,
    // and is not visited. A group with no option on adds nothing, so four groups can give three
    // ids, as in the row "voice mail not offered".
    for (const SettingsItem *group : column->childItems()) {
        for (const SettingsItem *option : group->childItems()) {
            if (option->isOn())
                ids << option->textId();
        }
    }
    return ids;
}

} // namespace

// Each test prepares the simulated provider, calls buildPage, and waits with QTRY until the
// section's column has settled, since answers arrive through the event loop. It then acts on the
// items as a user would, or on the provider as an administrator would, and checks both sides: what
// the items show, and what the rule store and the agent service counted and kept. Account, rule
// store and agent service live through the whole run, so init resets the provider and cleanup
// removes the model and restarts the services. Anything the fill depends on has to be set before
// buildPage.
class TestServicesSections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Forwarding by presence.
    void forwardingShowsTheRules_data();
    void forwardingShowsTheRules();
    void groupNamesAreThePresenceNames();
    void forwardingChoiceRoundTrip_data();
    void forwardingChoiceRoundTrip();
    void numberTypedAfterChoosingToNumber();
    void choicesBeforeTheRulesAreNotSent();
    void failedForwardingChange_data();
    void failedForwardingChange();
    void forwardingActivationRefetches();
    void providerChangesARuleWhileShown();

    // The agent state.
    void agentStateChoices_data();
    void agentStateChoices();
    void membershipRows();
    void agentChoiceRoundTrip_data();
    void agentChoiceRoundTrip();
    void failedAgentChange_data();
    void failedAgentChange();
    void agentProviderChanges();
    void agentActivationRefetches();

    void sectionsInTheSettingsView();

private:
    bool buildPage();
    SettingsSection *section(int type) const;
    SettingsItem *item(int sectionType, int textId) const;
    SettingsItem *forwardingColumn() const;
    SettingsItem *agentColumn() const;
    ServicesSettingsContent *content() const;
    PresenceRuleStore *rules() const { return PresenceRuleStore::forAccount(m_core.account()); }
    AgentStateService *agent() const { return AgentStateService::forAccount(m_core.account()); }
    // The column shows the rules of the watcher's last report.
    bool forwardingSettled() const
    {
        // A request that timed out does not count as settled: the watcher's state must be
        // Delivered as well. After a choice, check that the column waits before waiting for this,
        // or the previous report could satisfy it.
        return forwardingColumn() && !forwardingColumn()->isWaiting() && content()->ruleWatcher()
               && content()->ruleWatcher()->state() == PresenceRuleRequest::Delivered;
    }
    // Tells no more than that the wait is over. A refused or unanswered change settles the column
    // too, so success has to be read from errorTextId or from the service's state.
    bool agentSettled() const { return agentColumn() && !agentColumn()->isWaiting(); }
    void setService(int index, bool ready);

    // Declared first and so destroyed last: the model and its pages go before the account they
    // work on.
    SignedInCore m_core{QStringLiteral("sections@lumeris.test"), QStringLiteral("Sections Tester")};
    std::unique_ptr<QmlWarningCollector> m_warnings;
    std::unique_ptr<SettingsModel> m_model;
    // Belongs to the pages of m_model. As a QPointer it turns null when the page is deleted, and
    // section(), item() and content() then return null.
    QPointer<SettingsPage> m_page;
};

void TestServicesSections::initTestCase()
{
    CoreControl::reset();
    // The callback runs while the core starts; setUpPages registers the QML types and fills
    // m_warnings, which sectionsInTheSettingsView reads later.
    QVERIFY(m_core.start([this](QObject *owner) { return setUpPages(owner, m_warnings, &registerQmlTypes); }));
    // Has to be in place before the first buildPage, because pages get their content from this
    // factory.
    SettingsPage::setContentFactory(&makeContent);
    initialiseLumerisTranslations();
}

void TestServicesSections::init()
{
    CoreControl::setConfigurationValue(ForwardingSectionConfiguration, true);
    CoreControl::setConfigurationValue(AgentSectionConfiguration, true);
    CoreControl::setConfigurationValue(ServicesSettingsContent::ForwardingToVoiceMailConfiguration, true);
    // The tests compare send, fetch and apply counts with fixed numbers and switch the provider to
    // refusing or not answering, so every test has to start from the demo rules and agent data.
    rules()->resetProvider();
    // Even with no delay the answer does not arrive within the call. The tests rely on this when
    // they check that a column waits right after a choice.
    rules()->setAnswerDelayMs(0);
    // Short, so that the "not answered" rows run into the timeout quickly. The wait in cleanup has
    // to stay longer than this value.
    rules()->setRequestTimeoutMs(30);
    agent()->resetProvider();
    agent()->setAnswerDelayMs(0);
    agent()->setRequestTimeoutMs(30);
}

void TestServicesSections::cleanup()
{
    // The page goes first, while its services and configuration are still as the test left them.
    // Otherwise restarting a service below could make a live page fetch again.
    m_model.reset();
    // Objects released with deleteLater are deleted here rather than at some point during the next
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The core is shared, so a service stopped by one test would leave the columns of the next one
    // grey. Setting a service ready that never stopped is harmless to the tests.
    setService(1, true);
    setService(2, true);
    // Answers still under way go with their requests; wait out the rest.
    QTest::qWait(40);
    for (const int id : {ForwardingSectionConfiguration, AgentSectionConfiguration,
                         ServicesSettingsContent::ForwardingToVoiceMailConfiguration})
        CoreControl::setConfigurationValue(id, QVariant());
}

void TestServicesSections::setService(int index, bool ready)
{
    // An index without a service part is skipped silently. The tests use 1 for messaging, which
    // the forwarding column depends on, and 2 for telephony, which the agent column depends on.
    if (CoreStatePart *service = m_core.account()->servicePart(index))
        service->setState(ready ? CoreStatePart::Ready : CoreStatePart::Stopped);
}

bool TestServicesSections::buildPage()
{
    // May be called twice in a test, as membershipRows does. The new model is built before the
    // assignment deletes the former one, and pointers to items of the old page must not be used
    // afterwards.
    m_model = std::make_unique<SettingsModel>(nullptr, nullptr);
    // Fills the sections as well: the columns exist when this returns, and the first requests to
    // the provider are under way.
    m_model->rebuildPages(SettingsContext::forAccount(m_core.account()));
    m_page = m_model->findPage(SettingsPageType::Services);
    // Also fails when the page exists but carries some other content than ServicesSettingsContent.
    return m_page && content();
}

ServicesSettingsContent *TestServicesSections::content() const
{
    return m_page ? m_page->findChild<ServicesSettingsContent *>() : nullptr;
}

SettingsSection *TestServicesSections::section(int type) const
{
    if (!m_page)
        return nullptr;
    for (SettingsSection *candidate : m_page->sections()) {
        if (candidate->type() == type)
            return candidate;
    }
    return nullptr;
}

SettingsItem *TestServicesSections::item(int sectionType, int textId) const
{
    SettingsSection *found = section(sectionType);
    return found ? found->findItem(textId) : nullptr;
}

SettingsItem *TestServicesSections::forwardingColumn() const
{
    SettingsSection *found = section(SettingsSectionType::PresenceForwarding);
    // The column is the first item of its section. The empty check is needed because constFirst()
    // must not be called on an empty list; a section that is there but has no items counts as no
    // column.
    return found && !found->items().isEmpty() ? found->items().constFirst() : nullptr;
}

SettingsItem *TestServicesSections::agentColumn() const
{
    SettingsSection *found = section(SettingsSectionType::AgentState);
    // agentProviderChanges relies on the null for an emptied section to see that the column is
    // gone after the service stops.
    return found && !found->items().isEmpty() ? found->items().constFirst() : nullptr;
}

// ---------------------------------------------------------------------------
// Forwarding by presence

void TestServicesSections::forwardingShowsTheRules_data()
{
    QTest::addColumn<bool>("voiceMailOffered");
    QTest::addColumn<QList<Rule>>("providerRules");
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<QList<int>>("chosen");

    // A rule starts with its kind, mode and number. Mode 0 is no forwarding, 1 to a number, 2 to
    // voice mail. So {19, 1, "+1 555 0148"} has to turn on PresenceForwardingKind19ToNumber and
    // fill the number field below it. The order of the rules is also the order of the groups on
    // the page.
    const QList<Rule> demo = {{12, 0, QString(), true},
                              {7, 2, QString(), true},
                              {19, 1, QStringLiteral("+1 555 0148"), true},
                              {2, 3, QString(), true}};
    const QList<int> demoGroups{PresenceForwardingKind12, PresenceForwardingKind7, PresenceForwardingKind19,
                                PresenceForwardingKind2};
    // Mode 3 (never set) shows as no forwarding.
    QTest::newRow("voice mail offered")
        << true << demo << demoGroups
        << QList<int>{PresenceForwardingKind12Off, PresenceForwardingKind7ToVoiceMail,
                      PresenceForwardingKind19ToNumber, PresenceForwardingKind2Off};
    // Without the voice-mail option a rule forwarding to voice mail shows no choice.
    QTest::newRow("voice mail not offered")
        << false << demo << demoGroups
        << QList<int>{PresenceForwardingKind12Off, PresenceForwardingKind19ToNumber, PresenceForwardingKind2Off};
    // A kind the page has no group for gives an empty group without text.
    QTest::newRow("unlisted kind") << true << QList<Rule>{{5, 1, QStringLiteral("+1 555 0100"), true}, demo.at(0)}
                                   << QList<int>{NoText, PresenceForwardingKind12}
                                   << QList<int>{PresenceForwardingKind12Off};
}

void TestServicesSections::forwardingShowsTheRules()
{
    QFETCH(bool, voiceMailOffered);
    QFETCH(QList<Rule>, providerRules);
    QFETCH(QList<int>, groups);
    QFETCH(QList<int>, chosen);
    // Option and rules are set before the page is built, because the fill reads both: the choices
    // are compared below before any answer has arrived.
    CoreControl::setConfigurationValue(ServicesSettingsContent::ForwardingToVoiceMailConfiguration, voiceMailOffered);
    rules()->setProviderRules(providerRules);
    QVERIFY(buildPage());
    SettingsItem *column = forwardingColumn();
    QVERIFY(column);
    QCOMPARE(column->type(), int(SettingsItemType::Column));
    QCOMPARE(column->textId(), int(PresenceForwardingTitle));
    QVERIFY(column->isEnabled());
    // The column's first child repeats the column's own title id; the groups follow in the order
    // of the provider's rules.
    QCOMPARE(childIds(column), QList<int>{PresenceForwardingTitle} + groups);
    QCOMPARE(chosenOptions(column), chosen);
    QTRY_VERIFY(forwardingSettled());
    // The same choices as before the report: the first answer confirms what the fill showed and
    // must not move a selection.
    QCOMPARE(chosenOptions(column), chosen);

    // Skips the title, which is not a group.
    for (SettingsItem *group : column->childItems().mid(1)) {
        QCOMPARE(group->type(), int(SettingsItemType::RadioButtonGroup));
        if (group->textId() == NoText) {
            QCOMPARE(group->childCount(), 0);
            continue;
        }
        // The ids of a group follow its title id: +1 off, +2 to a number, +3 the number field, +4
        // to voice mail. The field is a child of the +2 option, so +3 is missing from the group's
        // own children.
        const int first = group->textId();
        QList<int> options{first + 1, first + 2};
        if (voiceMailOffered)
            options << first + 4;
        QCOMPARE(childIds(group), options);
        SettingsItem *toNumber = group->childAt(1);
        QCOMPARE(toNumber->type(), int(SettingsItemType::RadioButtonWithPhoneNumberEdit));
        QCOMPARE(childIds(toNumber), QList<int>{first + 3});
        // The number field is usable only while its option is chosen.
        QCOMPARE(toNumber->childAt(0)->isEnabled(), toNumber->isOn());
    }
    // Null in the "unlisted kind" row, which has no rule of kind 19; the check is skipped there.
    if (SettingsItem *busyNumber = item(SettingsSectionType::PresenceForwarding, PresenceForwardingKind19Number)) {
        QCOMPARE(busyNumber->value(), QStringLiteral("+1 555 0148"));
        QVERIFY(busyNumber->isEnabled());
    }
    // Turning options on while filling or reporting must not be mistaken for a user's choice and
    // sent to the provider.
    QCOMPARE(rules()->sendCount(), 0);
}

void TestServicesSections::groupNamesAreThePresenceNames()
{
    // The groups carry the names the presence menu gives the states.
    const QList<QPair<int, int>> groups{{PresenceForwardingKind12, 12},
                                        {PresenceForwardingKind7, 7},
                                        {PresenceForwardingKind19, 19},
                                        {PresenceForwardingKind2, 2}};
    QStringList names;
    for (const auto &group : groups) {
        const QString name = ServicesSettingsContent::forwardingGroupName(group.first);
        QVERIFY(!name.isEmpty());
        QCOMPARE(name, PresenceHelper::presenceName(group.second, false, false));
        names << name;
    }
    // removeDuplicates returns how many entries it removed, so 0 means that the four names all
    // differ.
    QCOMPARE(names.removeDuplicates(), 0);
    QVERIFY(buildPage());
    QCOMPARE(item(SettingsSectionType::PresenceForwarding, PresenceForwardingKind7)->description(),
             PresenceHelper::presenceName(7, false, false));
    // The agent's available state has the same name.
    QTRY_VERIFY(agentSettled());
    // Entry 1 is Available, after SignIn. value(1) gives a default entry if the list is too short,
    // so the comparison fails rather than reading past the end.
    QCOMPARE(content()->agentStateEntries().value(1).displayText, PresenceHelper::presenceName(12, false, false));
}

void TestServicesSections::forwardingChoiceRoundTrip_data()
{
    QTest::addColumn<int>("itemId");
    // Used by the rows whose item is a number field; the other rows turn their option on and leave
    // this empty.
    QTest::addColumn<QString>("typed");
    // -1 means that the choice must not reach the provider. The column sentNumber is not looked at
    // in that case.
    QTest::addColumn<int>("sentMode");
    QTest::addColumn<QString>("sentNumber");
    QTest::addColumn<QList<int>>("chosen");

    const QList<int> demoChoice{PresenceForwardingKind12Off, PresenceForwardingKind7ToVoiceMail,
                                PresenceForwardingKind19ToNumber, PresenceForwardingKind2Off};
    QTest::newRow("to voice mail") << int(PresenceForwardingKind12ToVoiceMail) << QString() << 2 << QString()
                                   << QList<int>{PresenceForwardingKind12ToVoiceMail,
                                                 PresenceForwardingKind7ToVoiceMail,
                                                 PresenceForwardingKind19ToNumber, PresenceForwardingKind2Off};
    // The rule's number goes along with the mode.
    QTest::newRow("off") << int(PresenceForwardingKind19Off) << QString() << 0 << QStringLiteral("+1 555 0148")
                         << QList<int>{PresenceForwardingKind12Off, PresenceForwardingKind7ToVoiceMail,
                                       PresenceForwardingKind19Off, PresenceForwardingKind2Off};
    // Never set shows as no forwarding: choosing it sends nothing.
    QTest::newRow("the option shown already") << int(PresenceForwardingKind2Off) << QString() << -1 << QString()
                                              << demoChoice;
    // The spaces around the text are removed before it is sent, and the mode stays 1 because the
    // rule forwards to a number already.
    QTest::newRow("another number") << int(PresenceForwardingKind19Number) << QStringLiteral(" +1 555 0199 ") << 1
                                    << QStringLiteral("+1 555 0199") << demoChoice;
    // Without its trailing space the text equals the number the rule has, so there is no change to
    // send.
    QTest::newRow("the rule's number") << int(PresenceForwardingKind19Number) << QStringLiteral("+1 555 0148 ") << -1
                                       << QString() << demoChoice;
    // The demo rule of kind 12 has no number. The option is shown as chosen, but a rule to forward
    // to a number is not sent until one is typed, which numberTypedAfterChoosingToNumber follows
    // up.
    QTest::newRow("to number without a number") << int(PresenceForwardingKind12ToNumber) << QString() << -1
                                                << QString()
                                                << QList<int>{PresenceForwardingKind12ToNumber,
                                                              PresenceForwardingKind7ToVoiceMail,
                                                              PresenceForwardingKind19ToNumber,
                                                              PresenceForwardingKind2Off};
    // Too short to pass as a phone number: the field gets the error InvalidPhoneNumber and the
    // rule stays as it is.
    QTest::newRow("no number") << int(PresenceForwardingKind19Number) << QStringLiteral("12") << -1 << QString()
                               << demoChoice;
}

void TestServicesSections::forwardingChoiceRoundTrip()
{
    QFETCH(int, itemId);
    QFETCH(QString, typed);
    QFETCH(int, sentMode);
    QFETCH(QString, sentNumber);
    QFETCH(QList<int>, chosen);
    QVERIFY(buildPage());
    QTRY_VERIFY(forwardingSettled());
    SettingsItem *target = item(SettingsSectionType::PresenceForwarding, itemId);
    QVERIFY(target);
    // Either way the change is made on the item itself, without a view; the item passes it on to
    // the content.
    if (target->type() == SettingsItemType::PhoneNumberInputField)
        target->setValue(typed);
    else
        target->setOn(true);

    if (sentMode < 0) {
        QVERIFY(!forwardingColumn()->isWaiting());
        // Gives a request that was wrongly queued the time to go out before the count is read.
        QTest::qWait(10);
        QCOMPARE(rules()->sendCount(), 0);
        // An option chosen stays chosen, alone in its group.
        QCOMPARE(chosenOptions(forwardingColumn()), chosen);
        // Matches the typed text of the "no number" row, the one row that expects an error. The
        // other rows that send nothing must leave the item without one.
        const bool invalid = typed == QLatin1String("12");
        QCOMPARE(target->errorTextId(), invalid ? int(InvalidPhoneNumber) : int(NoError));
        QCOMPARE(target->errorText().isEmpty(), !invalid);
        return;
    }
    // The column waits as soon as the change is sent. Checking this first makes sure that the wait
    // below ends with the new report and not with the one from before the choice.
    QVERIFY(forwardingColumn()->isWaiting());
    QTRY_VERIFY(forwardingSettled());
    QCOMPARE(rules()->sendCount(), 1);
    // Finds the rule's kind from the item id, testing from the highest group down. This relies on
    // the groups' ids ascending in the order 12, 7, 19, 2. PresenceForwardingKind19Number, for
    // example, lies below PresenceForwardingKind2 and above PresenceForwardingKind19, which gives
    // 19.
    const int kind = itemId >= PresenceForwardingKind2    ? 2
                     : itemId >= PresenceForwardingKind19 ? 19
                     : itemId >= PresenceForwardingKind7  ? 7
                                                          : 12;
    // The store holds what the provider accepted, so this checks the result of the round trip and
    // not just what the item shows.
    QCOMPARE(rules()->rule(kind)->mode, sentMode);
    QCOMPARE(rules()->rule(kind)->number, sentNumber);
    QCOMPARE(chosenOptions(forwardingColumn()), chosen);
    // Only the rule chosen changed.
    QCOMPARE(rules()->rule(7)->mode, int(PresenceRuleStore::ToVoiceMail));
}

void TestServicesSections::numberTypedAfterChoosingToNumber()
{
    QVERIFY(buildPage());
    QTRY_VERIFY(forwardingSettled());
    SettingsItem *option = item(SettingsSectionType::PresenceForwarding, PresenceForwardingKind12ToNumber);
    SettingsItem *field = item(SettingsSectionType::PresenceForwarding, PresenceForwardingKind12Number);
    // The demo rule of kind 12 does not forward, so its field starts disabled. Choosing the option
    // enables it at once, without asking the provider; otherwise the missing number could not be
    // typed.
    QVERIFY(!field->isEnabled());
    option->setOn(true);
    QVERIFY(field->isEnabled());
    QTest::qWait(10);
    QCOMPARE(rules()->sendCount(), 0);
    field->setValue(QStringLiteral("+44 20 7946 0018"));
    QTRY_VERIFY(forwardingSettled());
    // Mode and number go out together in one request once the number is there; the earlier choice
    // of the option must not cause a second one.
    QCOMPARE(rules()->sendCount(), 1);
    QCOMPARE(rules()->rule(12)->mode, int(PresenceRuleStore::ToNumber));
    QCOMPARE(rules()->rule(12)->number, QStringLiteral("+44 20 7946 0018"));
    QCOMPARE(field->value(), QStringLiteral("+44 20 7946 0018"));
    QVERIFY(option->isOn());
}

void TestServicesSections::choicesBeforeTheRulesAreNotSent()
{
    // Until the first report no item knows its rule.
    rules()->setAnswerDelayMs(60000);
    // The delay set above is far longer than the test, so the choice below is surely made while
    // the first report is outstanding.
    QVERIFY(buildPage());
    item(SettingsSectionType::PresenceForwarding, PresenceForwardingKind12ToVoiceMail)->setOn(true);
    QCOMPARE(rules()->sendCount(), 0);

    // While the column waits, choices are not sent either.
    rules()->setAnswerDelayMs(0);
    // The delay is back at 0 before this, so the fetch started by showing the page is answered and
    // the column can settle.
    m_model->activatePage(SettingsPageType::Services);
    QVERIFY(forwardingColumn()->isWaiting());
    // Neither dropped choice is queued: once the report is in, the send count is still 0 and both
    // groups are back at the provider's rules.
    item(SettingsSectionType::PresenceForwarding, PresenceForwardingKind7Off)->setOn(true);
    QTRY_VERIFY(forwardingSettled());
    QCOMPARE(rules()->sendCount(), 0);
    // The report sets the choices back from the rules.
    QCOMPARE(chosenOptions(forwardingColumn()),
             (QList<int>{PresenceForwardingKind12Off, PresenceForwardingKind7ToVoiceMail,
                         PresenceForwardingKind19ToNumber, PresenceForwardingKind2Off}));
}

void TestServicesSections::failedForwardingChange_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("refused") << true;
    QTest::newRow("not answered") << false;
}

void TestServicesSections::failedForwardingChange()
{
    QFETCH(bool, refused);
    QVERIFY(buildPage());
    // Makes Services the current page, so that leaving for General and returning further down
    // really shows it anew.
    m_model->activatePage(SettingsPageType::Services);
    QTRY_VERIFY(forwardingSettled());
    // Switched after the column has settled, so the rules were fetched normally and the change is
    // the first request to fail.
    if (refused)
        rules()->setRefusing(true);
    else
        rules()->setAnswering(false);
    item(SettingsSectionType::PresenceForwarding, PresenceForwardingKind12ToVoiceMail)->setOn(true);
    QVERIFY(forwardingColumn()->isWaiting());
    if (refused) {
        // The provider's rules come back and show again.
        QTRY_VERIFY(forwardingSettled());
    } else {
        // Unlike the agent's column, which settles with an error text, the forwarding column keeps
        // waiting after a timeout. It no longer knows which rules hold, and showing the page again
        // is what fetches them.
        QTRY_COMPARE(content()->ruleWatcher()->state(), int(PresenceRuleRequest::TimedOut));
        QVERIFY(forwardingColumn()->isWaiting());
        // Shown again once the provider answers: the rules are fetched anew.
        rules()->setAnswering(true);
        m_model->activatePage(SettingsPageType::General);
        m_model->activatePage(SettingsPageType::Services);
        QTRY_VERIFY(forwardingSettled());
    }
    // In both rows the provider never took the change, so the option that was clicked has to give
    // way to the one the rule stands for.
    QCOMPARE(rules()->rule(12)->mode, int(PresenceRuleStore::NoForwarding));
    QVERIFY(item(SettingsSectionType::PresenceForwarding, PresenceForwardingKind12Off)->isOn());
    QVERIFY(!item(SettingsSectionType::PresenceForwarding, PresenceForwardingKind12ToVoiceMail)->isOn());
}

void TestServicesSections::forwardingActivationRefetches()
{
    QVERIFY(buildPage());
    QTRY_VERIFY(forwardingSettled());
    // Taken as a starting point because building the page has fetched already; the counts below
    // are relative to it.
    const int fetched = rules()->fetchCount();
    m_model->activatePage(SettingsPageType::Services);
    QVERIFY(forwardingColumn()->isWaiting());
    QTRY_VERIFY(forwardingSettled());
    QCOMPARE(rules()->fetchCount(), fetched + 1);

    // Leaving the page fetches nothing.
    m_model->activatePage(SettingsPageType::General);
    QCOMPARE(rules()->fetchCount(), fetched + 1);

    // The vote greys the column while the messaging service is down; it
    // fetches again when the column comes back while the page shows.
    m_model->activatePage(SettingsPageType::Services);
    QTRY_VERIFY(forwardingSettled());
    setService(1, false);
    QVERIFY(!forwardingColumn()->isEnabled());
    // Showing the page the second time made it two more; stopping the service adds none.
    QCOMPARE(rules()->fetchCount(), fetched + 2);
    setService(1, true);
    QVERIFY(forwardingColumn()->isEnabled());
    QTRY_VERIFY(forwardingSettled());
    // The third fetch comes from the column being enabled again, with no change of page involved.
    QCOMPARE(rules()->fetchCount(), fetched + 3);
}

void TestServicesSections::providerChangesARuleWhileShown()
{
    QVERIFY(buildPage());
    // The page has to be the shown one here: the test is about changes that arrive while the user
    // looks at it.
    m_model->activatePage(SettingsPageType::Services);
    QTRY_VERIFY(forwardingSettled());
    const int fetched = rules()->fetchCount();
    // Another number for a rule that does not forward: shown, not turned on.
    QVERIFY(rules()->setProviderRule({12, PresenceRuleStore::NoForwarding, QStringLiteral("+1 555 0177"), true}));
    // The provider's change leads to one new fetch, and the item takes its value from that answer.
    QTRY_COMPARE(rules()->fetchCount(), fetched + 1);
    QTRY_COMPARE(item(SettingsSectionType::PresenceForwarding, PresenceForwardingKind12Number)->value(),
                 QStringLiteral("+1 555 0177"));
    QVERIFY(item(SettingsSectionType::PresenceForwarding, PresenceForwardingKind12Off)->isOn());
    // Through the control command: busy goes to voice mail.
    QCOMPARE(ProviderCommands::run("forwarding-rule", {"busy", "voicemail"}), QString());
    QTRY_VERIFY(item(SettingsSectionType::PresenceForwarding, PresenceForwardingKind19ToVoiceMail)->isOn());
    QVERIFY(!item(SettingsSectionType::PresenceForwarding, PresenceForwardingKind19ToNumber)->isOn());
    // The field follows its option also when the provider, and not the user, turns the option off.
    QVERIFY(!item(SettingsSectionType::PresenceForwarding, PresenceForwardingKind19Number)->isEnabled());
    // Time for an echo to be sent, in case setting the items from the report were taken for a
    // choice.
    QTest::qWait(10);
    // Nothing the provider said went back to it.
    QCOMPARE(rules()->sendCount(), 0);
    // Having a number now does not make rule 12 forward; its mode is untouched.
    QCOMPARE(rules()->rule(12)->mode, int(PresenceRuleStore::NoForwarding));
}

// ---------------------------------------------------------------------------
// The agent state

void TestServicesSections::agentStateChoices_data()
{
    QTest::addColumn<bool>("omitsReasonOnlyState");
    QTest::addColumn<bool>("hidesSelection");
    QTest::addColumn<QStringList>("identifiers");

    // A state with a reason is identified by state and reason name joined with "::". These entries
    // come after the plain states.
    const QStringList reasons{QStringLiteral("Unavailable::Lunch"), QStringLiteral("Unavailable::Meeting"),
                              QStringLiteral("Unavailable::Training")};
    // Gives 5 + 3 = 8 entries, with Available at index 1 and Unavailable::Training last at index
    // 7.
    QTest::newRow("all states") << false << false
                                << QStringList{"SignIn", "Available", "Unavailable", "WrapUp", "SignOut"} + reasons;
    // Just the bare Unavailable entry is left out, which gives 4 + 3 = 7; its variants with a
    // reason remain.
    QTest::newRow("without the plain reason state")
        << true << false << QStringList{"SignIn", "Available", "WrapUp", "SignOut"} + reasons;
    // The list is not compared in this row, as the test returns before it gets there.
    QTest::newRow("selection hidden") << false << true << QStringList();
}

void TestServicesSections::agentStateChoices()
{
    QFETCH(bool, omitsReasonOnlyState);
    QFETCH(bool, hidesSelection);
    QFETCH(QStringList, identifiers);
    // Set before the page is built, so that the first fill and fetch already follow both settings.
    agent()->setOmitsReasonOnlyState(omitsReasonOnlyState);
    agent()->setHidesStateSelection(hidesSelection);
    QVERIFY(buildPage());
    SettingsItem *column = agentColumn();
    QVERIFY(column);
    QCOMPARE(column->textId(), int(AgentStateTitle));
    // Waiting for the agent's state from the fill on.
    QVERIFY(column->isWaiting());
    QTRY_VERIFY(agentSettled());
    if (hidesSelection) {
        // With the selection hidden, the drop-down and its message are gone and the container of
        // the membership rows is the column's one child.
        QCOMPARE(childIds(column), QList<int>{NoText});
        return;
    }
    QCOMPARE(childIds(column), (QList<int>{AgentStateChoice, AgentStateMessage, NoText}));
    QStringList shown;
    for (const auto &entry : content()->agentStateEntries())
        shown << entry.identifier;
    QCOMPARE(shown, identifiers);
    SettingsItem *choice = column->childAt(0);
    QCOMPARE(choice->values().size(), identifiers.size());
    // The provider's state is chosen, with its message.
    QCOMPARE(choice->currentIndex(), identifiers.indexOf(QStringLiteral("Available")));
    QCOMPARE(choice->value(), PresenceHelper::presenceName(12, false, false));
    QVERIFY(!column->childAt(1)->description().isEmpty());
    QCOMPARE(column->childAt(1)->description(), content()->agentStateMessage());
    QVERIFY(choice->values().last().contains(QStringLiteral("Training")));
    // Selecting the provider's state in the drop-down must not apply it back to the provider.
    QCOMPARE(agent()->applyCount(), 0);
}

void TestServicesSections::membershipRows()
{
    QVERIFY(buildPage());
    QTRY_VERIFY(agentSettled());
    // The third child, after the drop-down and the message, holds one row per queue in the
    // provider's order.
    SettingsItem *rows = agentColumn()->childAt(2);
    QCOMPARE(rows->childCount(), 3);
    const QList<QPair<QString, bool>> expected{
        {QStringLiteral("Sales"), true}, {QStringLiteral("Support"), false}, {QStringLiteral("Billing"), true}};
    for (int index = 0; index < rows->childCount(); ++index) {
        SettingsItem *row = rows->childAt(index);
        QCOMPARE(row->type(), int(SettingsItemType::SideBySideItems));
        QCOMPARE(childIds(row), (QList<int>{AgentMembershipName, AgentMembershipJoined}));
        QVERIFY(row->childAt(0)->description().startsWith(expected.at(index).first));
        // Name and drop-down lie side by side, so their shares of the width must not add up to
        // more than the whole row.
        QVERIFY(row->childAt(0)->widthRatio() + row->childAt(1)->widthRatio() <= 1.0);
        SettingsItem *joined = row->childAt(1);
        QCOMPARE(joined->values().size(), 2);
        // Entry 0 of the drop-down means joined and entry 1 not joined. Support, with false,
        // therefore shows entry 1.
        QCOMPARE(joined->value(), joined->values().at(expected.at(index).second ? 0 : 1));
        QCOMPARE(joined->currentIndex(), expected.at(index).second ? 0 : 1);
    }
    // A queue the provider does not let the agent leave cannot be changed.
    QVERIFY(rows->childAt(0)->childAt(1)->isEnabled());
    QVERIFY(!rows->childAt(2)->childAt(1)->isEnabled());

    // An agent of no queue sees a note instead.
    agent()->setProviderMemberships({});
    // Builds a second page over the changed memberships; rows belongs to the first one and is not
    // used from here on.
    QVERIFY(buildPage());
    QTRY_VERIFY(agentSettled());
    QCOMPARE(childIds(agentColumn()), (QList<int>{AgentStateChoice, AgentStateMessage, AgentNoMemberships}));
    QVERIFY(!agentColumn()->childAt(2)->description().isEmpty());
}

void TestServicesSections::agentChoiceRoundTrip_data()
{
    // The identifier of the entry to choose. Empty means that the row changes a queue membership
    // instead of the state.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("sentState");
    // The reason code sent, not the reason's name: "10" belongs to Lunch, and "20" is what the
    // plain Unavailable gets.
    QTest::addColumn<QString>("sentReason");
    QTest::addColumn<bool>("supportJoined");

    QTest::newRow("wrap-up") << "WrapUp" << "WrapUp" << "" << false;
    // The plain reason state goes with the provider's default reason.
    QTest::newRow("unavailable") << "Unavailable" << "Unavailable" << "20" << false;
    QTest::newRow("unavailable for lunch") << "Unavailable::Lunch" << "Unavailable" << "10" << false;
    // A membership goes with the state as it is.
    QTest::newRow("join a queue") << "" << "Available" << "" << true;
}

void TestServicesSections::agentChoiceRoundTrip()
{
    QFETCH(QString, chosen);
    QFETCH(QString, sentState);
    QFETCH(QString, sentReason);
    QFETCH(bool, supportJoined);
    QVERIFY(buildPage());
    QTRY_VERIFY(agentSettled());
    SettingsItem *choice = agentColumn()->childAt(0);
    SettingsItem *message = agentColumn()->childAt(1);
    const QString messageBefore = message->description();
    QSignalSpy messageChanged(message, &SettingsItem::descriptionChanged);
    // An empty identifier is the membership row. It sets the drop-down of the second queue,
    // Support, to entry 0, which is joined.
    if (chosen.isEmpty()) {
        // As the view does: the drop-down's second entry.
        agentColumn()->childAt(2)->childAt(1)->childAt(1)->setCurrentIndex(0);
    } else {
        // Stays -1 if no entry has the identifier, so the test fails at the check below instead of
        // quietly choosing the first state.
        int index = -1;
        const auto entries = content()->agentStateEntries();
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.at(i).identifier == chosen)
                index = i;
        }
        QVERIFY(index >= 0);
        choice->setCurrentIndex(index);
        QCOMPARE(choice->value(), entries.at(index).displayText);
        // The message changes with the choice itself, exactly once and before the provider has
        // answered.
        QCOMPARE(messageChanged.count(), 1);
        QCOMPARE(message->description(), entries.at(index).messageText);
        QVERIFY(message->description() != messageBefore);
    }
    QVERIFY(agentColumn()->isWaiting());
    QTRY_VERIFY(agentSettled());
    // State, reason and memberships travel in a single apply, whichever of them was changed.
    QCOMPARE(agent()->applyCount(), 1);
    QCOMPARE(agent()->currentState(), sentState);
    QCOMPARE(agent()->currentReasonCode(), sentReason);
    // Index 1 is Support, which starts out not joined. The rows that change the state must leave
    // it so, since the memberships are sent along.
    QCOMPARE(agent()->providerMemberships().at(1).joined, supportJoined);
    QCOMPARE(agentColumn()->errorTextId(), int(NoError));
}

void TestServicesSections::failedAgentChange_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("refused") << true;
    QTest::newRow("not answered") << false;
}

void TestServicesSections::failedAgentChange()
{
    QFETCH(bool, refused);
    QVERIFY(buildPage());
    QTRY_VERIFY(agentSettled());
    // The state was fetched before this, so the refusal or the silence hits the change and not the
    // first fetch.
    if (refused)
        agent()->setRefusing(true);
    else
        agent()->setAnswering(false);
    SettingsItem *choice = agentColumn()->childAt(0);
    // Entry 0 is SignIn, different from the current Available, so there is a change to send.
    choice->setCurrentIndex(0);
    QVERIFY(agentColumn()->isWaiting());
    // Reached in both rows: by the refusal, or by the request timeout of 30 ms that init sets.
    QTRY_VERIFY(agentSettled());
    QCOMPARE(agentColumn()->errorTextId(), int(AgentStateApplyFailed));
    QVERIFY(!agentColumn()->errorText().isEmpty());
    QCOMPARE(agent()->currentState(), QStringLiteral("Available"));

    // The next change that goes through clears the error.
    agent()->setRefusing(false);
    agent()->setAnswering(true);
    // Entry 3 of the full list is WrapUp: SignIn 0, Available 1, Unavailable 2, WrapUp 3.
    choice->setCurrentIndex(3);
    QTRY_VERIFY(agentSettled());
    QCOMPARE(agentColumn()->errorTextId(), int(NoError));
    QVERIFY(agentColumn()->errorText().isEmpty());
    QCOMPARE(agent()->currentState(), QStringLiteral("WrapUp"));
}

void TestServicesSections::agentProviderChanges()
{
    QVERIFY(buildPage());
    m_model->activatePage(SettingsPageType::Services);
    QTRY_VERIFY(agentSettled());
    // A supervisor signs the agent out and joins it to Support.
    QCOMPARE(ProviderCommands::run("agent-state", {"SignOut"}), QString());
    // Entry 4 is SignOut. The drop-down shows it as soon as the command returns, so there is no
    // waiting here, unlike with a changed forwarding rule, which is fetched first.
    QCOMPARE(agentColumn()->childAt(0)->value(), content()->agentStateEntries().at(4).displayText);
    QCOMPARE(ProviderCommands::run("agent-queue", {"q-support", "on"}), QString());
    SettingsItem *support = agentColumn()->childAt(2)->childAt(1)->childAt(1);
    // Entry 0 is joined; Support started at entry 1.
    QCOMPARE(support->currentIndex(), 0);
    // The agent state with a reason is found by its reason's name.
    QVERIFY(agent()->setProviderState(QStringLiteral("Unavailable"), QStringLiteral("30")));
    // Code "30" is the reason Training, whose entry comes last, so the last value is expected and
    // not the plain Unavailable.
    QCOMPARE(agentColumn()->childAt(0)->value(), agentColumn()->childAt(0)->values().last());
    // None of the three changes reported by the provider may be applied back to it.
    QCOMPARE(agent()->applyCount(), 0);

    // The service stops: its column goes.
    QCOMPARE(ProviderCommands::run("agent-service", {"off"}), QString());
    // The section loses its items, which makes agentColumn() return null. The forwarding section
    // does not depend on this service and stays.
    QTRY_VERIFY(!agentColumn());
    QVERIFY(forwardingColumn());
}

void TestServicesSections::agentActivationRefetches()
{
    QVERIFY(buildPage());
    QTRY_VERIFY(agentSettled());
    // The one fetch is the fill's own; showing the page below makes it two.
    QCOMPARE(agent()->fetchCount(), 1);
    m_model->activatePage(SettingsPageType::Services);
    QVERIFY(agentColumn()->isWaiting());
    QTRY_VERIFY(agentSettled());
    QCOMPARE(agent()->fetchCount(), 2);
    // Grey while telephony is down: nothing fetched; back again: fetched.
    setService(2, false);
    QVERIFY(!agentColumn()->isEnabled());
    // Leaving and returning would normally fetch, but with the column disabled the count has to
    // stay at 2.
    m_model->activatePage(SettingsPageType::General);
    m_model->activatePage(SettingsPageType::Services);
    QCOMPARE(agent()->fetchCount(), 2);
    // The column is enabled again while the page is the shown one, and this alone brings the third
    // fetch.
    setService(2, true);
    QTRY_VERIFY(agentSettled());
    QCOMPARE(agent()->fetchCount(), 3);
}

void TestServicesSections::sectionsInTheSettingsView()
{
    // Drops what earlier tests and the start-up collected, so that a warning found at the end
    // comes from this view.
    m_warnings->clear();
    QVERIFY(buildPage());
    // A local object, so the view is gone before cleanup deletes the model it shows.
    SettingsViewHost host(sharedQmlEngine(), QSize(520, 1400));
    QQuickItem *view = host.view();
    QVERIFY2(view, qPrintable(host.errorString()));
    QVERIFY(host.showModel(m_model.get()));
    m_model->activatePage(SettingsPageType::Services);
    QTRY_VERIFY(forwardingSettled() && agentSettled());
    // The view creates its items some time after the page is activated, so they are polled for.
    // One control of each section shows that both were built.
    QTRY_VERIFY(findItem(view, QStringLiteral("settingsRadioButton")));
    QTRY_VERIFY(findItem(view, QStringLiteral("settingsDropDown")));
    // A choice made while the view shows it, and the answers it brings.
    item(SettingsSectionType::PresenceForwarding, PresenceForwardingKind12ToVoiceMail)->setOn(true);
    agentColumn()->childAt(0)->setCurrentIndex(0);
    QTRY_VERIFY(forwardingSettled() && agentSettled());
    // Leaves bindings and delegates time to react to the answers, so that late warnings are
    // collected too.
    QTest::qWait(50);
    // Hiding the view is part of the test: warnings it causes are still caught by the check that
    // follows.
    view->setProperty("shown", false);
    QVERIFY2(m_warnings->isEmpty(), qPrintable(m_warnings->text()));
}

QTEST_MAIN(TestServicesSections)
#include "tst_servicessections.moc"
