// The transfer-number choices: the fixed rows, adding, moving and trimming
// numbers, normalised lookups, the stored list across save, load, a newer
// stored version and a downgrade, and naming a number after its owner
// through the core's contact services.

#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreNumberContext.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactLookup.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/MemoryLogAppender.h"
#include "ui/mainwindow/lists/CoreObjectListModel.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>

#include <memory>

namespace {

using Values = QHash<int, QVariant>;
using Property = ContactProperties::Property;

// Together with the UUID in recentAccount() this gives each account its own name, within a run and
// between runs. Tests that expect an empty list rely on this, as lists are stored per account.
int recentAccountCounter = 0;

std::unique_ptr<CoreAccount> recentAccount()
{
    return std::make_unique<CoreAccount>(
        QStringLiteral("recent%1-%2@lumeris.test").arg(++recentAccountCounter).arg(QUuid::createUuid().toString(QUuid::Id128)), QStringLiteral("Recent"),
        Values(), Values());
}

// Reads the stored text past the model, with an empty string when nothing is stored. The key must
// stay the one the model itself uses, because storedListRoundTrip() reads here what a model wrote.
QString storedText(CoreAccount *account)
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account);
    return scope.read(scope.makeKey(83), QString()).toString();
}

void storeText(CoreAccount *account, const QString &text)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, account);
    // QVERIFY leaves the enclosing function with a plain return, so this helper has to be void. On
    // a failed write the test is marked as failed, but its caller runs on.
    QVERIFY(scope.write(scope.makeKey(83), text));
}

// Builds the text a model would find in the store, front entry first: storedList(1, 3) holds
// +1000, +1001 and +1002, without names and with type 0. The version is a parameter so that a test
// can pose as a newer build.
QString storedList(int version, int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{{QStringLiteral("name"), QString()},
                                {QStringLiteral("number"), QStringLiteral("+100%1").arg(i)},
                                {QStringLiteral("type"), 0}});
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("version"), version}, {QStringLiteral("numbers"), list}})
            .toJson(QJsonDocument::Compact));
}

// Collects the numbers between the two fixed rows, front first. Row 0 is the choice not to
// transfer and the row for adding a number comes last, so a model without numbers gives an empty
// list.
QStringList numbers(const CoreObjectListModel &model)
{
    QStringList result;
    for (int row = 1; row < model.indexOfAddANumber(); ++row)
        result.append(model.getNumberFromIndex(row));
    return result;
}

// A model over a fresh account, with lookup and details services.
struct RecentFixture
{
    // The number context is what lets normalisedLookup() find +49 30 1234567 as 030/1234567 or as
    // 0049 30 1234567. The tester watches the model from the start and reports a broken row signal
    // as a failure of the running test.
    RecentFixture()
        : account(recentAccount())
        , numberContext(QStringLiteral("49"), QStringLiteral("00"))
    {
        model = std::make_unique<CoreObjectListModel>(account.get(), &numberContext,
                                                     CoreHandle(account.get()), &lookup, &details);
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // tester goes before the model, and the model before the services and the account it was given
    // pointers to.
    std::unique_ptr<CoreAccount> account;
    CoreNumberContext numberContext;
    CoreContactLookup lookup;
    CoreContactDetails details;
    std::unique_ptr<CoreObjectListModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

class TestCoreObjectListModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshModel();
    void sixNumbersKeepFive();
    void knownNumberMovesToTheFront();
    void normalisedLookup();
    void display();
    void storedListRoundTrip();
    void longStoredListLoadsWhole();
    void newerStoredVersion_data();
    void newerStoredVersion();
    void ownerLookup_data();
    void ownerLookup();
    void ownerDetailsRequest();
    void numbersAreNotLogged();

private:
    // Made once in initTestCase(), which Qt Test runs ahead of the test functions, and kept until
    // the test object is destroyed. The accounts and models of all tests live within its lifetime.
    std::unique_ptr<CoreProcessGuard> m_core;
};

void TestCoreObjectListModel::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
}

