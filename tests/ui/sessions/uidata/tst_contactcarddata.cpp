// The contact card's data over the stand-in core: which contact it shows,
// the mode rule, the field order, adding, editing, deleting and filling a
// contact from the directory, with the core's answers scripted (stored,
// refused, removed meanwhile), and outside values shown as one plain line.

#include "commscore/CommsCore.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/contacts/CoreContactService.h"
#include "commscore/contacts/FieldData.h"
#include "commscore/control/CoreControl.h"
#include "commscore/directory/CoreContactDirectoryLookup.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/services/CoreService.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "tests/support/SignedInCore.h"
#include "tests/support/TestProvider.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/items/EditableListModel.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/uidata/ContactCardData.h"
#include "ui/sessions/uidata/ContactCardModes.h"
#include "ui/sessions/uidata/ContactFieldsProxy.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Drives a ContactCardData through Qt Test against one signed-in core that lives for the whole
// run. The core is seeded once with a single stored contact; each case then makes its own card,
// acts on it, and compares the card, the contact service and the card's signals. Contacts,
// configuration values and the directory's people are shared between cases, so init sets the
// starting state before every data row and cleanup removes added contacts and resets
// configuration. A few cases also undo their own change to shared state in their last lines. Where
// a result may arrive through the event loop, the QTRY_ macros wait for it; plain comparisons mean
// the result must be there when the call returns.
const QString samId = QStringLiteral("c-sam");
const QString samNumber = QStringLiteral("+1 555 0101");
const QString unknownNumber = QStringLiteral("+1 555 0199");
// Setting id from which storeAskBeforeDelete builds its key. deleteContact runs with false, with
// true and with no stored value.
constexpr int askBeforeDelete = 35;

// The field rows the provider shows (and lets be edited): display, first
// and last name, work and mobile phone, e-mail.
const QList<int> shownFields{35, 36, 37, 38, 39, 46, 64, 65, 66, 67, 68, 75};

using Modes = ContactCardModes::Mode;

} // namespace

// Members are destroyed in reverse order of declaration, so m_core, declared first, outlives the
// controller and the party that are used along with it.
class TestContactCardData : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these four by name: initTestCase runs once before the first case, init and
    // cleanup run around every data row, and cleanupTestCase runs once at the end.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // The cases run in the order declared here. A slot ending in _data is not a test itself: it
    // fills the table for the slot of the same name, which then runs once per row.
    void resolvesTheContact_data();
    void resolvesTheContact();
    void modeRule_data();
    void modeRule();
    void sameModeOnce();
    void fieldOrder_data();
    void fieldOrder();
    void fieldRowsFollowTheContact();
    void cardActions();
    void add_data();
    void add();
    void addedNumberOfAContact();
    void addLooksUpFirst_data();
    void addLooksUpFirst();
    void importFromDirectory_data();
    void importFromDirectory();
    void trySyncing_data();
    void trySyncing();
    void edit_data();
    void edit();
    void removedWhileEditing();
    void deleteContact_data();
    void deleteContact();
    void deleteQuestionGoesWithTheCard();
    void outsideValuesAreOneLine_data();
    void outsideValuesAreOneLine();

private:
    // A card for a conversation (a stored contact, a party known only by
    // its address, or none).
    std::unique_ptr<ContactCardData> makeCard(QObject *conversation);
    // Looks Sam up by id at each call instead of keeping a pointer between cases.
    Contact *sam() const { return m_core.account()->contextHandle()->findContact(samId); }
    CoreContactService *contacts() const { return m_core.account()->coreService()->contacts(); }
    // Switches the same search source that makeCard hands to the card, so when it is called
    // matters: before makeCard the card starts life with a directory, after it the card was made
    // without one.
    void setDirectory(bool available) { m_core.account()->searchSource()->setDirectoryAvailable(available); }
    // Writes the value, or removes the setting when given an empty QVariant.
    void storeAskBeforeDelete(const QVariant &value);
    // QVERIFY returns only from the function it stands in. If it fails in this helper or in
    // clickText, the test is marked as failed but the calling case carries on with its next line.
    static void click(MessageBoxDialog *box, QDialogButtonBox::StandardButton which);
    static void clickText(MessageBoxDialog *box, const QString &text);

    SignedInCore m_core{QStringLiteral("card@lumeris.test"), QStringLiteral("Pia Sander")};
    // Held by pointer because it is built from the account, which initTestCase reads only after
    // m_core.start has succeeded.
    std::unique_ptr<UiController> m_uiController;
    // A contact that is not in the core's list, made afresh for every row and passed to makeCard
    // as a conversation with someone unknown.
    std::unique_ptr<Contact> m_unknownParty;
};

