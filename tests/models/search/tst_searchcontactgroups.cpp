// The contact groups of a search (the account's contacts, the default
// group, a contact source, the directory and further contacts): which
// results become contacts and with which names, what a long answer, an
// answer superseded while it arrives, a stop and a failure leave, how one
// group drops the people another found, and the sorted and limited rows.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/directory/CoreDirectoryLookup.h"
#include "commscore/model/CoreListRoles.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/search/CoreDirectoryResult.h"
#include "commscore/search/CoreRowLimiter.h"
#include "commscore/search/CoreSearchGroupEntry.h"
#include "commscore/search/CoreSearchQuery.h"
#include "commscore/search/CoreSearchResultGroups.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/settings/CoreConfiguration.h"
#include "models/search/SearchGroup.h"
#include "models/search/SearchGroupKind2.h"
#include "platform/MemoryLogAppender.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A result written as "identifier|display name|first|last|chat address".
CoreSearchResultRef result(const QString &spec)
{
    // Empty parts are kept by split, so "b|Bo Nilsson|||bo@x" gives five parts with the chat
    // address at index 4 and both name parts empty. value() returns an empty string past the end,
    // so a shorter spec is valid too. A field cannot itself contain the bar.
    const QStringList parts = spec.split(QLatin1Char('|'));
    CoreDirectoryResult::Data data;
    data.identifier = parts.value(0);
    data.displayName = parts.value(1);
    data.firstName = parts.value(2);
    data.lastName = parts.value(3);
    data.chatAddress = parts.value(4);
    return CoreSearchResultRef(new CoreDirectoryResult(data));
}

CoreSearchResultList results(const QStringList &specs)
{
    CoreSearchResultList list;
    for (const QString &spec : specs)
        list.append(result(spec));
    return list;
}

// Reads the display text of column 0 of the top-level rows, in the order the model shows them.
// Given m_groups it lists the header rows as well, and given a row limiter only the rows the
// limiter lets through.
QStringList rowTexts(const QAbstractItemModel *model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, 0).data().toString());
    return texts;
}

} // namespace

// Tests drive a group in two ways. Calling onFinished() hands it a made-up answer at once, without
// the source; calling search() goes through the account's real source, whose answer arrives in the
// event loop, so those tests wait for a signal. The account and the source are shared by all
// tests, which therefore compare start counts with a value taken beforehand and undo the switches
// they flip.
class TestSearchContactGroups : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() once, and init() and cleanup() around each test function, again
    // for each of its data rows. The functions ending in _data fill the table that QFETCH reads in
    // the function of the same name.
    void initTestCase();
    void init();
    void cleanup();
    void minimumSearchLength_data();
    void minimumSearchLength();
    void answerBecomesContacts_data();
    void answerBecomesContacts();
    void resultFieldsReachTheContact();
    void largeListFollowsNoPresence_data();
    void largeListFollowsNoPresence();
    void peopleFoundByTheContactsGroupLeaveTheOther_data();
    void peopleFoundByTheContactsGroupLeaveTheOther();
    void answerSupersededWhileItArrivesNeverShows();
    void longAnswerAddsOnlyEachNewPage_data();
    void longAnswerAddsOnlyEachNewPage();
    void stoppedOrFailedGroupShowsNoRows_data();
    void stoppedOrFailedGroupShowsNoRows();
    void limitedRowsCollapseOnEveryNewSearch();
    void directorySearchListsSortedEntriesUnderItsHeader();
    void initialLoadIsTriedOnce();
    void shownLoadIsRenewedOnCoreReports_data();
    void shownLoadIsRenewedOnCoreReports();
    void foundPeopleShowTheirContactsPresence_data();
    void foundPeopleShowTheirContactsPresence();

private:
    // rowLimit: -1 leaves the group's rows as its query lists them; 0 sorts
    // them; above 0 also limits them.
    std::unique_ptr<SearchGroup> makeGroup(int kind, const QHash<int, QVariant> &configuration = {},
                                           int rowLimit = -1);

    // Members are destroyed in reverse order: configurations, result groups and account go first,
    // and the guard made before the account goes last. Keep this order when adding members.
    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<CoreAccount> m_account;
    std::unique_ptr<CoreSearchResultGroups> m_groups;
    // Groups receive a bare pointer to their configuration, so it has to stay alive as long as
    // they do. Holding each one by unique_ptr keeps its address fixed when the vector grows, which
    // matters in tests that make two groups.
    std::vector<std::unique_ptr<CoreConfiguration>> m_configurations;
    // Borrowed from m_account, set in initTestCase() and not to be deleted here.
    CoreSearchSource *m_source = nullptr;
};

