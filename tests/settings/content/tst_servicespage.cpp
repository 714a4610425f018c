// The frame of the Services page content over a signed-in core: the account
// it binds and its two votes, the section kinds it fills, and the item
// texts of the whole page.

#include "commscore/control/CoreControl.h"
#include "menus/model/VoteAggregator.h"
#include "settings/content/ServicesSettingsContent.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsSection.h"
#include "settings/model/SettingsSectionType.h"
#include "tests/support/SignedInCore.h"

#include <QPointer>
#include <QTest>

#include <memory>

using namespace SettingsItemTextId;

// The signed-in core is started once and shared by all tests, while init gives each test its own
// content under its own parent. Nearly all checks talk to the content directly: a test puts a
// SettingsItem with some text id on the stack and asks for its description, value or choices, so
// no settings model or view is needed. Tests that need an account bind it themselves through
// context(), which depends on initTestCase having started the core.
class TestServicesPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void bindingKeepsItsVotes();
    void sectionOfAnotherKindStaysEmpty();
    void descriptions_data();
    void descriptions();
    void forwardingGroupsShareTheirTexts();
    void editedNumberIsKept();
    void membershipChoices();

private:
    SettingsContext context() const { return SettingsContext::forAccount(m_core.account()); }

    SignedInCore m_core{QStringLiteral("services@lumeris.test"), QStringLiteral("Services Tester")};
    // A plain QObject that owns the content as its parent; m_content is just an observer and reads
    // null once the parent is deleted.
    std::unique_ptr<QObject> m_page;
    QPointer<ServicesSettingsContent> m_content;
};

void TestServicesPage::initTestCase()
{
    CoreControl::reset();
    QVERIFY(m_core.start());
}

void TestServicesPage::init()
{
    m_page = std::make_unique<QObject>();
    m_content = new ServicesSettingsContent(m_page.get());
}

void TestServicesPage::cleanup()
{
    // Deleting the parent takes the content with it, so edited numbers and votes of one test, or
    // of one data row, do not reach the next.
    m_page.reset();
}

void TestServicesPage::bindingKeepsItsVotes()
{
    m_content->bindAccount(context());
    QCOMPARE(m_content->account(), m_core.account());
    // Held in QPointers so that the later comparison also notices votes that were deleted and made
    // anew.
    const QPointer<VoteAggregator> forwarding = m_content->forwardingVote();
    const QPointer<VoteAggregator> agent = m_content->agentVote();
    QVERIFY(forwarding && agent);
    QCOMPARE(forwarding->kind(), ServicesSettingsContent::ForwardingVoteKind);
    QCOMPARE(agent->kind(), ServicesSettingsContent::AgentVoteKind);

    // The same account again, or a context without one: nothing changes.
    m_content->bindAccount(context());
    m_content->bindAccount(SettingsContext::forAccount(nullptr));
    QCOMPARE(m_content->account(), m_core.account());
    QCOMPARE(m_content->forwardingVote(), forwarding.data());
    QCOMPARE(m_content->agentVote(), agent.data());
    // Counting the children catches a second pair of votes created beside the first.
    QCOMPARE(m_content->findChildren<VoteAggregator *>().size(), 2);
}

void TestServicesPage::sectionOfAnotherKindStaysEmpty()
{
    SettingsSection section(SettingsSectionType::VoiceMail, nullptr);
    m_content->fillSection(&section, context(), &section);
    QVERIFY(section.items().isEmpty());
    // The fill still binds the account.
    QCOMPARE(m_content->account(), m_core.account());
}