void TestContactCardData::initTestCase()
{
    // Sam has a work phone but no mobile phone; addedNumberOfAContact relies on that when it
    // checks that his mobile value is still unset.
    const QJsonArray people{QJsonObject{{"id", samId},
                                        {"address", "sam.okafor@lumeris.test"},
                                        {"displayName", "Sam Okafor"},
                                        {"email", "sam.okafor@lumeris.test"},
                                        {"workPhone", samNumber}}};
    // The people go into the provider's account inside the callback given to start, and the lambda
    // keeps its own copy of the array. If start returns false, set-up ends here and no case runs.
    QVERIFY(m_core.start([this, people](QObject *) { return m_core.provider()->changeAccount({{"contacts", people}}); }));
    for (int id : shownFields)
        CoreControl::setConfigurationValue(id, true);
    CoreAccount *account = m_core.account();
    m_uiController = std::make_unique<UiController>(account, account->coreServiceRef(), nullptr, nullptr);
}

void TestContactCardData::init()
{
    // The id is empty and the number serves as both address and name, which is why
    // resolvesTheContact expects the number as display name and as work phone.
    m_unknownParty = std::make_unique<Contact>(QString(), unknownNumber, unknownNumber, nullptr);
    // Off unless a case wants it: addLooksUpFirst and importFromDirectory turn it on before they
    // make the card, trySyncing afterwards.
    setDirectory(false);
    CoreContactDirectoryLookup::clearPeople();
    // modeRule and sameModeOnce turn this off and leave it so; the next row gets it back here.
    contacts()->setListEditable(true);
    // An empty QVariant removes the setting, so a row starts with no stored choice, whatever the
    // one before wrote.
    storeAskBeforeDelete(QVariant());
}

void TestContactCardData::cleanup()
{
    // The card was a local of the case and is already gone, so nothing made by makeCard still uses
    // the party.
    m_unknownParty.reset();
    CommsCore::setFamilyNameFirst(false);
    // An empty QVariant takes back what addLooksUpFirst and trySyncing configured.
    CoreControl::setConfigurationValue(ContactCardData::importPolicyConfiguration, QVariant());
    CoreControl::setConfigurationValue(ContactCardData::xmppConfiguration, QVariant());
    // Contacts a case added go again; Sam stays.
    const QVector<Contact *> all = m_core.account()->contextHandle()->contacts();
    // Walks a list of its own, so entries that removeContact takes out of the core's list cannot
    // upset the loop.
    for (Contact *contact : all) {
        if (contact != sam())
            contacts()->removeContact(contact);
    }
    // Waits until Sam alone is left. Several cases add a contact under the same id, c-ola, so one
    // still in the list would meet the next.
    QTRY_COMPARE(m_core.account()->contextHandle()->contacts().size(), 1);
}

void TestContactCardData::cleanupTestCase()
{
    // The controller was built on the core's account, so it goes while the core still exists.
    m_uiController.reset();
    for (int id : shownFields)
        CoreControl::setConfigurationValue(id, QVariant());
}

// The caller owns the card, which goes at the end of the case unless reset earlier. A null
// conversation is allowed and gives a card with an empty new contact.
std::unique_ptr<ContactCardData> TestContactCardData::makeCard(QObject *conversation)
{
    CoreAccount *account = m_core.account();
    return std::make_unique<ContactCardData>(account, account->coreServiceRef(), conversation,
                                             account->configuration(), m_uiController.get(),
                                             account->searchSource());
}

void TestContactCardData::storeAskBeforeDelete(const QVariant &value)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_core.account()->userSettings());
    // QVariant(false) is valid and is written; only an empty QVariant takes the other branch.
    // "Stored as false" and "not stored" therefore stay two different inputs for deleteContact.
    if (value.isValid())
        QVERIFY(scope.write(scope.makeKey(askBeforeDelete), value));
    else
        scope.remove(scope.makeKey(askBeforeDelete));
}

void TestContactCardData::click(MessageBoxDialog *box, QDialogButtonBox::StandardButton which)
{
    QVERIFY(box);
    // button() returns null if the box lacks that standard button, hence the check before the
    // click.
    QPushButton *button = box->buttonBox()->button(which);
    QVERIFY(button);
    button->click();
}