// The two large families are sized for the tests that use them: 150 Pats fill three pages of a
// contacts answer and 100 Quinns exactly two, and the pair also lies on either side of the limit
// at which presence is no longer watched. Changing a count changes the expected numbers in several
// tables.
void TestSearchContactGroups::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    m_account = std::make_unique<CoreAccount>(QStringLiteral("people@lumeris.test"),
                                              QStringLiteral("People Tester"), QHash<int, QVariant>(),
                                              QHash<int, QVariant>());
    AccountContext *context = m_account->contextHandle();
    // Paired with the release below; the two enclose all 252 additions (2 + 150 + 100).
    context->holdAnnouncements();
    context->addContact(QStringLiteral("c-ann"), QStringLiteral("ann@lumeris.test"), QStringLiteral("Ann Berg"));
    context->addContact(QStringLiteral("c-bo"), QStringLiteral("bo@lumeris.test"), QStringLiteral("Bo Nilsson"));
    // 150 people called Pat and exactly 100 called Quinn.
    for (int i = 0; i < 150; ++i)
        context->addContact(QStringLiteral("c-pat-%1").arg(i), QStringLiteral("pat%1@lumeris.test").arg(i),
                            QStringLiteral("Pat %1").arg(i));
    for (int i = 0; i < 100; ++i)
        context->addContact(QStringLiteral("c-quinn-%1").arg(i), QStringLiteral("quinn%1@lumeris.test").arg(i),
                            QStringLiteral("Quinn %1").arg(i));
    context->releaseAnnouncements();
    m_source = m_account->searchSource();
    // The directory entries are static, not part of the account, so they are cleared before the
    // test's own are added. Zoe goes in before Zack on purpose of the order check: a listing that
    // shows Zack first must have been sorted.
    CoreDirectoryLookup::clearEntries();
    CoreDirectoryLookup::addEntry(QStringLiteral("d-2"), QStringLiteral("zoe@lumeris.test"),
                                  QStringLiteral("Zoe Strand"));
    CoreDirectoryLookup::addEntry(QStringLiteral("d-1"), QStringLiteral("zack@lumeris.test"),
                                  QStringLiteral("Zack Berg"));
}

void TestSearchContactGroups::init()
{
    // Even without a delay the source answers from the event loop and not inside search(). Tests
    // rely on this when they check isSearching() right after the call or create a signal spy only
    // then.
    m_source->setResponseDelayMs(0);
    // The provider offers no contact source of its own unless told to.
    m_source->setKindEnabled(CoreSearchSource::SourceContactsKind, true);
    m_groups = std::make_unique<CoreSearchResultGroups>();
}

// The groups a test makes are locals of the test function and already gone when this runs, so
// nothing still points to the result groups or the configurations released here.
void TestSearchContactGroups::cleanup()
{
    m_groups.reset();
    m_configurations.clear();
}

// Builds a group in the order the tests depend on: store the configuration, create the group, set
// up its models if asked, attach it to the result groups page. The caller owns the group, which
// must not outlive the test function. The result is null when createSearchGroup() makes none for
// the kind.
std::unique_ptr<SearchGroup> TestSearchContactGroups::makeGroup(int kind, const QHash<int, QVariant> &configuration,
                                                                int rowLimit)
{
    m_configurations.push_back(std::make_unique<CoreConfiguration>(configuration));
    std::unique_ptr<SearchGroup> group(createSearchGroup(m_account.get(), m_source, kind,
                                                         m_configurations.back().get(), m_groups.get()));
    if (!group)
        return group;
    // A limit of 3 calls setupModels() with limiting on, 0 calls it with limiting off, and -1
    // skips the call. The first set-up of a group is the one that counts, so the limit has to be
    // chosen here and cannot be changed by a later call.
    if (rowLimit >= 0)
        group->setupModels(m_account.get(), rowLimit > 0, rowLimit);
    group->attachToPage();
    return group;
}

void TestSearchContactGroups::minimumSearchLength_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("configured");
    QTest::addColumn<QString>("text");
    // Empty: nothing asked.
    QTest::addColumn<QString>("asked");

    const int contacts = CoreSearchSource::ContactsKind;
    // The star does not count towards the length: "pa*" has two letters and stays below the
    // configured 3.
    QTest::newRow("contacts, two letters and star") << contacts << 3 << "pa*" << QString();
    QTest::newRow("contacts, three letters") << contacts << 3 << "pat" << "pat*";
    // A star the user typed is not doubled; "pat" and "pat*" ask the source for the same text.
    QTest::newRow("contacts, three letters and star") << contacts << 3 << "pat*" << "pat*";
    QTest::newRow("directory, one letter under 2") << int(CoreSearchSource::DirectoryKind) << 2 << "z"
                                                   << QString();
    // The configured minimum of 3 does not bind this kind or the contact source below: a single
    // letter is searched in both.
    QTest::newRow("default group, one letter") << int(CoreSearchSource::DefaultContactsKind) << 3 << "p"
                                               << "p*";
    QTest::newRow("source, one letter") << int(CoreSearchSource::SourceContactsKind) << 3 << "b" << "b*";
    // Here the bound is the group's own: with 0 configured, one letter is still too short and two
    // are enough.
    QTest::newRow("further contacts, one letter") << int(CoreSearchSource::MoreContactsKind) << 0 << "b"
                                                  << QString();
    QTest::newRow("further contacts, two letters") << int(CoreSearchSource::MoreContactsKind) << 0 << "bo"
                                                   << "bo*";
}

