// A contact's values by key: the texts a directory contact is made with and
// every value set later answer as a plain list of values by key does (the
// same value of the same type, an invalid one for a key without a value),
// whatever the order of the changes, and each change is reported once, to
// the owner and by valueChanged.

#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"

#include <QHash>
#include <QSignalSpy>
#include <QTest>

namespace {

using Change = QPair<int, QVariant>;

// The keys compared after each change: those a directory contact holds from
// the start and a few it does not.
const int comparedKeys[] = {Contact::IdentifierValue,     Contact::AddressValue,     ContactProperties::DisplayName,
                            ContactProperties::Email,     ContactProperties::WorkPhone, ContactProperties::MobilePhone,
                            Contact::NoteValue,           Contact::SortNameValue};

// Keeps the reported keys in order and with repeats, so a change reported twice shows as an extra
// entry and not just as a key that was seen.
class CountingOwner : public ContactOwner
{
public:
    void ownedContactChanged(Contact *, int valueKey) override { changedKeys.append(valueKey); }
    void ownedContactDeleted(Contact *) override {}
    QList<int> changedKeys;
};

// What a contact answered as a plain list of values by key.
class ExpectedValues
{
public:
    // A key that was never set gives an invalid QVariant, which is what the contact must answer
    // for it too.
    QVariant value(int key) const { return m_values.value(key); }
    // Whether the value changes.
    bool set(int key, const QVariant &value)
    {
        // QVariant's own equality decides what counts as a change. For a key without a value the
        // left side is an invalid QVariant, so clearing what was never set changes nothing.
        if (m_values.value(key) == value)
            return false;
        // Clearing stores the invalid value under the key instead of removing the key; value()
        // answers the same either way.
        m_values.insert(key, value);
        return true;
    }

private:
    QHash<int, QVariant> m_values;
};

} // namespace

// addColumn and QFETCH need the list type known to Qt's meta-type system. The macro specializes
// one of Qt's templates, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Change>)

class tst_ContactValues : public QObject
{
    Q_OBJECT

private slots:
    void ownContactFollowsItsKind();
    void everyKeyAnswersItsValue_data();
    void everyKeyAnswersItsValue();
    void directoryTextsNeedNoReport();
};