// For buttons that have their own wording, such as Import, and so cannot be named by a standard
// button value. The whole text must match exactly.
void TestContactCardData::clickText(MessageBoxDialog *box, const QString &text)
{
    QVERIFY(box);
    const QList<QAbstractButton *> buttons = box->buttonBox()->buttons();
    for (QAbstractButton *button : buttons) {
        if (button->text() == text) {
            // Leaves right after the click, since the answer may close the box these buttons
            // belong to.
            button->click();
            return;
        }
    }
    QFAIL("no such button");
}

// --- the contact -------------------------------------------------------------------

void TestContactCardData::resolvesTheContact_data()
{
    QTest::addColumn<QString>("party");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("workPhone");

    QTest::newRow("a stored contact") << "sam" << true << "Sam Okafor" << samNumber;
    // A number that is no contact: a new contact that holds it.
    QTest::newRow("a number") << "number" << false << unknownNumber << unknownNumber;
    // The creation tab's card: an empty new contact.
    QTest::newRow("no conversation") << "none" << false << QString() << QString();
}

void TestContactCardData::resolvesTheContact()
{
    QFETCH(QString, party);
    QFETCH(bool, stored);
    QFETCH(QString, name);
    QFETCH(QString, workPhone);

    QObject *conversation = party == "sam" ? static_cast<QObject *>(sam())
        : party == "number"               ? m_unknownParty.get()
                                          : nullptr;
    std::unique_ptr<ContactCardData> card = makeCard(conversation);
    Contact *contact = card->contact();
    QVERIFY(contact);
    QCOMPARE(contacts()->isStored(contact), stored);
    QCOMPARE(card->property("newContact").toBool(), !stored);
    QCOMPARE(card->displayName(), name);
    QCOMPARE(card->fieldValue(FieldData::WorkPhoneField), workPhone);
    // No mode has been set yet: a new card reports 0 for stored and new contacts alike.
    QCOMPARE(card->mode(), 0);
    // Never the party itself when it is not stored: the card's own contact
    // goes with the card.
    if (!stored) {
        QVERIFY(contact != m_unknownParty.get());
        QVERIFY(contact->cardFlag());
        // A QPointer turns null when its object is destroyed, and QTRY_VERIFY lets the event loop
        // run, so a deletion put off until later passes too.
        QPointer<Contact> own(contact);
        card.reset();
        QTRY_VERIFY(!own);
    }
}

// A written mode becomes ReadOnlyMode if either the list or the contact cannot be changed. None is
// the exception: with a read-only list, AddMode is stored as ReadOnlyMode but None stays None.
void TestContactCardData::modeRule_data()
{
    QTest::addColumn<bool>("listEditable");
    QTest::addColumn<bool>("contactReadOnly");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("stored");

    QTest::newRow("view") << true << false << int(ContactCardModes::ViewMode) << int(ContactCardModes::ViewMode);
    QTest::newRow("edit") << true << false << int(ContactCardModes::EditMode) << int(ContactCardModes::EditMode);
    QTest::newRow("add, list read-only") << false << false << int(ContactCardModes::AddMode)
                                         << int(ContactCardModes::ReadOnlyMode);
    QTest::newRow("none, list read-only") << false << false << int(ContactCardModes::None)
                                          << int(ContactCardModes::None);
    QTest::newRow("edit, contact read-only") << true << true << int(ContactCardModes::EditMode)
                                             << int(ContactCardModes::ReadOnlyMode);
}

void TestContactCardData::modeRule()
{
    QFETCH(bool, listEditable);
    QFETCH(bool, contactReadOnly);
    QFETCH(int, written);
    QFETCH(int, stored);

    std::unique_ptr<ContactCardData> card = makeCard(sam());
    // Start from a mode the written one differs from.
    card->setMode(ContactCardModes::ViewMode);
    // In the view row the card already holds ViewMode, so it moves to None first; otherwise the
    // write under test would change nothing.
    if (written == ContactCardModes::ViewMode)
        card->setMode(ContactCardModes::None);
    // The limits come after the starting mode, so that mode is set without them and the write
    // below is the one that meets the rule.
    contacts()->setListEditable(listEditable);
    contacts()->setContactReadOnly(sam(), contactReadOnly);
    card->setMode(written);
    QCOMPARE(card->mode(), stored);
    // The contact cannot be changed where the list cannot.
    QCOMPARE(card->readOnly(), contactReadOnly || !listEditable);
    // Sam outlives the row and init does not touch this flag, so it is taken back here.
    contacts()->setContactReadOnly(sam(), false);
}

