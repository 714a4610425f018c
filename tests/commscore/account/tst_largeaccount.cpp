// Signing in with an account of 10,000 contacts and 10,000 history entries:
// the contact list and the timeline hold every row in the right order, and a
// presence change touches one row. Each list operation is linear or better,
// so the whole test takes seconds; a list that turns quadratic again shows
// as a test that runs for minutes.

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/contacts/CoreAvatarBook.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/control/CoreControl.h"
#include "commscore/CoreItem.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/model/CoreOrderProxy.h"
#include "commscore/presence/CorePresence.h"
#include "commscore/presence/CorePresenceSource.h"
#include "commscore/presence/PresenceState.h"
#include "commscore/services/CoreService.h"
#include "commscore/session/CoreSession.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/TimelineEntry.h"
#include "tests/support/TestProvider.h"

#include <QAbstractItemModelTester>
#include <QCollator>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

constexpr int contactCount = 10000;
constexpr int historyCount = 10000;

const int presences[] = {PresenceState::Available, PresenceState::Away, PresenceState::Busy,
                         PresenceState::Offline, PresenceState::InAMeeting};

QString contactId(int i)
{
    return QStringLiteral("c-%1").arg(i);
}

// Names in another order than the ids, so that sorting has work to do.
QString contactName(int i)
{
    static const char *const names[] = {"Ünal", "Berg", "Okafor", "álvarez", "Zhou", "Fischer", "menon"};
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(names[i % 7])).arg((i * 7919) % contactCount);
}

} // namespace

class tst_LargeAccount : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void contactsComeInTheProvidersOrder();
    void contactsSortByName();
    void timelineIsNewestFirst();
    void presenceChangeTouchesOneRow();
    void presenceChangeUnderTheOfflineFilter();
    void presencesAreMadeWhenAskedFor();
    void listItemsAreMadeWhenAskedFor();
    void requestsPassWhileTheAccountIsBuilt();
    // Last: it signs the account out.
    void signOutEmptiesTheContactListAtOnce();
    void signingInAgainFilesEveryContactAgain();

private:
    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<TestProvider> m_provider;
    std::unique_ptr<CoreSession> m_session;
    CoreAccount *m_account = nullptr;
    int m_requestPasses = 0;
};

void tst_LargeAccount::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    m_provider = std::make_unique<TestProvider>(QStringLiteral("large@lumeris.test"), QStringLiteral("Large Account"));
    QVERIFY(m_provider->install());

    QJsonArray contacts;
    for (int i = 0; i < contactCount; ++i) {
        contacts.append(QJsonObject{{"id", contactId(i)},
                                    {"address", QStringLiteral("person%1@lumeris.test").arg(i)},
                                    {"displayName", contactName(i)},
                                    {"presence", presences[i % 5]},
                                    {"email", QStringLiteral("person%1@mail.lumeris.test").arg(i)},
                                    {"workPhone", QStringLiteral("+1 555 %1").arg(100000 + i)}});
    }
    // Two entries per time, listed oldest first: the timeline turns the order
    // round and keeps each pair in the provider's order.
    QJsonArray history;
    for (int i = 0; i < historyCount; ++i) {
        QJsonObject entry{{"id", QStringLiteral("h-%1").arg(i)},
                          {"kind", i % 3 ? "call" : "chat"},
                          {"minutesAgo", historyCount - i / 2},
                          {"direction", "incoming"}};
        if (i % 4 == 3)
            entry.insert("address", QStringLiteral("+1 555 %1").arg(i));
        else
            entry.insert("contact", contactId((i * 13) % contactCount));
        history.append(entry);
    }
    QVERIFY(m_provider->changeAccount({{"contacts", contacts}, {"history", history}}));

    m_session = std::make_unique<CoreSession>();
    const QDir data(CommsCore::dataDirectory());
    QVERIFY(m_session->start(data.filePath("session"), data.filePath("cache")));
    m_session->setPassRequests([this] { ++m_requestPasses; });
    QVERIFY(m_session->loginHandler()->signIn(m_provider->userName(), m_provider->password()));
    QTRY_VERIFY_WITH_TIMEOUT(m_session->account() != nullptr, 60000);
    m_account = m_session->account();
}