void TestCoreObjectListModel::freshModel()
{
    RecentFixture f;
    QCOMPARE(f.model->rowCount(), 2);
    // The property is looked up by name at run time. If it were renamed, property() would give an
    // invalid value, which converts to 0 and fails here rather than at compile time.
    QCOMPARE(f.model->property("rowCount").toInt(), 2);
    QCOMPARE(f.model->indexOfDoNotTransfer(), 0);
    QCOMPARE(f.model->indexOfAddANumber(), 1);
    QVERIFY(!f.model->index(0, 0).data().toString().isEmpty());
    QVERIFY(!f.model->index(1, 0).data().toString().isEmpty());
    QVERIFY(f.model->getNumberFromIndex(0).isEmpty());
    QVERIFY(f.model->getNumberFromIndex(f.model->indexOfAddANumber()).isEmpty());
    QVERIFY(!f.model->index(0, 0).data(Qt::ToolTipRole).isValid());
    // A number that is not listed gives 0, which is also the row for not transferring. Callers
    // therefore need no separate check for a missing number.
    QCOMPARE(f.model->getIndexOfNumber(QStringLiteral("123")), 0);
}

void TestCoreObjectListModel::sixNumbersKeepFive()
{
    RecentFixture f;
    QSignalSpy added(f.model.get(), &CoreObjectListModel::numberAdded);
    QSignalSpy rows(f.model.get(), &CoreObjectListModel::rowCountChanged);
    for (int i = 1; i <= 6; ++i)
        f.model->addNumber(QString(), QStringLiteral("+4930%1").arg(i), ContactProperties::NoProperty);
    // The sixth number is announced like the others, even though adding it pushes the oldest one
    // out.
    QCOMPARE(added.count(), 6);
    QCOMPARE(rows.count(), 7); // six insertions, one removal
    // The newest number is in front, so trimming at the end drops +49301, the first one added.
    QCOMPARE(numbers(*f.model),
             (QStringList{"+49306", "+49305", "+49304", "+49303", "+49302"}));
    // Five numbers take rows 1 to 5, which moves the row for adding a number to 6.
    QCOMPARE(f.model->indexOfAddANumber(), 6);
    // An empty number is ignored: the count stays at five numbers plus two fixed rows.
    f.model->addNumber(QString(), QString(), ContactProperties::NoProperty);
    QCOMPARE(f.model->rowCount(), 7);
}

void TestCoreObjectListModel::knownNumberMovesToTheFront()
{
    RecentFixture f;
    for (int i = 1; i <= 5; ++i)
        f.model->addNumber(QStringLiteral("N%1").arg(i), QStringLiteral("+4930%1").arg(i),
                           ContactProperties::WorkPhone);
    // Created after the five additions, so the count of 0 at the end covers just the two moves
    // below. Moving a known number is not announced as an addition.
    QSignalSpy added(f.model.get(), &CoreObjectListModel::numberAdded);

    // Another name and kind: moved, renamed, not trimmed.
    f.model->addNumber(QStringLiteral("Other"), QStringLiteral("+49302"), ContactProperties::MobilePhone);
    // The number is the key, not the name or the kind. +49302 goes from row 4 to row 1, and as the
    // list does not grow beyond five, +49301 stays at the end.
    QCOMPARE(numbers(*f.model), (QStringList{"+49302", "+49305", "+49304", "+49303", "+49301"}));
    QVERIFY(f.model->index(1, 0).data().toString().contains(QStringLiteral("Other")));
    QVERIFY(f.model->index(1, 0).data().toString().contains(
        f.model->contactPropertyToString(ContactProperties::MobilePhone)));

    // Exactly the same entry again: only moved.
    f.model->addNumber(QStringLiteral("N3"), QStringLiteral("+49303"), ContactProperties::WorkPhone);
    QCOMPARE(numbers(*f.model), (QStringList{"+49303", "+49302", "+49305", "+49304", "+49301"}));
    QCOMPARE(added.count(), 0);
}

void TestCoreObjectListModel::normalisedLookup()
{
    RecentFixture f;
    f.model->addNumber(QString(), QStringLiteral("+49 30 1234567"), ContactProperties::NoProperty);
    f.model->addNumber(QString(), QStringLiteral("555-0100"), ContactProperties::NoProperty);
    // Row 2, because 555-0100 was added later and sits in front. The national form matches the
    // stored international one through the number context.
    QCOMPARE(f.model->getIndexOfNumber(QStringLiteral("030/1234567")), 2);
    QCOMPARE(f.model->getIndexOfNumber(QStringLiteral("0049 30 1234567")), 2);
    QCOMPARE(f.model->getIndexOfNumber(QStringLiteral("555-0100")), 1);
    QCOMPARE(f.model->getIndexOfNumber(QStringLiteral("+49 30 7654321")), 0);

    // Without a number context only the plain forms compare.
    CoreObjectListModel plain(nullptr, nullptr, CoreHandle(), nullptr, nullptr);
    // A model without an account or services still keeps its list in memory.
    plain.addNumber(QString(), QStringLiteral("+49 30 1234567"), ContactProperties::NoProperty);
    // Spaces and dashes are ignored even without a number context, but turning 030 into +49 30
    // needs one, so the next lookup gives 0.
    QCOMPARE(plain.getIndexOfNumber(QStringLiteral("+49-30-1234567")), 1);
    QCOMPARE(plain.getIndexOfNumber(QStringLiteral("030 1234567")), 0);
}

