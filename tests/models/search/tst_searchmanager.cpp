// The main window's search over an account: its pages and their selection
// handlers by result kind, the pages and groups of each search mode, the
// signals windows connect by index, the typing delay before a search run,
// a search run with its results, the default group (the people list loaded
// once, which the directory follows) and the configuration that switches
// it and the grouped results on, the page chosen for a left-pane view and
// the e-mail check of the text.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/model/CoreListRoles.h"
#include "commscore/search/CoreSearchGroupEntry.h"
#include "commscore/search/CoreSearchQuery.h"
#include "commscore/search/CoreSearchResultGroups.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/contacts/GroupsModel.h"
#include "commscore/services/CoreServiceRef.h"
#include "commscore/timeline/CoreTimelineModel.h"
#include "commscore/timeline/TimelineEntry.h"
#include "models/search/RecentSearchesModel.h"
#include "models/search/SearchAllResults.h"
#include "models/search/SearchGroup.h"
#include "models/search/SearchManager.h"
#include "models/search/SearchPage.h"
#include "models/search/SearchPagesModel.h"
#include "models/search/SearchResultsProxy.h"
#include "models/selection/ContactSelectionHandler.h"
#include "models/selection/ListSelectionHandler.h"
#include "tests/support/ModelMirror.h"

#include <QAbstractItemModelTester>
#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>
#include <QStringListModel>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

class TestSearchManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void signalsInDeclarationOrder();
    void pagesByKind();
    void withoutAccountOrHistory();
    void searchRunsWhileOpen();
    void pagesOfEachMode_data();
    void pagesOfEachMode();
    void onlyTheShownPageSearches();
    void oneRunAfterABurstOfKeys();
    void emailAddressCheck_data();
    void emailAddressCheck();
    void configurationSwitchesTheGroupsOn_data();
    void configurationSwitchesTheGroupsOn();
    void defaultGroupLoadsThePeopleOnce();
    void pageForView_data();
    void pageForView();
    void historyFindsNumbers_data();
    void historyFindsNumbers();
    void historyListsCallsAndVoiceMailsApart();
    void typedKeysChangeTheResultsAtOnce();
    void narrowerTextFindsWhatChanged_data();
    void narrowerTextFindsWhatChanged();
    void keepsTheTextThatRested();
    void pagesListInKindOrder();
    void pagesLeaveTheModelBeforeTheyGo();
    void allListsThePeopleAndTheHistoryFound_data();
    void allListsThePeopleAndTheHistoryFound();
    void allFollowsEachKeyWithoutAStaleRow();
    void openingTheSearchReadiesTheContacts();
    void preparedTextsAreMatchedWithoutTheSource();
    void letterCaseIgnoredAsEverywhere_data();
    void letterCaseIgnoredAsEverywhere();

private:
    std::unique_ptr<SearchManager> makeSearch(bool withHistory = true, int mode = SearchManager::FullSearchMode);
    // Types a text and lets typing rest on it: the search runs.
    static void search(SearchManager *manager, const QString &text);

    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<CoreAccount> m_account;
    QStandardItemModel m_history;
};

void TestSearchManager::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    m_account = std::make_unique<CoreAccount>(QStringLiteral("search@lumeris.test"),
                                              QStringLiteral("Search Tester"), QHash<int, QVariant>(),
                                              QHash<int, QVariant>());
    AccountContext *context = m_account->contextHandle();
    context->addContact(QStringLiteral("c-1"), QStringLiteral("ann@lumeris.test"), QStringLiteral("Ann Berg"));
    context->addContact(QStringLiteral("c-2"), QStringLiteral("bo@lumeris.test"), QStringLiteral("Bo Nilsson"));
    Contact *jo =
        context->addContact(QStringLiteral("c-3"), QStringLiteral("joanna@lumeris.test"), QStringLiteral("Jo Lind"));
    jo->setValue(ContactProperties::MobilePhone, QStringLiteral("+1 555 0199"));
    struct HistoryEntry
    {
        const char *name;
        const char *address;
        int type;
    };
    const QList<HistoryEntry> history{{"Missed call Ann Berg", "+1 555 0142", TimelineEntry::Call},
                                      {"Voice mail Bo Nilsson", "bo@lumeris.test", TimelineEntry::VoiceMail},
                                      {"Northwind Supplies", "+442079460321", TimelineEntry::Call}};
    for (const HistoryEntry &entry : history) {
        auto *item = new QStandardItem(QString::fromLatin1(entry.name));
        item->setData(entry.type == TimelineEntry::VoiceMail ? 6 : 4, SelectionHandlerBase::ItemTypeRole);
        item->setData(QString::fromLatin1(entry.address), CoreTimelineModel::AddressRole);
        item->setData(entry.type, CoreTimelineModel::KindRole);
        m_history.appendRow(item);
    }
    // Named as the timeline names them: "address" is also a contact's.
    m_history.setItemRoleNames({{Qt::DisplayRole, "display"},
                                {CoreTimelineModel::AddressRole, "address"},
                                {CoreTimelineModel::KindRole, "kind"}});
}

void TestSearchManager::cleanup()
{
    for (int id : {SearchManager::CoreSearchId, SearchManager::DefaultGroupId})
        CoreControl::setConfigurationValue(id, QVariant());
    m_account->searchSource()->setResponseDelayMs(CoreSearchSource::DefaultResponseDelayMs);
}

std::unique_ptr<SearchManager> TestSearchManager::makeSearch(bool withHistory, int mode)
{
    return std::make_unique<SearchManager>(m_account.get(), m_account->searchSource(),
                                           withHistory ? &m_history : nullptr, mode, nullptr);
}

void TestSearchManager::search(SearchManager *manager, const QString &text)
{
    manager->setSearchText(text);
    manager->runSearch();
}

void TestSearchManager::signalsInDeclarationOrder()
{
    // Windows connect the first and the eighth signal by their index.
    QStringList names;
    const QMetaObject &meta = SearchManager::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            names.append(QString::fromLatin1(meta.method(i).name()));
    }
    QVERIFY(names.size() >= 8);
    QCOMPARE(names.at(0), QStringLiteral("activeChanged"));
    QCOMPARE(names.at(7), QStringLiteral("searchStarted"));
}

