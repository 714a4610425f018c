// The contact matcher: what it finds, that it follows the list between
// searches and that a cancelled search answers nothing.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/search/CoreContactMatcher.h"
#include "commscore/services/CoreService.h"

#include <QTest>

#include <memory>
#include <optional>

// Drives a contact matcher against a real account's contact list and checks its answers, its
// copying of the list and when both happen. A new account with four contacts and a new matcher are
// built before a test function, or before a data row of one, and dropped after it. Answers arrive
// through a callback on a later turn of the event loop, so a test either waits in the find()
// helper or calls the matcher itself to act in between. The copy count tells a full copy of the
// list from a change that was merely followed.
class TestCoreContactMatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void finds_data();
    void finds();
    void followsTheListBetweenSearches();
    void numbersAreSearchedAfterATextSearch();
    void changedRowFollowedAcrossRowsThatGoAndCome();
    void contactThatLeftItsRowIsNotAnswered();
    void cancelledSearchAnswersNothing();
    void preparedAheadOfTheFirstSearch();
    void listChangesWhilePrepared_data();
    void listChangesWhilePrepared();

private:
    // Runs one search to its answer.
    std::optional<CoreContactMatcher::Match> find(const QString &needle, const QString &digits = QString(),
                                                  bool everyone = false, int limit = 10);
    static QStringList namesOf(const CoreContactMatcher::Match &match);
    CoreContactsModel *contacts() const { return m_account->coreService()->contactList(); }

    // Members are destroyed in reverse order, so being declared first keeps the guard alive until
    // an account or matcher still held is gone.
    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<CoreAccount> m_account;
    std::unique_ptr<CoreContactMatcher> m_matcher;
};

void TestCoreContactMatcher::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
}

// The tests address contacts by row and rely on this order: Ann is row 0, Bo 1, Joanna 2 and Sam
// 3. Only Sam has a phone number, so a search for digits can find no one else.
void TestCoreContactMatcher::init()
{
    m_account = std::make_unique<CoreAccount>(QStringLiteral("matcher@lumeris.test"), QStringLiteral("Matcher"),
                                              QHash<int, QVariant>(), QHash<int, QVariant>());
    AccountContext *context = m_account->contextHandle();
    context->addContact(QStringLiteral("c-1"), QStringLiteral("ann@lumeris.test"), QStringLiteral("Ann Berg"));
    context->addContact(QStringLiteral("c-2"), QStringLiteral("bo@lumeris.test"), QStringLiteral("Bo Nilsson"));
    context->addContact(QStringLiteral("c-3"), QStringLiteral("jo@lumeris.test"), QStringLiteral("Joanna Lee"));
    Contact *called = context->addContact(QStringLiteral("c-4"), QStringLiteral("sam@lumeris.test"),
                                          QStringLiteral("Sam Quist"));
    called->setValue(ContactProperties::WorkPhone, QStringLiteral("+1 555 0142"));
    QCOMPARE(contacts()->rowCount(), 4);
    m_matcher = std::make_unique<CoreContactMatcher>();
}

void TestCoreContactMatcher::cleanup()
{
    // The matcher goes before the account, while the contact list it searched still exists.
    m_matcher.reset();
    m_account.reset();
}

// Turns the callback into a return value by running the event loop until the answer is in, for
// five seconds at most; without an answer the result is empty. Because events run here, list
// changes that must come before an answer cannot be tested through this helper.
std::optional<CoreContactMatcher::Match> TestCoreContactMatcher::find(const QString &needle, const QString &digits,
                                                                      bool everyone, int limit)
{
    std::optional<CoreContactMatcher::Match> answer;
    m_matcher->find(contacts(), needle, digits, everyone, limit,
                    [&answer](const CoreContactMatcher::Match &match) { answer = match; });
    if (!QTest::qWaitFor([&answer] { return answer.has_value(); }, 5000))
        return std::nullopt;
    return answer;
}

QStringList TestCoreContactMatcher::namesOf(const CoreContactMatcher::Match &match)
{
    QStringList names;
    for (const Contact *contact : match.contacts)
        names.append(contact->displayName());
    // Sorted so that a comparison does not depend on list order; expected names therefore have to
    // be written in alphabetical order.
    names.sort();
    return names;
}