void TestSearchContactGroups::minimumSearchLength()
{
    QFETCH(int, kind);
    QFETCH(int, configured);
    QFETCH(QString, text);
    QFETCH(QString, asked);

    // The configured minimum is handed to the group under key 230, the same key the later tests
    // use to let short texts through or to hold them back.
    std::unique_ptr<SearchGroup> group = makeGroup(kind, {{230, configured}});
    QVERIFY(group);
    QCOMPARE(group->kind(), kind);
    // The source is shared and keeps counting across tests, so only the difference matters: one
    // start for a text that is asked, none for one that is too short.
    const int before = m_source->startCount(kind);
    group->search(text);
    QCOMPARE(m_source->startCount(kind), before + (asked.isEmpty() ? 0 : 1));
    QCOMPARE(group->isSearching(), !asked.isEmpty());
    if (!asked.isEmpty())
        QCOMPARE(m_source->lastSearchText(kind), asked);
}

void TestSearchContactGroups::answerBecomesContacts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("required");
    QTest::addColumn<QStringList>("answer");
    QTest::addColumn<QStringList>("rows");

    const int contacts = CoreSearchSource::ContactsKind;
    const int directory = CoreSearchSource::DirectoryKind;
    const QList<int> none;
    const QList<int> chatAddress{CoreSearchQuery::ChatAddressField};
    QTest::newRow("empty answer") << contacts << none << QStringList() << QStringList();
    QTest::newRow("sorted by name") << contacts << none
                                    << QStringList{"b|Bo Nilsson|||bo@x", "a|Ann Berg|||ann@x"}
                                    << QStringList{"Ann Berg", "Bo Nilsson"};
    // Both results carry the identifier "a", so they are one person. The first one wins, which
    // leaves "Ann Berg" and not "Ann B.".
    QTest::newRow("one person twice") << contacts << none
                                      << QStringList{"a|Ann Berg|||ann@x", "a|Ann B.|||ann@x", "b|Bo|||bo@x"}
                                      << QStringList{"Ann Berg", "Bo"};
    // An empty identifier is no key, so two such results are not taken for the same person even
    // when their names are equal.
    QTest::newRow("people without a key are all kept") << contacts << none
                                                       << QStringList{"|Ann|||", "|Ann|||"}
                                                       << QStringList{"Ann", "Ann"};
    QTest::newRow("required chat address missing") << contacts << chatAddress
                                                   << QStringList{"a|Ann Berg|||", "b|Bo Nilsson|||bo@x"}
                                                   << QStringList{"Bo Nilsson"};
    // A result must have all required fields, not just one of them: Ann has a chat address but no
    // last name, Bo a last name but no chat address, so both are dropped.
    QTest::newRow("every result lacks a required field")
        << contacts << QList<int>{CoreSearchQuery::ChatAddressField, CoreSearchQuery::LastNameField}
        << QStringList{"a|Ann Berg|Ann||ann@x", "b|Bo Nilsson||Nilsson|"} << QStringList();
    QTest::newRow("directory name repeating first and last")
        << directory << none << QStringList{"z|Zoe Strand|Zoe|Strand|zoe@x"} << QStringList{"Zoe Strand"};
    QTest::newRow("directory name of its own")
        << directory << none << QStringList{"z|Strand, Zoe (Sales)|Zoe|Strand|zoe@x"}
        << QStringList{"Strand, Zoe (Sales)"};
    // In the directory a display name equal to first and last name counts as missing. "Zoe Strand"
    // merely repeats "Zoe" and "Strand" and fails the requirement, while "Yann" differs from "Y B"
    // and stays. The row after this one shows that the contacts group makes no such distinction.
    QTest::newRow("directory, display name required but only repeated")
        << directory << QList<int>{CoreSearchQuery::DisplayNameField}
        << QStringList{"z|Zoe Strand|Zoe|Strand|zoe@x", "y|Yann|Y|B|y@x"} << QStringList{"Yann"};
    QTest::newRow("contacts keep a name repeating first and last")
        << contacts << QList<int>{CoreSearchQuery::DisplayNameField}
        << QStringList{"z|Zoe Strand|Zoe|Strand|zoe@x"} << QStringList{"Zoe Strand"};
}

