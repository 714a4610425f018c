// The stand-in core's models behind the main window's lists: the user's
// contacts with their offline filter, the sort proxy and the wrapper, the
// active communications with their alerting session and alerting lines and
// the single-click filter, the directory search group and its query, dial data and the
// event sources. Every model runs under QAbstractItemModelTester.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactsChangeSource.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/control/CoreCallControl.h"
#include "commscore/control/CoreControl.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreEventSourceModel.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/directory/CoreDirectoryLookup.h"
#include "commscore/directory/CoreDirectoryQuery.h"
#include "commscore/directory/CoreDirectorySearchGroup.h"
#include "commscore/model/CoreSortProxy.h"
#include "commscore/model/CoreWrapperModel.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/search/CoreSearchQuery.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/services/CoreService.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/calls/CoreAlertingListModel.h"
#include "commscore/session/calls/CoreDialData.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreActiveCommsFilter.h"
#include "commscore/session/CoreActiveCommunicationsModel.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "commscore/session/CoreSession.h"
#include "tests/support/TestProvider.h"

#include <QAbstractItemModelTester>
#include <QCollator>
#include <QDir>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTest>

#include <algorithm>
#include <memory>

// Tests the lists by driving them from outside: contacts, source rows and sessions are changed,
// then the rows a view would read are compared together with the counts and row numbers of the
// signals sent on the way. The guard, the provider and the session are made once and shared by the
// test functions. Tests that need an account call signIn(), and cleanup() signs out again, so an
// account's sessions and contacts have to be set up within the test that uses them. The other
// tests build their models on the stack, from makeContact() or a QStringListModel. Rows are mostly
// read through column(), and the sort tests compare with collatedOrder().
class tst_CoreMainWindowModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void contactsFollowTheOfflineFilter();
    void contactsLeaveWhenDeleted();
    void offlineFilterMovesRunsOfRows();
    void contactsLeaveOneAtATime_data();
    void contactsLeaveOneAtATime();
    void contactsJoinAfterTheGapsWent();
    void accountListsTheContextsContacts();
    void heldContactsJoinInOneInsertion();
    void sortProxyOrder_data();
    void sortProxyOrder();
    void sortProxyRefreshSortsOnlyForAnotherLanguage();
    void sortProxyOrderFollowsChanges_data();
    void sortProxyOrderFollowsChanges();
    void sortProxyOrderOfNames_data();
    void sortProxyOrderOfNames();
    void sortProxyReadsEachRowOnce();
    void sortProxySortsLargeListsInTheBackground_data();
    void sortProxySortsLargeListsInTheBackground();
    void wrapperSwapsSourceAndKeepsSelectionModel();

    void alertingSessionOrder();
    void alertingLinesFollowTheSessions();
    void activeCommunicationsFollowTheSessions();
    void activeCommunicationNamedLikeItsCall();
    void activeFilterModes_data();
    void activeFilterModes();

    void directoryQueryReference();
    void directoryGroupFollowsTheSearch();
    void dialDataItems();
    void eventSourceModelOfItsKindOnly();

private:
    CoreAccount *signIn();
    static QStringList column(const QAbstractItemModel &model, int role = Qt::DisplayRole);

    // Members are destroyed in reverse order of declaration: the session goes first, then the
    // provider, and the guard last. Keep this order, which is also the order initTestCase() makes
    // them in, so that the session never outlives the guard it was started under.
    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<TestProvider> m_provider;
    std::unique_ptr<CoreSession> m_session;
};

// Runs once, before the first test function. A check that fails here makes Qt Test skip the test
// functions, so they may take the three members as set.
void tst_CoreMainWindowModels::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    m_provider = std::make_unique<TestProvider>(QStringLiteral("lists@lumeris.test"),
                                                QStringLiteral("List Tester"));
    // The provider is installed before the session starts. signIn() later uses this provider's
    // user name and password, so the two belong together.
    QVERIFY(m_provider->install());
    m_session = std::make_unique<CoreSession>();
    const QDir data(CommsCore::dataDirectory());
    QVERIFY(m_session->start(data.filePath("session"), data.filePath("cache")));
}

// Qt Test calls this after each test function and after each data row, also when a check in it
// failed. What a test leaves in shared state therefore has to be undone here and not at the end of
// the test.
void tst_CoreMainWindowModels::cleanup()
{
    // The directory entries are held statically, not by the account, so they are cleared even for
    // a test that never signed in. Otherwise a later search could find names an earlier test had
    // added.
    CoreDirectoryLookup::clearEntries();
    if (m_session->account()) {
        m_session->loginHandler()->signOut();
        // The sign-out need not be finished when signOut() returns. The macro runs the event loop
        // until the state is reached, so that the next signIn() starts from a signed-out handler.
        QTRY_COMPARE(m_session->loginHandler()->state(), LoginHandler::SignedOut);
    }
}

// Signs in with the provider's own name and password and waits up to 5000 ms, running the event
// loop, for the account to appear. Returns null when the sign-in is refused or the time runs out,
// so callers check the pointer before they use it. The account belongs to the session and goes
// with the sign-out in cleanup().
CoreAccount *tst_CoreMainWindowModels::signIn()
{
    if (!m_session->loginHandler()->signIn(m_provider->userName(), m_provider->password()))
        return nullptr;
    if (!QTest::qWaitFor([this] { return m_session->account() != nullptr; }, 5000))
        return nullptr;
    return m_session->account();
}

// Reads column 0 of the top-level rows, from the first to the last, as texts. Numbers become texts
// too, which is why session ids are compared as QString::number(id). A row without a value for the
// role gives an empty string and is still counted, so the length of the result equals rowCount().
QStringList tst_CoreMainWindowModels::column(const QAbstractItemModel &model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.index(row, 0).data(role).toString());
    return values;
}

namespace {

// Makes a contact whose identifier is its name in lower case ("Ann" gets "ann") and whose values
// are set before it reaches a model. The owner deletes it unless the test does so earlier; a
// QObject child that is deleted by hand takes itself off its parent's list, so both ways can be
// mixed.
Contact *makeContact(QObject *owner, const QString &name, int presence)
{
    auto *contact = new Contact(owner);
    contact->setValue(Contact::IdentifierValue, name.toLower());
    contact->setValue(ContactProperties::DisplayName, name);
    contact->setPresenceState(presence);
    return contact;
}

} // namespace

void tst_CoreMainWindowModels::contactsFollowTheOfflineFilter()
{
    // Locals are destroyed in reverse order: the tester, then the model, then the owner with its
    // contacts. The model is thus gone before the contacts that are left are deleted.
    QObject owner;
    CoreContactsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Contact *ann = makeContact(&owner, QStringLiteral("Ann"), PresenceState::Available);
    Contact *ben = makeContact(&owner, QStringLiteral("Ben"), PresenceState::Offline);
    Contact *cid = makeContact(&owner, QStringLiteral("Cid"), PresenceState::Busy);
    // Ann is given twice and a null pointer follows. Neither may add a row, so five calls leave
    // three rows, in the order in which the contacts first came.
    for (Contact *contact : {ann, ben, cid, ann})
        model.addContact(contact);
    model.addContact(nullptr);
    QCOMPARE(column(model), (QStringList{"Ann", "Ben", "Cid"}));
    QCOMPARE(model.index(1).data(CoreContactsModel::ContactRole).value<QObject *>(), ben);
    QCOMPARE(model.index(1).data(CoreContactsModel::ItemTypeRole).toInt(), CoreContactsModel::ContactItemType);
    QCOMPARE(model.index(2).data(CoreContactsModel::PresenceStateRole).toInt(), int(PresenceState::Busy));

    // The spies are made after the list was filled, so they count the filter's changes alone. The
    // arguments of both signals are the parent, the first row and the last row, hence at(1) for
    // the first row.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.setFilterFlags(CoreContactsModel::HideOfflineFlag);
    QCOMPARE(column(model), (QStringList{"Ann", "Cid"}));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 1);

    // A contact that comes online takes its place between the others.
    ben->setPresenceState(PresenceState::Away);
    QCOMPARE(column(model), (QStringList{"Ann", "Ben", "Cid"}));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);
    // The opposite way to Ben's: a shown contact that goes offline while the filter is set loses
    // its row without a new call of setFilterFlags().
    ann->setPresenceState(PresenceState::Offline);
    QCOMPARE(column(model), (QStringList{"Ben", "Cid"}));

    // A change that keeps the row announces the row.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    cid->setValue(ContactProperties::DisplayName, QStringLiteral("Cyd"));
    QCOMPARE(changed.count(), 1);
    // The row is counted among the shown rows. With Ann hidden the list is Ben, Cid, so Cid
    // reports row 1, although he is the third contact of the model.
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);

    model.setFilterFlags(0);
    QCOMPARE(column(model), (QStringList{"Ann", "Ben", "Cyd"}));
    model.removeContact(ben);
    QCOMPARE(column(model), (QStringList{"Ann", "Cyd"}));
    QCOMPARE(model.contactCount(), 2);
    // A removed contact no longer moves the list.
    ben->setPresenceState(PresenceState::Offline);
    QCOMPARE(model.rowCount(), 2);
}