void TestContactCardData::sameModeOnce()
{
    std::unique_ptr<ContactCardData> card = makeCard(sam());
    QSignalSpy changed(card.get(), &ContactCardData::modeChanged);
    card->setProperty("mode", int(ContactCardModes::EditMode));
    card->setProperty("mode", int(ContactCardModes::EditMode));
    QCOMPARE(changed.count(), 1);
    QVERIFY(card->addOrEditMode());
    // Forced to read-only twice: one change.
    contacts()->setListEditable(false);
    card->setMode(ContactCardModes::AddMode);
    card->setMode(ContactCardModes::EditMode);
    QCOMPARE(card->mode(), int(ContactCardModes::ReadOnlyMode));
    // The first change was to EditMode. Everything since adds one more: AddMode and EditMode are
    // both turned into ReadOnlyMode, so the second write finds the mode it would store already
    // there.
    QCOMPARE(changed.count(), 2);
}

// First and last name swap places between the two rows; display name stays in front, and phones
// and e-mail follow in the same order.
void TestContactCardData::fieldOrder_data()
{
    QTest::addColumn<bool>("familyNameFirst");
    QTest::addColumn<QList<int>>("types");

    using namespace FieldData;
    QTest::newRow("given name first") << false
                                      << QList<int>{DisplayNameField, FirstNameField, LastNameField, WorkPhoneField,
                                                    MobilePhoneField, EmailField};
    QTest::newRow("family name first") << true
                                       << QList<int>{DisplayNameField, LastNameField, FirstNameField, WorkPhoneField,
                                                     MobilePhoneField, EmailField};
}

void TestContactCardData::fieldOrder()
{
    QFETCH(bool, familyNameFirst);
    QFETCH(QList<int>, types);

    // Set before the card and its rows are made; cleanup puts it back to false.
    CommsCore::setFamilyNameFirst(familyNameFirst);
    std::unique_ptr<ContactCardData> card = makeCard(sam());
    QAbstractItemModel *model = card->fieldsModel();
    QVERIFY(model);
    // Checks the model's consistency now and on its later signals, and reports a breach as a test
    // failure.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QList<int> shown;
    for (int row = 0; row < model->rowCount(); ++row)
        shown.append(model->index(row, 0).data(EditableListModel::FieldTypeRole).toInt());
    QCOMPARE(shown, types);
    // The reading of a family name comes before the given name as well.
    const QList<int> order = ContactFieldsProxy::familyNameFirstOrder();
    QVERIFY(order.indexOf(FieldData::HiraganaLastNameField) < order.indexOf(FieldData::FirstNameField));
}

void TestContactCardData::fieldRowsFollowTheContact()
{
    const auto types = [](const QAbstractItemModel *model) {
        QList<int> shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown.append(model->index(row, 0).data(EditableListModel::FieldTypeRole).toInt());
        return shown;
    };
    // A contact stores values under a value key, while the rows and fieldValue go by field type;
    // valueKeyOf turns the type into the key that setValue needs.
    const int meetingAddress = ContactCardData::valueKeyOf(FieldData::ConferaEmail);
    std::unique_ptr<ContactCardData> card = makeCard(m_unknownParty.get());
    Contact *contact = card->contact();
    QVERIFY(contact);
    // The rows are made when the card's page first asks for them: what the
    // contact gained before shows all the same, and later changes follow.
    contact->setValue(meetingAddress, QStringLiteral("caller@meet.lumeris.test"));
    QAbstractItemModel *model = card->fieldsModel();
    QVERIFY(model);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(types(model).contains(FieldData::ConferaEmail));
    // Asking again returns the same model, so a page may keep the pointer it got first.
    QCOMPARE(card->fieldsModel(), model);
    // An empty value takes the row away, without a wait and on the same model, while the work
    // phone row stays.
    contact->setValue(meetingAddress, QString());
    QVERIFY(!types(model).contains(FieldData::ConferaEmail));
    QVERIFY(types(model).contains(FieldData::WorkPhoneField));
}

// --- actions -----------------------------------------------------------------------

