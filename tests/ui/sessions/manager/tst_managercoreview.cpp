// The core view the communications window manager holds for the menus: it
// is made once the core hands over its text (waiting for it otherwise),
// switched on with that text, attached to its actions provider, and the
// provider's mode follows client configuration 124 and action 5.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/actions/CoreView.h"
#include "commscore/actions/CoreViewSource.h"
#include "commscore/control/CoreControl.h"
#include "tests/support/PageEngine.h"
#include "tests/support/SignedInCore.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/notifications/NotificationWindowTracker.h"

#include <QPointer>
#include <QTest>

// Checks when a communications window manager makes its core view and which mode the view's
// actions provider ends up in. Each test builds a tracker, a manager and a controller of its own
// around one signed-in account, then calls initialize, which ties them together. The text in the
// account's view source and configuration value 124 outlive a single test, so cleanup resets both
// between runs.
class TestManagerCoreView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void viewWaitsForItsText();
    void viewIsMadeOnce();
    void modeFollowsTheConfiguration_data();
    void modeFollowsTheConfiguration();

private:
    SignedInCore m_core{QStringLiteral("coreview@lumeris.test"), QStringLiteral("Core View")};
};

void TestManagerCoreView::initTestCase()
{
    QVERIFY(m_core.start());
    QVERIFY(setUpPageEngine(m_core.owner()));
}

// QtTest runs this after each test function and each data row, also after a failed one, so a text
// or a value for 124 set in one run does not reach the next.
void TestManagerCoreView::cleanup()
{
    m_core.account()->viewSource()->setViewText(QString());
    CoreControl::setConfigurationValue(124, QVariant());
}

void TestManagerCoreView::viewWaitsForItsText()
{
    CoreAccount *account = m_core.account();
    // Locals go in reverse order, so the tracker declared first outlives the manager that is
    // handed its address.
    NotificationWindowTracker tracker;
    CommunicationsWindowManager manager(&tracker, CoreHandle(account->contextHandle()), nullptr);
    UiController controller(account, account->coreServiceRef(), &manager, nullptr);
    QVERIFY(manager.initialize(account, &controller));
    QVERIFY(!manager.coreView());
    QVERIFY(!manager.coreActionsProvider());
    // Before the view the mode has nothing to apply to.
    manager.applyCoreViewMode();

    // The view is checked straight after this call with no event loop in between, so the manager
    // has to make it while the text is being set.
    account->viewSource()->setViewText(QStringLiteral("menus"));
    auto *view = qobject_cast<CoreView *>(manager.coreView());
    QVERIFY(view);
    QVERIFY(view->isSwitchedOn());
    QCOMPARE(view->viewProperty(CoreView::TextKey).toString(), QStringLiteral("menus"));
    QVERIFY(manager.coreActionsProvider());
    QCOMPARE(manager.coreActionsProvider()->view(), view);
}

void TestManagerCoreView::viewIsMadeOnce()
{
    CoreAccount *account = m_core.account();
    account->viewSource()->setViewText(QStringLiteral("menus"));
    NotificationWindowTracker tracker;
    // Declared outside the inner block so that it can be read after the manager is gone; a
    // QPointer turns null when its object is destroyed.
    QPointer<QObject> view;
    {
        CommunicationsWindowManager manager(&tracker, CoreHandle(account->contextHandle()), nullptr);
        UiController controller(account, account->coreServiceRef(), &manager, nullptr);
        QVERIFY(manager.initialize(account, &controller));
        view = manager.coreView();
        QVERIFY(view);
        CoreActionsProvider *provider = manager.coreActionsProvider();
        // A later text or set-up changes nothing: the view stays.
        account->viewSource()->setViewText(QStringLiteral("other"));
        manager.setUpCoreView();
        QCOMPARE(manager.coreView(), view.data());
        QCOMPARE(manager.coreActionsProvider(), provider);
        QCOMPARE(qobject_cast<CoreView *>(view)->viewProperty(CoreView::TextKey).toString(), QStringLiteral("menus"));
    }
    // It lives as long as the manager.
    QVERIFY(view.isNull());
}

// Action 5 matters only while 124 is on: then the mode is 5 if the action may run and 4 if not.
// With 124 off or holding an invalid QVariant, the mode is 6 even though the action is enabled.
void TestManagerCoreView::modeFollowsTheConfiguration_data()
{
    QTest::addColumn<QVariant>("configuration");
    QTest::addColumn<bool>("actionEnabled");
    QTest::addColumn<int>("mode");
    QTest::newRow("124 off") << QVariant(false) << true << 6;
    QTest::newRow("124 not set") << QVariant() << true << 6;
    QTest::newRow("124 on, action 5 may run") << QVariant(true) << true << 5;
    QTest::newRow("124 on, action 5 may not run") << QVariant(true) << false << 4;
}

void TestManagerCoreView::modeFollowsTheConfiguration()
{
    QFETCH(QVariant, configuration);
    QFETCH(bool, actionEnabled);
    QFETCH(int, mode);
    CoreAccount *account = m_core.account();
    // Set before the manager exists, so initialize finds the text and the provider is there
    // without waiting.
    account->viewSource()->setViewText(QStringLiteral("menus"));
    CoreControl::setConfigurationValue(124, configuration);
    NotificationWindowTracker tracker;
    CommunicationsWindowManager manager(&tracker, CoreHandle(account->contextHandle()), nullptr);
    UiController controller(account, account->coreServiceRef(), &manager, nullptr);
    QVERIFY(manager.initialize(account, &controller));
    CoreActionsProvider *provider = manager.coreActionsProvider();
    QVERIFY(provider);
    provider->setActionEnabled(5, actionEnabled);
    // The mode is applied again after the action's state is set. In the last row 124 is true and
    // action 5 is disabled, so the provider must report 4 here.
    manager.applyCoreViewMode();
    QCOMPARE(provider->mode(), mode);
}

QTEST_MAIN(TestManagerCoreView)
#include "tst_managercoreview.moc"