void TestSearchManager::pagesByKind()
{
    const auto search = makeSearch();
    SearchPage *contacts = search->pageOfKind(SearchPagesModel::Contacts);
    SearchPage *history = search->pageOfKind(SearchPagesModel::History);
    QVERIFY(contacts && history);
    QVERIFY(!search->pageOfKind(SearchPagesModel::Messages));
    QAbstractItemModelTester contactsTester(contacts->model(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);

    const QList<SelectionHandlerBase *> contactHandlers = search->pagesOfKind(SearchManager::ContactResultKind);
    const QList<SelectionHandlerBase *> historyHandlers = search->pagesOfKind(SearchManager::HistoryResultKind);
    QCOMPARE(contactHandlers.size(), 1);
    QCOMPARE(historyHandlers.size(), 1);
    QVERIFY(qobject_cast<ContactSelectionHandler *>(contactHandlers.first()));
    QVERIFY(qobject_cast<ListSelectionHandler *>(historyHandlers.first()));
    QCOMPARE(contactHandlers.first(), contacts->selectionHandler());
    QVERIFY(search->pagesOfKind(SelectionHandlerBase::ItemTypeRole).isEmpty());
    // Each handler selects in its own page's results.
    QCOMPARE(contacts->selectionHandler()->selectionModel()->model(), contacts->model());
}

void TestSearchManager::withoutAccountOrHistory()
{
    SearchManager bare(nullptr, nullptr, nullptr, SearchManager::FullSearchMode, nullptr);
    QVERIFY(!bare.pageOfKind(SearchPagesModel::Contacts));
    QVERIFY(bare.pagesOfKind(SearchManager::ContactResultKind).isEmpty());
    QVERIFY(!bare.model());
    QVERIFY(!bare.defaultGroup());
    QVERIFY(bare.defaultGroupCapability().isNull());
    bare.setActive(true);
    search(&bare, QStringLiteral("ann"));
    QVERIFY(!bare.selectionHandler());

    const auto noHistory = makeSearch(false);
    QVERIFY(!noHistory->pageOfKind(SearchPagesModel::History));
    QVERIFY(noHistory->pagesOfKind(SearchManager::HistoryResultKind).isEmpty());
}

void TestSearchManager::searchRunsWhileOpen()
{
    const auto manager = makeSearch();
    SearchManager *search = manager.get();
    QVERIFY(!search->isActive());
    QSignalSpy runs(search, &SearchManager::searchStarted);
    TestSearchManager::search(search, QStringLiteral("ann"));
    QCOMPARE(runs.count(), 0);
    QVERIFY(!search->selectionHandler());

    search->setActive(true);
    TestSearchManager::search(search, QStringLiteral("anN"));
    QCOMPARE(runs.count(), 1);
    QCOMPARE(runs.at(0).at(0).toString(), QStringLiteral("anN"));
    QVERIFY(search->isShowingResults());
    // Display name or address: Ann Berg and Jo Lind (joanna@...).
    QAbstractItemModel *contacts = search->pageOfKind(SearchPagesModel::Contacts)->model();
    QCOMPARE(contacts->rowCount(), 2);
    QCOMPARE(search->model(), contacts);
    QCOMPARE(search->selectionHandler(), search->pageOfKind(SearchPagesModel::Contacts)->selectionHandler());

    // A text of blanks is a text: it is searched and shows its (no) results.
    TestSearchManager::search(search, QStringLiteral("  "));
    QCOMPARE(runs.count(), 2);
    QVERIFY(search->isShowingResults());
    QCOMPARE(contacts->rowCount(), 0);

    // An empty text clears the search: the recent searches show again.
    TestSearchManager::search(search, QString());
    QCOMPARE(runs.count(), 2);
    QVERIFY(!search->isShowingResults());
    QVERIFY(!search->selectionHandler());
    auto *defaultModel = qobject_cast<CoreSearchResultGroups *>(search->model());
    QVERIFY(defaultModel);
    QVERIFY(defaultModel->groups().contains(qobject_cast<CoreSearchGroupEntry *>(search->getRecentSearchesGroup())));
    QCOMPARE(search->searchText(), QString());
    QCOMPARE(contacts->rowCount(), 0);
    TestSearchManager::search(search, QStringLiteral("bo"));
    search->setActive(false);
    QVERIFY(!search->isShowingResults());
    QVERIFY(!search->selectionHandler());
}

void TestSearchManager::configurationSwitchesTheGroupsOn_data()
{
    QTest::addColumn<QVariant>("coreSearch");
    QTest::addColumn<QVariant>("peopleList");
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<bool>("defaultGroup");
    QTest::newRow("both on") << QVariant(true) << QVariant(true) << true << true;
    QTest::newRow("core search only") << QVariant(true) << QVariant(false) << true << false;
    QTest::newRow("people list only") << QVariant(false) << QVariant(true) << false << false;
    QTest::newRow("neither given") << QVariant() << QVariant() << false << false;
}

void TestSearchManager::configurationSwitchesTheGroupsOn()
{
    QFETCH(QVariant, coreSearch);
    QFETCH(QVariant, peopleList);
    QFETCH(bool, grouped);
    QFETCH(bool, defaultGroup);
    CoreControl::setConfigurationValue(SearchManager::CoreSearchId, coreSearch);
    CoreControl::setConfigurationValue(SearchManager::DefaultGroupId, peopleList);
    CoreSearchSource *source = m_account->searchSource();
    const int loads = source->startCount(CoreSearchSource::DefaultContactsKind);

    const auto search = makeSearch();
    QCOMPARE(search->groups().isEmpty(), !grouped);
    QCOMPARE(bool(search->defaultGroup()), defaultGroup);
    QCOMPARE(search->defaultGroupCapability().isNull(), !defaultGroup);
    QCOMPARE(source->startCount(CoreSearchSource::DefaultContactsKind) - loads, defaultGroup ? 1 : 0);
    // The contacts page does not depend on the core's groups.
    QVERIFY(search->pageOfKind(SearchPagesModel::Contacts));

    // An embedded search has no default group; without core search groups
    // it has none at all.
    const auto embedded = makeSearch(false, SearchManager::ContactsSearchMode);
    QVERIFY(!embedded->defaultGroup());
    QCOMPARE(embedded->groups().isEmpty(), !grouped);
}

void TestSearchManager::defaultGroupLoadsThePeopleOnce()
{
    CoreControl::setConfigurationValue(SearchManager::CoreSearchId, true);
    CoreControl::setConfigurationValue(SearchManager::DefaultGroupId, true);
    CoreSearchSource *source = m_account->searchSource();
    source->setResponseDelayMs(0);
    const int loads = source->startCount(CoreSearchSource::DefaultContactsKind);
    auto search = makeSearch();
    SearchGroup *group = search->defaultGroup();
    QVERIFY(group);
    QCOMPARE(group->kind(), int(CoreSearchSource::DefaultContactsKind));
    QCOMPARE(group->minimumSearchLength(), 0);

    // Loaded without a text: every contact of the account.
    QVERIFY(group->isSearching());
    QTRY_VERIFY(!group->isSearching());
    QAbstractItemModelTester tester(group->groupModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(group->groupModel()->rowCount(), 3);
    QCOMPARE(source->lastSearchText(CoreSearchSource::DefaultContactsKind), QString());

    // The directory follows the text of each search run through the
    // group's query; the loaded list stays and nothing is searched again.
    QCOMPARE(search->defaultGroupCapability().value<QObject *>(), group->coreQuery());
    search->setActive(true);
    TestSearchManager::search(search.get(), QStringLiteral("lind"));
    QCOMPARE(group->coreQuery()->searchText(), QStringLiteral("lind"));
    QCOMPARE(group->groupModel()->rowCount(), 3);
    QCOMPARE(source->startCount(CoreSearchSource::DefaultContactsKind) - loads, 1);
    TestSearchManager::search(search.get(), QString());
    QCOMPARE(group->groupModel()->rowCount(), 3);

    source->setDirectoryAvailable(false);
    QVERIFY(search->defaultGroupCapability().isNull());
    source->setDirectoryAvailable(true);

    // A load still under way when the search goes is cancelled.
    source->setResponseDelayMs(1000);
    group->coreServiceChanged();
    QVERIFY(group->isSearching());
    const int cancelled = source->cancelCount();
    search.reset();
    QCOMPARE(source->cancelCount(), cancelled + 1);
}

void TestSearchManager::pageForView_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("withHistory");
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("page");
    QTest::newRow("call history") << true << true << 3 << true << int(SearchPagesModel::History);
    // Without the core's groups there is no All page: the first page shows.
    QTest::newRow("contacts: no All page") << true << true << 1 << false << int(SearchPagesModel::Contacts);
    QTest::newRow("directory") << true << true << 6 << true << int(SearchPagesModel::Contacts);
    QTest::newRow("chat history has no page") << true << true << 4 << false << int(SearchPagesModel::Contacts);
    QTest::newRow("no history page") << true << false << 3 << false << int(SearchPagesModel::Contacts);
    QTest::newRow("closed: kept for later") << false << true << 3 << false << int(SearchPagesModel::History);
}

void TestSearchManager::pageForView()
{
    QFETCH(bool, active);
    QFETCH(bool, withHistory);
    QFETCH(int, view);
    QFETCH(bool, selected);
    QFETCH(int, page);
    const auto search = makeSearch(withHistory);
    search->setActive(active);
    QCOMPARE(search->selectPageForKind(view), selected);
    QCOMPARE(search->requestedKind(), view);
    // A closed search shows the kept view's page once it opens.
    search->setActive(true);
    QCOMPARE(search->shownPageKind(), page);
    QCOMPARE(search->pageIndex(), search->pages()->indexOfKind(page, -1));
}

void TestSearchManager::historyFindsNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    const QStringList ann{QStringLiteral("Missed call Ann Berg")};
    const QStringList northwind{QStringLiteral("Northwind Supplies")};
    QTest::newRow("part of a number") << "555" << ann;
    QTest::newRow("number as written") << "+1 555 0142" << ann;
    QTest::newRow("number without blanks") << "+15550142" << ann;
    QTest::newRow("other punctuation") << "(555) 01-42" << ann;
    QTest::newRow("stored without blanks") << "20 7946 0321" << northwind;
    QTest::newRow("digits found in both") << "4" << (ann + northwind);
    QTest::newRow("other number") << "555 0199" << QStringList();
    QTest::newRow("address text") << "bo@lumeris" << QStringList{QStringLiteral("Voice mail Bo Nilsson")};
    QTest::newRow("letters and digits") << "call 555" << QStringList();
}

