// The core's side of the selection menus: an item's group operations reach
// its contact, a voice mail's operations and a history entry's marks, and
// the combined source of the main window's two selections.

#include "commscore/account/AccountContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/CoreItem.h"
#include "commscore/selection/CoreCombinedSelectionSource.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "commscore/services/CoreService.h"
#include "commscore/actions/CoreMenuModel.h"
#include "commscore/timeline/TimelineEntryVoiceMail.h"
#include "tests/support/SignedInCore.h"

#include <QSignalSpy>
#include <QTest>

class TestContactGroups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void itemGroupOperationsReachTheContact();
    void voiceMailOperations();
    void combinedSourceNeedsBothKinds();

private:
    SignedInCore m_core{QStringLiteral("groups@lumeris.test"), QStringLiteral("Rosa Lind")};
};

void TestContactGroups::initTestCase()
{
    QVERIFY(m_core.start());
}

void TestContactGroups::itemGroupOperationsReachTheContact()
{
    CoreAccount *account = m_core.account();
    Contact *contact = account->contextHandle()->addContact(QStringLiteral("c-77"), QStringLiteral("kim@lumeris.test"),
                                                            QStringLiteral("Kim"));
    // A contact's key is its item's id.
    CoreItem *item = account->coreService()->addItem(contact->contactKey(), QStringLiteral("Kim"),
                                                     QStringLiteral("kim@lumeris.test"));
    QSignalSpy changed(contact, &Contact::valueChanged);

    item->setItemValue(4);
    item->setItemValue(9);
    // Joining a group twice keeps it once.
    item->setItemValue(4);
    QCOMPARE(contact->groupIds(), (QList<int>{4, 9}));
    QCOMPARE(changed.count(), 2);
    item->setItemFlag(4);
    // Leaving a group the contact is not in changes nothing.
    item->setItemFlag(5);
    QCOMPARE(contact->groupIds(), QList<int>{9});
    QCOMPARE(changed.count(), 3);

    // An item without a contact changes no contact.
    CoreItem *stray = account->coreService()->addItem(9000, QStringLiteral("Nobody"), QString());
    stray->setItemValue(4);
    QCOMPARE(contact->groupIds(), QList<int>{9});
}

void TestContactGroups::voiceMailOperations()
{
    TimelineEntryVoiceMail mail;
    mail.setUnread(true);
    QCOMPARE(mail.typeCode(), int(TimelineEntry::VoiceMail));

    // Nothing plays while the media is on its way.
    mail.setMediaState(TimelineEntryVoiceMail::MediaFetching);
    mail.play();
    QCOMPARE(mail.mediaState(), int(TimelineEntryVoiceMail::MediaFetching));
    QVERIFY(mail.isUnread());

    mail.setMediaState(TimelineEntryVoiceMail::MediaReady);
    mail.play();
    QCOMPARE(mail.mediaState(), int(TimelineEntryVoiceMail::MediaPlaying));
    QVERIFY(!mail.isUnread());
    QVERIFY(!mail.isMissed());
    mail.stopPlayback();
    QCOMPARE(mail.mediaState(), int(TimelineEntryVoiceMail::MediaReady));
    mail.markUnheard();
    QVERIFY(mail.isUnread());
    QVERIFY(mail.isMissed());

    // A voice message has no document: opening it changes nothing.
    mail.openDocument(false);
    QVERIFY(mail.isUnread());
}

void TestContactGroups::combinedSourceNeedsBothKinds()
{
    CoreAccount *account = m_core.account();
    CoreSecondSelectionTracker lists(account->configuration(), nullptr);
    CoreSelectionTracker active(account->configuration(), QString(), nullptr);

    // The wrong way round, or one missing: no source.
    QVERIFY(!CoreCombinedSelectionSource(nullptr, &active, &lists, nullptr).isValid());
    QVERIFY(!CoreCombinedSelectionSource(nullptr, &lists, nullptr, nullptr).isValid());

    CoreCombinedSelectionSource source(account->configuration(), &lists, &active, nullptr);
    QVERIFY(source.isValid());
    // Nothing selected: nothing to offer.
    QCOMPARE(source.menuModel()->rowCount(), 0);

    CoreCombinedSelectionSource both(account->configuration(), &lists, &active, nullptr);
    lists.addOne(account->contextHandle()->addContact(QStringLiteral("c-78"), QStringLiteral("lee@lumeris.test"),
                                                      QStringLiteral("Lee")),
                 0);
    active.addOne(account->contextHandle()->ownContact(), 0);
    QVERIFY(both.menuModel()->rowCount() > 0);
    QCOMPARE(both.menuModel()->contextObject(), account->contextHandle()->ownContact());
}

QTEST_MAIN(TestContactGroups)
#include "tst_contactgroups.moc"