void tst_CoreMainWindowModels::contactsLeaveWhenDeleted()
{
    // Here the owner comes after the model, so it would be destroyed first. The contacts are
    // deleted by hand before that, one while it has a row (Ann) and one while the filter hides it
    // (Ben).
    CoreContactsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QObject owner;
    Contact *ann = makeContact(&owner, QStringLiteral("Ann"), PresenceState::Available);
    Contact *ben = makeContact(&owner, QStringLiteral("Ben"), PresenceState::Offline);
    model.addContact(ann);
    model.addContact(ben);
    model.setFilterFlags(CoreContactsModel::HideOfflineFlag);
    delete ann;
    QCOMPARE(model.rowCount(), 0);
    // Ben has no row at this point, so rowCount() is 0 before and after. That he left shows in
    // contactCount(), and in the list staying empty once the filter is lifted.
    delete ben;
    QCOMPARE(model.contactCount(), 0);
    model.setFilterFlags(0);
    QCOMPARE(model.rowCount(), 0);
}

// Neighbouring rows that the filter hides or shows go in one report each.
void tst_CoreMainWindowModels::offlineFilterMovesRunsOfRows()
{
    QObject owner;
    CoreContactsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The offline contacts stand at 1 and 2, at 4, and at 7 to 9: six contacts in three runs, so
    // three reports are expected in each direction. The letters' positions are the row numbers of
    // the unfiltered list.
    const QString presences = QStringLiteral("AOOAOAAOOO"); // available, offline
    QStringList all;
    for (int i = 0; i < presences.size(); ++i) {
        all.append(QStringLiteral("P%1").arg(i));
        model.addContact(makeContact(&owner, all.last(),
                                     presences.at(i) == QLatin1Char('A') ? PresenceState::Available
                                                                         : PresenceState::Offline));
    }
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // Reduces each report to its first and last row, in the order the reports came, so that both
    // the grouping and the order of the runs are compared.
    const auto ranges = [](const QSignalSpy &spy) {
        QList<QPair<int, int>> list;
        for (const QList<QVariant> &report : spy)
            list.append({report.at(1).toInt(), report.at(2).toInt()});
        return list;
    };

    // Removing from the bottom leaves the numbers of the rows above as they were, so the ranges
    // read as in the full list. From the top the same runs would be reported as 1 to 2, then 2,
    // then 4 to 6, since each removal moves up the rows below it.
    model.setFilterFlags(CoreContactsModel::HideOfflineFlag);
    QCOMPARE(column(model), (QStringList{"P0", "P3", "P5", "P6"}));
    // From the bottom up: rows 7 to 9, 4, 1 and 2.
    QCOMPARE(ranges(removed), (QList<QPair<int, int>>{{7, 9}, {4, 4}, {1, 2}}));

    // Coming back, the runs go in from the top. Once rows 1 and 2 are in, P4 belongs at row 4, and
    // with it in place P7 to P9 belong at 7 to 9. Each range therefore already has its final
    // numbers.
    model.setFilterFlags(0);
    QCOMPARE(column(model), all);
    QCOMPARE(ranges(inserted), (QList<QPair<int, int>>{{1, 2}, {4, 4}, {7, 9}}));
}

// The pattern picks who leaves out of 3000: "front" the first 1500 in rising order, "back" the
// last 1500 from the end towards the middle, "odd" the 1500 with odd numbers, and "most" all but
// the last three. The flag chooses between deleting the contact and calling removeContact().
void tst_CoreMainWindowModels::contactsLeaveOneAtATime_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("from the front") << QStringLiteral("front") << false;
    QTest::newRow("from the back, deleted") << QStringLiteral("back") << true;
    QTest::newRow("every other, deleted") << QStringLiteral("odd") << true;
    QTest::newRow("all but three, from the front") << QStringLiteral("most") << false;
}

// Contacts that leave one at a time, removed or deleted, in many more steps
// than the list keeps gaps for: the rows that stay keep their order, and
// presence changes and the offline filter still find each contact's row.
void tst_CoreMainWindowModels::contactsLeaveOneAtATime()
{
    QFETCH(QString, pattern);
    QFETCH(bool, deleted);
    constexpr int total = 3000;
    QObject owner;
    CoreContactsModel model;
    QVector<Contact *> contacts;
    for (int i = 0; i < total; ++i) {
        // Every third contact, beginning with P0, is offline. With the filter set, 1000 of the
        // 3000 are hidden, and i % 3 being nonzero means "has a row" in the rest of the test.
        contacts.append(makeContact(&owner, QStringLiteral("P%1").arg(i),
                                    i % 3 ? PresenceState::Available : PresenceState::Offline));
        model.addContact(contacts.last());
    }
    model.setFilterFlags(CoreContactsModel::HideOfflineFlag);
    QVector<int> leaving;
    for (int i = 0; i < total; ++i) {
        if ((pattern == "front" && i < total / 2) || (pattern == "odd" && i % 2)
            || (pattern == "most" && i < total - 3))
            leaving.append(i);
        // Prepending turns the rising loop into a falling order of leaving: P2999 goes first and
        // P1500 last.
        if (pattern == "back" && i >= total / 2)
            leaving.prepend(i);
    }
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // A hidden contact leaves without a row being removed, so the expected reports are fewer than
    // the contacts that go. For "front" 500 of the 1500 are multiples of 3, which leaves 1000
    // reports; for "most" it is 1998 of 2997.
    int shownLeaving = 0;
    for (int i : qAsConst(leaving)) {
        if (i % 3)
            ++shownLeaving;
        if (deleted)
            delete contacts.at(i);
        else
            model.removeContact(contacts.at(i));
        // A null entry marks a contact as gone, whether it was deleted or just removed from the
        // model. The loops below skip these entries, and for a deleted contact the pointer must
        // not be used again.
        contacts[i] = nullptr;
    }
    QCOMPARE(removed.count(), shownLeaving);
    QCOMPARE(model.contactCount(), total - leaving.size());

    // Two lists are kept: the staying contacts in their original order, and those of them that
    // have a row under the filter. The second is updated below as hidden contacts come online.
    QStringList expected;
    QStringList expectedShown;
    for (int i = 0; i < total; ++i) {
        if (!contacts.at(i))
            continue;
        expected.append(QStringLiteral("P%1").arg(i));
        if (i % 3)
            expectedShown.append(expected.last());
    }
    QCOMPARE(column(model), expectedShown);

    // Each staying contact finds its row: an offline one comes in at its
    // place, a shown one reports its own row. From the back, so that the
    // rows before each one are those counted.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // At most 30 contacts are tried. With the pattern "most" just three are left, and the loop
    // ends at the front of the vector instead.
    int tried = 0;
    for (int i = total - 1; i >= 0 && tried < 30; --i) {
        if (!contacts.at(i))
            continue;
        ++tried;
        const QString name = QStringLiteral("P%1").arg(i);
        // Counts the shown names that stand before this one, comparing by position in the full
        // list because as texts "P10" would come before "P9". For a shown contact the result is
        // its own row, for a hidden one the row it will come in at. With "most", P2998 and P2999
        // are shown: P2999 gives 1, P2998 gives 0, and the hidden P2997 gives 0 too.
        const int row = int(std::lower_bound(expectedShown.cbegin(), expectedShown.cend(), name,
                                             [&expected](const QString &a, const QString &b) {
                                                 return expected.indexOf(a) < expected.indexOf(b);
                                             })
                            - expectedShown.cbegin());
        // The same call has two outcomes. A contact that was available keeps its row and reports a
        // data change; one that was offline passes the filter now and gets a row inserted.
        contacts.at(i)->setPresenceState(PresenceState::Busy);
        if (i % 3) {
            QCOMPARE(changed.last().at(0).toModelIndex().row(), row);
        } else {
            QCOMPARE(inserted.last().at(1).toInt(), row);
            // The name that came in has to be in the expected list before the next, earlier
            // contact is looked up, or the final comparison of the whole column would miss it.
            expectedShown.insert(row, name);
        }
        QCOMPARE(model.index(row).data().toString(), name);
    }
    QCOMPARE(column(model), expectedShown);

    model.setFilterFlags(0);
    QCOMPARE(column(model), expected);
    // The gaps left no trace: the last staying contact still leaves.
    const auto last = std::find_if(contacts.crbegin(), contacts.crend(), [](Contact *c) { return c != nullptr; });
    // The entry in the vector is not set to null here. The later search for the first staying
    // contact still finds another one, as at least three had stayed.
    model.removeContact(*last);
    expected.removeLast();
    QCOMPARE(column(model), expected);

    // Contacts that join later follow every listed one, and each still finds
    // its row: the first one listed and the new ones leave again, one by
    // one, past as many gaps as the list keeps.
    QVector<Contact *> joined;
    for (int i = 0; i < 40; ++i) {
        joined.append(makeContact(&owner, QStringLiteral("N%1").arg(i), PresenceState::Available));
        model.addContact(joined.last());
        expected.append(QStringLiteral("N%1").arg(i));
    }
    // One contact that is listed already and one null pointer: a group is held to the same rule as
    // single contacts, and nothing is added or moved.
    model.addContacts({joined.first(), nullptr});
    QCOMPARE(column(model), expected);
    QCOMPARE(model.contactCount(), expected.size());
    model.setFilterFlags(CoreContactsModel::HideOfflineFlag);
    // A contact that joined after the gaps is hidden and shown again, which needs its row to be
    // found by the new numbering. N5 has an odd number and so is not among those that leave below.
    joined.at(5)->setPresenceState(PresenceState::Offline);
    QVERIFY(!column(model).contains(QStringLiteral("N5")));
    model.setFilterFlags(0);
    const auto first = std::find_if(contacts.cbegin(), contacts.cend(), [](Contact *c) { return c != nullptr; });
    model.removeContact(*first);
    expected.removeFirst();
    // N0, N2 and so on to N38 leave, twenty contacts. The count is compared after each step, so a
    // contact that is lost or dropped twice shows at the step where it happens.
    for (int i = 0; i < joined.size(); i += 2) {
        model.removeContact(joined.at(i));
        expected.removeOne(QStringLiteral("N%1").arg(i));
        QCOMPARE(model.contactCount(), expected.size());
    }
    QCOMPARE(column(model), expected);
    // N1 has stayed while its neighbours on both sides left. Its new name has to appear in its own
    // place, and the comparison of the whole column shows that no other row changed with it.
    joined.at(1)->setValue(ContactProperties::DisplayName, QStringLiteral("N1b"));
    expected[expected.indexOf(QStringLiteral("N1"))] = QStringLiteral("N1b");
    QCOMPARE(column(model), expected);
}