void TestCoreObjectListModel::display()
{
    RecentFixture f;
    f.model->addNumber(QStringLiteral("Sam"), QStringLiteral("+111"), ContactProperties::NoProperty);
    f.model->addNumber(QString(), QStringLiteral("+222"), ContactProperties::Extension);
    f.model->addNumber(QStringLiteral("Lena"), QStringLiteral("+333"), ContactProperties::PersonalPhone);
    // The newest entry is in row 1, so Sam is in row 3. A name without a kind, like a kind without
    // a name in row 2, shows the bare number: the long form needs both.
    QCOMPARE(f.model->index(3, 0).data().toString(), QStringLiteral("+111"));
    QCOMPARE(f.model->index(2, 0).data().toString(), QStringLiteral("+222"));
    const QString named = f.model->index(1, 0).data().toString();
    const QString label = f.model->contactPropertyToString(ContactProperties::PersonalPhone);
    // The parts may be joined by translated text, so the test checks just their order: name, kind,
    // number.
    QVERIFY(named.indexOf(QStringLiteral("Lena")) < named.indexOf(label));
    QVERIFY(named.indexOf(label) < named.indexOf(QStringLiteral("+333")));

    QStringList labels;
    for (Property type : {ContactProperties::WorkPhone, ContactProperties::MobilePhone,
                          ContactProperties::PersonalPhone, ContactProperties::Extension})
        labels.append(f.model->contactPropertyToString(type));
    // The size stays at 4 only if the four labels differ from one another. One of them could still
    // be empty, which is why that is checked separately.
    labels.removeDuplicates();
    QCOMPARE(labels.size(), 4);
    QVERIFY(!labels.contains(QString()));
    QVERIFY(f.model->contactPropertyToString(ContactProperties::Pager).isEmpty());
    QVERIFY(f.model->contactPropertyToString(ContactProperties::NoProperty).isEmpty());
    // Three numbers and two fixed rows fill rows 0 to 4. Row 5 has no valid index, so it has no
    // data.
    QVERIFY(!f.model->index(5, 0).data().isValid());
}

void TestCoreObjectListModel::storedListRoundTrip()
{
    auto account = recentAccount();
    {
        // The inner block destroys this model before the store is read, so the test holds whether
        // the list is written at each change or at the end.
        CoreObjectListModel model(account.get(), nullptr, CoreHandle(), nullptr, nullptr);
        model.addNumber(QStringLiteral("Ravi"), QStringLiteral("+4412"), ContactProperties::MobilePhone);
        model.addNumber(QString(), QStringLiteral("+4413"), ContactProperties::NoProperty);
    }
    const QJsonObject stored = QJsonDocument::fromJson(storedText(account.get()).toUtf8()).object();
    QCOMPARE(stored.value(QStringLiteral("version")).toInt(), 1);
    QCOMPARE(stored.value(QStringLiteral("numbers")).toArray().size(), 2);

    CoreObjectListModel again(account.get(), nullptr, CoreHandle(), nullptr, nullptr);
    QCOMPARE(numbers(again), (QStringList{"+4413", "+4412"}));
    // The expected text goes through the model's own translation context, so it matches in a
    // translated run too. Ravi was added first and comes back in row 2, with name and kind intact.
    QCOMPARE(again.index(2, 0).data().toString(),
             CoreObjectListModel::tr("%1, %2: %3")
                 .arg(QStringLiteral("Ravi"),
                      again.contactPropertyToString(ContactProperties::MobilePhone),
                      QStringLiteral("+4412")));
}

