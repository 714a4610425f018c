// The main window's left-pane views over the stand-in core: the order of
// the signals every switch sends, the single-click dial pad, leaving the
// settings, the list the contacts and directory views show, the call
// history's filter from a menu action, and the page functions called by
// name.

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreControl.h"
#include "commscore/directory/CoreDirectoryLookup.h"
#include "commscore/model/CoreOrderProxy.h"
#include "commscore/model/CoreSortProxy.h"
#include "commscore/model/CoreWrapperModel.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/services/CoreNavigation.h"
#include "models/search/SearchManager.h"
#include "tests/support/PageEngine.h"
#include "tests/support/SignedInCore.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

namespace {

// Records the view-switch signals of a controller by name, in order.
class ViewSignalLog
{
public:
    explicit ViewSignalLog(MainWindowController *controller)
    {
        QObject::connect(controller, &MainWindowController::callHistoryViewActiveChanged, &m_context,
                         [this](bool active) { m_names << QStringLiteral("callHistory:%1").arg(active); });
        QObject::connect(controller, &MainWindowController::activeViewReady, &m_context,
                         [this](int view) { m_names << QStringLiteral("ready:%1").arg(view); });
        QObject::connect(controller, &MainWindowController::leavingSettingsTab, &m_context,
                         [this] { m_names << QStringLiteral("leavingSettings"); });
        QObject::connect(controller, &MainWindowController::forceToShowDialpad, &m_context,
                         [this] { m_names << QStringLiteral("forceDialpad"); });
        QObject::connect(controller, &MainWindowController::timelinefilterflagChanged, &m_context,
                         [this](int filter) { m_names << QStringLiteral("filter:%1").arg(filter); });
    }
    QStringList names() const { return m_names; }
    void clear() { m_names.clear(); }

private:
    QObject m_context;
    QStringList m_names;
};

} // namespace

class TestMainWindowViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void switchSignalOrder_data();
    void switchSignalOrder();
    void singleClickModeFollowsItsSetting();
    void listSourceFollowsTheView_data();
    void listSourceFollowsTheView();
    void callHistoryTakesTheFilterOfAMenuAction();
    void pageFunctionsWithoutAPage();

private:
    std::unique_ptr<MainWindowController> makeController();

    SignedInCore m_core;
};

void TestMainWindowViews::initTestCase()
{
    QVERIFY(m_core.start(setUpPageEngine));
}

void TestMainWindowViews::cleanup()
{
    CoreNavigation::setSingleClickModeForced(false);
    for (int id : {157, 384, 187, 223})
        CoreControl::setConfigurationValue(id, QVariant());
}

std::unique_ptr<MainWindowController> TestMainWindowViews::makeController()
{
    return std::make_unique<MainWindowController>(m_core.session(), nullptr, nullptr, nullptr, nullptr, false);
}

void TestMainWindowViews::switchSignalOrder_data()
{
    QTest::addColumn<int>("startView");
    QTest::addColumn<bool>("singleClick");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("contacts to call history")
        << 1 << false << "showCallHistory" << QStringList{"callHistory:1", "ready:3"};
    QTest::newRow("call history to contacts")
        << 3 << false << "showContactsView" << QStringList{"callHistory:0", "ready:1"};
    QTest::newRow("dial pad")
        << 1 << false << "showDialpad" << QStringList{"callHistory:0", "ready:5"};
    // In single-click mode the dial pad opens beside the call history.
    QTest::newRow("dial pad, single click")
        << 1 << true << "showDialpad" << QStringList{"callHistory:1", "ready:3", "forceDialpad"};
    QTest::newRow("leaving the settings")
        << 9 << false << "showDirectoryView" << QStringList{"leavingSettings", "callHistory:0", "ready:6"};
    QTest::newRow("into the settings")
        << 1 << false << "showSettingsView" << QStringList{"callHistory:0", "ready:9"};
    QTest::newRow("hub") << 1 << false << "showHubView" << QStringList{"callHistory:0", "ready:8"};
    QTest::newRow("service home hub")
        << 1 << false << "showConferaHomeHubView" << QStringList{"callHistory:0", "ready:2"};
}

void TestMainWindowViews::switchSignalOrder()
{
    QFETCH(int, startView);
    QFETCH(bool, singleClick);
    QFETCH(QString, operation);
    QFETCH(QStringList, expected);
    CoreNavigation::setSingleClickModeForced(singleClick);
    std::unique_ptr<MainWindowController> controller = makeController();
    QCOMPARE(controller->singleClickMode(), singleClick);
    controller->leftpaneButtonsModel()->setActiveView(startView);

    ViewSignalLog log(controller.get());
    QVERIFY(QMetaObject::invokeMethod(controller.get(), operation.toLatin1().constData()));
    QCOMPARE(log.names(), expected);
}