void TestContactCardData::cardActions()
{
    std::unique_ptr<ContactCardData> card = makeCard(m_unknownParty.get());
    CoreActionsProvider *provider = card->actionsProvider();
    QVERIFY(provider);
    QCOMPARE(provider->offeredActionIds(), ContactCardData::cardActionIds());
    QCOMPARE(provider->subject(), card->contact());
    // The add-contact action stores the card's new contact and says so.
    QSignalSpy triggered(card.get(), &ContactCardData::addContactTriggered);
    // Goes through the provider instead of calling the card, so the link from action to card is
    // tested as well. With the directory off, the contact is stored by the time this returns.
    provider->triggerAction(CoreAction::AddContact);
    QCOMPARE(triggered.count(), 1);
    QVERIFY(contacts()->storedContactFor(card->contact()));
}

// --- adding ------------------------------------------------------------------------

void TestContactCardData::add_data()
{
    QTest::addColumn<QVariantMap>("edits");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("storedName");

    using namespace FieldData;
    // The map's keys are field types written as strings, the form saveFields takes. The names
    // typed here give the display name, while the work phone still comes from the party.
    QTest::newRow("names") << QVariantMap{{QString::number(FirstNameField), "Ola"},
                                          {QString::number(LastNameField), "Berg"}}
                           << true << "Ola Berg";
    QTest::newRow("the number alone") << QVariantMap() << true << unknownNumber;
    // Each refused row has one value its field cannot hold: words in a phone field, and an e-mail
    // address wrapped in a name and angle brackets.
    QTest::newRow("no number") << QVariantMap{{QString::number(MobilePhoneField), "call me"}} << false << QString();
    QTest::newRow("no plain address")
        << QVariantMap{{QString::number(EmailField), "Ola <ola@example.test>"}} << false << QString();
}

void TestContactCardData::add()
{
    QFETCH(QVariantMap, edits);
    QFETCH(bool, saved);
    QFETCH(QString, storedName);

    std::unique_ptr<ContactCardData> card = makeCard(m_unknownParty.get());
    QSignalSpy closed(card.get(), &ContactCardData::close);
    card->setMode(ContactCardModes::AddMode);
    // addedCount runs on across cases, so it is compared with its value just before saving and not
    // with zero.
    const int before = contacts()->addedCount();
    QCOMPARE(card->saveFields(edits), saved);
    if (!saved) {
        // A refused value stores nothing and leaves the card as it was.
        QCOMPARE(contacts()->addedCount(), before);
        QVERIFY(card->property("newContact").toBool());
        QCOMPARE(card->mode(), int(ContactCardModes::AddMode));
        QCOMPARE(closed.count(), 0);
        return;
    }
    QCOMPARE(closed.count(), 1);
    // Asked for again after saving, because the card must now show the stored contact, not the new
    // one it began with.
    Contact *stored = card->contact();
    QVERIFY(contacts()->isStored(stored));
    QVERIFY(!card->property("newContact").toBool());
    QCOMPARE(card->mode(), int(ContactCardModes::ViewMode));
    QCOMPARE(stored->displayName(), storedName);
    QCOMPARE(stored->value(ContactProperties::WorkPhone).toString(), unknownNumber);
    // The core's own search by number must lead to the very object the card shows.
    QCOMPARE(m_core.account()->contextHandle()->findContactByField(ContactProperties::WorkPhone, unknownNumber), stored);
}

void TestContactCardData::addedNumberOfAContact()
{
    // A party known by Sam's number is Sam.
    Contact party(QString(), samNumber, samNumber, nullptr);
    // The party has no id and is not in the list; its number, which is Sam's work phone, is enough
    // to find him.
    QCOMPARE(makeCard(&party)->contact(), sam());

    // A new contact given Sam's number: adding says so instead of making a
    // second Sam.
    std::unique_ptr<ContactCardData> card = makeCard(m_unknownParty.get());
    QSignalSpy closed(card.get(), &ContactCardData::close);
    card->setMode(ContactCardModes::AddMode);
    const int before = contacts()->addedCount();
    // True here means the values were accepted, not that a contact was added: the count stays the
    // same, no close is sent and the card remains in AddMode.
    QVERIFY(card->saveFields({{QString::number(FieldData::MobilePhoneField), samNumber}}));
    QCOMPARE(contacts()->addedCount(), before);
    QCOMPARE(closed.count(), 0);
    QCOMPARE(card->mode(), int(ContactCardModes::AddMode));
    QVERIFY(card->property("newContact").toBool());
    MessageBoxDialog *box = card->openBox();
    QVERIFY(box);
    QVERIFY(box->textLabel()->text().contains(QStringLiteral("Sam Okafor")));
    // The text contains a contact's name, so it must not be read as markup.
    QCOMPARE(box->textLabel()->textFormat(), Qt::PlainText);
    click(box, QDialogButtonBox::Ok);
    // Its answer frees the new contact's address.
    QVERIFY(card->contact()->address().isEmpty());
    // Sam did not gain the typed mobile number: he still has no value there.
    QCOMPARE(sam()->value(ContactProperties::MobilePhone), QVariant());
}