// Most contacts leave, so the list drops its gaps and numbers the others
// anew, some while hidden: the rows, the filter and each contact's changes
// stay right, and contacts that join later follow the others.
void tst_CoreMainWindowModels::contactsJoinAfterTheGapsWent()
{
    QObject owner;
    CoreContactsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVector<Contact *> contacts;
    for (int i = 0; i < 12; ++i) {
        // P1, P5 and P9 are offline, so they are the ones without a row while the others leave
        // around them.
        contacts.append(makeContact(&owner, QStringLiteral("P%1").arg(i),
                                    i % 4 == 1 ? PresenceState::Offline : PresenceState::Available));
    }
    model.addContacts(contacts);
    model.setFilterFlags(CoreContactsModel::HideOfflineFlag);
    // Leave: P0, P2, P3, P4, P6, P7, P8, P10 (two removed, the rest deleted).
    model.removeContact(contacts.at(0));
    model.removeContact(contacts.at(8));
    // The entries of the deleted contacts are left in the vector as pointers that may no longer be
    // followed. The rest of the test uses the entries 1, 5, 9 and 11 alone; an added step has to
    // keep to these.
    for (int i : {2, 3, 4, 6, 7, 10})
        delete contacts.at(i);
    // contactCount() includes the contacts the filter hides: four are left (P1, P5, P9, P11),
    // while P11 alone has a row.
    QCOMPARE(model.contactCount(), 4);
    QCOMPARE(column(model), (QStringList{"P11"}));
    model.setFilterFlags(0);
    QCOMPARE(column(model), (QStringList{"P1", "P5", "P9", "P11"}));

    Contact *late = makeContact(&owner, QStringLiteral("Late"), PresenceState::Offline);
    model.addContact(late);
    // P5 is passed along with the new contact although it is listed already. It keeps its place
    // between P1 and P9 and does not move to the end.
    model.addContacts({makeContact(&owner, QStringLiteral("Later"), PresenceState::Available), contacts.at(5)});
    QCOMPARE(column(model), (QStringList{"P1", "P5", "P9", "P11", "Late", "Later"}));
    model.setFilterFlags(CoreContactsModel::HideOfflineFlag);
    QCOMPARE(column(model), (QStringList{"P11", "Later"}));
    // Both contacts come online in the middle of the list: P5 was first listed before P11, and
    // Late before Later. Each has to go in front of the row it precedes in the full list, not at
    // the end.
    contacts.at(5)->setPresenceState(PresenceState::Busy);
    late->setPresenceState(PresenceState::Away);
    QCOMPARE(column(model), (QStringList{"P5", "P11", "Late", "Later"}));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    contacts.at(11)->setValue(ContactProperties::DisplayName, QStringLiteral("P11b"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    // P5 has a row at this point, while P9 and P1 are hidden. Lifting the filter afterwards must
    // bring neither of the two back, and the remaining three are shown with or without it.
    model.removeContact(contacts.at(5));
    model.removeContact(contacts.at(9));
    model.removeContact(contacts.at(1));
    QCOMPARE(column(model), (QStringList{"P11b", "Late", "Later"}));
    model.setFilterFlags(0);
    QCOMPARE(column(model), (QStringList{"P11b", "Late", "Later"}));
    QCOMPARE(model.contactCount(), 3);
}

void tst_CoreMainWindowModels::accountListsTheContextsContacts()
{
    CoreAccount *account = signIn();
    QVERIFY(account);
    CoreContactsModel *contacts = account->coreService()->contactList();
    QVERIFY(contacts);
    // The list may hold contacts of the provider from the start, so the test counts from what it
    // finds. A new contact goes to the end, which makes the earlier row count its row.
    const int before = contacts->rowCount();
    account->contextHandle()->addContact(QStringLiteral("c-9"), QStringLiteral("dee@lumeris.test"),
                                         QStringLiteral("Dee"));
    QCOMPARE(contacts->rowCount(), before + 1);
    QCOMPARE(contacts->index(before).data(CoreContactsModel::AddressRole).toString(),
             QStringLiteral("dee@lumeris.test"));
}

// Contacts added while the context holds its announcements join the list in
// one insertion when the hold ends, with the presence set meanwhile and no
// report of that change; one deleted meanwhile never joins. Afterwards the
// contacts' changes and deletions reach the list and the directory.
void tst_CoreMainWindowModels::heldContactsJoinInOneInsertion()
{
    CoreAccount *account = signIn();
    QVERIFY(account);
    CoreContactsModel *contacts = account->coreService()->contactList();
    AccountContext *context = account->contextHandle();
    const int before = contacts->rowCount();
    // Four signals are watched: the list's insertions and changes, the account's report that
    // contacts changed, and the context's report for a single contact. The first three are
    // expected once or not at all for the whole group, the last one per contact.
    QSignalSpy inserted(contacts, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(contacts, &QAbstractItemModel::dataChanged);
    QSignalSpy announced(account->contactsChangeSource(), &CoreContactsChangeSource::contactsChanged);
    QSignalSpy each(context, &AccountContext::contactAdded);

    // Holds are counted. Two are taken, so the first release below may announce nothing, and the
    // second one ends the hold.
    context->holdAnnouncements();
    context->holdAnnouncements();
    QStringList names;
    QVector<Contact *> added;
    for (int i = 0; i < 4; ++i) {
        names.append(QStringLiteral("Held %1").arg(i));
        added.append(context->addContact(QStringLiteral("held-%1").arg(i),
                                         QStringLiteral("held%1@lumeris.test").arg(i), names.last()));
        added.last()->setPresenceState(PresenceState::Busy);
    }
    // Held 1 goes while the hold lasts. From here on, added and names both stand for Held 0, Held
    // 2 and Held 3, so index 1 means Held 2 in the checks that follow.
    delete added.takeAt(1);
    names.removeAt(1);
    context->releaseAnnouncements();
    // The three counts are added up so that a single check covers them: none of them can be
    // negative, so a sum of 0 means none was sent.
    QCOMPARE(inserted.count() + announced.count() + each.count(), 0);
    // The hold delays the announcements, not the contacts themselves: one can be found by its id
    // before the list has its row.
    QCOMPARE(context->findContact(QStringLiteral("held-2")), added.at(1));
    context->releaseAnnouncements();

    QCOMPARE(inserted.count(), 1);
    // Three contacts take the rows from before to before + 2. The account's report comes once for
    // the group, while contactAdded comes three times.
    QCOMPARE(inserted.at(0).at(1).toInt(), before);
    QCOMPARE(inserted.at(0).at(2).toInt(), before + 2);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.at(0).at(0).toInt(), int(CoreContactsChangeSource::ContactAdded));
    QCOMPARE(each.count(), 3);
    QCOMPARE(column(*contacts).mid(before), names);
    QCOMPARE(contacts->index(before + 2).data(CoreContactsModel::PresenceStateRole).toInt(), int(PresenceState::Busy));

    // Without a hold each contact joins at once.
    context->addContact(QStringLiteral("c-10"), QStringLiteral("dee@lumeris.test"), QStringLiteral("Dee"));
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(announced.count(), 2);
    QCOMPARE(contacts->rowCount(), before + 4);

    // The directory's contacts report through the context: a new id is
    // found, a presence change touches its row, a deleted contact leaves.
    added.at(0)->setValue(Contact::IdentifierValue, QStringLiteral("held-renamed"));
    QCOMPARE(context->findContact(QStringLiteral("held-renamed")), added.at(0));
    // The old id has to stop answering when the new one starts to. Otherwise a lookup by either id
    // would lead to the same contact, or, after its deletion below, to one that is gone.
    QVERIFY(!context->findContact(QStringLiteral("held-0")));
    changed.clear();
    added.at(1)->setPresenceState(PresenceState::Away);
    QCOMPARE(changed.count(), 1);
    // Held 2 is the second of the contacts that joined, so its row is before + 1. After Held 0 is
    // deleted from row before, the rows left from there are Held 2, Held 3 and Dee.
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), before + 1);
    QSignalSpy removed(contacts, &QAbstractItemModel::rowsRemoved);
    delete added.takeAt(0);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), before);
    QVERIFY(!context->findContact(QStringLiteral("held-renamed")));
    QCOMPARE(column(*contacts).mid(before), (QStringList{names.at(1), names.at(2), "Dee"}));
}