// Hands made-up answers straight to onFinished(), so neither the source nor paging plays a part.
// Every table row is run twice on the same group, to show that an answer replaces the one before
// it.
void TestSearchContactGroups::answerBecomesContacts()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, required);
    QFETCH(QStringList, answer);
    QFETCH(QStringList, rows);

    std::unique_ptr<SearchGroup> group = makeGroup(kind, {}, 0);
    // In Fatal mode the tester aborts as soon as the model's signals and its rows disagree, so a
    // wrong insert or remove range is caught even if the final rows look right.
    QAbstractItemModelTester tester(group->groupModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester groupsTester(m_groups.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Has to come before the answer, because results lacking a required field are left out when
    // the answer is turned into contacts.
    group->setRequiredFields(required);
    QSignalSpy created(group.get(), &SearchGroup::contactCreated);
    QSignalSpy inserted(group->groupModel(), &QAbstractItemModel::rowsInserted);

    group->onFinished(results(answer));
    QCOMPARE(rowTexts(group->groupModel()), rows);
    // The signal is sent for kept people only: in "one person twice" three results give two
    // contacts and two signals.
    QCOMPARE(created.count(), rows.size());
    // All of an answer's rows arrive at once.
    QCOMPARE(inserted.count(), rows.isEmpty() ? 0 : 1);
    for (const QList<QVariant> &arguments : qAsConst(created)) {
        auto *contact = arguments.at(0).value<Contact *>();
        QVERIFY(contact);
        QVERIFY(contact->needsCompletion());
        // A contact that has a key must also have an address; only one without a key may lack it,
        // as in the row with the two Anns.
        QVERIFY(!contact->address().isEmpty() || CoreSearchQuery::keyOf(contact).isEmpty());
    }
    // Retried rather than compared once, because the result groups may take up the group's rows a
    // little later than the group's own model shows them.
    QTRY_COMPARE(m_groups->resultCount(), rows.size());

    // The same answer again replaces the rows, it does not add to them.
    group->onFinished(results(answer));
    QCOMPARE(rowTexts(group->groupModel()), rows);
}

// Each field of a result fills its value of the contact, an empty one
// included, and a contact named by no one is named by its first and last
// name.
void TestSearchContactGroups::resultFieldsReachTheContact()
{
    // The directory kind is chosen because the display name below repeats first and last name. It
    // counts as missing there, so the name the contact shows has to come from its two name parts.
    std::unique_ptr<SearchGroup> group = makeGroup(CoreSearchSource::DirectoryKind, {}, 0);
    QSignalSpy created(group.get(), &SearchGroup::contactCreated);
    CoreDirectoryResult::Data data;
    data.identifier = QStringLiteral("z");
    data.displayName = QStringLiteral("Zoe Strand");
    data.firstName = QStringLiteral("Zoe");
    data.lastName = QStringLiteral("Strand");
    data.email = QStringLiteral("zoe@example.com");
    data.workPhone = QStringLiteral("+1 555 0100");
    data.attributes.insert(CoreDirectoryResult::MobilePhoneAttribute, QStringLiteral("+1 555 0101"));
    data.attributes.insert(CoreDirectoryResult::ExtensionAttribute, QStringLiteral("4711"));
    group->onFinished({CoreSearchResultRef(new CoreDirectoryResult(data))});

    QCOMPARE(created.count(), 1);
    auto *contact = created.first().at(0).value<Contact *>();
    QVERIFY(contact);
    QCOMPARE(contact->displayName(), QStringLiteral("Zoe Strand"));
    QCOMPARE(contact->value(ContactProperties::FirstName).toString(), QStringLiteral("Zoe"));
    QCOMPARE(contact->value(ContactProperties::LastName).toString(), QStringLiteral("Strand"));
    QCOMPARE(contact->value(ContactProperties::Email).toString(), QStringLiteral("zoe@example.com"));
    QCOMPARE(contact->value(ContactProperties::WorkPhone).toString(), QStringLiteral("+1 555 0100"));
    QCOMPARE(contact->value(ContactProperties::MobilePhone).toString(), QStringLiteral("+1 555 0101"));
    QCOMPARE(contact->value(ContactProperties::Extension).toString(), QStringLiteral("4711"));
    // No chat address was set in the result, so the value is empty. The address compared below is
    // the e-mail address instead, which stands in for it.
    QVERIFY(contact->value(ContactProperties::Jid).toString().isEmpty());
    QCOMPARE(CoreSearchQuery::keyOf(contact), QStringLiteral("z"));
    QCOMPARE(contact->address(), QStringLiteral("zoe@example.com"));
}

void TestSearchContactGroups::largeListFollowsNoPresence_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<bool>("watched");

    // With 150 people found, presence is watched for thresholds 50 and 100 but not for 101, 200 or
    // 0, so the boundary lies between 100 and 101. With 100 found, a threshold of 0 does not
    // prevent watching. The pairs 100 and 101 pin the edge; keep both when changing the rule.
    QTest::newRow("150 found, threshold 0") << "pat" << 0 << false;
    QTest::newRow("150 found, threshold 200") << "pat" << 200 << false;
    QTest::newRow("150 found, threshold 101") << "pat" << 101 << false;
    QTest::newRow("150 found, threshold 100") << "pat" << 100 << true;
    QTest::newRow("150 found, threshold 50") << "pat" << 50 << true;
    QTest::newRow("100 found, threshold 0") << "quinn" << 0 << true;
}

void TestSearchContactGroups::largeListFollowsNoPresence()
{
    QFETCH(QString, text);
    QFETCH(int, threshold);
    QFETCH(bool, watched);

    // The threshold travels in the configuration under key 188. The default group is used because
    // its answer takes in all 150 Pats.
    std::unique_ptr<SearchGroup> group = makeGroup(CoreSearchSource::DefaultContactsKind, {{188, threshold}});
    QSignalSpy finished(group.get(), &SearchGroup::searchFinished);
    QSignalSpy created(group.get(), &SearchGroup::contactCreated);
    group->search(text);
    QVERIFY(finished.wait(5000));
    // Makes sure the loop at the end has contacts to look at; over an empty list it would pass
    // without checking anything.
    QVERIFY(created.count() >= 100);
    const auto *kind2 = qobject_cast<SearchGroupKind2 *>(group.get());
    QVERIFY(kind2);
    QCOMPARE(kind2->resultCount(), text == QLatin1String("pat") ? 150 : 100);
    for (const Contact *contact : group->coreQuery()->contacts())
        QCOMPARE(group->coreQuery()->isPresenceWatched(contact), watched);
}