void TestSearchManager::historyFindsNumbers()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    const auto search = makeSearch();
    search->setActive(true);
    search->selectPageForKind(3);
    TestSearchManager::search(search.get(), text);
    QAbstractItemModel *history = search->pageOfKind(SearchPagesModel::History)->model();
    QAbstractItemModelTester tester(history, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const auto names = [history] {
        QStringList rows;
        for (int row = 0; row < history->rowCount(); ++row) {
            const QModelIndex index = history->index(row, 0);
            if (index.data(CoreListRoles::ItemTypeRole).toInt() != GroupsModel::Header)
                rows.append(index.data().toString());
        }
        return rows;
    };
    QTRY_COMPARE(names(), found);
}

// The history page lists the calls and the voice mails found as two groups;
// a group that finds nothing shows no header, and a history without visual
// voice mail has no voice-mail group.
void TestSearchManager::historyListsCallsAndVoiceMailsApart()
{
    const auto search = makeSearch();
    search->setActive(true);
    search->selectPageForKind(3);
    SearchPage *page = search->pageOfKind(SearchPagesModel::History);
    QVERIFY(page);
    QCOMPARE(page->listGroups().size(), 2);
    QAbstractItemModel *history = page->model();
    QCOMPARE(history, static_cast<QAbstractItemModel *>(page->groupsModel()));
    QAbstractItemModelTester tester(history, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const auto rows = [history] {
        QStringList texts;
        for (int row = 0; row < history->rowCount(); ++row)
            texts.append(history->index(row, 0).data().toString());
        return texts;
    };

    TestSearchManager::search(search.get(), QStringLiteral("n"));
    QTRY_COMPARE(rows(), (QStringList{"Calls", "Missed call Ann Berg", "Northwind Supplies", "Voicemails",
                                      "Voice mail Bo Nilsson"}));
    QCOMPARE(history->index(0, 0).data(CoreListRoles::ItemTypeRole).toInt(), int(GroupsModel::Header));
    QCOMPARE(page->groupsModel()->resultCount(), 3);
    // Only the calls' group finds the company: the voice mails' header goes.
    TestSearchManager::search(search.get(), QStringLiteral("northwind"));
    QTRY_COMPARE(rows(), (QStringList{"Calls", "Northwind Supplies"}));
    // Nothing found: no header at all.
    TestSearchManager::search(search.get(), QStringLiteral("zebra"));
    QTRY_COMPARE(history->rowCount(), 0);
    QCOMPARE(page->groupsModel()->resultCount(), 0);

    // A timeline without visual voice mail has calls only.
    CoreTimelineModel callsOnly(nullptr, CoreServiceRef(), CoreTimelineModel::NoVoiceMailMode);
    CoreTimelineModel withVoiceMails(nullptr, CoreServiceRef(), CoreTimelineModel::VoiceMailMode);
    QVERIFY(!SearchManager::listsVoiceMails(&callsOnly));
    QVERIFY(SearchManager::listsVoiceMails(&withVoiceMails));
    const SearchManager withoutVoiceMails(m_account.get(), m_account->searchSource(), &callsOnly,
                                          SearchManager::FullSearchMode, nullptr);
    QCOMPARE(withoutVoiceMails.pageOfKind(SearchPagesModel::History)->listGroups().size(), 1);
}

// Each key gives its results in one change of the list, however the rows it
// finds interleave with those it drops.
void TestSearchManager::typedKeysChangeTheResultsAtOnce()
{
    QStringList names;
    static const char *const firstNames[] = {"Anna", "Dana", "Bo"};
    for (int i = 0; i < 300; ++i)
        names.append(QStringLiteral("%1 %2").arg(QLatin1String(firstNames[i % 3])).arg(i));
    QStringListModel source(names);
    SearchResultsProxy results(&source, 0);
    QAbstractItemModelTester tester(&results, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&results, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&results, &QAbstractItemModel::rowsRemoved);
    QSignalSpy layout(&results, &QAbstractItemModel::layoutChanged);
    QSignalSpy reset(&results, &QAbstractItemModel::modelReset);

    const QList<QPair<QString, int>> keys{{"a", 200}, {"an", 200}, {"ann", 100}, {"an", 200}, {"", 0}};
    for (const auto &key : keys) {
        const int changesBefore = inserted.count() + removed.count() + layout.count() + reset.count();
        results.setSearchText(key.first);
        QCOMPARE(results.rowCount(), key.second);
        QVERIFY2(inserted.count() + removed.count() + layout.count() + reset.count() - changesBefore <= 1,
                 qPrintable(key.first));
    }
}

namespace {

enum SourceChange { NoChange, Rename, Insert, Remove };

} // namespace

// A text that holds the one before skips the rows that one turned down,
// but never a row that changed, came or moved since, nor one only a phone
// number's digits find.
void TestSearchManager::narrowerTextFindsWhatChanged_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("changeRow");
    QTest::addColumn<QString>("changeText");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("found");

    const QStringList names{"Anna", "Bob", "Dana"};
    const QStringList noAddresses{"", "", ""};
    QTest::newRow("narrower") << names << noAddresses << "an" << int(NoChange) << 0 << "" << "ann"
                              << QStringList{"Anna"};
    QTest::newRow("wider") << names << noAddresses << "ann" << int(NoChange) << 0 << "" << "an"
                           << QStringList{"Anna", "Dana"};
    QTest::newRow("renamed row") << names << noAddresses << "an" << int(Rename) << 1 << "Danielle" << "dan"
                                 << QStringList{"Danielle", "Dana"};
    QTest::newRow("found row renamed") << names << noAddresses << "an" << int(Rename) << 0 << "Zed" << "ann"
                                       << QStringList();
    QTest::newRow("found row renamed, same text") << names << noAddresses << "an" << int(Rename) << 0 << "Zed"
                                                  << "an" << QStringList{"Dana"};
    QTest::newRow("inserted row") << names << noAddresses << "an" << int(Insert) << 1 << "Hannah" << "ann"
                                  << QStringList{"Anna", "Hannah"};
    QTest::newRow("removed row") << names << noAddresses << "an" << int(Remove) << 0 << "" << "dan"
                                 << QStringList{"Dana"};
    QTest::newRow("digits") << QStringList{"Desk", "Bob"} << QStringList{"15550142", ""} << "+" << int(NoChange)
                            << 0 << "" << "+5" << QStringList{"Desk"};
}