void tst_CoreMainWindowModels::sortProxyOrder_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("letter case ignored") << QStringList{"bob", "Alice", "carl", "alan"} << Qt::AscendingOrder
                                         << QStringList{"alan", "Alice", "bob", "carl"};
    QTest::newRow("descending") << QStringList{"bob", "Alice", "Carl"} << Qt::DescendingOrder
                                << QStringList{"Carl", "bob", "Alice"};
    // An empty source has to sort without trouble, and the row the test inserts afterwards is then
    // both the first and the last one.
    QTest::newRow("empty") << QStringList() << Qt::AscendingOrder << QStringList();
}

void tst_CoreMainWindowModels::sortProxyOrder()
{
    QFETCH(QStringList, names);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, sorted);
    QStringListModel source(names);
    CoreSortProxy proxy(nullptr);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(&source);
    proxy.sort(0, order);
    QCOMPARE(column(proxy), sorted);
    // New rows find their place without a refresh.
    source.insertRows(0, 1);
    // The row arrives with an empty text and gets its name in a second step, so it has to find its
    // place twice. "Zed" comes after the other names: last in ascending order, row 0 in descending
    // order.
    source.setData(source.index(0), QStringLiteral("Zed"));
    QCOMPARE(proxy.index(order == Qt::AscendingOrder ? proxy.rowCount() - 1 : 0, 0).data().toString(),
             QStringLiteral("Zed"));
    proxy.refresh();
    QCOMPARE(proxy.rowCount(), sorted.size() + 1);
}

void tst_CoreMainWindowModels::sortProxyRefreshSortsOnlyForAnotherLanguage()
{
    // A default-constructed QLocale is a copy of the default in force. It is kept because the
    // default is shared by the whole process and has to be put back for the tests that follow.
    const QLocale before;
    QStringListModel source(QStringList{"Zoe", "Åsa", "Ben"});
    {
        // The system's own language (whose collation may name another
        // locale): the rows are in its order from the first sort.
        QLocale::setDefault(QLocale::system());
        CoreSortProxy proxy(nullptr);
        proxy.setSourceModel(&source);
        proxy.sort(0, Qt::AscendingOrder);
        QSignalSpy layout(&proxy, &QAbstractItemModel::layoutChanged);
        // The spy was made after the first sort, so a count of 0 means that refresh() itself did
        // not order the rows again.
        proxy.refresh();
        QCOMPARE(layout.count(), 0);
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CoreSortProxy proxy(nullptr);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(&source);
    proxy.sort(0, Qt::AscendingOrder);
    QCOMPARE(column(proxy), (QStringList{"Åsa", "Ben", "Zoe"}));

    // The rows are in order already: a refresh has nothing to do.
    QSignalSpy layout(&proxy, &QAbstractItemModel::layoutChanged);
    proxy.refresh();
    QCOMPARE(layout.count(), 0);

    // Swedish sorts Å after Z.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    // Changing the default locale does not move rows by itself; refresh() is the call that
    // compares the language with the one the rows were sorted in and sorts again.
    proxy.refresh();
    QCOMPARE(column(proxy), (QStringList{"Ben", "Zoe", "Åsa"}));
    QLocale::setDefault(before);
}

void tst_CoreMainWindowModels::sortProxyOrderFollowsChanges_data()
{
    // Edits of the source after the first sort: "+<row>:<name>" inserts,
    // "-<row>" removes, "<row>=<name>" renames.
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("sorted");
    // Row numbers in the edits are source rows at the time of each edit, not rows of the proxy.
    // Here bob, dora, carl, Alice becomes zack, dora, Aaron, Alice, and the proxy shows it sorted.
    QTest::newRow("renamed") << QStringList{"0=zack", "2=Aaron"} << QStringList{"Aaron", "Alice", "dora", "zack"};
    QTest::newRow("inserted before every row")
        << QStringList{"+0:Zed", "+0:Ann", "0=Yves"} << QStringList{"Alice", "bob", "carl", "dora", "Yves", "Zed"};
    // Without bob the source is dora, carl, Alice. Row 0 is now dora and becomes Bea, and removing
    // row 1 takes carl. A sort text still kept under the old row number would put a wrong name in
    // place.
    QTest::newRow("removed, the rows after move up")
        << QStringList{"-0", "0=Bea", "-1"} << QStringList{"Alice", "Bea"};
    QTest::newRow("same name in another row")
        << QStringList{"+1:bob", "0=Ed"} << QStringList{"Alice", "bob", "carl", "dora", "Ed"};
}

// The order follows renames and rows that move in the source, also where a
// row's earlier text was compared before.
void tst_CoreMainWindowModels::sortProxyOrderFollowsChanges()
{
    QFETCH(QStringList, edits);
    QFETCH(QStringList, sorted);
    QStringListModel source(QStringList{"bob", "dora", "carl", "Alice"});
    CoreSortProxy proxy(nullptr);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(&source);
    proxy.sort(0, Qt::AscendingOrder);
    QCOMPARE(column(proxy), (QStringList{"Alice", "bob", "carl", "dora"}));
    for (const QString &edit : qAsConst(edits)) {
        if (edit.startsWith(QLatin1Char('+'))) {
            // For "+1:bob" the colon stands at index 2, so one character after the sign is read as
            // the row. The name is whatever follows the colon, and the row is inserted empty
            // before it is named.
            const int row = edit.mid(1, edit.indexOf(QLatin1Char(':')) - 1).toInt();
            QVERIFY(source.insertRows(row, 1));
            QVERIFY(source.setData(source.index(row), edit.mid(edit.indexOf(QLatin1Char(':')) + 1)));
        } else if (edit.startsWith(QLatin1Char('-'))) {
            QVERIFY(source.removeRows(edit.mid(1).toInt(), 1));
        } else {
            const int equals = edit.indexOf(QLatin1Char('='));
            QVERIFY(source.setData(source.index(edit.left(equals).toInt()), edit.mid(equals + 1)));
        }
    }
    QCOMPARE(column(proxy), sorted);
    // Sorts from scratch. The order that was kept up edit by edit has to be the same one that a
    // full sort gives.
    proxy.invalidate();
    QCOMPARE(column(proxy), sorted);
}

namespace {

// The order the proxy has always given: the case-folded texts collated in
// the language's order, ties by their plain texts, equal rows as they came.
QStringList collatedOrder(QStringList names, const QLocale &locale)
{
    QCollator collator(locale);
    std::stable_sort(names.begin(), names.end(), [&collator](const QString &left, const QString &right) {
        // Letter case is left out of the first comparison. "Room 9" and "room 9" fold to the same
        // text, so the plain comparison decides, by character code, and puts the capital R first.
        // Texts that are equal in both keep the order they had, which is why the sort is a stable
        // one.
        int order = collator.compare(left.toCaseFolded(), right.toCaseFolded());
        if (order == 0)
            order = QString::compare(left, right);
        return order < 0;
    });
    return names;
}

// Counts the reads of its rows' display texts.
class CountingListModel : public QStringListModel
{
public:
    using QStringListModel::QStringListModel;
    // Reads of the display text count whoever makes them, including a test that reads the proxy's
    // rows, since the proxy passes such a read on to its source. A test therefore checks the count
    // before it looks at rows, and sets it back afterwards.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole)
            ++reads;
        return QStringListModel::data(index, role);
    }
    // Mutable because data() is const and still has to count.
    mutable int reads = 0;
};

} // namespace