void tst_LargeAccount::contactsComeInTheProvidersOrder()
{
    CoreContactsModel *list = m_account->coreService()->contactList();
    QCOMPARE(list->rowCount(), contactCount);
    QCOMPARE(list->contactCount(), contactCount);
    for (int row = 0; row < contactCount; ++row) {
        const QModelIndex index = list->index(row);
        QCOMPARE(index.data(CoreContactsModel::ContactIdRole).toString(), contactId(row));
        QCOMPARE(index.data(CoreContactsModel::PresenceStateRole).toInt(), presences[row % 5]);
    }
    // The directory answers by id and by address.
    AccountContext *context = m_account->contextHandle();
    QCOMPARE(context->findContact(contactId(4321))->displayName(), contactName(4321));
    QCOMPARE(context->findContact(QStringLiteral("person9999@lumeris.test"))->displayName(), contactName(9999));
    QVERIFY(!context->findContact(contactId(contactCount)));
    QCOMPARE(m_account->coreService()->itemByKey(QStringLiteral("person17@lumeris.test")).item()->displayName(),
             contactName(17));
    // Each contact's values, its e-mail address and work phone among them,
    // sit in one allocation of just their size.
    for (const int i : {0, 4321, contactCount - 1}) {
        const Contact *contact = context->findContact(contactId(i));
        QCOMPARE(contact->value(ContactProperties::Email).toString(),
                 QStringLiteral("person%1@mail.lumeris.test").arg(i));
        QCOMPARE(contact->value(ContactProperties::WorkPhone).toString(), QStringLiteral("+1 555 %1").arg(100000 + i));
        QCOMPARE(contact->valueCapacity(), contact->valueCount());
    }
}

void tst_LargeAccount::contactsSortByName()
{
    CoreOrderProxy proxy(m_account);
    proxy.setSourceModel(m_account->coreService()->contactList());
    proxy.sort(0, Qt::AscendingOrder);
    // A list this large is ordered off the GUI thread.
    QVERIFY(proxy.isOrdering());
    QTRY_VERIFY_WITH_TIMEOUT(!proxy.isOrdering(), 30000);
    QCOMPARE(proxy.rowCount(), contactCount);
    QCollator collator;
    for (int row = 1; row < contactCount; ++row) {
        const QString before = proxy.index(row - 1, 0).data().toString().toCaseFolded();
        const QString after = proxy.index(row, 0).data().toString().toCaseFolded();
        QVERIFY2(collator.compare(before, after) <= 0, qPrintable(before + " / " + after));
    }
}

void tst_LargeAccount::timelineIsNewestFirst()
{
    CoreTimelineData *timeline = m_account->timelineData();
    const auto madeEntries = [timeline] { return timeline->findChildren<TimelineEntry *>().size(); };
    // The timeline keeps rows: signing in made no entry object.
    QCOMPARE(madeEntries(), 0);
    QCOMPARE(timeline->count(), historyCount);
    for (int i = 0; i < historyCount; ++i) {
        // Newest first: the last pair of the provider's list comes first.
        const int pair = historyCount / 2 - 1 - i / 2;
        QCOMPARE(timeline->rowAt(i)->id(), QStringLiteral("h-%1").arg(pair * 2 + i % 2));
    }
    for (int i : {0, 1, 2, 4999, 5000, historyCount - 1})
        QCOMPARE(timeline->indexOf(timeline->rowAt(i)->id()), i);
    QCOMPARE(timeline->indexOf(QStringLiteral("h-%1").arg(historyCount)), -1);
    // An entry that names a contact carries the contact's name, and its
    // object is made when asked for.
    QCOMPARE(timeline->entry(QStringLiteral("h-1"))->name(), contactName(13));
    QCOMPARE(madeEntries(), 1);
}