void TestSearchContactGroups::peopleFoundByTheContactsGroupLeaveTheOther_data()
{
    QTest::addColumn<bool>("contactsFirst");
    QTest::newRow("contacts group finishes first") << true;
    QTest::newRow("further contacts finish first") << false;
}

// People are matched by key, not by name. The contacts group holds "c-ann" and "b", the other
// finds "b", "c" and "c-ann", so only "c" is left, although Ann is spelled differently in the two
// answers. The result must be the same whichever group finishes first.
void TestSearchContactGroups::peopleFoundByTheContactsGroupLeaveTheOther()
{
    QFETCH(bool, contactsFirst);

    std::unique_ptr<SearchGroup> contacts = makeGroup(CoreSearchSource::ContactsKind, {{230, 1}});
    std::unique_ptr<SearchGroup> further = makeGroup(CoreSearchSource::MoreContactsKind);
    QAbstractItemModelTester tester(further->groupModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Only the pointer is passed. The contacts group is declared first and so destroyed last, and
    // outlives the group that refers to it.
    further->setDuplicateSource(contacts.get());
    QCOMPARE(further->duplicateSource(), contacts.get());

    const CoreSearchResultList mine = results({"c-ann|Ann Berg|||ann@x", "b|Bo Nilsson|||bo@x"});
    const CoreSearchResultList theirs = results({"b|Bo Nilsson|||bo@x", "c|Cy|||cy@x", "c-ann|Ann|||ann@x"});
    if (contactsFirst) {
        contacts->onFinished(mine);
        further->onFinished(theirs);
    } else {
        // With no answer from the contacts group yet, all three people are listed; its finish must
        // then take two of them out of rows already shown.
        further->onFinished(theirs);
        QCOMPARE(further->groupModel()->rowCount(), 3);
        contacts->onFinished(mine);
    }
    QCOMPARE(rowTexts(further->groupModel()), QStringList{"Cy"});
    QCOMPARE(rowTexts(contacts->groupModel()), (QStringList{"Ann Berg", "Bo Nilsson"}));

    // While the contacts group still searches, nothing is taken away.
    contacts->search(QStringLiteral("ann"));
    QVERIFY(contacts->isSearching());
    further->onFinished(theirs);
    QCOMPARE(further->groupModel()->rowCount(), 3);
    QSignalSpy finished(contacts.get(), &SearchGroup::searchFinished);
    QVERIFY(finished.wait(5000));
    // The real search for "ann" finds just the account's contact "c-ann", whose identifier is why
    // the made-up specs use that key. Bo is no longer among the contacts group's people, so this
    // time he stays. Without a set-up sorted model the rows keep the answer's order.
    QCOMPARE(rowTexts(further->groupModel()), (QStringList{"Bo Nilsson", "Cy"}));
}

void TestSearchContactGroups::answerSupersededWhileItArrivesNeverShows()
{
    std::unique_ptr<SearchGroup> group = makeGroup(CoreSearchSource::ContactsKind, {{230, 1}}, 0);
    QAbstractItemModel *model = group->groupModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester groupsTester(m_groups.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    // The 150 Pats arrive a page at a time; the first page is in.
    QSignalSpy shown(model, &QAbstractItemModel::rowsInserted);
    // wait() returns after the first insertion, when one page is in and the rest of the 150 is
    // outstanding. That leaves the search in the half-finished state the test needs.
    group->search(QStringLiteral("pat"));
    QVERIFY(shown.wait(5000));
    QCOMPARE(model->rowCount(), CoreSearchSource::ContactsPerPage);
    QVERIFY(group->isSearching());

    bool olderShown = false;
    // Each row is checked at the moment it is inserted, because an old row that appears briefly
    // and is removed again would not be seen in the final rows. The connection is made after the
    // first page of Pats, which is allowed.
    connect(model, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &, int first, int last) {
        for (int row = first; row <= last; ++row)
            olderShown = olderShown || model->index(row, 0).data().toString().startsWith(QLatin1String("Pat"));
    });
    QSignalSpy finished(group.get(), &SearchGroup::searchFinished);
    group->search(QStringLiteral("quinn"));
    QVERIFY(finished.wait(5000));
    // Let any late page of the older answer come, if it still could.
    QTest::qWait(50);
    QVERIFY(!olderShown);
    QCOMPARE(model->rowCount(), 100);
    // One finish in all: the search for "pat" was replaced and must not report an end of its own.
    QCOMPARE(finished.count(), 1);
    QVERIFY(model->index(0, 0).data().toString().startsWith(QLatin1String("Quinn")));
}

void TestSearchContactGroups::longAnswerAddsOnlyEachNewPage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("found");
    QTest::addColumn<int>("pages");

    // With 50 contacts to a page, 150 need three pages. The 100 of the next row end exactly at a
    // page boundary and must not cause an empty third insertion.
    QTest::newRow("three pages") << "pat" << 150 << 3;
    QTest::newRow("two full pages") << "quinn" << 100 << 2;
    QTest::newRow("one row") << "ann" << 1 << 1;
}

