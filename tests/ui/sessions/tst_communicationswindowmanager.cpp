/*
 * Checks that a window manager refuses to start when both arguments of initialize are null, and
 * then holds no session UI data. The tracker is declared first, so it outlives the manager.
 */
#include "CommunicationsWindowManager.h"
#include "NotificationWindowTracker.h"

#include <QTest>

class TestCommunicationsWindowManager : public QObject
{
    Q_OBJECT

private slots:
    void initializeWithoutAccountFails();
};

void TestCommunicationsWindowManager::initializeWithoutAccountFails()
{
    NotificationWindowTracker tracker;
    CommunicationsWindowManager manager(&tracker, CoreHandle(), nullptr);
    QVERIFY(!manager.initialize(nullptr, nullptr));
    QVERIFY(manager.allSessionUiData().isEmpty());
}

QTEST_MAIN(TestCommunicationsWindowManager)
#include "tst_communicationswindowmanager.moc"