void TestCoreObjectListModel::longStoredListLoadsWhole()
{
    auto account = recentAccount();
    storeText(account.get(), storedList(1, 8));
    CoreObjectListModel model(account.get(), nullptr, CoreHandle(), nullptr, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The limit of five is not applied while loading: eight stored numbers and two fixed rows make
    // ten.
    QCOMPARE(model.rowCount(), 10);
    model.addNumber(QString(), QStringLiteral("+999"), ContactProperties::NoProperty);
    // The next addition trims the list to five in one go. Of the nine numbers, +1004 to +1007 drop
    // off the end.
    QCOMPARE(numbers(model), (QStringList{"+999", "+1000", "+1001", "+1002", "+1003"}));
}

// The outcome depends on userChangesList alone. A number that comes from the core must not cost
// the user the list a newer build stored.
void TestCoreObjectListModel::newerStoredVersion_data()
{
    QTest::addColumn<bool>("userChangesList");
    QTest::addColumn<bool>("numberArrives");
    QTest::newRow("kept") << false << false;
    QTest::newRow("kept when the core adds a number") << false << true;
    QTest::newRow("replaced after a change") << true << false;
}

void TestCoreObjectListModel::newerStoredVersion()
{
    QFETCH(bool, userChangesList);
    QFETCH(bool, numberArrives);
    auto account = recentAccount();
    const QString newer = storedList(2, 3);
    storeText(account.get(), newer);
    {
        CoreObjectListModel model(account.get(), nullptr, CoreHandle(), nullptr, nullptr);
        // A list of version 2 is not loaded, so just the two fixed rows are there although three
        // numbers are stored.
        QCOMPARE(model.rowCount(), 2);
        if (numberArrives)
            model.ensureNumber(QStringLiteral("+888"));
        // addNumber() counts as a change by the user and overwrites the newer list, while
        // ensureNumber() above leaves the stored text as it is.
        if (userChangesList)
            model.addNumber(QString(), QStringLiteral("+777"), ContactProperties::NoProperty);
    }
    if (!userChangesList) {
        // A later run of the newer build still finds its list.
        QCOMPARE(storedText(account.get()), newer);
        return;
    }
    const QJsonObject stored = QJsonDocument::fromJson(storedText(account.get()).toUtf8()).object();
    QCOMPARE(stored.value(QStringLiteral("version")).toInt(), 1);
    CoreObjectListModel again(account.get(), nullptr, CoreHandle(), nullptr, nullptr);
    // The three numbers of the newer list are gone after the overwrite, not merged with the new
    // one.
    QCOMPARE(numbers(again), QStringList{"+777"});
}

void TestCoreObjectListModel::ownerLookup_data()
{
    QTest::addColumn<bool>("withLookup");
    QTest::addColumn<int>("ownerProperty"); // the owner's property holding the number
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind"); // as its label: property of the stored kind

    QTest::newRow("owner's mobile") << true << int(ContactProperties::MobilePhone)
                                    << QStringLiteral("Sam Okafor") << int(ContactProperties::MobilePhone);
    // An empty name means that the bare number is expected. The lookup can find this owner, but a
    // pager has no label, so there is no kind to show.
    QTest::newRow("owner's pager has no kind") << true << int(ContactProperties::Pager)
                                               << QString() << int(ContactProperties::NoProperty);
    QTest::newRow("no lookup service") << false << int(ContactProperties::MobilePhone) << QString()
                                       << int(ContactProperties::NoProperty);
}

void TestCoreObjectListModel::ownerLookup()
{
    QFETCH(bool, withLookup);
    QFETCH(int, ownerProperty);
    QFETCH(QString, name);
    QFETCH(int, kind);

    Contact owner;
    owner.setValue(ContactProperties::DisplayName, QStringLiteral("Sam Okafor"));
    owner.setValue(ownerProperty, QStringLiteral("+4930555"));
    // Declared after the owner and before the model, so it is destroyed after the model that uses
    // it and before the contact it was given.
    CoreContactLookup lookup;
    lookup.addContact(&owner);
    auto account = recentAccount();
    CoreObjectListModel model(account.get(), nullptr, CoreHandle(), withLookup ? &lookup : nullptr,
                             nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy added(&model, &CoreObjectListModel::numberAdded);

    model.ensureNumber(QStringLiteral("+4930555"));
    QCOMPARE(numbers(model), QStringList{"+4930555"});
    // A number added by ensureNumber() is announced in the same way as one added by addNumber().
    QCOMPARE(added.count(), 1);
    const QString shown = model.index(1, 0).data().toString();
    if (name.isEmpty()) {
        QCOMPARE(shown, QStringLiteral("+4930555"));
    } else {
        QVERIFY(shown.contains(name));
        QVERIFY(shown.contains(model.contactPropertyToString(Property(kind))));
    }

    // A listed number (in any form) is not added again.
    model.ensureNumber(QStringLiteral("+49 30 555"));
    // An empty number is ignored here as well, which leaves one number and the two fixed rows.
    model.ensureNumber(QString());
    QCOMPARE(model.rowCount(), 3);
}

void TestCoreObjectListModel::ownerDetailsRequest()
{
    RecentFixture f;
    Contact partial;
    // A contact that needs completion makes the model ask the details service instead of taking
    // the name at once.
    partial.setNeedsCompletion(true);
    partial.setValue(ContactProperties::DisplayName, QStringLiteral("Lena Fischer"));
    partial.setValue(ContactProperties::MobilePhone, QStringLiteral("+4930777"));
    Contact full;
    full.setValue(ContactProperties::DisplayName, QStringLiteral("Lena F."));
    full.setValue(ContactProperties::Email, QStringLiteral("lena@lumeris.test"));
    f.lookup.addContact(&partial);
    f.lookup.addContact(&full);

    // Details arrive: the entry is named after the contact they point to.
    f.model->ensureNumber(QStringLiteral("+4930777"));
    CoreContactDetailsRequest *request = f.details.lastRequest();
    QVERIFY(request);
    QVERIFY(request->needsDetails());
    // The test set this number as the mobile phone only, so the work phone was filled in on the
    // way to the request.
    QCOMPARE(partial.value(ContactProperties::WorkPhone).toString(), QStringLiteral("+4930777"));
    // While the request is open the row shows the bare number, although the partial contact
    // already has a name.
    QCOMPARE(f.model->index(1, 0).data().toString(), QStringLiteral("+4930777"));
    // The reply maps property numbers, written as text, to values. Its email address leads to the
    // second contact, and the number under WorkPhone gives the entry its kind.
    request->complete({{QString::number(ContactProperties::Email), QStringLiteral("lena@lumeris.test")},
                       {QString::number(ContactProperties::WorkPhone), QStringLiteral("+4930777")}});
    // The full stop matters: "Lena Fischer" does not contain "Lena F.", so this passes only with
    // the name of the second contact.
    QVERIFY(f.model->index(1, 0).data().toString().contains(QStringLiteral("Lena F.")));
    QCOMPARE(f.model->rowCount(), 3);
    // The request is done with: a late signal changes nothing.
    request->complete({});
    QCOMPARE(f.model->rowCount(), 3);

    // A failed request leaves the number without a name.
    Contact other;
    other.setNeedsCompletion(true);
    other.setValue(ContactProperties::DisplayName, QStringLiteral("Ravi"));
    other.setValue(ContactProperties::Extension, QStringLiteral("4711"));
    f.lookup.addContact(&other);
    f.model->ensureNumber(QStringLiteral("4711"));
    // The second number got a request of its own, so the failure below does not touch the finished
    // one.
    QVERIFY(f.details.lastRequest() != request);
    f.details.lastRequest()->fail();
    // After a failure the model does not fall back to the name Ravi, unlike the refused request
    // further down, where the name from the lookup is used.
    QCOMPARE(f.model->index(1, 0).data().toString(), QStringLiteral("4711"));
    QCOMPARE(f.model->rowCount(), 4);

    // No request made: named from the contact the lookup found.
    f.details.setRefusing(true);
    Contact third;
    third.setNeedsCompletion(true);
    third.setValue(ContactProperties::DisplayName, QStringLiteral("Noor"));
    third.setValue(ContactProperties::PersonalPhone, QStringLiteral("+4930888"));
    f.lookup.addContact(&third);
    f.model->ensureNumber(QStringLiteral("+4930888"));
    QVERIFY(f.model->index(1, 0).data().toString().contains(QStringLiteral("Noor")));
}

void TestCoreObjectListModel::numbersAreNotLogged()
{
    // Created before the fixture, so it is there while the model is built and outlives it.
    MemoryLogAppender log;
    RecentFixture f;
    Contact partial;
    partial.setNeedsCompletion(true);
    partial.setValue(ContactProperties::Extension, QStringLiteral("8642"));
    f.lookup.addContact(&partial);
    f.model->ensureNumber(QStringLiteral("8642"));
    // Failing the request takes the number through the error path as well as the lookup and the
    // request.
    f.details.lastRequest()->fail();
    // Without an entry in the log the next check would pass without proving anything.
    QVERIFY(!log.entries().isEmpty());
    QVERIFY(!log.contains(QStringLiteral("8642")));
}

QTEST_MAIN(TestCoreObjectListModel)
#include "tst_coreobjectlistmodel.moc"