void TestCoreContactMatcher::finds_data()
{
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<bool>("everyone");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("total");

    QTest::newRow("first word, other case") << "ANN" << QString() << false << 10 << QStringList{"Ann Berg"} << 1;
    QTest::newRow("later word") << "nil" << QString() << false << 10 << QStringList{"Bo Nilsson"} << 1;
    // The text is there, at index 2 of "Joanna", but a hit has to begin a word.
    QTest::newRow("inside a word: no hit") << "anna" << QString() << false << 10 << QStringList() << 0;
    QTest::newRow("word of the address") << "lumeris" << QString() << false << 10
                                         << QStringList{"Ann Berg", "Bo Nilsson", "Joanna Lee", "Sam Quist"} << 4;
    // The number's digits are 15550142, which hold 5550142 from the second digit on, so neither
    // the spaces nor the country code matter.
    QTest::newRow("digits of a number, written otherwise") << "555-0142" << "5550142" << false << 10
                                                           << QStringList{"Sam Quist"} << 1;
    QTest::newRow("digits inside a number") << "0142" << "0142" << false << 10 << QStringList{"Sam Quist"} << 1;
    QTest::newRow("digits of no number") << "999" << "999" << false << 10 << QStringList() << 0;
    QTest::newRow("everyone") << QString() << QString() << true << 10
                              << QStringList{"Ann Berg", "Bo Nilsson", "Joanna Lee", "Sam Quist"} << 4;
    // All four addresses match, yet only the first two contacts in the list are handed over; the
    // total still says 4.
    QTest::newRow("past the limit: counted, not answered") << "lumeris" << QString() << false << 2
                                                            << QStringList{"Ann Berg", "Bo Nilsson"} << 4;
}

void TestCoreContactMatcher::finds()
{
    QFETCH(QString, needle);
    QFETCH(QString, digits);
    QFETCH(bool, everyone);
    QFETCH(int, limit);
    QFETCH(QStringList, names);
    QFETCH(int, total);

    const auto match = find(needle, digits, everyone, limit);
    QVERIFY(match);
    QCOMPARE(namesOf(*match), names);
    QCOMPARE(match->total, total);

    // Split into parts that run side by side, a row each, the answer is
    // the same: the first contacts found in list order, all counted.
    m_matcher->setParts(1, contacts()->rowCount());
    const auto parted = find(needle, digits, everyone, limit);
    QVERIFY(parted);
    // Compares the contacts themselves and not their sorted names, so the order has to agree too.
    // With a limit of 2, the parts' finds must be joined so that Ann and Bo come first, whichever
    // part is done first.
    QCOMPARE(parted->contacts, match->contacts);
    QCOMPARE(parted->total, total);
}

void TestCoreContactMatcher::followsTheListBetweenSearches()
{
    QCOMPARE(namesOf(*find(QStringLiteral("quist"))), QStringList{"Sam Quist"});
    // The first search copies the whole list. The later checks for 1 prove that renaming, adding
    // and removing did not cause another full copy.
    QCOMPARE(m_matcher->copyCount(), 1);

    // A renamed contact is read again alone.
    contacts()->contactAt(3)->setValue(ContactProperties::DisplayName, QStringLiteral("Sam Rowe"));
    QCOMPARE(namesOf(*find(QStringLiteral("quist"))), QStringList());
    QCOMPARE(namesOf(*find(QStringLiteral("rowe"))), QStringList{"Sam Rowe"});
    QCOMPARE(m_matcher->copyCount(), 1);

    // A contact that joins the list is read alone, and one that leaves it
    // is dropped alone.
    m_account->contextHandle()->addContact(QStringLiteral("c-5"), QStringLiteral("kim@lumeris.test"),
                                           QStringLiteral("Kim Rowe"));
    QCOMPARE(namesOf(*find(QStringLiteral("rowe"))), (QStringList{"Kim Rowe", "Sam Rowe"}));
    contacts()->removeContact(contacts()->contactAt(3));
    QCOMPARE(namesOf(*find(QStringLiteral("rowe"))), QStringList{"Kim Rowe"});
    // The rows that were never touched must still be found after their neighbours changed, came
    // and went.
    QCOMPARE(namesOf(*find(QStringLiteral("lumeris"))), (QStringList{"Ann Berg", "Bo Nilsson", "Joanna Lee", "Kim Rowe"}));
    QCOMPARE(m_matcher->copyCount(), 1);
}