void TestContactCardData::addLooksUpFirst_data()
{
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("failing");

    QTest::newRow("nothing found") << false << false;
    QTest::newRow("the directory fails") << false << true;
    QTest::newRow("found, automatic import") << true << false;
}

void TestContactCardData::addLooksUpFirst()
{
    QFETCH(bool, found);
    QFETCH(bool, failing);

    if (found) {
        CoreContactDirectoryLookup::addPerson({{"5", "Ines"}, {"7", "Varga"}, {"20", unknownNumber}});
        // With this policy the details found are taken over without a question, so firstName() is
        // Ines further down though no box was answered.
        CoreControl::setConfigurationValue(ContactCardData::importPolicyConfiguration, QStringLiteral("automatic"));
    }
    CoreContactDirectoryLookup::setFailing(failing);
    setDirectory(true);
    std::unique_ptr<ContactCardData> card = makeCard(m_unknownParty.get());
    // The card's own look-up is still under way: adding looks up first.
    QVERIFY(card->syncingPossible());
    card->setMode(ContactCardModes::AddMode);
    QSignalSpy closed(card.get(), &ContactCardData::close);
    // Taken after the card was made, so a look-up it had already started is not counted; the
    // difference of one below belongs to addContact.
    const int started = CoreContactDirectoryLookup::startedCount();
    card->addContact();
    // addContact returns before anything is settled: the add is pending and the card stays open
    // until the look-up ends.
    QVERIFY(card->addPending());
    QCOMPARE(closed.count(), 0);
    // The look-up is a child of the card, so finding none means it has ended and been destroyed.
    QTRY_VERIFY(!card->findChild<CoreContactDirectoryLookup *>());
    // Details imported without asking leave the stored contact on the card.
    QCOMPARE(closed.count(), found ? 0 : 1);
    QCOMPARE(CoreContactDirectoryLookup::startedCount() - started, 1);
    // Stored in all three rows: a directory that fails or finds nobody does not prevent the add.
    Contact *stored = card->contact();
    QVERIFY(contacts()->isStored(stored));
    QCOMPARE(stored->firstName(), found ? QStringLiteral("Ines") : QString());
    // init does not reset this, so the failing row must not leave it on for later cases.
    CoreContactDirectoryLookup::setFailing(false);
}

void TestContactCardData::importFromDirectory_data()
{
    QTest::addColumn<bool>("accept");

    QTest::newRow("import") << true;
    QTest::newRow("keep the card's") << false;
}

void TestContactCardData::importFromDirectory()
{
    QFETCH(bool, accept);

    CoreContactDirectoryLookup::addPerson(
        {{"5", "Ines"}, {"7", "Varga <b>"}, {"20", unknownNumber}, {"34", "ines.varga@example.test"}});
    setDirectory(true);
    std::unique_ptr<ContactCardData> card = makeCard(m_unknownParty.get());
    QSignalSpy possible(card.get(), &ContactCardData::importFromDirectoryPossibleChanged);
    // Waits for the look-up that the card began by itself; once details are on offer,
    // syncingPossible is false.
    QTRY_VERIFY(card->importFromDirectoryPossible());
    QVERIFY(!card->syncingPossible());
    card->importFromDirectory();
    MessageBoxDialog *box = card->openBox();
    QVERIFY(box);
    // The directory's values are text in the question, never markup.
    QVERIFY(box->textLabel()->text().contains(QStringLiteral("Ines Varga <b>")));
    // Import is a button with its own text, No is a standard one, hence the two helpers.
    if (accept)
        clickText(box, QStringLiteral("Import"));
    else
        click(box, QDialogButtonBox::No);
    Contact *contact = card->contact();
    QCOMPARE(contact->firstName(), accept ? QStringLiteral("Ines") : QString());
    QCOMPARE(card->fieldValue(FieldData::EmailField),
             accept ? QStringLiteral("ines.varga@example.test") : QString());
    // Importing uses the offer up; declining leaves it open, so the user can still import later.
    QCOMPARE(card->importFromDirectoryPossible(), !accept);
    // Nothing was stored by importing alone.
    QVERIFY(!contacts()->isStored(contact));
}

