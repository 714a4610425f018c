// The main window's search over an account: its pages and their selection
// handlers by result kind, the signals windows connect by index, a search
// run with its results, the default group (the people list loaded once,
// which the directory follows) and the configuration that switches it and
// the grouped results on, and the page chosen for a left-pane view.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/search/CoreSearchQuery.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/timeline/CoreTimelineModel.h"
#include "models/search/RecentSearchesModel.h"
#include "models/search/SearchGroup.h"
#include "models/search/SearchManager.h"
#include "models/search/SearchPage.h"
#include "models/search/SearchPagesModel.h"
#include "models/search/SearchResultsProxy.h"
#include "models/selection/ContactSelectionHandler.h"
#include "models/selection/ListSelectionHandler.h"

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
    void configurationSwitchesTheGroupsOn_data();
    void configurationSwitchesTheGroupsOn();
    void defaultGroupLoadsThePeopleOnce();
    void pageForView_data();
    void pageForView();
    void historyFindsNumbers_data();
    void historyFindsNumbers();
    void typedKeysChangeTheResultsAtOnce();
    void keepsTheTextThatRested();
    void pagesListInKindOrder();
    void pagesLeaveTheModelBeforeTheyGo();

private:
    std::unique_ptr<SearchManager> makeSearch(bool withHistory = true, bool simple = false);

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
    context->addContact(QStringLiteral("c-3"), QStringLiteral("joanna@lumeris.test"), QStringLiteral("Jo Lind"));
    const QList<QPair<const char *, const char *>> history{{"Missed call Ann Berg", "+1 555 0142"},
                                                            {"Voice mail Bo Nilsson", "bo@lumeris.test"},
                                                            {"Northwind Supplies", "+442079460321"}};
    for (const auto &entry : history) {
        auto *item = new QStandardItem(QString::fromLatin1(entry.first));
        item->setData(4, SelectionHandlerBase::ItemTypeRole);
        item->setData(QString::fromLatin1(entry.second), CoreTimelineModel::AddressRole);
        m_history.appendRow(item);
    }
}

void TestSearchManager::cleanup()
{
    for (int id : {SearchManager::CoreSearchId, SearchManager::DefaultGroupId})
        CoreControl::setConfigurationValue(id, QVariant());
    m_account->searchSource()->setResponseDelayMs(CoreSearchSource::DefaultResponseDelayMs);
}

std::unique_ptr<SearchManager> TestSearchManager::makeSearch(bool withHistory, bool simple)
{
    return std::make_unique<SearchManager>(m_account.get(), m_account->searchSource(),
                                           withHistory ? &m_history : nullptr, simple, this);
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
    QCOMPARE(names.at(7), QStringLiteral("searchRun"));
}

void TestSearchManager::pagesByKind()
{
    const auto search = makeSearch();
    QCOMPARE(search->owner(), this);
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
    SearchManager bare(nullptr, nullptr, nullptr, false, nullptr);
    QVERIFY(!bare.pageOfKind(SearchPagesModel::Contacts));
    QVERIFY(bare.pagesOfKind(SearchManager::ContactResultKind).isEmpty());
    QVERIFY(!bare.model());
    QVERIFY(!bare.defaultGroup());
    QVERIFY(bare.defaultGroupCapability().isNull());
    bare.setActive(true);
    bare.setSearchText(QStringLiteral("ann"));
    QVERIFY(!bare.selectionHandler());

    const auto noHistory = makeSearch(false);
    QVERIFY(!noHistory->pageOfKind(SearchPagesModel::History));
    QVERIFY(noHistory->pagesOfKind(SearchManager::HistoryResultKind).isEmpty());
}