void TestServicesPage::descriptions_data()
{
    QTest::addColumn<int>("textId");
    QTest::addColumn<bool>("empty");

    // The ids are cast because a row's data must have exactly the type its column was declared
    // with, here int.
    QTest::newRow("no text") << int(NoText) << true;
    QTest::newRow("hub switch") << int(HubSwitch) << false;
    QTest::newRow("tone drop-down") << int(BusyLampFieldTone) << true;
    QTest::newRow("play button") << int(BusyLampFieldTonePlay) << false;
    QTest::newRow("forwarding title") << int(PresenceForwardingTitle) << false;
    QTest::newRow("agent state choice") << int(AgentStateChoice) << true;
    QTest::newRow("desk phone number") << int(CallControlNumber) << false;
    QTest::newRow("id of another page") << int(VoiceMailOff) << true;
    QTest::newRow("id after the page") << int(HighlightCallServicesLinkText) << true;
}

void TestServicesPage::descriptions()
{
    QFETCH(int, textId);
    QFETCH(bool, empty);
    // Each id is asked for through a Label, even that of a switch or a drop-down, so the expected
    // text depends on the id and not on the item's type.
    SettingsItem item(SettingsItemType::Label, m_content, textId, nullptr);
    QCOMPARE(m_content->description(&item, false).isEmpty(), empty);
    QCOMPARE(m_content->description(&item, true).isEmpty(), empty);
}

void TestServicesPage::forwardingGroupsShareTheirTexts()
{
    auto text = [this](int id) {
        SettingsItem item(SettingsItemType::RadioButton, m_content, id, nullptr);
        return m_content->description(&item, false);
    };
    QCOMPARE(text(BusyLampFieldTonePlay), QString(QChar(0x25BA)));
    for (const int first : {PresenceForwardingKind7, PresenceForwardingKind19, PresenceForwardingKind2}) {
        // The ids of a group's options follow its title id. With offset 3, for instance, the text
        // of PresenceForwardingKind7Number is compared with that of
        // PresenceForwardingKind12Number.
        for (int offset = 1; offset <= 4; ++offset) {
            QVERIFY(!text(first + offset).isEmpty());
            QCOMPARE(text(first + offset), text(PresenceForwardingKind12 + offset));
        }
    }
    // Without this check the loop above would also pass if all options had one and the same text.
    QVERIFY(text(PresenceForwardingKind12Off) != text(PresenceForwardingKind12ToVoiceMail));
}

void TestServicesPage::editedNumberIsKept()
{
    SettingsItem field(SettingsItemType::PhoneNumberInputField, m_content, PresenceForwardingKind7Number, nullptr);
    SettingsItem other(SettingsItemType::PhoneNumberInputField, m_content, PresenceForwardingKind2Number, nullptr);
    // No account is bound in this test, so text typed into the field is the one source of a value.
    QVERIFY(m_content->value(&field, false).isEmpty());
    QVERIFY(m_content->valueEdited(&field, QStringLiteral("+49 30 1111")));
    QVERIFY(m_content->valueEdited(&field, QStringLiteral("+49 30 2222")));
    QCOMPARE(m_content->value(&field, false), QStringLiteral("+49 30 2222"));
    // The edited text is kept per text id: typing into one group's field must not show in
    // another's.
    QVERIFY(m_content->value(&other, false).isEmpty());

    // Not a number field of the page: nothing is kept.
    SettingsItem label(SettingsItemType::Label, m_content, PresenceForwardingTitle, nullptr);
    QVERIFY(!m_content->valueEdited(&label, QStringLiteral("x")));
}

void TestServicesPage::membershipChoices()
{
    SettingsItem joined(SettingsItemType::DropDown, m_content, AgentMembershipJoined, nullptr);
    const QStringList choices = m_content->values(&joined, false);
    QCOMPARE(choices.size(), 2);
    QVERIFY(choices.at(0) != choices.at(1));
    SettingsItem agent(SettingsItemType::DropDown, m_content, AgentStateChoice, nullptr);
    // With no account bound there is no agent state to show, whereas the two membership choices
    // above are there regardless.
    QVERIFY(m_content->value(&agent, false).isEmpty());
}

QTEST_MAIN(TestServicesPage)
#include "tst_servicespage.moc"