void tst_CoreMainWindowModels::sortProxyOrderOfNames_data()
{
    QTest::addColumn<QLocale>("locale");
    // The list mixes names that differ by accent or letter case alone, digits, an empty name and
    // "Zoe" twice. The accented letters have different places in the four languages, so an order
    // fixed for one of them would fail in another.
    const QStringList names{"Émile", "emile", "Emil", "eve", "Ève", "Zoë", "zoe", "Zoe", "Øyvind", "Oskar",
                            "Ölaf", "olaf", "Åsa", "Aaron", "straße", "Strasse", "STRASSE", "10 Downing",
                            "9 Elms", "Room 10", "Room 9", "room 9", "", "ärger", "Arne", "Łukasz", "Lukas",
                            "Çelik", "celik", "İpek", "ipek", "Zoe"};
    QTest::addColumn<QStringList>("names");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << names;
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << names;
    QTest::newRow("Swedish") << QLocale(QLocale::Swedish, QLocale::Sweden) << names;
    QTest::newRow("Turkish") << QLocale(QLocale::Turkish, QLocale::Turkey) << names;
}

// Names with accents, letter case, digits and twins keep the order they
// always had, after the first sort and as rows are renamed, arrive and
// leave.
void tst_CoreMainWindowModels::sortProxyOrderOfNames()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, names);
    const QLocale before;
    QLocale::setDefault(locale);
    QStringListModel source(names);
    CoreSortProxy proxy(nullptr);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(&source);
    proxy.sort(0, Qt::AscendingOrder);
    proxy.refresh();
    QCOMPARE(column(proxy), collatedOrder(names, locale));

    // Row 3 ("eve") is renamed before the insertion moves it to row 5. With the two new rows in
    // front, rows 10 to 12 are the former 8 to 10, so Øyvind, Oskar and Ölaf leave.
    QVERIFY(source.setData(source.index(3), QStringLiteral("Zoé")));
    QVERIFY(source.insertRows(0, 2));
    QVERIFY(source.setData(source.index(0), QStringLiteral("ève")));
    QVERIFY(source.setData(source.index(1), QStringLiteral("0 Main")));
    QVERIFY(source.removeRows(10, 3));
    QCOMPARE(column(proxy), collatedOrder(source.stringList(), locale));
    QLocale::setDefault(before);
}

// Sorting reads each row once; sorting again reads none, and a renamed row
// is read again alone (a new row as it arrives and as it is named).
void tst_CoreMainWindowModels::sortProxyReadsEachRowOnce()
{
    // 7919 shares no factor with 2000, so the products modulo 2000 give each number from 0 to 1999
    // once, in mixed order: 0, 1919, 1838 and so on. There are no twins, and the source is not in
    // order beforehand. No model tester is attached, as its reads through the proxy would be
    // counted too.
    QStringList names;
    for (int i = 0; i < 2000; ++i)
        names.append(QStringLiteral("Name %1").arg((i * 7919) % 2000));
    CountingListModel source(names);
    CoreSortProxy proxy(nullptr);
    proxy.setSourceModel(&source);
    // Set back after the source was attached, so that the count covers the sort alone.
    source.reads = 0;
    proxy.sort(0, Qt::AscendingOrder);
    QCOMPARE(source.reads, names.size());
    QCOMPARE(proxy.index(0, 0).data().toString(), QStringLiteral("Name 0"));

    source.reads = 0;
    // A full sort with unchanged texts: the proxy has to work from what it kept of each row at the
    // first sort, without asking the source again.
    proxy.invalidate();
    QCOMPARE(source.reads, 0);
    // A change that leaves the text as it was (a presence) reads the row
    // once and keeps its place.
    emit source.dataChanged(source.index(3), source.index(3));
    QCOMPARE(source.reads, 1);
    QCOMPARE(proxy.index(0, 0).data().toString(), QStringLiteral("Name 0"));
    source.reads = 0;

    QVERIFY(source.setData(source.index(0), QStringLiteral("Aaron")));
    QVERIFY(source.insertRows(5, 1));
    QVERIFY(source.setData(source.index(5), QStringLiteral("Zed")));
    QVERIFY(source.removeRows(7, 1));
    // One read for the renamed row 0, one for the new row while it is still empty, and one when it
    // becomes "Zed". The removed row is not read at all, which makes three.
    QCOMPARE(source.reads, 3);
    QCOMPARE(proxy.index(0, 0).data().toString(), QStringLiteral("Aaron"));
    QCOMPARE(proxy.index(proxy.rowCount() - 1, 0).data().toString(), QStringLiteral("Zed"));
    QCOMPARE(column(proxy), collatedOrder(source.stringList(), QLocale()));
}

namespace {

// More rows than the proxy sorts on the GUI thread; names whose order
// differs between English and Swedish (Å, Ä and Ö after Z).
QStringList largeListOfNames()
{
    const QStringList first{"Åsa", "Zoe", "Ärla", "Oskar", "Öberg", "anna", "Anna", "Ben", "Émile", "zack"};
    QStringList names;
    // The size follows the proxy's own limit, so the list stays above it when the limit changes.
    // The ten first names take turns and the number is mixed: "Åsa 0", "Zoe 419", "Ärla 838".
    // Neighbouring source rows are thus far apart in the sorted list.
    for (int i = 0; i < CoreSortProxy::backgroundSortRows + 500; ++i)
        names.append(QStringLiteral("%1 %2").arg(first.at(i % first.size())).arg((i * 7919) % 2500));
    return names;
}

} // namespace

void tst_CoreMainWindowModels::sortProxySortsLargeListsInTheBackground_data()
{
    // What happens between the language change and the new order's arrival.
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("nothing") << QString();
    QTest::newRow("rows renamed, added and removed") << QStringLiteral("edits");
    QTest::newRow("the language changed back") << QStringLiteral("back");
    QTest::newRow("the proxy deleted") << QStringLiteral("delete");
}