// Two things are checked: that a page is added to the rows without rebuilding the earlier ones,
// and that paging leaves the same list as one answer given whole.
void TestSearchContactGroups::longAnswerAddsOnlyEachNewPage()
{
    QFETCH(QString, text);
    QFETCH(int, found);
    QFETCH(int, pages);

    std::unique_ptr<SearchGroup> group = makeGroup(CoreSearchSource::ContactsKind, {{230, 1}}, 0);
    QAbstractItemModel *model = group->groupModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy created(group.get(), &SearchGroup::contactCreated);
    // The query's own rows, in the answer's order, below the sorted ones.
    QAbstractItemModel *answerRows = group->coreQuery()->model();
    QVERIFY(answerRows);
    // Pages are counted on the query's own model, where each page joins the end as one insertion.
    // In the sorted model the people of one page can land in several places.
    QSignalSpy inserted(answerRows, &QAbstractItemModel::rowsInserted);
    QSignalSpy finished(group.get(), &SearchGroup::searchFinished);
    // QPointer turns null when its contact is deleted, so contacts thrown away and made anew for a
    // later page would be noticed below.
    QList<QPointer<Contact>> firstPage;
    connect(answerRows, &QAbstractItemModel::rowsInserted, this, [&] {
        // Runs its body on the first insertion only. It relies on contactCreated having been sent
        // for the page's contacts before their rows are inserted; the size check below, 50 for
        // "pat" and 1 for "ann", would fail otherwise.
        if (firstPage.isEmpty()) {
            for (const QList<QVariant> &arguments : qAsConst(created))
                firstPage.append(arguments.at(0).value<Contact *>());
        }
    });

    group->search(text);
    QVERIFY(finished.wait(5000));
    // Every result became one contact, the rows of each page joined those
    // before, and the first page's contacts are still the rows'.
    QCOMPARE(created.count(), found);
    QCOMPARE(inserted.count(), pages);
    QCOMPARE(firstPage.size(), qMin(found, int(CoreSearchSource::ContactsPerPage)));
    for (const QPointer<Contact> &contact : qAsConst(firstPage)) {
        QVERIFY(contact);
        QVERIFY(group->coreQuery()->contacts().contains(contact.data()));
    }
    // The same rows, in the same order, as the whole answer given at once.
    const QStringList paged = rowTexts(model);
    QCOMPARE(paged.size(), found);
    std::unique_ptr<SearchGroup> whole = makeGroup(CoreSearchSource::ContactsKind, {{230, 1}}, 0);
    CoreSearchResultList answer;
    // Rebuilds the answer from the contacts of the paged query, in the query's order, and gives it
    // to a second group in a single onFinished(). Equal rows then mean that the arrival in pages
    // had no effect on the order.
    for (const Contact *contact : group->coreQuery()->contacts()) {
        CoreDirectoryResult::Data data;
        data.identifier = CoreSearchQuery::keyOf(contact);
        data.displayName = contact->displayName();
        data.chatAddress = contact->address();
        answer.append(CoreSearchResultRef(new CoreDirectoryResult(data)));
    }
    whole->onFinished(answer);
    QCOMPARE(rowTexts(whole->groupModel()), paged);
}

void TestSearchContactGroups::stoppedOrFailedGroupShowsNoRows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("fail");
    QTest::newRow("contacts, text too short") << int(CoreSearchSource::ContactsKind) << false;
    QTest::newRow("directory, text too short") << int(CoreSearchSource::DirectoryKind) << false;
    QTest::newRow("source, failed") << int(CoreSearchSource::SourceContactsKind) << true;
    QTest::newRow("contacts, failed") << int(CoreSearchSource::ContactsKind) << true;
}