void tst_ContactValues::everyKeyAnswersItsValue_data()
{
    // True makes the contact from its directory texts, false starts from one without values.
    QTest::addColumn<bool>("directory");
    QTest::addColumn<QList<Change>>("changes");
    const QString text = QStringLiteral("person1@mail.lumeris.test");
    QTest::newRow("as made") << true << QList<Change>();
    QTest::newRow("empty contact filled") << false
                                          << QList<Change>{{Contact::IdentifierValue, QStringLiteral("c-1")},
                                                           {ContactProperties::Email, text},
                                                           {ContactProperties::WorkPhone, QStringLiteral("+1 555")}};
    // The e-mail set last is the one the contact was made with, so three calls make two reports.
    QTest::newRow("texts changed") << true
                                   << QList<Change>{{ContactProperties::DisplayName, QStringLiteral("Ann")},
                                                    {Contact::AddressValue, QStringLiteral("ann@lumeris.test")},
                                                    {ContactProperties::Email, text}};
    // All three values are already held from the start, so this row expects no report at all.
    QTest::newRow("same text again") << true
                                     << QList<Change>{{ContactProperties::Email, text},
                                                      {ContactProperties::Email, text},
                                                      {Contact::IdentifierValue, QStringLiteral("c-1")}};
    QTest::newRow("empty text is a value") << true
                                           << QList<Change>{{ContactProperties::WorkPhone, QString()},
                                                            {ContactProperties::DisplayName, QString()}};
    // Three reports: each clearing is a change, and so is setting the same e-mail again once it
    // was cleared.
    QTest::newRow("values cleared") << true
                                    << QList<Change>{{ContactProperties::Email, QVariant()},
                                                     {Contact::AddressValue, QVariant()},
                                                     {ContactProperties::Email, text}};
    // A number, a byte array and a string list go under keys that held texts or nothing; each must
    // come back with its own type, not as a text.
    QTest::newRow("other kinds of value")
        << true
        << QList<Change>{{ContactProperties::WorkPhone, 5550100}, {Contact::IdentifierValue, QByteArray("c-2")},
                         {ContactProperties::DisplayName, QStringList{QStringLiteral("Ann")}}};
    // One key goes from text to number and through further values until it is cleared, so what an
    // earlier kind left behind would show in a later answer.
    QTest::newRow("text after another kind")
        << true
        << QList<Change>{{ContactProperties::Email, 7}, {ContactProperties::Email, QStringLiteral("7")},
                         {ContactProperties::Email, 8}, {ContactProperties::Email, QVariant()}};
    // The letter ł lies outside Latin-1 while ë lies inside it but outside ASCII. The phone number
    // grows from a few characters to 5000 and ends empty, so its length changes both ways while
    // the e-mail changes in between.
    QTest::newRow("texts beyond Latin-1, and long")
        << true
        << QList<Change>{{ContactProperties::WorkPhone, QStringLiteral("+1 555 0199")},
                         {ContactProperties::Email, QString::fromUtf8("łucja@przykład.test")},
                         {ContactProperties::WorkPhone, QString(5000, QLatin1Char('5'))},
                         {ContactProperties::Email, QString::fromUtf8("zoë@lumeris.test")},
                         {ContactProperties::WorkPhone, QStringLiteral("")}};
    QTest::newRow("keys without a plain text")
        << false
        << QList<Change>{{ContactProperties::MobilePhone, QStringLiteral("+1 555 2")},
                         {Contact::NoteValue, QStringLiteral("note")}, {Contact::SortNameValue, QStringLiteral("B")},
                         {ContactProperties::DisplayName, QStringLiteral("A")}};
}

void tst_ContactValues::everyKeyAnswersItsValue()
{
    QFETCH(bool, directory);
    QFETCH(QList<Change>, changes);
    ExpectedValues expected;
    std::unique_ptr<Contact> contact;
    if (directory) {
        // The phone is passed as an empty text and no expected value is set for it below: a
        // contact made without a number has an invalid value under WorkPhone, not an empty text.
        contact = std::make_unique<Contact>(QStringLiteral("c-1"), QStringLiteral("person1@lumeris.test"),
                                            QStringLiteral("Sam Okafor"), QStringLiteral("person1@mail.lumeris.test"),
                                            QString(), nullptr);
        expected.set(Contact::IdentifierValue, QStringLiteral("c-1"));
        expected.set(Contact::AddressValue, QStringLiteral("person1@lumeris.test"));
        expected.set(ContactProperties::DisplayName, QStringLiteral("Sam Okafor"));
        expected.set(ContactProperties::Email, QStringLiteral("person1@mail.lumeris.test"));
    } else {
        contact = std::make_unique<Contact>();
    }
    CountingOwner owner;
    contact->setOwner(&owner);
    QSignalSpy reports(contact.get(), &Contact::valueChanged);
    QList<int> expectedReports;

    // A failing check inside this lambda leaves only the lambda, so the loop below has to ask
    // whether the test has failed. The step and the key go into the message, since one row runs
    // many comparisons.
    const auto compareAll = [&](const QByteArray &step) {
        for (const int key : comparedKeys) {
            const QVariant answer = contact->value(key);
            const QVariant wanted = expected.value(key);
            const QByteArray where = step + " key " + QByteArray::number(key);
            // Equal QVariants may differ in type, as the int 7 and the double 7 do, so the type is
            // compared on its own.
            QVERIFY2(answer.userType() == wanted.userType(), where.constData());
            QVERIFY2(answer == wanted, where.constData());
        }
        // The named getters must agree with the values by key, converted to text: after WorkPhone
        // was set to the number 5550100, phoneNumbers() has to list "5550100".
        QCOMPARE(contact->idText(), expected.value(Contact::IdentifierValue).toString());
        QCOMPARE(contact->address(), expected.value(Contact::AddressValue).toString());
        QCOMPARE(contact->displayName(), expected.value(ContactProperties::DisplayName).toString());
        QCOMPARE(contact->secondAddress(), expected.value(ContactProperties::Email).toString());
        const QString workPhone = expected.value(ContactProperties::WorkPhone).toString();
        const QString mobilePhone = expected.value(ContactProperties::MobilePhone).toString();
        QList<QPair<int, QString>> phones;
        // The work phone comes before the mobile phone, and a key without a value or with an empty
        // text adds no entry.
        if (!workPhone.isEmpty())
            phones.append({ContactProperties::WorkPhone, workPhone});
        if (!mobilePhone.isEmpty())
            phones.append({ContactProperties::MobilePhone, mobilePhone});
        QCOMPARE(contact->phoneNumbers(), phones);
        // The owner must have the same keys in the same order, while for the signal the number of
        // reports is compared.
        QCOMPARE(owner.changedKeys, expectedReports);
        QCOMPARE(reports.count(), expectedReports.size());
        QVERIFY(contact->valueCount() <= contact->valueCapacity());
    };
    // No report is expected yet, so taking an owner must not tell that owner of a change.
    compareAll("made");
    for (int i = 0; i < changes.size(); ++i) {
        const Change &change = changes.at(i);
        // The expectation is worked out from the plain list alone, before the contact sees the
        // value, so the contact's own idea of a change has no part in it.
        if (expected.set(change.first, change.second))
            expectedReports.append(change.first);
        contact->setValue(change.first, change.second);
        compareAll("change " + QByteArray::number(i));
        if (QTest::currentTestFailed())
            return;
    }
    // The owner is declared after the contact and is destroyed before it, so the contact has to
    // let go of it first.
    contact->setOwner(nullptr);
}