void TestContactCardData::trySyncing_data()
{
    QTest::addColumn<int>("fieldType");
    QTest::addColumn<bool>("xmpp");
    QTest::addColumn<bool>("looksUp");

    using namespace FieldData;
    QTest::newRow("work phone") << int(WorkPhoneField) << false << true;
    QTest::newRow("pager") << int(PagerField) << false << false;
    // With the chat service configured, the work phone no longer starts a look-up and the e-mail
    // address does.
    QTest::newRow("work phone, chat service") << int(WorkPhoneField) << true << false;
    QTest::newRow("e-mail, chat service") << int(EmailField) << true << true;
}

void TestContactCardData::trySyncing()
{
    QFETCH(int, fieldType);
    QFETCH(bool, xmpp);
    QFETCH(bool, looksUp);

    CoreControl::setConfigurationValue(ContactCardData::xmppConfiguration, xmpp);
    std::unique_ptr<ContactCardData> card = makeCard(m_unknownParty.get());
    // Turned on after the card is made, so that the look-ups counted below come from trySyncing
    // and not from making the card.
    setDirectory(true);
    const int started = CoreContactDirectoryLookup::startedCount();
    card->trySyncing(fieldType);
    QCOMPARE(CoreContactDirectoryLookup::startedCount() - started, looksUp ? 1 : 0);
}

// --- editing and deleting --------------------------------------------------------

void TestContactCardData::edit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("stored");

    QTest::newRow("a number") << "+1 555 0111" << true << "+1 555 0111";
    QTest::newRow("letters") << "five five five" << false << samNumber;
    // A one-line field keeps one line.
    QTest::newRow("a number with a line break") << "+1 555\n0111" << true << "+1 555 0111";
}

void TestContactCardData::edit()
{
    QFETCH(QString, typed);
    QFETCH(bool, saved);
    QFETCH(QString, stored);

    std::unique_ptr<ContactCardData> card = makeCard(sam());
    card->setMode(ContactCardModes::EditMode);
    QSignalSpy changed(card.get(), &ContactCardData::contactChanged);
    QCOMPARE(card->saveFields({{QString::number(FieldData::WorkPhoneField), typed}}), saved);
    QCOMPARE(sam()->value(ContactProperties::WorkPhone).toString(), stored);
    QCOMPARE(card->mode(), int(saved ? ContactCardModes::ViewMode : ContactCardModes::EditMode));
    // A save reports contactChanged at least once; a refused value must not report it at all.
    QCOMPARE(changed.isEmpty(), !saved);
    // Sam is shared by the rows. Without this, the letters row would find +1 555 0111 from the
    // first row where it expects his original number.
    sam()->setValue(ContactProperties::WorkPhone, samNumber);
}

void TestContactCardData::removedWhileEditing()
{
    Contact *ola = m_core.account()->contextHandle()->addContact(QStringLiteral("c-ola"), QStringLiteral("ola@x.test"),
                                                                 QStringLiteral("Ola Berg"));
    std::unique_ptr<ContactCardData> card = makeCard(ola);
    card->setMode(ContactCardModes::EditMode);
    QSignalSpy cancelled(card.get(), &ContactCardData::cancelEdit);
    QSignalSpy closed(card.get(), &ContactCardData::close);
    // Removes the contact behind the card's back. Both signals, the return to ViewMode and the
    // message must be there when this call returns.
    contacts()->removeContact(ola);
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(card->mode(), int(ContactCardModes::ViewMode));
    QVERIFY(card->openBox());
    // What the page still holds has nowhere to go.
    QVERIFY(!card->saveFields({{QString::number(FieldData::FirstNameField), "Ola"}}));
    // The card outlives its contact. The pointer may clear only after the event loop has run, so
    // this waits for it.
    QTRY_VERIFY(!card->contact());
}

