// The rows of the core's actions provider: each row's action object is of
// the row's kind and stays the same object while the row does; a new set of
// kinds replaces the rows, and the objects of the old ones go.

#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionsProvider.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QTest>

class TestCoreActionsProvider : public QObject
{
    Q_OBJECT

private slots:
    void rowActionsFollowTheKinds();
};

void TestCoreActionsProvider::rowActionsFollowTheKinds()
{
    QObject owner;
    auto *provider = new CoreActionsProvider(&owner, false, QVariant());
    QAbstractItemModelTester tester(provider, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const auto rowAction = [provider](int row) {
        return qobject_cast<CoreAction *>(
            provider->index(row).data(CoreActionsProvider::ActionRole).value<QObject *>());
    };
    const auto kinds = [provider, &rowAction] {
        QList<int> all;
        for (int row = 0; row < provider->rowCount(); ++row)
            all.append(rowAction(row) ? rowAction(row)->id() : -1);
        return all;
    };

    // Every kind, in order.
    QList<int> every;
    for (int id = CoreAction::BlfPickup; id <= CoreAction::WebPop; ++id)
        every.append(id);
    QCOMPARE(kinds(), every);
    const QPointer<CoreAction> chat = rowAction(every.indexOf(CoreAction::Chat));
    QCOMPARE(rowAction(every.indexOf(CoreAction::Chat)), chat.data());
    QCOMPARE(chat->parent(), provider);

    // Kinds given twice are offered once.
    provider->setActionKinds({CoreAction::Call, CoreAction::Chat, CoreAction::Call}, 0);
    QCOMPARE(kinds(), (QList<int>{CoreAction::Call, CoreAction::Chat}));
    QVERIFY(chat.isNull());
    QCOMPARE(provider->index(1).data(CoreActionsProvider::ActionIdRole).toInt(), int(CoreAction::Chat));
}

QTEST_GUILESS_MAIN(TestCoreActionsProvider)
#include "tst_coreactionsprovider.moc"