// A large list keeps its order while the new language's order is made off
// the GUI thread, and follows its rows meanwhile; the order that arrives
// is the language's, with the rows as they are by then.
void tst_CoreMainWindowModels::sortProxySortsLargeListsInTheBackground()
{
    QFETCH(QString, meanwhile);
    const QLocale before;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    QLocale::setDefault(english);
    QStringListModel source(largeListOfNames());
    auto proxy = std::make_unique<CoreSortProxy>(nullptr);
    QAbstractItemModelTester tester(proxy.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy->setSourceModel(&source);
    proxy->sort(0, Qt::AscendingOrder);
    // Read straight after sort(), without running the event loop: the first order has to be
    // complete when sort() returns, even for a list of this size. Background work begins with a
    // change of language later on.
    QCOMPARE(column(*proxy), collatedOrder(source.stringList(), english));

    QSignalSpy layout(proxy.get(), &QAbstractItemModel::layoutChanged);
    // A vertical sort: the views keep their rows' items.
    auto lastHint = QAbstractItemModel::NoLayoutChangeHint;
    // The proxy is the receiver as well as the sender, so the connection ends when the proxy is
    // deleted in the "delete" case.
    connect(proxy.get(), &QAbstractItemModel::layoutChanged, proxy.get(),
            [&lastHint](const QList<QPersistentModelIndex> &, QAbstractItemModel::LayoutChangeHint hint) {
                lastHint = hint;
            });
    QLocale::setDefault(swedish);
    proxy->refresh();
    // No event has been handled since refresh(), so the new order cannot have arrived yet. Until
    // it does, the rows stay in the old order and no layout change is reported.
    QVERIFY(proxy->isSortingInBackground());
    QCOMPARE(layout.count(), 0);
    QCOMPARE(column(*proxy), collatedOrder(source.stringList(), english));

    if (meanwhile == QLatin1String("delete")) {
        // The worker's result must not reach a deleted proxy.
        proxy.reset();
        // Handles the events that are pending once the proxy is gone, among them a result the
        // worker may have posted. The checks below use the proxy, so this case has to return here.
        QCoreApplication::processEvents();
        QLocale::setDefault(before);
        return;
    }
    if (meanwhile == QLatin1String("back")) {
        QLocale::setDefault(english);
        proxy->refresh();
        // Returning to the language the rows are already in ends the pending work at once, with no
        // order to wait for. Swedish is then asked for a second time, and the single layout change
        // counted below shows that the first job's order was not applied as well.
        QVERIFY(!proxy->isSortingInBackground());
        QCOMPARE(column(*proxy), collatedOrder(source.stringList(), english));
        // Swedish again: only the new job's order arrives.
        QLocale::setDefault(swedish);
        proxy->refresh();
    }
    if (meanwhile == QLatin1String("edits")) {
        // These edits reach the proxy while the worker is busy: a rename, two rows added in front
        // and three removed further down. The arriving order was begun with other rows, so it has
        // to be matched to the source as it is by then.
        QVERIFY(source.setData(source.index(5), QStringLiteral("Ögon")));
        QVERIFY(source.insertRows(0, 2));
        QVERIFY(source.setData(source.index(0), QStringLiteral("Ängel")));
        QVERIFY(source.setData(source.index(1), QStringLiteral("Adam")));
        QVERIFY(source.removeRows(100, 3));
        // Keyed in the old language until the new order arrives.
        QCOMPARE(column(*proxy), collatedOrder(source.stringList(), english));
        // A renamed row moves by a layout change of its own.
        layout.clear();
    }
    QTRY_VERIFY(!proxy->isSortingInBackground());
    // The whole list moves in a single report, not in one per row or per job.
    QCOMPARE(layout.count(), 1);
    QCOMPARE(lastHint, QAbstractItemModel::VerticalSortHint);
    QCOMPARE(column(*proxy), collatedOrder(source.stringList(), swedish));

    // Ranked and unranked rows keep one order as rows change, and sorting
    // again gives the same order.
    QVERIFY(source.setData(source.index(7), QStringLiteral("Åke")));
    QVERIFY(source.insertRows(3, 1));
    QVERIFY(source.setData(source.index(3), QStringLiteral("Zorro")));
    QCOMPARE(column(*proxy), collatedOrder(source.stringList(), swedish));
    // After the edits some rows have a place from the background sort and others, which came
    // later, do not. A sort from scratch that gives the same order shows that both kinds are
    // compared alike.
    proxy->invalidate();
    QCOMPARE(column(*proxy), collatedOrder(source.stringList(), swedish));
    QLocale::setDefault(before);
}

void tst_CoreMainWindowModels::wrapperSwapsSourceAndKeepsSelectionModel()
{
    QStringListModel first(QStringList{"a", "b"});
    QStringListModel second(QStringList{"c"});
    CoreWrapperModel wrapper(&first);
    QAbstractItemModelTester tester(&wrapper, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(column(wrapper), (QStringList{"a", "b"}));

    QSignalSpy selectionChanged(&wrapper, &CoreWrapperModel::selectionModelChanged);
    // The selection model is made for the wrapper, not for the list inside it, so it can stay when
    // the source is exchanged. The wrapper is also its parent, but the test deletes it earlier,
    // below.
    auto *selection = new QItemSelectionModel(&wrapper);
    wrapper.setSelectionModel(selection);
    wrapper.setSelectionModel(selection);
    QCOMPARE(selectionChanged.count(), 1);
    QCOMPARE(wrapper.selectionModel(), selection);

    wrapper.setSourceModel(&second);
    QCOMPARE(column(wrapper), QStringList{"c"});
    // Without a source the wrapper is an empty list, and the rows of the earlier source must not
    // linger.
    wrapper.setSourceModel(nullptr);
    QCOMPARE(wrapper.rowCount(), 0);
    delete selection;
    // The selection model was deleted behind the wrapper's back. The wrapper has to answer null
    // afterwards and not a pointer to the deleted object.
    QVERIFY(!wrapper.selectionModel());
}

void tst_CoreMainWindowModels::alertingSessionOrder()
{
    CoreAccount *account = signIn();
    QVERIFY(account && account->sessionControl());
    CoreCommunicationsManager *manager = account->communicationsManager();
    QVERIFY(manager);
    // Asking a second time gives the same manager, so a connection made on one answer also holds
    // for later ones.
    QCOMPARE(account->communicationsManager(), manager);

    // Both signals write into one list, so that their order is compared too: the id of the session
    // that alerts, or "none" when the last one stops.
    QStringList events;
    connect(manager, &CoreCommunicationsManager::alertingSessionChanged, this,
            [&events](const QString &id) { events.append(id); });
    connect(manager, &CoreCommunicationsManager::noMoreAlerting, this,
            [&events] { events.append(QStringLiteral("none")); });

    const int first = CoreControl::startCommunicationSession(CommunicationSession::Ringing);
    const int second = CoreControl::startCommunicationSession(CommunicationSession::Ringing);
    QVERIFY(first > 0 && second > 0);
    // Two sessions ring but one is announced. The second waits in line and gets its own
    // announcement when the first stops ringing.
    QCOMPARE(events, QStringList{QString::number(first)});
    // The first keeps alerting while it rings; then the second takes over.
    QVERIFY(CoreControl::setCommunicationSessionState(first, CommunicationSession::Connected));
    QCOMPARE(events, (QStringList{QString::number(first), QString::number(second)}));
    QCOMPARE(manager->alertingSessionId(), QString::number(second));
    QVERIFY(CoreControl::endCommunicationSession(second));
    QCOMPARE(events.last(), QStringLiteral("none"));
    QVERIFY(manager->alertingSessionId().isEmpty());
    // A session that never rang brings no alert.
    CoreControl::startCommunicationSession(CommunicationSession::Idle);
    // Still three events: the first id, the second id and "none". The idle session added nothing.
    QCOMPARE(events.size(), 3);
}

void tst_CoreMainWindowModels::alertingLinesFollowTheSessions()
{
    CoreAccount *account = signIn();
    QVERIFY(account && account->sessionControl());
    CoreAlertingListModel *lines = account->alertingList();
    QCOMPARE(account->alertingList(), lines);
    QAbstractItemModelTester tester(lines, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy count(lines, &CoreAlertingListModel::countChanged);
    QList<int> alertRequests;
    // The connection ends with this local object. It is declared after the list the lambda writes
    // to, so it is destroyed before it, and an alert that comes later cannot write to a list that
    // is gone.
    QObject receiver;
    connect(account->callControl(), &CoreCallControl::alertRequested, &receiver,
            [&alertRequests](int sessionId, bool *) { alertRequests.append(sessionId); });

    // A call that dials out rings, but alerts nobody.
    QVERIFY(CoreControl::startCall(QStringLiteral("+31 20 555 0199"), false) > 0);
    QVERIFY(!account->isAlerting());
    QCOMPARE(lines->rowCount(), 0);

    const int first = CoreControl::startAlert(QStringLiteral("+31 20 555 0101"));
    QVERIFY(first > 0);
    // One request so far, for the incoming alert. The outgoing call started above did not ask for
    // one, although it is a call as well.
    QCOMPARE(alertRequests, QList<int>{first});
    const int second = CoreControl::startCommunicationSession(CommunicationSession::Ringing);
    QVERIFY(account->isAlerting());
    QCOMPARE(column(*lines, CoreAlertingListModel::SessionIdRole),
             (QStringList{QString::number(first), QString::number(second)}));
    // Two lines joined, so two changes of the count. The two that stop below make it four, and the
    // refused stopAlert() for the answered session adds none.
    QCOMPARE(count.count(), 2);

    // Answered, the first stops alerting; only an alerting line can be stopped.
    QVERIFY(CoreControl::setCommunicationSessionState(first, CommunicationSession::Connected));
    QCOMPARE(column(*lines, CoreAlertingListModel::SessionIdRole), QStringList{QString::number(second)});
    QVERIFY(!CoreControl::stopAlert(first));
    QVERIFY(CoreControl::stopAlert(second));
    QCOMPARE(lines->rowCount(), 0);
    QCOMPARE(count.count(), 4);
    QVERIFY(!account->isAlerting());
}

void tst_CoreMainWindowModels::activeCommunicationsFollowTheSessions()
{
    CoreAccount *account = signIn();
    QVERIFY(account && account->sessionControl());
    // Started before the model exists, to show that a new model lists the sessions that already
    // run and does not just follow those that come later.
    const int early = CoreControl::startCommunicationSession(CommunicationSession::Idle);
    CoreActiveCommunicationsModel model(account->communicationsManager());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0).data(CoreActiveCommunicationsModel::SessionIdRole).toInt(), early);
    QCOMPARE(model.index(0).data(CoreActiveCommunicationsModel::ItemTypeRole).toInt(),
             CoreActiveCommunicationsModel::SessionItemType);

    QSignalSpy changed(&model, &CoreActiveCommunicationsModel::changed);
    QSignalSpy selectRequested(&model, &CoreActiveCommunicationsModel::selectRequested);
    const int late = CoreControl::startCommunicationSession(CommunicationSession::Ringing);
    QCOMPARE(model.rowCount(), 2);
    // The signal is expected once for each step from here on: the session that joins, its change
    // of state, and the end of the other session, which makes three.
    QCOMPARE(changed.count(), 1);
    // A session that rings does not ask to be selected. The request comes when it connects.
    QCOMPARE(selectRequested.count(), 0);
    QVERIFY(CoreControl::setCommunicationSessionState(late, CommunicationSession::Connected));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(selectRequested.count(), 1);
    QCOMPARE(model.index(1).data(CoreActiveCommunicationsModel::StateRole).toInt(),
             int(CommunicationSession::Connected));
    auto *session = model.index(1).data(CoreActiveCommunicationsModel::SessionRole).value<QObject *>();
    QCOMPARE(qobject_cast<CommunicationSession *>(session), model.sessionAt(1));

    QVERIFY(CoreControl::endCommunicationSession(early));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(changed.count(), 3);
    // With the earlier session gone, the later one moves up from row 1 to row 0.
    QCOMPARE(model.index(0).data(CoreActiveCommunicationsModel::SessionIdRole).toInt(), late);

    // Without a manager the list is empty.
    CoreActiveCommunicationsModel none(nullptr);
    QCOMPARE(none.rowCount(), 0);
}

void tst_CoreMainWindowModels::activeCommunicationNamedLikeItsCall()
{
    CoreAccount *account = signIn();
    QVERIFY(account && account->sessionControl());
    CoreActiveCommunicationsModel model(account->communicationsManager());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const int id = CoreControl::startCall(QStringLiteral("+1 555 0171"), true);
    QCOMPARE(model.rowCount(), 1);
    // A plain index, not a persistent one. It may be used below because no row is added or removed
    // until the call ends.
    const QModelIndex row = model.index(0);
    auto *session = model.sessionAt(0);
    QVERIFY(session && session->call());
    // The number until the client names the caller.
    session->call()->setDisplayText(QString());
    // With an empty display text the row falls back to the number the call came from, so that it
    // is never blank.
    QCOMPARE(row.data(CoreActiveCommunicationsModel::DisplayNameRole).toString(), QStringLiteral("+1 555 0171"));

    QSignalSpy rowChanged(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy selectRequested(&model, &CoreActiveCommunicationsModel::selectRequested);
    session->call()->setDisplayText(QStringLiteral("Sam Okafor"));
    QCOMPARE(rowChanged.count(), 1);
    QCOMPARE(rowChanged.first().at(0).toModelIndex(), row);
    QCOMPARE(row.data(CoreActiveCommunicationsModel::DisplayNameRole).toString(), QStringLiteral("Sam Okafor"));
    QCOMPARE(row.data(Qt::DisplayRole).toString(), QStringLiteral("Sam Okafor"));
    // A new name updates the row in place. It must not ask for the row to be selected, as a
    // session that connects does.
    QCOMPARE(selectRequested.count(), 0);
    QVERIFY(CoreControl::endCall(id));
    QCOMPARE(model.rowCount(), 0);
}

void tst_CoreMainWindowModels::activeFilterModes_data()
{
    QTest::addColumn<bool>("singleClick");
    // Despite its name the column holds positions, not states: 1 is the session started first and
    // 3 the last one. The expected order is that of the filter's rows from the top.
    QTest::addColumn<QList<int>>("shownStates");
    // Sessions 1 to 3: a chat, a call, a chat that rings; newest first.
    QTest::newRow("list mode") << false << QList<int>{3, 2, 1};
    QTest::newRow("single-click mode") << true << QList<int>{2};
}

void tst_CoreMainWindowModels::activeFilterModes()
{
    QFETCH(bool, singleClick);
    QFETCH(QList<int>, shownStates);
    CoreAccount *account = signIn();
    QVERIFY(account && account->sessionControl());
    CoreActiveCommunicationsModel model(account->communicationsManager());
    CoreActiveCommsFilter filter(singleClick);
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    filter.setSourceModel(&model);
    // Descending order puts the session started last into the first row, which gives 3, 2, 1 in
    // list mode.
    filter.sort(0, Qt::DescendingOrder);

    QList<int> ids;
    ids << CoreControl::startCommunicationSession(CommunicationSession::Idle);
    ids << CoreControl::startCommunicationSession(CommunicationSession::Idle);
    ids << CoreControl::startCommunicationSession(CommunicationSession::Ringing);
    // The call lives on this function's stack and the session merely gets a pointer to it. The
    // last line of the test takes it away again, before the call is destroyed and while the
    // session still runs.
    Call call;
    account->sessionControl()->session(ids.at(1))->setCall(&call);
    // The call's session reports its change as it connects.
    QVERIFY(CoreControl::setCommunicationSessionState(ids.at(1), CommunicationSession::Connected));

    QList<int> shown;
    // Turns the session ids, which depend on what ran before, into positions from 1 to 3. An id
    // that is not among the three would give 0 and fail the comparison.
    for (int row = 0; row < filter.rowCount(); ++row)
        shown << ids.indexOf(filter.index(row, 0).data(CoreActiveCommunicationsModel::SessionIdRole).toInt()) + 1;
    QCOMPARE(shown, shownStates);

    // The other mode shows the other set, and back.
    QSignalSpy modeChanged(&filter, &CoreActiveCommsFilter::singleClickModeChanged);
    // The mode is set twice to the same value, and one signal is expected. The set that is shown
    // follows without a new sort or source: three rows in list mode, one in single-click mode.
    filter.setSingleClickMode(!singleClick);
    filter.setSingleClickMode(!singleClick);
    QCOMPARE(modeChanged.count(), 1);
    QCOMPARE(filter.rowCount(), singleClick ? 3 : 1);
    filter.setSingleClickMode(singleClick);
    QCOMPARE(filter.rowCount(), shownStates.size());
    // Has to come before the function returns: the session outlives the local call until cleanup()
    // signs out.
    account->sessionControl()->session(ids.at(1))->setCall(nullptr);
}

void tst_CoreMainWindowModels::directoryQueryReference()
{
    CoreDirectorySearchGroup group(nullptr);
    QAbstractItemModelTester tester(&group, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // An invalid question gives an empty handle and creates no query, so query() stays null until
    // a real question is asked.
    QVERIFY(group.queryRef(QVariant(), 0).isNull());
    QVERIFY(!group.query());
    const CoreHandle first = group.queryRef(QStringLiteral("enterprise"), 0);
    // The same question with another second argument leads to the same query object, so what is
    // set through one handle is seen through the other.
    const CoreHandle again = group.queryRef(QStringLiteral("enterprise"), 1);
    QVERIFY(!first.isNull());
    QCOMPARE(first.object(), again.object());
    auto *query = first.as<CoreDirectoryQuery>();
    QVERIFY(query);

    QSignalSpy titleChanged(query, &CoreDirectoryQuery::titleChanged);
    QSignalSpy searching(query, &CoreDirectoryQuery::searchingChanged);
    query->setTitle(QStringLiteral("Directory"));
    query->setTitle(QStringLiteral("Directory"));
    query->setSearching(true);
    query->setSearching(true);
    query->setSearching(false);
    // Setting a value again is not reported. Two equal titles give one signal, and the calls with
    // true, true, false give two.
    QCOMPARE(titleChanged.count(), 1);
    QCOMPARE(searching.count(), 2);

    CoreDirectoryLookup::addEntry(QStringLiteral("d-2"), QStringLiteral("ann.berg@lumeris.test"),
                                  QStringLiteral("Ann Berg"));
    CoreDirectoryLookup::addEntry(QStringLiteral("d-1"), QStringLiteral("hanna@lumeris.test"),
                                  QStringLiteral("Hanna Lind"));
    CoreDirectoryLookup::addEntry(QStringLiteral("d-3"), QStringLiteral("bo@lumeris.test"),
                                  QStringLiteral("Bo Nilsson"));
    query->setSearchText(QStringLiteral("ANN"));
    // The search ignores letter case and also matches inside a word: "ANN" is found in "Hanna" as
    // well as in "Ann", while Bo Nilsson does not match. The result follows the ids, d-1 before
    // d-2, although Ann Berg was added first.
    QCOMPARE(column(group), (QStringList{"Hanna Lind", "Ann Berg"}));
    QCOMPARE(group.index(1).data(CoreDirectorySearchGroup::AddressRole).toString(),
             QStringLiteral("ann.berg@lumeris.test"));
    QCOMPARE(group.index(0).data(CoreDirectorySearchGroup::ItemTypeRole).toInt(),
             CoreDirectorySearchGroup::DirectoryItemType);
    QVERIFY(qobject_cast<Contact *>(group.index(0).data(CoreDirectorySearchGroup::ContactRole).value<QObject *>()));
    query->setSearchText(QStringLiteral("   "));
    // A text of blanks counts as no search. It empties the group and does not list the whole
    // directory.
    QCOMPARE(group.rowCount(), 0);
}

void tst_CoreMainWindowModels::directoryGroupFollowsTheSearch()
{
    CoreSearchSource source;
    // Made without a parent, so the pointer owns the query. It is declared after the source and
    // therefore destroyed before it, and the group further down goes before both.
    std::unique_ptr<CoreSearchQuery> search(source.createQuery(CoreSearchQuery::DirectoryKind, nullptr));
    std::unique_ptr<CoreSearchQuery> contacts(source.createQuery(CoreSearchQuery::ContactsKind, nullptr));
    // The question is answered by a search of the directory kind alone: a contacts search gives
    // nothing, and neither does a capability number next to the known one.
    QVERIFY(contacts->capability(CoreSearchQuery::DirectoryQuestion).isNull());
    QVERIFY(search->capability(CoreSearchQuery::DirectoryQuestion + 1).isNull());
    const QVariant capability = search->capability(CoreSearchQuery::DirectoryQuestion);
    QVERIFY(!capability.isNull());

    CoreDirectoryLookup::addEntry(QStringLiteral("d-7"), QStringLiteral("eve@lumeris.test"),
                                  QStringLiteral("Eve Stone"));
    CoreDirectorySearchGroup group(nullptr);
    QAbstractItemModelTester tester(&group, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Handing the capability to the group ties it to this search. From here on, running the search
    // fills the group without the test setting a text on the group's query.
    auto *query = group.queryRef(capability, 0).as<CoreDirectoryQuery>();
    QVERIFY(query);
    QSignalSpy searching(search.get(), &CoreSearchQuery::searchingChanged);
    search->run(QStringLiteral("eve"));
    QCOMPARE(column(group), QStringList{"Eve Stone"});
    // The rows are there as soon as run() returns, but the search still counts as running. It ends
    // later, through the event loop, so a view must not take the first rows for the end of the
    // search.
    QCOMPARE(searching.count(), 1);
    QVERIFY(search->isSearching());
    QTRY_VERIFY(!search->isSearching());
    QCOMPARE(source.runCount(), 1);

    source.setDirectoryAvailable(false);
    // The availability is looked at when the capability is asked for, so a search made while the
    // directory was there gives no answer after it is switched off.
    QVERIFY(search->capability(CoreSearchQuery::DirectoryQuestion).isNull());
}

void tst_CoreMainWindowModels::dialDataItems()
{
    CoreService service;
    std::unique_ptr<CoreDialData> dial(service.createDialData(-1));
    // The dial data comes without a parent, so the caller owns it; here the unique_ptr deletes it.
    QVERIFY(dial && !dial->parent());
    QCOMPARE(dial->kind(), -1);
    QSignalSpy itemChanged(dial.get(), &CoreDialData::itemChanged);
    dial->setMode(1);
    QCOMPARE(dial->mode(), 1);
    dial->setItem(20, QStringLiteral("+4940123"));
    dial->setItem(20, QStringLiteral("+4940123"));
    QCOMPARE(dial->item(20).toString(), QStringLiteral("+4940123"));
    // An invalid value clears the item. Of the four calls two change something, the first with the
    // number and the first with the invalid value, so two signals are expected.
    dial->setItem(20, QVariant());
    dial->setItem(20, QVariant());
    QVERIFY(!dial->item(20).isValid());
    QCOMPARE(itemChanged.count(), 2);
}

void tst_CoreMainWindowModels::eventSourceModelOfItsKindOnly()
{
    CoreService service;
    // A kind the service does not know gives null, not an empty model, so a caller has to check
    // before using the answer.
    QVERIFY(!service.eventSourceModel(0));
    QAbstractItemModel *model = service.eventSourceModel(CoreService::EventSourceKind);
    QVERIFY(model);
    // The service keeps one model per kind and gives it again, so sources added through one answer
    // are seen by whoever asked earlier.
    QCOMPARE(service.eventSourceModel(CoreService::EventSourceKind), model);
    // The core's pending events have a list of their own.
    QAbstractItemModel *events = service.eventSourceModel(CoreService::CoreEventsKind);
    QVERIFY(events && events != model);
    QCOMPARE(service.eventSourceModel(CoreService::CoreEventsKind), events);
    auto *sources = qobject_cast<CoreEventSourceModel *>(model);
    QVERIFY(sources);
    QAbstractItemModelTester tester(sources, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(sources->addSource(QStringLiteral("cal"), QStringLiteral("Calendar"), true));
    // An id can be taken once. The second call is refused and leaves the first entry as it was,
    // which the name "Calendar" in the list below confirms.
    QVERIFY(!sources->addSource(QStringLiteral("cal"), QStringLiteral("Again"), false));
    QVERIFY(sources->addSource(QStringLiteral("mail"), QStringLiteral("Mail"), false));
    QVERIFY(sources->setSourceEnabled(QStringLiteral("mail"), true));
    QVERIFY(!sources->setSourceEnabled(QStringLiteral("none"), true));
    QCOMPARE(column(*sources), (QStringList{"Calendar", "Mail"}));
    // Row 1 is Mail, which was added switched off, so the value shows the later change and not the
    // one it started with.
    QVERIFY(sources->index(1, 0).data(CoreEventSourceModel::EnabledRole).toBool());
    QVERIFY(sources->removeSource(QStringLiteral("cal")));
    QVERIFY(!sources->removeSource(QStringLiteral("cal")));
    QCOMPARE(sources->rowCount(), 1);
}

QTEST_MAIN(tst_CoreMainWindowModels)
#include "tst_coremainwindowmodels.moc"
