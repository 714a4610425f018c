// The presence watcher hands the visible contacts to the core: one
// reference per distinct contact for the length of the call, nothing for
// objects that are not contacts.

#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactReference.h"
#include "ui/framework/items/PresenceWatcherContext.h"

#include <QSignalSpy>
#include <QTest>

class TestPresenceWatcherContext : public QObject
{
    Q_OBJECT

private slots:
    void duplicatesBuildOneReference();
    void nothingToWatch();
};

void TestPresenceWatcherContext::duplicatesBuildOneReference()
{
    Contact anna;
    Contact bert;
    QObject notAContact;
    QSignalSpy annaVisible(&anna, &Contact::visibleChanged);
    PresenceWatcherContext watcher;

    watcher.updateVisibleContacts({&anna, &notAContact, &anna, &bert, &anna});
    QCOMPARE(anna.referencesMade(), 1);
    QCOMPARE(bert.referencesMade(), 1);
    // Released when the call ends.
    QCOMPARE(anna.visibleReferences(), 0);
    QCOMPARE(bert.visibleReferences(), 0);
    QCOMPARE(annaVisible.count(), 2);
    QCOMPARE(annaVisible.at(0).at(0).toBool(), true);
    QCOMPARE(annaVisible.at(1).at(0).toBool(), false);
    // The core keeps the set it was handed, once per contact.
    const QList<QPointer<Contact>> reported = ContactReference::lastVisible();
    QCOMPARE(reported.size(), 2);
    QCOMPARE(reported.at(0).data(), &anna);
    QCOMPARE(reported.at(1).data(), &bert);
}

void TestPresenceWatcherContext::nothingToWatch()
{
    Contact anna;
    QObject notAContact;
    PresenceWatcherContext watcher;
    watcher.updateVisibleContacts({});
    ContactReference::clearLastVisible();
    watcher.updateVisibleContacts({&notAContact, nullptr});
    QCOMPARE(anna.referencesMade(), 0);
    QVERIFY(ContactReference::lastVisible().isEmpty());
}

QTEST_MAIN(TestPresenceWatcherContext)
#include "tst_presencewatchercontext.moc"