void TestMainWindowViews::singleClickModeFollowsItsSetting()
{
    // The forced mode is written to the account setting, so a later window
    // without the force still finds it on, as long as the provider allows
    // tabs; without them it is switched off again.
    CoreNavigation::setSingleClickModeForced(true);
    {
        std::unique_ptr<MainWindowController> controller = makeController();
        QVERIFY(controller->singleClickMode());
    }
    CoreNavigation::setSingleClickModeForced(false);
    CoreControl::setConfigurationValue(384, true);
    CoreControl::setConfigurationValue(157, true);
    {
        std::unique_ptr<MainWindowController> controller = makeController();
        QVERIFY(controller->singleClickMode());
    }
    CoreControl::setConfigurationValue(157, false);
    {
        std::unique_ptr<MainWindowController> controller = makeController();
        QVERIFY(!controller->singleClickMode());
    }
    // The reset was stored: with tabs allowed again the mode stays off.
    CoreControl::setConfigurationValue(157, true);
    {
        std::unique_ptr<MainWindowController> controller = makeController();
        QVERIFY(!controller->singleClickMode());
    }
}

void TestMainWindowViews::listSourceFollowsTheView_data()
{
    QTest::addColumn<bool>("directory");
    QTest::newRow("with a directory") << true;
    QTest::newRow("without a directory") << false;
}

void TestMainWindowViews::listSourceFollowsTheView()
{
    QFETCH(bool, directory);
    // The directory follows the main search's default group, which the
    // core's search groups (223) and the directory view (187) switch on.
    CoreControl::setConfigurationValue(223, true);
    CoreControl::setConfigurationValue(187, true);
    CoreSearchSource *search = m_core.session()->account()->searchSource();
    const bool available = search->directoryAvailable();
    search->setDirectoryAvailable(directory);
    std::unique_ptr<MainWindowController> controller = makeController();
    search->setDirectoryAvailable(available);

    controller->showContactsView();
    CoreWrapperModel *base = controller->mainWindowBaseModel();
    QCOMPARE(base->sourceModel(), controller->contactsProxy());
    QCOMPARE(bool(controller->directoryProxy()), directory);

    // Without a directory group the directory view keeps the contacts.
    controller->showDirectoryView();
    QAbstractItemModel *directoryList = directory ? static_cast<QAbstractItemModel *>(controller->directoryProxy())
                                                  : controller->contactsProxy();
    QCOMPARE(base->sourceModel(), directoryList);

    // The directory list shows the entries of the text searched last.
    if (directory) {
        CoreDirectoryLookup::addEntry(QStringLiteral("d-views"), QStringLiteral("tove@lumeris.test"),
                                      QStringLiteral("Tove Dahlgren"));
        SearchManager *searchManager = controller->mainWindowSearchManager();
        searchManager->setActive(true);
        searchManager->setSearchText(QStringLiteral("dahlgren"));
        searchManager->runSearch();
        QCOMPARE(directoryList->rowCount(), 1);
        QCOMPARE(directoryList->index(0, 0).data().toString(), QStringLiteral("Tove Dahlgren"));
        searchManager->setSearchText(QString());
        searchManager->runSearch();
        searchManager->setActive(false);
        QCOMPARE(directoryList->rowCount(), 0);
    }

    // The history views leave the list where it was.
    controller->showCallHistory();
    QCOMPARE(base->sourceModel(), directoryList);

    // View 0's conversation list is never provided: the list is empty.
    controller->leftpaneButtonsModel()->setActiveView(0);
    QCOMPARE(base->sourceModel(), nullptr);
    QCOMPARE(base->rowCount(), 0);
    controller->showContactsView();
    QCOMPARE(base->sourceModel(), controller->contactsProxy());
}

void TestMainWindowViews::callHistoryTakesTheFilterOfAMenuAction()
{
    std::unique_ptr<MainWindowController> controller = makeController();
    controller->showContactsView();
    QCOMPARE(controller->timelinefilterflag(), 0);

    // Called from QML (no sender): only the view changes.
    controller->showCallHistory();
    QCOMPARE(controller->timelinefilterflag(), 0);

    controller->showContactsView();
    QAction voiceMails;
    voiceMails.setProperty("timelineFilter", 2);
    connect(&voiceMails, &QAction::triggered, controller.get(), &MainWindowController::showCallHistory);
    voiceMails.trigger();
    QCOMPARE(controller->leftpaneButtonsModel()->activeView(), 3);
    QCOMPARE(controller->timelinefilterflag(), 2);

    // An action without the property changes only the view.
    QAction plain;
    connect(&plain, &QAction::triggered, controller.get(), &MainWindowController::showCallHistory);
    plain.trigger();
    QCOMPARE(controller->timelinefilterflag(), 2);
}

void TestMainWindowViews::pageFunctionsWithoutAPage()
{
    // Without a loaded page the calls fail quietly; the dial pad is still
    // cleared.
    std::unique_ptr<MainWindowController> controller = makeController();
    QSignalSpy dialpad(controller.get(), &MainWindowController::dialpadText);
    controller->clearSearchField();
    controller->nextContact();
    controller->prevContact();
    controller->openSelection();
    QCOMPARE(dialpad.count(), 1);
    QCOMPARE(dialpad.first().value(0).toString(), QString());
}

QTEST_MAIN(TestMainWindowViews)
#include "tst_mainwindowviews.moc"
