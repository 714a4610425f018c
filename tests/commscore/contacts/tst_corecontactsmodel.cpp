// The user's contact list filled many contacts at a time: it lists and
// shows them as adding them one at a time does, whichever directories they
// come from, and follows each directory's reports (changes, deletions)
// afterwards, also for a directory that comes after another went.

#include "commscore/account/AccountContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/presence/PresenceState.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <memory>

class tst_CoreContactsModel : public QObject
{
    Q_OBJECT

private slots:
    void contactsAddedTogetherListAsOneByOne_data();
    void contactsAddedTogetherListAsOneByOne();
};

namespace {

QStringList namesOf(const CoreContactsModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row).data(Qt::DisplayRole).toString());
    return names;
}

} // namespace

void tst_CoreContactsModel::contactsAddedTogetherListAsOneByOne_data()
{
    QTest::addColumn<int>("filterFlags");
    QTest::newRow("all shown") << 0;
    QTest::newRow("offline hidden") << CoreContactsModel::HideOfflineFlag;
}

void tst_CoreContactsModel::contactsAddedTogetherListAsOneByOne()
{
    QFETCH(int, filterFlags);
    auto first = std::make_unique<AccountContext>(QStringLiteral("first@lumeris.test"), QHash<int, QVariant>());
    auto second = std::make_unique<AccountContext>(QStringLiteral("second@lumeris.test"), QHash<int, QVariant>());
    QObject owner;
    const auto add = [](AccountContext *context, const QString &name, int presence) {
        return context->addContact(name, name + QStringLiteral("@lumeris.test"), name, QString(), QString(), presence);
    };
    Contact *ann = add(first.get(), "Ann", PresenceState::Offline);
    Contact *bo = add(first.get(), "Bo", PresenceState::Available);
    Contact *cy = add(second.get(), "Cy", PresenceState::Offline);
    auto *loose = new Contact(&owner);
    loose->setValue(ContactProperties::DisplayName, QStringLiteral("Di"));
    Contact *ed = add(first.get(), "Ed", PresenceState::Busy);
    Contact *flo = add(second.get(), "Flo", PresenceState::Available);
    // Directories interleaved, a contact of none, one named twice, a null.
    const QVector<Contact *> contacts{ann, bo, cy, loose, nullptr, ed, bo, flo};

    CoreContactsModel together;
    CoreContactsModel oneByOne;
    QAbstractItemModelTester togetherTester(&together, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester oneByOneTester(&oneByOne, QAbstractItemModelTester::FailureReportingMode::QtTest);
    together.setFilterFlags(filterFlags);
    oneByOne.setFilterFlags(filterFlags);
    together.addContacts(contacts);
    for (Contact *contact : contacts)
        oneByOne.addContact(contact);
    QCOMPARE(together.contactCount(), 6);
    QCOMPARE(namesOf(together), namesOf(oneByOne));
    QCOMPARE(namesOf(together).size(), filterFlags ? 4 : 6);

    // Each directory's changes and the loose contact's reach the list.
    ann->setPresenceState(PresenceState::Available);
    cy->setPresenceState(PresenceState::Away);
    flo->setValue(ContactProperties::DisplayName, QStringLiteral("Flora"));
    loose->setValue(ContactProperties::DisplayName, QStringLiteral("Dina"));
    QCOMPARE(namesOf(together), namesOf(oneByOne));
    QCOMPARE(namesOf(together), (QStringList{"Ann", "Bo", "Cy", "Dina", "Ed", "Flora"}));
    bo->setPresenceState(PresenceState::Offline);
    QCOMPARE(namesOf(together), namesOf(oneByOne));

    // A directory that goes takes its contacts along; one that comes after
    // it is followed as well.
    second.reset();
    QCOMPARE(namesOf(together), namesOf(oneByOne));
    QCOMPARE(together.contactCount(), 4);
    auto third = std::make_unique<AccountContext>(QStringLiteral("third@lumeris.test"), QHash<int, QVariant>());
    Contact *gus = add(third.get(), "Gus", PresenceState::Offline);
    Contact *hal = add(first.get(), "Hal", PresenceState::Available);
    together.addContacts({gus, hal});
    oneByOne.addContacts({gus});
    oneByOne.addContacts({hal});
    QCOMPARE(namesOf(together), namesOf(oneByOne));
    gus->setPresenceState(PresenceState::Available);
    delete ed;
    QCOMPARE(namesOf(together), namesOf(oneByOne));
    QVERIFY(namesOf(together).contains(QStringLiteral("Gus")));
    QVERIFY(!namesOf(together).contains(QStringLiteral("Ed")));
    first.reset();
    QCOMPARE(namesOf(together), namesOf(oneByOne));
    QCOMPARE(together.contactCount(), 2);
}

QTEST_MAIN(tst_CoreContactsModel)
#include "tst_corecontactsmodel.moc"