void tst_ContactValues::directoryTextsNeedNoReport()
{
    CountingOwner owner;
    Contact contact(QStringLiteral("c-1"), QStringLiteral("person1@lumeris.test"), QStringLiteral("Sam"),
                    QStringLiteral("person1@mail.lumeris.test"), QStringLiteral("+1 555 100001"), nullptr);
    contact.setOwner(&owner);
    // Identifier, address, name, e-mail and phone make five values, and the room is exactly as
    // large: a contact made from texts keeps no spare places.
    QCOMPARE(contact.valueCount(), 5);
    QCOMPARE(contact.valueCapacity(), 5);
    QCOMPARE(contact.callAddress(), QStringLiteral("+1 555 100001"));
    // A value the contact already holds is no change.
    contact.setValue(ContactProperties::WorkPhone, QStringLiteral("+1 555 100001"));
    QVERIFY(owner.changedKeys.isEmpty());
    contact.setOwner(nullptr);
}

// The user's own contact is the one of kind 0, whatever the kind's value
// went through.
void tst_ContactValues::ownContactFollowsItsKind()
{
    Contact contact(QStringLiteral("c-1"), QStringLiteral("person1@lumeris.test"), QStringLiteral("Sam"), nullptr);
    QVERIFY(!contact.isOwnContact());
    // The kind goes from 0 to other numbers, to no value and to a text. Here isOwnContact() is
    // held only to what contactKind() makes of each, so the two cannot drift apart.
    for (const QVariant &kind : {QVariant(0), QVariant(1), QVariant(2), QVariant(), QVariant(QStringLiteral("0"))}) {
        contact.setValue(Contact::ContactKindValue, kind);
        QCOMPARE(contact.isOwnContact(), contact.contactKind() == 0);
    }
    // The loop would also pass if both getters were wrong together, so the plain cases 1 and 0 are
    // checked against fixed answers.
    contact.setValue(Contact::ContactKindValue, 1);
    QVERIFY(!contact.isOwnContact());
    contact.setValue(Contact::ContactKindValue, 0);
    QVERIFY(contact.isOwnContact());
}

QTEST_GUILESS_MAIN(tst_ContactValues)
#include "tst_contactvalues.moc"