void TestCoreContactMatcher::numbersAreSearchedAfterATextSearch()
{
    QCOMPARE(namesOf(*find(QStringLiteral("sam"))), QStringList{"Sam Quist"});
    // The first search passed no digits, so this one shows that numbers are found even when the
    // matcher began with text alone.
    QCOMPARE(namesOf(*find(QStringLiteral("0142"), QStringLiteral("0142"))), QStringList{"Sam Quist"});
    // A number that changes is read again too.
    contacts()->contactAt(3)->setValue(ContactProperties::WorkPhone, QStringLiteral("+1 555 0199"));
    QCOMPARE(namesOf(*find(QStringLiteral("0142"), QStringLiteral("0142"))), QStringList());
    QCOMPARE(namesOf(*find(QStringLiteral("0199"), QStringLiteral("0199"))), QStringList{"Sam Quist"});
}

void TestCoreContactMatcher::changedRowFollowedAcrossRowsThatGoAndCome()
{
    // This search gives the matcher a copy to keep in line; without one, the next search would
    // simply read the list as it stands.
    QVERIFY(find(QStringLiteral("sam")));
    // Renamed, then moved up a row and down again before the next search.
    contacts()->contactAt(3)->setValue(ContactProperties::DisplayName, QStringLiteral("Sam Rowe"));
    Contact *ann = contacts()->contactAt(0);
    // Sam moves from row 3 to row 2 with his rename not yet searched. A note of the changed row
    // has to move with him, or "rowe" would miss him.
    contacts()->removeContact(ann);
    QCOMPARE(namesOf(*find(QStringLiteral("rowe"))), QStringList{"Sam Rowe"});
    // Row 2 is Sam now that Ann is gone. The same contact object is added back next, so this
    // relies on the removal leaving it alive.
    contacts()->contactAt(2)->setValue(ContactProperties::DisplayName, QStringLiteral("Sam Quist"));
    contacts()->addContact(ann);
    QCOMPARE(namesOf(*find(QStringLiteral("rowe"))), QStringList());
    QCOMPARE(namesOf(*find(QStringLiteral("quist"))), QStringList{"Sam Quist"});
    QCOMPARE(m_matcher->copyCount(), 1);
}

void TestCoreContactMatcher::contactThatLeftItsRowIsNotAnswered()
{
    std::optional<CoreContactMatcher::Match> answer;
    // Called directly, since the find() helper would run the event loop and let the answer in
    // before the list changes. Ann matches "lumeris" when the search starts, so only a check at
    // answering time can leave her out.
    m_matcher->find(contacts(), QStringLiteral("lumeris"), QString(), false, 10,
                    [&answer](const CoreContactMatcher::Match &match) { answer = match; });
    // The answer comes on a later turn: the list changes before it.
    contacts()->removeContact(contacts()->contactAt(0));
    QTRY_VERIFY(answer.has_value());
    QCOMPARE(namesOf(*answer), (QStringList{"Bo Nilsson", "Joanna Lee", "Sam Quist"}));
}

void TestCoreContactMatcher::cancelledSearchAnswersNothing()
{
    bool cancelledAnswered = false;
    const CoreContactMatcher::Cancel cancel =
        m_matcher->find(contacts(), QStringLiteral("ann"), QString(), false, 10,
                        [&cancelledAnswered](const CoreContactMatcher::Match &) { cancelledAnswered = true; });
    // Set before the event loop runs again, so the answer cannot have been delivered yet.
    cancel->store(true);
    // Searches answer in the order they started: once the next one has
    // answered, the cancelled one would have too.
    QCOMPARE(namesOf(*find(QStringLiteral("bo"))), QStringList{"Bo Nilsson"});
    QVERIFY(!cancelledAnswered);
}