void TestSearchManager::searchRunsWhileOpen()
{
    const auto search = makeSearch();
    QVERIFY(!search->isActive());
    QSignalSpy runs(search.get(), &SearchManager::searchRun);
    search->setSearchText(QStringLiteral("ann"));
    QCOMPARE(runs.count(), 0);
    QVERIFY(!search->selectionHandler());

    search->setActive(true);
    search->setSearchText(QStringLiteral("anN"));
    QCOMPARE(runs.count(), 1);
    QCOMPARE(runs.at(0).at(0).toString(), QStringLiteral("anN"));
    QVERIFY(search->isShowingResults());
    // Display name or address: Ann Berg and Jo Lind (joanna@...).
    QAbstractItemModel *contacts = search->pageOfKind(SearchPagesModel::Contacts)->model();
    QCOMPARE(contacts->rowCount(), 2);
    QCOMPARE(search->pageOfKind(SearchPagesModel::History)->model()->rowCount(), 1);
    QCOMPARE(search->model(), contacts);
    QCOMPARE(search->selectionHandler(), search->pageOfKind(SearchPagesModel::Contacts)->selectionHandler());

    search->setSearchText(QString());
    QVERIFY(!search->isShowingResults());
    QVERIFY(!search->selectionHandler());
    QCOMPARE(contacts->rowCount(), 0);
    search->setSearchText(QStringLiteral("bo"));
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
    QCOMPARE(bool(search->resultGroups()), grouped);
    QCOMPARE(search->groups().isEmpty(), !grouped);
    QCOMPARE(bool(search->defaultGroup()), defaultGroup);
    QCOMPARE(search->defaultGroupCapability().isNull(), !defaultGroup);
    QCOMPARE(source->startCount(CoreSearchSource::DefaultContactsKind) - loads, defaultGroup ? 1 : 0);
    // The contacts page does not depend on the core's groups.
    QVERIFY(search->pageOfKind(SearchPagesModel::Contacts));

    // An embedded search has neither.
    const auto embedded = makeSearch(true, true);
    QVERIFY(!embedded->defaultGroup());
    QVERIFY(!embedded->resultGroups());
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
    search->setSearchText(QStringLiteral("lind"));
    QCOMPARE(group->coreQuery()->searchText(), QStringLiteral("lind"));
    QCOMPARE(group->groupModel()->rowCount(), 3);
    QCOMPARE(source->startCount(CoreSearchSource::DefaultContactsKind) - loads, 1);
    search->setSearchText(QString());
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
    QTest::newRow("contacts") << true << true << 1 << true << int(SearchPagesModel::Contacts);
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
    QCOMPARE(search->pageIndex(), page);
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
    search->setSearchText(text);
    QAbstractItemModel *history = search->pageOfKind(SearchPagesModel::History)->model();
    QAbstractItemModelTester tester(history, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList names;
    for (int row = 0; row < history->rowCount(); ++row)
        names.append(history->index(row, 0).data().toString());
    QCOMPARE(names, found);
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

void TestSearchManager::keepsTheTextThatRested()
{
    // An embedded search keeps no recent searches.
    QVERIFY(!makeSearch(false, true)->recentSearches());

    const auto search = makeSearch();
    RecentSearchesModel *recent = search->recentSearches();
    QVERIFY(recent);
    QCOMPARE(search->property("recentSearches").value<QObject *>(), recent);
    recent->clear();
    search->setActive(true);
    // Only the text the user stopped at is kept, not the ones on the way.
    for (const char *text : {"a", "an", "ann"})
        search->setSearchText(QString::fromLatin1(text));
    QTest::qWait(SearchManager::RecentSearchDelayMs / 2);
    QCOMPARE(recent->rowCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(recent->texts(), QStringList{QStringLiteral("ann")},
                              2 * SearchManager::RecentSearchDelayMs);
    // A field cleared before the delay keeps nothing.
    search->setSearchText(QStringLiteral("bo"));
    search->setSearchText(QString());
    QTest::qWait(SearchManager::RecentSearchDelayMs + 200);
    QCOMPARE(recent->texts(), QStringList{QStringLiteral("ann")});

    QVERIFY(QMetaObject::invokeMethod(search.get(), "clearRecentSearches"));
    QCOMPARE(recent->rowCount(), 0);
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

QTEST_MAIN(TestSearchManager)
#include "tst_searchmanager.moc"