// A row is put in first through onFinished(), so the empty list at the end shows that the stop or
// the failure removed it and not that there was nothing to begin with.
void TestSearchContactGroups::stoppedOrFailedGroupShowsNoRows()
{
    QFETCH(int, kind);
    QFETCH(bool, fail);

    std::unique_ptr<SearchGroup> group = makeGroup(kind, {{230, 2}});
    QAbstractItemModelTester tester(group->groupModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    group->onFinished(results({"a|Ann Berg|||ann@x"}));
    QCOMPARE(group->groupModel()->rowCount(), 1);

    MemoryLogAppender log;
    if (fail) {
        const QString secret = QStringLiteral("no entries for secretname");
        // Arms the failure for the next search of this kind, so it must come before search().
        m_source->failNextSearch(kind, 3, secret);
        QSignalSpy searching(group.get(), &SearchGroup::searchingChanged);
        group->search(QStringLiteral("secretname"));
        QTRY_VERIFY(!group->isSearching());
        // One change when the search starts and one when it fails, with nothing in between.
        QCOMPARE(searching.count(), 2);
        // A source's message may quote the search: it is never logged.
        QVERIFY(!log.contains(QStringLiteral("secretname")));
        // For this kind the log gives only the length of the message: "no entries for secretname"
        // is reported as a message of 25 characters.
        if (kind == CoreSearchSource::SourceContactsKind)
            QVERIFY(log.contains(QStringLiteral("a message of %1 characters").arg(secret.size())));
    } else {
        // One letter is below the configured 2. The group stops inside the call, so no waiting is
        // needed before the rows are checked.
        group->search(QStringLiteral("a"));
        QVERIFY(!group->isSearching());
    }
    QCOMPARE(group->groupModel()->rowCount(), 0);
    QCOMPARE(group->coreQuery()->contacts().size(), 0);
}

void TestSearchContactGroups::limitedRowsCollapseOnEveryNewSearch()
{
    std::unique_ptr<SearchGroup> group = makeGroup(CoreSearchSource::ContactsKind, {{230, 1}}, 3);
    QAbstractItemModel *model = group->groupModel();
    {
        // A second set-up keeps the first model.
        MemoryLogAppender log;
        group->setupModels(m_account.get(), false, 0);
        QCOMPARE(group->groupModel(), model);
        QCOMPARE(log.entries().constLast().level, 4);
    }
    // With a limit set, the limiter is the outermost model and the one the group hands out, which
    // is why expanding and collapsing act directly on its rows.
    auto *limiter = qobject_cast<CoreRowLimiter *>(model);
    QVERIFY(limiter);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester groupsTester(m_groups.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    // The names come in reverse order to show that sorting happens before limiting: the three rows
    // are Ann, Bo and Cy, not the first three of the answer.
    group->onFinished(results({"e|Eve|||", "d|Dan|||", "c|Cy|||", "b|Bo|||", "a|Ann|||"}));
    QCOMPARE(rowTexts(model), (QStringList{"Ann", "Bo", "Cy"}));
    QCOMPARE(limiter->sourceRowCount(), 5);
    limiter->setExpanded(true);
    QCOMPARE(rowTexts(model), (QStringList{"Ann", "Bo", "Cy", "Dan", "Eve"}));
    QTRY_COMPARE(m_groups->resultCount(), 5);

    QSignalSpy finished(group.get(), &SearchGroup::searchFinished);
    group->search(QStringLiteral("pat"));
    // Checked before any event is processed: the collapse belongs to starting the search and does
    // not wait for the new answer.
    QVERIFY(!limiter->isExpanded());
    QVERIFY(finished.wait(5000));
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(limiter->sourceRowCount(), 150);
    // The result groups count the rows shown, not the people found: 3 of 150 here, and 5 above
    // while the limiter was expanded.
    QTRY_COMPARE(m_groups->resultCount(), 3);
}

// Looks at the result groups model rather than the group's own. A header is listed only together
// with results, so it must appear with the first search and go again when a later one finds
// nothing.
void TestSearchContactGroups::directorySearchListsSortedEntriesUnderItsHeader()
{
    std::unique_ptr<SearchGroup> group = makeGroup(CoreSearchSource::DirectoryKind, {{230, 1}}, 0);
    QAbstractItemModelTester groupsTester(m_groups.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Nothing found yet: no header either.
    QCOMPARE(m_groups->rowCount(), 0);

    QSignalSpy finished(group.get(), &SearchGroup::searchFinished);
    group->search(QStringLiteral("z"));
    QVERIFY(finished.wait(5000));
    QTRY_COMPARE(rowTexts(m_groups.get()), (QStringList{"Directory", "Zack Berg", "Zoe Strand"}));
    const QModelIndex zoe = m_groups->index(2, 0);
    QCOMPARE(zoe.data(CoreListRoles::ItemTypeRole).toInt(), 1);

    // An unavailable directory still ends the search with searchFinished, and the two earlier rows
    // go together with their header. The switch is set back before the comparison, because the
    // source is shared and a failing comparison leaves the function at once.
    m_source->setDirectoryAvailable(false);
    group->search(QStringLiteral("zo"));
    QVERIFY(finished.wait(5000));
    m_source->setDirectoryAvailable(true);
    QTRY_COMPARE(rowTexts(m_groups.get()), QStringList());
}

// The first call to startInitialLoad() uses up the one attempt, even if the kind is switched off
// and nothing is started. The attempt is counted for each group, so a second group can still load.
void TestSearchContactGroups::initialLoadIsTriedOnce()
{
    std::unique_ptr<SearchGroup> group = makeGroup(CoreSearchSource::DefaultContactsKind);
    // A minimum of 0 lets the empty text through, and the initial load is a search for exactly
    // that.
    QCOMPARE(group->minimumSearchLength(), 0);
    const int before = m_source->startCount(CoreSearchSource::DefaultContactsKind);

    // Switched off at first: the load is not tried again later.
    m_source->setKindEnabled(CoreSearchSource::DefaultContactsKind, false);
    group->startInitialLoad();
    m_source->setKindEnabled(CoreSearchSource::DefaultContactsKind, true);
    group->startInitialLoad();
    QCOMPARE(m_source->startCount(CoreSearchSource::DefaultContactsKind), before);

    std::unique_ptr<SearchGroup> second = makeGroup(CoreSearchSource::DefaultContactsKind);
    QSignalSpy finished(second.get(), &SearchGroup::searchFinished);
    second->startInitialLoad();
    QVERIFY(finished.wait(5000));
    QCOMPARE(m_source->lastSearchText(CoreSearchSource::DefaultContactsKind), QString());
    QCOMPARE(second->coreQuery()->contacts().size(), CoreSearchSource::MaximumContactResults);
    second->startInitialLoad();
    // Of the four calls on the two groups only the first on the second group reached the source.
    QCOMPARE(m_source->startCount(CoreSearchSource::DefaultContactsKind), before + 1);
}

void TestSearchContactGroups::shownLoadIsRenewedOnCoreReports_data()
{
    // What happened after the first load: nothing, a search for a text, a
    // stop; or no load ran at all.
    QTest::addColumn<QString>("since");
    QTest::addColumn<bool>("renewed");
    QTest::newRow("load shown") << QString() << true;
    QTest::newRow("a text searched since") << "ann" << false;
    QTest::newRow("stopped since") << "stop" << false;
    QTest::newRow("never loaded") << "never" << false;
}

// A report from the core repeats the load only while its list is what the group shows. A text
// search or a stop since then ends that, and a group that never loaded is not made to load by a
// report.
void TestSearchContactGroups::shownLoadIsRenewedOnCoreReports()
{
    QFETCH(QString, since);
    QFETCH(bool, renewed);
    const int kind = CoreSearchSource::DefaultContactsKind;
    std::unique_ptr<SearchGroup> group = makeGroup(kind);
    QSignalSpy finished(group.get(), &SearchGroup::searchFinished);
    if (since != QLatin1String("never")) {
        group->startInitialLoad();
        QVERIFY(finished.wait(5000));
    }
    if (since == QLatin1String("stop")) {
        group->stop();
    } else if (since == QLatin1String("ann")) {
        group->search(since);
        QVERIFY(finished.wait(5000));
    }
    // Taken after the load and whatever followed it, so that only starts caused by the two reports
    // are counted.
    const int before = m_source->startCount(kind);

    // Either report loads the shown list again, each time.
    group->coreStateChanged();
    QCOMPARE(m_source->startCount(kind), before + (renewed ? 1 : 0));
    // No event is processed between the reports, so the renewal started by the first is still
    // running; the second starts another all the same, which gives before + 2.
    group->coreServiceChanged();
    QCOMPARE(m_source->startCount(kind), before + (renewed ? 2 : 0));
    if (!renewed)
        return;
    QCOMPARE(m_source->lastSearchText(kind), QString());
    QVERIFY(finished.wait(5000));
    QCOMPARE(group->coreQuery()->contacts().size(), CoreSearchSource::MaximumContactResults);
}

void TestSearchContactGroups::foundPeopleShowTheirContactsPresence_data()
{
    QTest::addColumn<bool>("coreFollows");
    QTest::addColumn<bool>("watched");
    QTest::addColumn<bool>("followed");
    QTest::newRow("followed") << true << true << true;
    QTest::newRow("the core does not follow") << false << true << false;
    QTest::newRow("presence not watched") << true << false << false;
}

// The found contact is an object of its own, not the account's. It must take over the account
// contact's presence when found, and follow later changes only if the core follows contacts and
// the found contact is watched.
void TestSearchContactGroups::foundPeopleShowTheirContactsPresence()
{
    QFETCH(bool, coreFollows);
    QFETCH(bool, watched);
    QFETCH(bool, followed);
    Contact *ann = m_account->contextHandle()->findContact(QStringLiteral("c-ann"));
    QVERIFY(ann);
    ann->setPresenceState(PresenceState::Busy);
    // The setting is static and is read while the group is made: it is put back to true straight
    // after makeGroup(), yet the row with it off still expects no following. Putting it back here
    // also keeps an early return further down from affecting other tests.
    CoreControl::setSearchFollowsContacts(coreFollows);
    std::unique_ptr<SearchGroup> group = makeGroup(CoreSearchSource::ContactsKind, {}, 0);
    CoreControl::setSearchFollowsContacts(true);
    QAbstractItemModelTester tester(group->groupModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy finished(group.get(), &SearchGroup::searchFinished);
    group->search(QStringLiteral("ann"));
    QVERIFY(finished.wait(5000));

    // Found with the presence the contact has now.
    Contact *found = group->coreQuery()->contactByKey(QStringLiteral("c-ann"));
    QVERIFY(found);
    QVERIFY(found != ann);
    const QModelIndex row = group->groupModel()->index(0, 0);
    QCOMPARE(row.data(CoreContactsModel::PresenceStateRole).toInt(), int(PresenceState::Busy));
    // Set after the contact was found with Busy, so it affects only the change to Available below.
    // With watching off the row has to stay at Busy.
    group->coreQuery()->setPresenceWatched(found, watched);

    ann->setPresenceState(PresenceState::Available);
    // Gives a presence change that is passed on through the event loop the chance to arrive before
    // the comparison.
    QCoreApplication::processEvents();
    const int shown = followed ? PresenceState::Available : PresenceState::Busy;
    QCOMPARE(found->presenceState(), shown);
    QCOMPARE(group->groupModel()->index(0, 0).data(CoreContactsModel::PresenceStateRole).toInt(), shown);
    // The contact belongs to the shared account, so its presence is cleared for the tests that
    // follow.
    ann->setPresenceState(0);
}

// Supplies main() with the application object, without which the waits above would have no event
// loop. The class with Q_OBJECT is declared in this source file, so the moc output has to be
// included after it.
QTEST_MAIN(TestSearchContactGroups)
#include "tst_searchcontactgroups.moc"