void TestSearchManager::narrowerTextFindsWhatChanged()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, addresses);
    QFETCH(QString, first);
    QFETCH(int, change);
    QFETCH(int, changeRow);
    QFETCH(QString, changeText);
    QFETCH(QString, second);
    QFETCH(QStringList, found);

    constexpr int addressRole = Qt::UserRole + 1;
    QStandardItemModel source;
    const auto itemOf = [](const QString &name, const QString &address) {
        auto *item = new QStandardItem(name);
        item->setData(address, addressRole);
        return item;
    };
    for (int row = 0; row < names.size(); ++row)
        source.appendRow(itemOf(names.at(row), addresses.at(row)));
    SearchResultsProxy results(&source, addressRole);
    QAbstractItemModelTester tester(&results, QAbstractItemModelTester::FailureReportingMode::QtTest);

    results.setSearchText(first);
    // The first text turns some rows down.
    QVERIFY(results.rowCount() < names.size());
    switch (change) {
    case Rename:
        source.item(changeRow)->setText(changeText);
        break;
    case Insert:
        source.insertRow(changeRow, itemOf(changeText, QString()));
        break;
    case Remove:
        source.removeRow(changeRow);
        break;
    default:
        break;
    }
    results.setSearchText(second);
    QStringList shown;
    for (int row = 0; row < results.rowCount(); ++row)
        shown.append(results.index(row, 0).data().toString());
    QCOMPARE(shown, found);
}

void TestSearchManager::keepsTheTextThatRested()
{
    // An embedded search keeps no recent searches.
    const auto embedded = makeSearch(false, SearchManager::ContactsSearchMode);
    QVERIFY(!embedded->recentSearches());
    QVERIFY(!embedded->getRecentSearchesGroup());

    const auto search = makeSearch();
    RecentSearchesModel *recent = search->recentSearches();
    QVERIFY(recent);
    QCOMPARE(search->property("recentSearches").value<QObject *>(), recent);
    recent->clear();
    search->setActive(true);
    search->setTypingDelay(50);
    // Only the text the user stopped at is kept, not the ones on the way.
    for (const char *text : {"a", "an", "ann"})
        search->setSearchText(QString::fromLatin1(text));
    QCOMPARE(recent->rowCount(), 0);
    QTRY_COMPARE(recent->texts(), QStringList{QStringLiteral("ann")});
    // A field cleared before the delay keeps nothing, once the delay is over.
    search->setSearchText(QStringLiteral("bo"));
    search->setSearchText(QString());
    QTRY_VERIFY(!search->isTypingPending());
    QCOMPARE(recent->texts(), QStringList{QStringLiteral("ann")});

    QVERIFY(QMetaObject::invokeMethod(search.get(), "clearRecentSearches"));
    QCOMPARE(recent->rowCount(), 0);
}