// The copy is taken ahead, a slice a turn; the search that comes next
// matches it without taking another, and one that comes meanwhile takes
// the rest at once.
void TestCoreContactMatcher::preparedAheadOfTheFirstSearch()
{
    // With one row a slice, the four contacts cannot be copied in a single turn, which lets the
    // next check see the preparation unfinished.
    m_matcher->setRowsPerSlice(1);
    m_matcher->prepare(contacts());
    QVERIFY(!m_matcher->isPrepared());
    QTRY_VERIFY(m_matcher->isPrepared());
    QCOMPARE(m_matcher->copyCount(), 1);
    QCOMPARE(namesOf(*find(QStringLiteral("quist"))), QStringList{"Sam Quist"});
    QCOMPARE(m_matcher->copyCount(), 1);
    // Prepared already: nothing more to do.
    m_matcher->prepare(contacts());
    // Zero means that no new copy is under way; a restarted one would count rows here again.
    QCOMPARE(m_matcher->preparedRowCount(), 0);

    // A fresh matcher is needed, as the first one already has its copy.
    auto other = std::make_unique<CoreContactMatcher>();
    other->setRowsPerSlice(1);
    other->prepare(contacts());
    std::optional<CoreContactMatcher::Match> answer;
    other->find(contacts(), QStringLiteral("lumeris"), QString(), false, 10,
                [&answer](const CoreContactMatcher::Match &match) { answer = match; });
    // No event has run since find() was called, so the remaining rows were read inside that call.
    // The copy count of 1 below shows that it completed the copy already begun.
    QVERIFY(other->isPrepared());
    QTRY_VERIFY(answer.has_value());
    QCOMPARE(answer->total, 4);
    QCOMPARE(other->copyCount(), 1);
}

void TestCoreContactMatcher::listChangesWhilePrepared_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QStringList>("names");

    // The test switches on the plain numbers 0, 1 and 2, with the removal as its default, so the
    // order of these names has to match the cases there.
    enum { Rename, Insert, Remove };
    // Each change comes after the first two rows were read.
    QTest::newRow("a row read already renamed") << int(Rename) << "rowe" << QStringList{"Ann Rowe"};
    QTest::newRow("a row comes") << int(Insert) << "lumeris"
                                       << QStringList{"Ann Berg", "Bo Nilsson", "Joanna Lee", "Kim Rowe", "Sam Quist"};
    QTest::newRow("a row read already goes") << int(Remove) << "lumeris"
                                             << QStringList{"Bo Nilsson", "Joanna Lee", "Sam Quist"};
}

void TestCoreContactMatcher::listChangesWhilePrepared()
{
    QFETCH(int, change);
    QFETCH(QString, needle);
    QFETCH(QStringList, names);

    m_matcher->setRowsPerSlice(2);
    m_matcher->prepare(contacts());
    // One turn reads one slice.
    for (int turn = 0; turn < 100 && m_matcher->preparedRowCount() < 2; ++turn)
        QCoreApplication::processEvents();
    QCOMPARE(m_matcher->preparedRowCount(), 2);
    switch (change) {
    case 0:
        contacts()->contactAt(0)->setValue(ContactProperties::DisplayName, QStringLiteral("Ann Rowe"));
        break;
    case 1:
        m_account->contextHandle()->addContact(QStringLiteral("c-5"), QStringLiteral("kim@lumeris.test"),
                                               QStringLiteral("Kim Rowe"));
        break;
    default:
        // The unread rows move up: Joanna goes from row 2 to 1 and Sam from 3 to 2. Reading on
        // from row 2 regardless would skip Joanna, whom the expected names include.
        contacts()->removeContact(contacts()->contactAt(0));
        break;
    }
    QTRY_VERIFY(m_matcher->isPrepared());
    const auto match = find(needle);
    QVERIFY(match);
    QCOMPARE(namesOf(*match), names);
}

// Supplies the core application whose event loop the waits need, without requiring a display.
QTEST_GUILESS_MAIN(TestCoreContactMatcher)
#include "tst_corecontactmatcher.moc"