void tst_LargeAccount::presenceChangeTouchesOneRow()
{
    CoreContactsModel *list = m_account->coreService()->contactList();
    QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(list, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(list, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(list, &QAbstractItemModel::modelReset);
    QCOMPARE(CoreControl::setContactPresence(contactId(7000), PresenceState::DoNotDisturb), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 7000);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 7000);
    QCOMPARE(inserted.count() + removed.count() + reset.count(), 0);
    QCOMPARE(list->index(7000).data(CoreContactsModel::PresenceStateRole).toInt(), int(PresenceState::DoNotDisturb));
}

void tst_LargeAccount::presenceChangeUnderTheOfflineFilter()
{
    CoreContactsModel *list = m_account->coreService()->contactList();
    list->setFilterFlags(CoreContactsModel::HideOfflineFlag);
    // The tester walks the whole list at every report: it watches the
    // single changes only, not the 2,000 runs the filter removes above.
    auto tester = std::make_unique<QAbstractItemModelTester>(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Every fifth contact is offline.
    QCOMPARE(list->rowCount(), contactCount - contactCount / 5);
    QCOMPARE(list->index(3).data(CoreContactsModel::ContactIdRole).toString(), contactId(4));

    QSignalSpy inserted(list, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(list, &QAbstractItemModel::rowsRemoved);
    // Contact 8003 comes online: its row comes between 8002 and 8004.
    QCOMPARE(CoreControl::setContactPresence(contactId(8003), PresenceState::Available), 1);
    QCOMPARE(inserted.count(), 1);
    const int row = inserted.at(0).at(1).toInt();
    QCOMPARE(row, 8003 - 8000 / 5);
    QCOMPARE(list->index(row).data(CoreContactsModel::ContactIdRole).toString(), contactId(8003));
    QCOMPARE(list->index(row - 1).data(CoreContactsModel::ContactIdRole).toString(), contactId(8002));
    QCOMPARE(list->index(row + 1).data(CoreContactsModel::ContactIdRole).toString(), contactId(8004));
    // And leaves again when it goes offline.
    QCOMPARE(CoreControl::setContactPresence(contactId(8003), PresenceState::Offline), 1);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), row);

    tester.reset();
    list->setFilterFlags(0);
    QCOMPARE(list->rowCount(), contactCount);
    QCOMPARE(list->index(8003).data(CoreContactsModel::ContactIdRole).toString(), contactId(8003));
}

void tst_LargeAccount::presencesAreMadeWhenAskedFor()
{
    CorePresenceSource *source = m_account->presenceSource();
    // Only the user's own presence exists until a contact's is asked for.
    QCOMPARE(source->findChildren<CorePresence *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    // The avatar book knows every contact's name all the same.
    CoreAvatarBook::Entry entry;
    QVERIFY(source->avatarBook()->find(QStringLiteral("person9998@lumeris.test"), &entry));
    QCOMPARE(entry.displayName, contactName(9998));
    QVERIFY(!source->presenceFor(QStringLiteral("nobody@lumeris.test")));

    const QString address = QStringLiteral("person17@lumeris.test");
    CoreItem *item = m_account->coreService()->itemByKey(address).item();
    QVERIFY(item);
    auto *presence = qobject_cast<CorePresence *>(item->presenceSource());
    QVERIFY(presence);
    QCOMPARE(presence->key(), address);
    QCOMPARE(presence->displayName(), contactName(17));
    // The same object while it lives, whichever way it is asked for.
    QCOMPARE(item->presenceSource(), presence);
    QCOMPARE(source->presenceFor(address), presence);
    QCOMPARE(source->findChildren<CorePresence *>(QString(), Qt::FindDirectChildrenOnly).size(), 2);

    // The core replaces a presence the item holds: the item answers the new
    // one, never the deleted one.
    QPointer<CorePresence> old = presence;
    CorePresence *replaced = source->addPresence(address, QStringLiteral("Renamed"));
    QVERIFY(old.isNull());
    QCOMPARE(item->presenceSource(), replaced);
    QVERIFY(source->avatarBook()->find(address, &entry));
    QCOMPARE(entry.displayName, QStringLiteral("Renamed"));
}

void tst_LargeAccount::listItemsAreMadeWhenAskedFor()
{
    CoreService *service = m_account->coreService();
    const auto madeItems = [service] {
        return service->findChildren<CoreItem *>(QString(), Qt::FindDirectChildrenOnly).size();
    };
    // The user's own item and the few the tests before asked for.
    const int made = madeItems();
    QVERIFY2(made < 10, qPrintable(QString::number(made)));
    // Every contact is on the user's list all the same.
    const QList<int> allListed = service->listedItemIds(0);
    QList<int> listed = allListed;
    listed.removeOne(0);
    QCOMPARE(listed.size(), contactCount);
    QCOMPARE(listed.first(), 1);
    QCOMPARE(listed.last(), contactCount);

    // Made once, whichever way it is asked for.
    CoreItem *item = service->itemByKey(QStringLiteral("person4242@lumeris.test")).item();
    QVERIFY(item);
    QCOMPARE(item->id(), 4243);
    QCOMPARE(item->displayName(), contactName(4242));
    QVERIFY(item->isListed());
    QCOMPARE(item->field(CoreItem::ContactIdField).toString(), contactId(4242));
    QCOMPARE(madeItems(), made + 1);
    QCOMPARE(service->item(4243).item(), item);
    QCOMPARE(service->contact(QStringLiteral("PERSON4242@lumeris.test")).item(), item);
    QCOMPARE(service->itemByAttribute(CoreItem::ContactIdField, contactId(4242)).item(), item);
    QCOMPARE(madeItems(), made + 1);

    // By the contact id, as the avatar provider and the busy-lamp field ask.
    CoreItem *byContactId = service->itemByAttribute(CoreItem::ContactIdField, contactId(77)).item();
    QVERIFY(byContactId);
    QCOMPARE(byContactId->address(), QStringLiteral("person77@lumeris.test"));
    QCOMPARE(byContactId->pendingPresenceSource(), m_account->presenceSource());
    QVERIFY(service->itemByAttribute(CoreItem::ContactIdField, contactId(contactCount)).isEmpty());
    QVERIFY(service->itemByKey(QStringLiteral("nobody@lumeris.test")).isEmpty());
    QCOMPARE(madeItems(), made + 2);

    // A removed row is gone for every look-up.
    service->removeItem(9000);
    QVERIFY(service->item(9000).isEmpty());
    QVERIFY(service->itemByKey(QStringLiteral("person8999@lumeris.test")).isEmpty());
    QVERIFY(service->itemByAttribute(CoreItem::ContactIdField, contactId(8999)).isEmpty());
    const QList<int> listedAfter = service->listedItemIds(0);
    QCOMPARE(listedAfter.size(), allListed.size() - 1);
    QVERIFY(!listedAfter.contains(9000));
}

// Building the account takes this thread a while: the client's requests
// pass meanwhile, not only once the account is ready.
void tst_LargeAccount::requestsPassWhileTheAccountIsBuilt()
{
    QVERIFY(m_requestPasses > 0);
}

void tst_LargeAccount::signOutEmptiesTheContactListAtOnce()
{
    // Pages may hold the avatar book past the account: the contacts leave it.
    const QSharedPointer<const CoreAvatarBook> book = m_account->presenceSource()->avatarBook();
    CoreAvatarBook::Entry entry;
    QVERIFY(book->find(QStringLiteral("person5@lumeris.test"), &entry));
    // Removed one by one as the contacts are deleted, each row would move all
    // rows after it, in the list and in every proxy on it.
    QPointer<CoreContactsModel> list = m_account->coreService()->contactList();
    QSignalSpy removed(list.data(), &QAbstractItemModel::rowsRemoved);
    // The directory's contacts go with the account, the first and the last.
    const QPointer<Contact> first = m_account->contextHandle()->findContactById(contactId(0));
    const QPointer<Contact> last = m_account->contextHandle()->findContactById(contactId(contactCount - 1));
    QVERIFY(first && last);
    QVERIFY(m_session->loginHandler()->signOut());
    m_account = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(list.isNull(), 60000);
    QTRY_VERIFY(first.isNull() && last.isNull());
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 0);
    QCOMPARE(removed.at(0).at(2).toInt(), contactCount - 1);
    QVERIFY(!book->find(QStringLiteral("person5@lumeris.test"), &entry));
}

// The people are read again for the next sign-in, and filed again for each
// look-up, the avatar book's among them.
void tst_LargeAccount::signingInAgainFilesEveryContactAgain()
{
    QTRY_VERIFY_WITH_TIMEOUT(m_session->loginHandler()->isReadyForSignIn(), 60000);
    QVERIFY(m_session->loginHandler()->signIn(m_provider->userName(), m_provider->password()));
    QTRY_VERIFY_WITH_TIMEOUT(m_session->account() != nullptr, 60000);
    m_account = m_session->account();
    QCOMPARE(m_account->coreService()->contactList()->rowCount(), contactCount);
    const QSharedPointer<const CoreAvatarBook> book = m_account->presenceSource()->avatarBook();
    for (const int i : {0, 4242, contactCount - 1}) {
        const QString address = QStringLiteral("person%1@lumeris.test").arg(i);
        CoreAvatarBook::Entry entry;
        QVERIFY(book->find(address, &entry));
        QCOMPARE(entry.displayName, contactName(i));
        const Contact *contact = m_account->contextHandle()->findContactById(contactId(i));
        QVERIFY(contact);
        QCOMPARE(m_account->contextHandle()->findContact(address), contact);
        CoreItem *item = m_account->coreService()->contact(address.toUpper()).item();
        QVERIFY(item);
        QCOMPARE(item->field(CoreItem::ContactIdField).toString(), contactId(i));
    }
}

QTEST_MAIN(tst_LargeAccount)
#include "tst_largeaccount.moc"