void TestSearchManager::oneRunAfterABurstOfKeys()
{
    CoreControl::setConfigurationValue(SearchManager::CoreSearchId, true);
    CoreSearchSource *source = m_account->searchSource();
    source->setResponseDelayMs(0);
    const auto search = makeSearch();
    search->setActive(true);
    search->setTypingDelay(100);
    QSignalSpy runs(search.get(), &SearchManager::searchStarted);
    QSignalSpy searching(search.get(), &SearchManager::searchingChanged);
    const int started = source->startCount(CoreSearchSource::ContactsKind);

    // Keys within the delay postpone the run; the search waits meanwhile.
    for (const char *text : {"a", "ab", "abc"}) {
        search->setSearchText(QString::fromLatin1(text));
        QTest::qWait(30);
    }
    QVERIFY(search->isSearching());
    QVERIFY(!searching.isEmpty());
    QCOMPARE(runs.count(), 0);
    QVERIFY(!search->isShowingResults());
    QTRY_COMPARE(runs.count(), 1);
    QCOMPARE(runs.at(0).at(0).toString(), QStringLiteral("abc"));
    QCOMPARE(source->startCount(CoreSearchSource::ContactsKind) - started, 1);
    QCOMPARE(source->lastSearchText(CoreSearchSource::ContactsKind), QStringLiteral("abc*"));
    QVERIFY(search->isShowingResults());
    QTRY_VERIFY(!search->isSearching());

    // Clearing the field runs too: the results go, the text stays empty.
    search->setSearchText(QString());
    QVERIFY(search->isShowingResults());
    QTRY_VERIFY(!search->isShowingResults());
    QCOMPARE(runs.count(), 1);
    QCOMPARE(search->searchText(), QString());

    // The same text again changes nothing and runs nothing.
    search->setSearchText(QStringLiteral("abc"));
    QTRY_COMPARE(runs.count(), 2);
    search->setSearchText(QStringLiteral("abc"));
    QTRY_VERIFY(!search->isTypingPending());
    QCOMPARE(runs.count(), 2);
}

void TestSearchManager::pagesOfEachMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("coreSearch");
    QTest::addColumn<QList<int>>("pageKinds");
    QTest::addColumn<QList<int>>("groupKinds");
    QTest::addColumn<bool>("contactsList");
    const int embedded = SearchPage::EmbeddedPageKind;
    // Full: all of them, messages (and messages of spaces), spaces, people,
    // history and files, each page with the groups of its kind.
    QTest::newRow("full") << SearchManager::FullSearchMode << true << QList<int>{-1, 0, 1, 2, 3, 4}
                          << QList<int>{12, 9, 11, 1, 6, 7, 13} << true;
    QTest::newRow("full without core groups") << SearchManager::FullSearchMode << false << QList<int>{2, 3}
                                              << QList<int>{} << true;
    QTest::newRow("embedded without groups") << SearchManager::EmbeddedSearchMode << true << QList<int>{embedded}
                                             << QList<int>{} << true;
    QTest::newRow("executives: no contacts list") << SearchManager::ExecutivesSearchMode << true
                                                  << QList<int>{embedded} << QList<int>{1, 10} << false;
    QTest::newRow("contacts") << SearchManager::ContactsSearchMode << true << QList<int>{embedded}
                              << QList<int>{1, 6, 7} << true;
    QTest::newRow("contacts without core groups") << SearchManager::ContactsSearchMode << false
                                                  << QList<int>{embedded} << QList<int>{} << true;
}