void TestContactCardData::deleteContact_data()
{
    // An answer of 0 means that no question is expected.
    QTest::addColumn<QVariant>("ask");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");

    QTest::newRow("without asking") << QVariant(false) << 0 << true;
    // With no stored choice the card asks, just as it does for a stored true.
    QTest::newRow("yes") << QVariant() << int(QDialogButtonBox::Yes) << true;
    QTest::newRow("no") << QVariant(true) << int(QDialogButtonBox::No) << false;
}

void TestContactCardData::deleteContact()
{
    QFETCH(QVariant, ask);
    QFETCH(int, answer);
    QFETCH(bool, deleted);

    storeAskBeforeDelete(ask);
    // A name longer than the question shows whole.
    const QString name = QStringLiteral("Ola Berg-Lindqvist-Haraldsen of Bergen Norway");
    Contact *ola = m_core.account()->contextHandle()->addContact(QStringLiteral("c-ola"), QStringLiteral("ola@x.test"), name);
    // Tells whether the contact was destroyed without touching ola, which dangles after a
    // deletion.
    QPointer<Contact> guard(ola);
    std::unique_ptr<ContactCardData> card = makeCard(ola);
    card->setMode(ContactCardModes::ViewMode);
    QSignalSpy closed(card.get(), &ContactCardData::close);
    card->deleteContact();
    if (answer != 0) {
        MessageBoxDialog *box = card->deleteQuestion();
        QVERIFY(box);
        const QString text = box->textLabel()->text();
        // The name has 45 characters; the question shows the first 30, "Ola
        // Berg-Lindqvist-Haraldsen o", and an ellipsis. The next check makes sure the 31st, the f
        // of "of", is not there.
        QVERIFY(text.contains(name.left(30) + QStringLiteral("…")));
        QVERIFY(!text.contains(name.left(31)));
        click(box, QDialogButtonBox::StandardButton(answer));
    }
    QCOMPARE(closed.count(), deleted ? 1 : 0);
    if (deleted)
        QTRY_VERIFY(!guard);
    else
        QVERIFY(contacts()->isStored(ola));
}

void TestContactCardData::deleteQuestionGoesWithTheCard()
{
    Contact *ola = m_core.account()->contextHandle()->addContact(QStringLiteral("c-ola"), QStringLiteral("ola@x.test"),
                                                                 QStringLiteral("Ola Berg"));
    std::unique_ptr<ContactCardData> card = makeCard(ola);
    // init removed the stored choice, so this opens the question and deletes nothing yet.
    card->deleteContact();
    QPointer<MessageBoxDialog> box = card->deleteQuestion();
    QVERIFY(box);
    // The session (and its card) goes while the question is open.
    card.reset();
    // The question goes with its card, and going unanswered does not count as yes: the contact is
    // still stored.
    QTRY_VERIFY(!box);
    QVERIFY(contacts()->isStored(ola));
}

void TestContactCardData::outsideValuesAreOneLine_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("markup") << "<b>Sam</b> &amp;" << "<b>Sam</b> &amp;";
    // Each break or tab becomes a space of its own and runs are not merged: \n gives one space,
    // \r\t gives two.
    QTest::newRow("line breaks") << "Sam\nOkafor\r\tJr" << "Sam Okafor  Jr";
    // Other control characters are dropped without a space in their place, so the two parts join
    // up.
    QTest::newRow("control characters") << QStringLiteral("Sam") + QChar(0x7) + QChar(0x1b) + "Okafor"
                                        << "SamOkafor";
    // The direction mark is kept: it is neither a line break nor a control character like those
    // above.
    QTest::newRow("right-to-left mark") << QStringLiteral("Sam") + QChar(0x200f) << QStringLiteral("Sam") + QChar(0x200f);
    // Cut to 1024 characters, so a huge outside value cannot reach the card whole.
    QTest::newRow("100000 characters") << QString(100000, QLatin1Char('x')) << QString(1024, QLatin1Char('x'));
}

void TestContactCardData::outsideValuesAreOneLine()
{
    QFETCH(QString, value);
    QFETCH(QString, shown);

    // Declared before the card and so destroyed after it, which keeps the conversation alive as
    // long as the card.
    Contact party(QString(), unknownNumber, value, nullptr);
    std::unique_ptr<ContactCardData> card = makeCard(&party);
    QCOMPARE(card->fieldValue(FieldData::DisplayNameField), shown);
}

// Supplies main() with the application object that the dialogs need. The moc include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestContactCardData)
#include "tst_contactcarddata.moc"