void TestSearchManager::pagesOfEachMode()
{
    QFETCH(int, mode);
    QFETCH(bool, coreSearch);
    QFETCH(QList<int>, pageKinds);
    QFETCH(QList<int>, groupKinds);
    QFETCH(bool, contactsList);
    CoreControl::setConfigurationValue(SearchManager::CoreSearchId, coreSearch);
    const auto search = makeSearch(mode == SearchManager::FullSearchMode, mode);
    SearchPagesModel *pages = search->pages();
    QAbstractItemModelTester tester(pages, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QList<int> kinds;
    QList<int> groups;
    bool listed = false;
    for (int row = 0; row < pages->rowCount(); ++row) {
        SearchPage *page = pages->pageAt(row);
        kinds.append(page->pageKind());
        QVERIFY(!page->tooltip().isEmpty() || page->pageKind() == SearchPage::EmbeddedPageKind);
        for (SearchGroup *group : page->groups())
            groups.append(group->kind());
        listed = listed || (page->results() && page->resultKind() == SearchManager::ContactResultKind);
        // A page of groups shows them; one without shows its list; the All
        // page shows the others' groups.
        if (page->pageKind() != SearchPagesModel::All)
            QCOMPARE(page->model() == page->groupsModel(), !page->groups().isEmpty() || !page->results());
    }
    QCOMPARE(kinds, pageKinds);
    QCOMPARE(groups, groupKinds);
    QCOMPARE(listed, contactsList);
    // An embedded search shows its one page from the start, and for good.
    QCOMPARE(search->isShowingResults(), mode != SearchManager::FullSearchMode);
    search->clearSearches();
    QCOMPARE(search->isShowingResults(), mode != SearchManager::FullSearchMode);
    QCOMPARE(bool(search->getRecentSearchesGroup()), mode == SearchManager::FullSearchMode);
}

// Only the shown page receives the text; another gets it once shown, and
// a new text clears the page's selection.
void TestSearchManager::onlyTheShownPageSearches()
{
    CoreControl::setConfigurationValue(SearchManager::CoreSearchId, true);
    CoreSearchSource *source = m_account->searchSource();
    source->setResponseDelayMs(0);
    const auto search = makeSearch();
    search->setActive(true);
    // The contacts view searches everything, the directory the people.
    QCOMPARE(search->shownPageKind(), int(SearchPagesModel::All));
    QVERIFY(search->selectPageForKind(6));
    SearchPage *people = search->pageOfKind(SearchPagesModel::Contacts);
    SearchPage *messages = search->pageOfKind(SearchPagesModel::Messages);
    QCOMPARE(search->shownPageKind(), int(SearchPagesModel::Contacts));
    const int messageSearches = source->startCount(CoreSearchSource::MessagesKind);

    TestSearchManager::search(search.get(), QStringLiteral("ann"));
    QCOMPARE(people->searchText(), QStringLiteral("ann"));
    QCOMPARE(messages->searchText(), QString());
    QCOMPARE(source->startCount(CoreSearchSource::MessagesKind), messageSearches);
    QCOMPARE(search->model(), people->model());
    QTRY_VERIFY(people->model()->rowCount() > 0);
    people->selectionHandler()->selectionModel()->select(people->selectionHandler()->selectionModel()->model()->index(0, 0),
                                                         QItemSelectionModel::Select);
    QVERIFY(people->selectionHandler()->selectionModel()->hasSelection());

    QSignalSpy models(search.get(), &SearchManager::modelChanged);
    search->setPageIndex(search->pages()->indexOfKind(SearchPagesModel::Messages, -1));
    QCOMPARE(messages->searchText(), QStringLiteral("ann"));
    QCOMPARE(source->startCount(CoreSearchSource::MessagesKind), messageSearches + 1);
    QCOMPARE(models.count(), 1);
    QCOMPARE(search->model(), messages->model());
    QCOMPARE(search->selectionHandler(), messages->selectionHandler());

    // Back on the people page, a new text clears its selection.
    search->selectPageForKind(6);
    QCOMPARE(search->shownPageKind(), int(SearchPagesModel::Contacts));
    QVERIFY(people->selectionHandler()->selectionModel()->hasSelection());
    TestSearchManager::search(search.get(), QStringLiteral("bo"));
    QVERIFY(!people->selectionHandler()->selectionModel()->hasSelection());
    // Setting the same text on a page again searches nothing.
    const int peopleSearches = source->startCount(CoreSearchSource::ContactsKind);
    people->setSearchText(QStringLiteral("bo"));
    QCOMPARE(source->startCount(CoreSearchSource::ContactsKind), peopleSearches);
    // While no results show, a page change only takes the index.
    TestSearchManager::search(search.get(), QString());
    models.clear();
    search->setPageIndex(search->pages()->indexOfKind(SearchPagesModel::Files, -1));
    QCOMPARE(models.count(), 0);
    QCOMPARE(search->pageOfKind(SearchPagesModel::Files)->searchText(), QString());
    TestSearchManager::search(search.get(), QStringLiteral("plan"));
    QCOMPARE(search->pageOfKind(SearchPagesModel::Files)->searchText(), QStringLiteral("plan"));

    // The All page hands its text to every page of groups and lists their
    // groups one page after the other, the people first.
    QVERIFY(search->selectPageForKind(1));
    SearchPage *all = search->pageOfKind(SearchPagesModel::All);
    QCOMPARE(search->model(), all->model());
    QAbstractItemModelTester tester(all->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(people->searchText(), QStringLiteral("plan"));
    QCOMPARE(messages->searchText(), QStringLiteral("plan"));
    TestSearchManager::search(search.get(), QStringLiteral("ann"));
    QCOMPARE(people->searchText(), QStringLiteral("ann"));
    QCOMPARE(messages->searchText(), QStringLiteral("ann"));
    QTRY_VERIFY(!all->isSearching());
    // The history found comes after the people.
    SearchPage *history = search->pageOfKind(SearchPagesModel::History);
    QCOMPARE(all->model()->rowCount(),
             people->model()->rowCount() + history->model()->rowCount() + messages->model()->rowCount());
    QCOMPARE(all->model()->index(0, 0).data().toString(), people->model()->index(0, 0).data().toString());
    QCOMPARE(all->model()->property("resultCount").toInt(),
             people->groupsModel()->resultCount() + history->groupsModel()->resultCount()
                 + messages->groupsModel()->resultCount());
}

void TestSearchManager::emailAddressCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("address") << "anna.berg@lumeris.test" << true;
    QTest::newRow("plus and subdomain") << "a+b@mail.lumeris.test" << true;
    QTest::newRow("no domain dot") << "anna@lumeris" << false;
    QTest::newRow("no at") << "anna.lumeris.test" << false;
    QTest::newRow("two ats") << "a@b@lumeris.test" << false;
    QTest::newRow("blank inside") << "anna berg@lumeris.test" << false;
    QTest::newRow("trailing line break") << "anna.berg@lumeris.test\n" << false;
    QTest::newRow("nothing before the at") << "@lumeris.test" << false;
    // Characters a mailto: address refuses are the address's own here.
    QTest::newRow("query characters before the at") << "a?b%c@lumeris.test" << true;
    QTest::newRow("markup") << "<b>anna</b>@lumeris.test" << false;
    QTest::newRow("link markup") << "<a href=\"x\">a@b.test</a>" << false;
    QTest::newRow("name") << "Anna" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSearchManager::emailAddressCheck()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const auto search = makeSearch(false);
    QSignalSpy changes(search.get(), &SearchManager::searchTextChanged);
    search->setSearchText(QStringLiteral("x"));
    search->setSearchText(text);
    // QML reads it again with the text.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(search->isValidEmailId(), valid);
    QCOMPARE(search->property("isValidEmailId").toBool(), valid);
}

void TestSearchManager::pagesListInKindOrder()
{
    SearchPagesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const auto makePage = [this](int kind) {
        return new SearchPage(kind, SearchManager::HistoryResultKind,
                              new SearchResultsProxy(&m_history, CoreTimelineModel::AddressRole),
                              [](QAbstractItemModel *results, QItemSelectionModel *selection, QObject *page) {
                                  return new ListSelectionHandler(results, selection, page);
                              });
    };
    std::vector<std::unique_ptr<SearchPage>> pages;
    for (int kind : {SearchPagesModel::Files, SearchPagesModel::Contacts, SearchPagesModel::History})
        pages.emplace_back(makePage(kind));
    for (const auto &page : pages)
        model.addPage(page.get());

    QCOMPARE(model.rowCount(), 3);
    QList<int> kinds;
    for (int row = 0; row < model.rowCount(); ++row)
        kinds.append(qobject_cast<SearchPage *>(model.index(row).data(SearchPagesModel::PageRole).value<QObject *>())
                         ->pageKind());
    QCOMPARE(kinds, (QList<int>{SearchPagesModel::Contacts, SearchPagesModel::History, SearchPagesModel::Files}));
    QCOMPARE(model.index(2).data(SearchPagesModel::ImageBaseRole).toString(), QStringLiteral("search/files"));
    QVERIFY(!model.index(0).data(Qt::DisplayRole).isValid());
    QCOMPARE(model.pageAt(1), pages.at(2).get());
    QVERIFY(!model.pageAt(3));
    QVERIFY(!model.pageAt(-1));
    QCOMPARE(model.pageOfKind(SearchPagesModel::Files), pages.at(0).get());
    QVERIFY(!model.pageOfKind(SearchPagesModel::Messages));
    QCOMPARE(model.indexOfKind(SearchPagesModel::History, 0), 1);
    QCOMPARE(model.indexOfKind(SearchPagesModel::Messages, 0), 0);
    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

void TestSearchManager::pagesLeaveTheModelBeforeTheyGo()
{
    auto search = makeSearch();
    auto *model = qobject_cast<SearchPagesModel *>(search->pagesModel());
    QVERIFY(model);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->pageAt(0), search->pageOfKind(SearchPagesModel::Contacts));
    QCOMPARE(model->pageAt(1), search->pageOfKind(SearchPagesModel::History));

    // A view of the model hears that it is empty while its pages still live.
    QPointer<SearchPage> page = model->pageAt(0);
    bool emptiedWhilePagesLived = false;
    connect(model, &QAbstractItemModel::modelReset, this,
            [&] { emptiedWhilePagesLived = model->rowCount() == 0 && page; });
    search.reset();
    QVERIFY(emptiedWhilePagesLived);
    QVERIFY(!page);
}

void TestSearchManager::allListsThePeopleAndTheHistoryFound_data()
{
    QTest::addColumn<bool>("coreGroups");
    QTest::newRow("with the core's groups") << true;
    QTest::newRow("the contacts list alone") << false;
}

// "All" lists the people found (by name or by a phone number) and the
// history found, each group under its header, however often the pages
// are switched and searched meanwhile.
void TestSearchManager::allListsThePeopleAndTheHistoryFound()
{
    QFETCH(bool, coreGroups);
    CoreControl::setConfigurationValue(SearchManager::CoreSearchId, coreGroups);
    m_account->searchSource()->setResponseDelayMs(0);
    const auto search = makeSearch();
    search->setActive(true);
    SearchPage *people = search->pageOfKind(SearchPagesModel::Contacts);
    SearchPage *history = search->pageOfKind(SearchPagesModel::History);
    QVERIFY(people && history);
    // The texts of the rows of a list, headers in brackets.
    const auto rows = [](const QAbstractItemModel *model) {
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            const bool header = index.data(CoreListRoles::ItemTypeRole).toInt() == GroupsModel::Header;
            texts.append(header ? QStringLiteral("[%1]").arg(index.data(CoreSearchGroupEntry::TitleRole).toString())
                                : index.data().toString());
        }
        return texts;
    };

    // A number finds a contact by a phone number and the calls with it.
    TestSearchManager::search(search.get(), QStringLiteral("555"));
    if (!coreGroups) {
        // Without the core's groups the people page lists its contacts.
        QVERIFY(!search->pageOfKind(SearchPagesModel::All));
        QCOMPARE(rows(people->model()), QStringList{QStringLiteral("Jo Lind")});
        return;
    }
    SearchPage *all = search->pageOfKind(SearchPagesModel::All);
    QVERIFY(all);
    QCOMPARE(search->shownPageKind(), int(SearchPagesModel::All));
    QAbstractItemModelTester tester(all->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTRY_VERIFY(!all->isSearching());
    QTRY_COMPARE(rows(all->model()).mid(1), (QStringList{"Jo Lind", "[Calls]", "Missed call Ann Berg"}));
    const QModelIndex call = all->model()->index(3, 0);
    QCOMPARE(call.data(SearchAllResults::PageKindRole).toInt(), int(SearchPagesModel::History));
    QCOMPARE(all->model()->index(1, 0).data(SearchAllResults::PageKindRole).toInt(),
             int(SearchPagesModel::Contacts));
    // A view asks by the name: each number of "address" gives a call its
    // number and a contact its address.
    const QList<int> addressRoles = all->model()->roleNames().keys("address");
    QVERIFY(addressRoles.size() > 1);
    for (int role : addressRoles) {
        QCOMPARE(call.data(role).toString(), QStringLiteral("+1 555 0142"));
        QCOMPARE(all->model()->index(1, 0).data(role).toString(), QStringLiteral("joanna@lumeris.test"));
    }

    // Another text searched on the history page, then All again.
    search->setPageIndex(search->pages()->indexOfKind(SearchPagesModel::History, -1));
    TestSearchManager::search(search.get(), QStringLiteral("n"));
    QTRY_COMPARE(rows(history->model()), (QStringList{"[Calls]", "Missed call Ann Berg", "Northwind Supplies",
                                                    "[Voicemails]", "Voice mail Bo Nilsson"}));
    search->setPageIndex(search->pages()->indexOfKind(SearchPagesModel::All, -1));
    QTRY_VERIFY(!all->isSearching());
    QStringList expected = rows(people->model()) + rows(history->model());
    for (SearchPage *page : {search->pageOfKind(SearchPagesModel::Messages), search->pageOfKind(SearchPagesModel::Files)}) {
        if (page && page != history && page != people)
            expected += rows(page->model());
    }
    QTRY_COMPARE(rows(all->model()), expected);
    QVERIFY(expected.contains(QStringLiteral("[Calls]")));
    QVERIFY(expected.contains(QStringLiteral("Northwind Supplies")));
}

// Each key changes the rows of "All" in place, never resetting the list,
// and a view that follows its changes shows after each key what a list
// built for that text alone shows: no row stays stale, also after "More",
// after keys typed on while the history's rows of the one before were
// still being found, and after calls that came, changed or went meanwhile.
void TestSearchManager::allFollowsEachKeyWithoutAStaleRow()
{
    CoreControl::setConfigurationValue(SearchManager::CoreSearchId, true);
    m_account->searchSource()->setResponseDelayMs(0);
    // More calls than a group shows collapsed, so that a key changes the
    // rows shown as well as their number.
    QStandardItemModel history;
    static const char *const names[] = {"Anna Lind", "Annika Berg", "Bo Nilsson", "Dana Novak", "Noor Haddad",
                                        "Ann Berg",  "Jo Lind",     "Nadia Sato", "Bram Eze",   "Ines Alves"};
    const auto entryOf = [](const QString &name, int number, bool voiceMail) {
        auto *item = new QStandardItem(name);
        item->setData(voiceMail ? 6 : 4, SelectionHandlerBase::ItemTypeRole);
        item->setData(QStringLiteral("+1 555 01%1").arg(number, 2, 10, QLatin1Char('0')),
                      CoreTimelineModel::AddressRole);
        item->setData(voiceMail ? TimelineEntry::VoiceMail : TimelineEntry::Call, CoreTimelineModel::KindRole);
        return item;
    };
    for (int i = 0; i < 16; ++i)
        history.appendRow(entryOf(QStringLiteral("%1 %2").arg(QLatin1String(names[i % 10])).arg(i), i, i % 5 == 4));
    history.setItemRoleNames({{Qt::DisplayRole, "display"},
                              {CoreTimelineModel::AddressRole, "address"},
                              {CoreTimelineModel::KindRole, "kind"}});
    const auto makeAll = [this, &history] {
        auto search = std::make_unique<SearchManager>(m_account.get(), m_account->searchSource(), &history,
                                                      SearchManager::FullSearchMode, nullptr);
        search->setActive(true);
        return search;
    };
    const auto search = makeAll();
    SearchPage *all = search->pageOfKind(SearchPagesModel::All);
    QVERIFY(all);
    QAbstractItemModel *list = all->model();
    QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const ModelMirror view(list);
    QSignalSpy resets(list, &QAbstractItemModel::modelAboutToBeReset);

    // Texts typed one at a time, "More" on the calls, and calls that come
    // (+), change (~) or go (-). A step that ends in ">" is followed by
    // the next at once, while the history's rows of its text are still
    // being found.
    const QStringList steps{"a", "an", "ann", "anni", "ann", "an", "More", "n", "no", "b", "bo", "5", "55", "a",
                            "an>", "and", "jo>", "j>", "ja", "an", "More", "and>", "", "ja>", "j>", "jo>", "+",
                            "an>", "~", "an>", "-", "ann>", "an>", "+>", "a"};
    int calls = 0;
    for (QString step : steps) {
        const bool typedOn = step.endsWith(QLatin1Char('>'));
        if (typedOn)
            step.chop(1);
        if (step == QLatin1String("More")) {
            // The calls shown in full before the next key collapses them.
            SearchPage *page = search->pageOfKind(SearchPagesModel::History);
            CoreSearchGroupEntry *entry = page->groupsModel()->groups().value(0);
            QVERIFY(entry && entry->isExpandable());
            entry->setExpanded(true);
            QTRY_COMPARE(view.rows(), ModelMirror::read(list));
            continue;
        }
        if (step == QLatin1String("+")) {
            // An incoming call, first in the history.
            ++calls;
            history.insertRow(0, entryOf(QStringLiteral("Anders Jonsson %1").arg(calls), 90 + calls, false));
        } else if (step == QLatin1String("~")) {
            history.item(2)->setText(QStringLiteral("Andrea Nordin"));
        } else if (step == QLatin1String("-")) {
            history.removeRow(1);
        } else {
            TestSearchManager::search(search.get(), step);
        }
        if (typedOn)
            continue;
        const auto fresh = makeAll();
        TestSearchManager::search(fresh.get(), search->searchText());
        SearchPage *freshAll = fresh->pageOfKind(SearchPagesModel::All);
        QTRY_VERIFY(!all->isSearching() && !freshAll->isSearching());
        QTRY_COMPARE(ModelMirror::withoutObjects(ModelMirror::read(list)),
                     ModelMirror::withoutObjects(ModelMirror::read(freshAll->model())));
        // A header's count follows once the change has gone through.
        QTRY_VERIFY2(view.rows() == ModelMirror::read(list), qPrintable(step));
    }
    QVERIFY(list->rowCount() > 0);
    QCOMPARE(resets.count(), 0);
}

// Opened, the search readies the account's contacts before the first key.
void TestSearchManager::openingTheSearchReadiesTheContacts()
{
    CoreAccount account(QStringLiteral("ready@lumeris.test"), QStringLiteral("Ready"), QHash<int, QVariant>(),
                        QHash<int, QVariant>());
    account.contextHandle()->addContact(QStringLiteral("c-1"), QStringLiteral("ann@lumeris.test"),
                                        QStringLiteral("Ann Berg"));
    SearchManager search(&account, account.searchSource(), nullptr, SearchManager::FullSearchMode, nullptr);
    QVERIFY(!account.searchSource()->isContactSearchPrepared());
    search.setActive(true);
    QTRY_VERIFY(account.searchSource()->isContactSearchPrepared());
}

namespace {

// A list that counts how often its rows' data is asked for.
class CountingModel : public QStandardItemModel
{
public:
    QVariant data(const QModelIndex &index, int role) const override
    {
        ++reads;
        return QStandardItemModel::data(index, role);
    }
    mutable int reads = 0;
};

} // namespace

// Texts read ahead, over several turns: the first key matches them without
// asking the source and finds what an unprepared list finds, also when rows
// changed and came while they were read.
void TestSearchManager::preparedTextsAreMatchedWithoutTheSource()
{
    CountingModel source;
    for (int i = 0; i < 9000; ++i) {
        auto *item = new QStandardItem(QStringLiteral("Entry %1").arg(i));
        item->setData(QStringLiteral("+1 555 %1").arg(i), CoreTimelineModel::AddressRole);
        source.appendRow(item);
    }
    SearchResultsProxy prepared(&source, CoreTimelineModel::AddressRole);
    SearchResultsProxy plain(&source, CoreTimelineModel::AddressRole);
    prepared.prepareTexts();
    QVERIFY(!prepared.areTextsPrepared());
    for (int turn = 0; turn < 100 && source.reads == 0; ++turn)
        QCoreApplication::processEvents();
    QVERIFY(!prepared.areTextsPrepared());
    source.item(0)->setText(QStringLiteral("Northwind"));
    source.insertRow(0, new QStandardItem(QStringLiteral("Northgate")));
    QTRY_VERIFY(prepared.areTextsPrepared());

    const auto rows = [](const QAbstractItemModel &model) {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts.append(model.index(row, 0).data().toString());
        return texts;
    };
    for (const QString &text : {QStringLiteral("north"), QStringLiteral("555 89")}) {
        const int reads = source.reads;
        prepared.setSearchText(text);
        const QStringList found = rows(prepared);
        // Only the rows found are read, to show them.
        QCOMPARE(source.reads - reads, found.size());
        plain.setSearchText(text);
        QCOMPARE(found, rows(plain));
        if (text == QLatin1String("north"))
            QCOMPARE(found, (QStringList{"Northgate", "Northwind"}));
        else
            QVERIFY(found.size() > 100);
    }
}

// A list finds, letter case ignored, exactly the rows whose text holds the
// searched text as a text's own search finds it, also where a character
// outside ASCII folds to a plain one.
void TestSearchManager::letterCaseIgnoredAsEverywhere_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << "ann";
    QTest::newRow("other case") << "ANN";
    QTest::newRow("digits and blanks") << "555 01";
    QTest::newRow("one letter") << "k";
    QTest::newRow("Kelvin sign") << "kim";
    QTest::newRow("long s") << "sam";
    QTest::newRow("letter outside ASCII") << QString::fromUtf8("é");
    QTest::newRow("capital outside ASCII") << QString::fromUtf8("ÅBERG");
    QTest::newRow("beyond the basic plane") << QString::fromUtf8("\xf0\x90\x90\xa8x");
    QTest::newRow("longer than every text") << "annika berg nilsson lind";
    QTest::newRow("at the end") << "ina";
}

void TestSearchManager::letterCaseIgnoredAsEverywhere()
{
    QFETCH(QString, text);
    const QStringList names{QStringLiteral("Ann Berg"),
                            QStringLiteral("Annika"),
                            QStringLiteral("+1 555 0142"),
                            QString(QChar(0x212a)) + QStringLiteral("im Novak"), // a Kelvin sign for the K
                            QString(QChar(0x017f)) + QStringLiteral("am Quist"), // a long s for the s
                            QString::fromUtf8("Émile Åberg"),
                            QString::fromUtf8("\xf0\x90\x90\x80X Deseret"),
                            QStringLiteral("Dina"),
                            QString()};
    QStringListModel source(names);
    SearchResultsProxy results(&source, 0);
    results.setSearchText(text);
    QStringList found;
    for (int row = 0; row < results.rowCount(); ++row)
        found.append(results.index(row, 0).data().toString());
    QStringList expected;
    for (const QString &name : names) {
        if (name.contains(text, Qt::CaseInsensitive))
            expected.append(name);
    }
    QCOMPARE(found, expected);
}

QTEST_MAIN(TestSearchManager)
#include "tst_searchmanager.moc"
