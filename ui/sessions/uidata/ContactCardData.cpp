/*
 * Holds the state behind one contact card: it picks a contact for the conversation, then lets the
 * card's pages view, edit, add or delete it and fill it from the directory. resolve finds or makes
 * the conversation's contact and setContact puts a contact on the card; attach can show another
 * one, so m_contact and m_conversationContact may differ. Directory look-ups answer later in
 * onDirectoryLookupFinished, where m_addPending and the mode decide whether the answer finishes an
 * add, raises a question or only offers an import. An add runs from addContact, perhaps through a
 * look-up, to commit, which swaps the temporary contact for the stored one. Questions are answered
 * by signal, so their handlers look again at which contact the card holds.
 */
#include "ui/sessions/uidata/ContactCardData.h"

#include "commscore/CommsCore.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionItem.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/contacts/CoreContactService.h"
#include "commscore/contacts/FieldData.h"
#include "commscore/directory/CoreContactDirectoryLookup.h"
#include "commscore/search/CoreSearchSource.h"
#include "commscore/services/CoreService.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/items/EditableListModel.h"
#include "ui/sessions/manager/CommsWindowHost.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/ContactCardModes.h"
#include "ui/sessions/uidata/ContactFieldsProxy.h"

#include <QPushButton>
#include <QRegularExpression>

namespace {

// The two texts of client configuration 34 that import directory details
// without asking.
const char *const automaticImportTexts[] = {"automatic", "auto"};

// The application mode in which a party's identity names its contact.
constexpr int identityApplicationMode = 2;
// Client configuration: a contact's identity goes to its attributes.
constexpr int identityToAttributesConfiguration = 12;

// Contact values kept beside the core's own for fields it has no key for.
constexpr int cardValueBase = 1000;

// What a card shows of a value at most; longer values are cut (and elided
// by the page).
constexpr int shownValueLength = 1024;

// The values a conversation's contact hands to a new contact.
const int importedKeys[] = {ContactProperties::DisplayName, ContactProperties::FirstName,
                            ContactProperties::LastName,    ContactProperties::Jid,
                            ContactProperties::WorkPhone,   ContactProperties::MobilePhone,
                            ContactProperties::PersonalPhone, ContactProperties::Extension,
                            ContactProperties::Email,       Contact::IdentifierValue,
                            Contact::AddressValue};

// Picks the fields whose text fieldError checks as a phone number.
bool isNumberField(int type)
{
    switch (type) {
    case FieldData::WorkPhoneField:
    case FieldData::ExtensionField:
    case FieldData::MobilePhoneField:
    case FieldData::PersonalPhoneField:
    case FieldData::PagerField:
    case FieldData::ConferencePhoneField:
        return true;
    default:
        return false;
    }
}

// The Confera address is held to the same e-mail pattern as the ordinary e-mail field, although
// only the latter has a directory attribute.
bool isEmailField(int type)
{
    return type == FieldData::EmailField || type == FieldData::ConferaEmail;
}

// One line of plain text: line breaks and tabs become blanks, other
// control characters go.
QString oneLine(const QString &text)
{
    QString line;
    // Bounded by the shown length, so a huge value does not reserve memory for text that is cut
    // anyway.
    line.reserve(qMin(text.size(), shownValueLength));
    for (const QChar c : text) {
        // The limit counts characters kept, not characters read: dropped control characters do not
        // use up any of the 1024.
        if (line.size() >= shownValueLength)
            break;
        // Tested before the category, because line breaks and tabs are control characters too. In
        // the other order "a", tab, "b" would become "ab" instead of "a b". A carriage return
        // followed by a line feed gives two blanks.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            line.append(QLatin1Char(' '));
        else if (c.category() != QChar::Other_Control)
            line.append(c);
    }
    return line;
}

// Runs the session's own number conversion and looks only at its result code, so the card accepts
// the same numbers as the conversion does. The converted number itself is dropped.
bool looksLikeNumber(const QString &text)
{
    CommsSessionUiData::OverlayResult result = CommsSessionUiData::OverlayDone;
    CommsSessionUiData::dialableNumber(text, &result);
    return result == CommsSessionUiData::OverlayDone;
}

} // namespace

// The actions the card's provider is set up with. Of these, onActionTriggered turns only
// AddContact and ContactDetails into signals of the card.
QList<int> ContactCardData::cardActionIds()
{
    return {CoreAction::ChatConfera, CoreAction::ChatXmpp, CoreAction::Call,     CoreAction::VideoCall,
            CoreAction::OcpCall,     CoreAction::SendEmail, CoreAction::AddContact, CoreAction::ContactDetails};
}

// Maps a card field to the attribute a directory look-up can ask for. -1 means there is none:
// trySyncing then stops, and valueKeyOf goes on to a key of the card's own.
int ContactCardData::directoryAttributeOf(int fieldType)
{
    switch (fieldType) {
    case FieldData::EmailField:
        return ContactProperties::Email;
    case FieldData::WorkPhoneField:
        return ContactProperties::WorkPhone;
    case FieldData::ExtensionField:
        return ContactProperties::Extension;
    case FieldData::MobilePhoneField:
        return ContactProperties::MobilePhone;
    case FieldData::PersonalPhoneField:
        return ContactProperties::PersonalPhone;
    case FieldData::JidField:
        return ContactProperties::Jid;
    default:
        return -1;
    }
}

// Gives the key under which a field's value is read and saved; fieldValue, saveFields and
// editability must all go through it to meet the same value. The names and the pager come first
// because they have a contact key but no directory attribute.
int ContactCardData::valueKeyOf(int fieldType)
{
    switch (fieldType) {
    case FieldData::DisplayNameField:
        return ContactProperties::DisplayName;
    case FieldData::FirstNameField:
        return ContactProperties::FirstName;
    case FieldData::LastNameField:
        return ContactProperties::LastName;
    case FieldData::PagerField:
        return ContactProperties::Pager;
    default:
        break;
    }
    const int attribute = directoryAttributeOf(fieldType);
    // A field with no key so far gets one above the base: a field type numbered 20 would be kept
    // under 1020. Adding the type keeps such fields apart from each other.
    return attribute >= 0 ? attribute : cardValueBase + fieldType;
}

ContactCardData::ContactCardData(CoreAccount *coreContext, const CoreServiceRef &service, QObject *conversation,
                                 CoreConfiguration *configuration, CommsWindowHost *uiController,
                                 CoreSearchSource *searchSource, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_configuration(configuration)
    , m_uiController(uiController)
    , m_searchSource(searchSource)
    , m_context(coreContext)
{
    // The provider has to exist before resolve runs, because setContact hands it the contact as
    // its subject.
    if (uiController) {
        m_actionsProvider = uiController->createActionsProviderOfKind(this, 1, 0);
        if (m_actionsProvider)
            m_actionsProvider->setActionKinds(cardActionIds(), 0);
    } else {
        LOG(4) << "No UI controller: the contact card offers no actions";
    }
    resolve(conversation);
    if (m_contact) {
        refresh();
        // Read by fieldsProxy when the page first asks for the fields: only then are the rows
        // made, and only if the card had a contact here.
        m_hasFieldRows = true;
    } else {
        LOG(4) << "The contact card has no contact: no field rows";
    }
    // The contact service, which hides the constructor's parameter of the same name within this
    // statement.
    if (CoreContactService *service = contacts())
        CHECKED_CONNECT(service, &CoreContactService::contactRemoved, this, &ContactCardData::onContactRemoved);
    if (m_actionsProvider)
        CHECKED_CONNECT(m_actionsProvider, &CoreActionsProvider::triggered, this, &ContactCardData::onActionTriggered);
}

ContactCardData::~ContactCardData()
{
    // The questions ask about this card: they go with it, unanswered.
    if (m_deleteQuestion)
        m_deleteQuestion->deleteLater();
    if (m_box)
        m_box->deleteLater();
    if (CoreContactService *service = contacts()) {
        // Contacts made only for this card go with it.
        service->release(m_contact.data());
        // When the card shows the conversation's own contact, both members name the same object,
        // and it must be released only once.
        if (m_conversationContact != m_contact)
            service->release(m_conversationContact.data());
    }
}

// Asked for anew at each use instead of being kept, since the core service may be absent. The
// result can be null, and callers have to test it.
CoreContactService *ContactCardData::contacts() const
{
    CoreService *service = m_service.service();
    return service ? service->contacts() : nullptr;
}

// Asking for the model makes it on the first call; see fieldsProxy.
QAbstractItemModel *ContactCardData::fieldsModel()
{
    return fieldsProxy();
}

ContactFieldsProxy *ContactCardData::fieldsProxy()
{
    if (m_fieldsModel)
        return m_fieldsModel;
    // Made when first asked for (by the card's page): a sorting proxy is
    // costly to set up, and many sessions, each with its card, may come in
    // one turn.
    m_fieldsModel = new ContactFieldsProxy(this);
    // Without field rows the proxy is still returned, but has no source model and so shows
    // nothing.
    if (m_hasFieldRows) {
        m_fieldRows = new EditableListModel(m_configuration.data(), this);
        m_fieldsModel->setSourceModel(m_fieldRows);
        m_fieldsModel->applyOrder();
        CHECKED_CONNECT(this, &ContactCardData::fieldsEditabilityChanged, m_fieldRows, &EditableListModel::setModes);
        // Changes of editability announced before the rows existed reached nobody here, so the
        // present state is set once by hand after connecting.
        const QPair<bool, bool> pair = editability();
        m_fieldRows->setModes(pair.first, pair.second);
    }
    return m_fieldsModel;
}

// Null when the card was made without a UI controller.
QAbstractItemModel *ContactCardData::actionsProviderModel() const
{
    return m_actionsProvider;
}

Contact *ContactCardData::contact() const
{
    return m_contact.data();
}

MessageBoxDialog *ContactCardData::openBox() const
{
    return m_box.data();
}

MessageBoxDialog *ContactCardData::deleteQuestion() const
{
    return m_deleteQuestion.data();
}

QObject *ContactCardData::contactObject() const
{
    return m_contact.data();
}

// A card without a configuration counts as having XMPP off.
bool ContactCardData::xmppEnabled() const
{
    return m_configuration && m_configuration->boolValue(xmppConfiguration);
}

// False as well when there is no contact or no contact service, so it means "known to be
// uneditable", not "cannot be edited now". setMode relies on it to hold back editing.
bool ContactCardData::readOnly() const
{
    const CoreContactService *service = contacts();
    return m_contact && service && !service->isEditable(m_contact.data());
}

QString ContactCardData::displayName() const
{
    return m_contact ? m_contact->displayName() : QString();
}

// New means that the contact service still holds the contact as temporary; commit ends that state
// by moving the card to the stored contact.
bool ContactCardData::isNewContact() const
{
    const CoreContactService *service = contacts();
    return m_contact && service && service->isTemporary(m_contact.data());
}

// Handed to each message box the card opens.
bool ContactCardData::anyWindowOnTop() const
{
    return m_uiController && m_uiController->isAnyCommunicationsWindowOnTop();
}

// Keeps one general box open at a time: a new one closes the one before it. Passing the same box
// again leaves it open, and passing null closes the old box and keeps none. The question before
// deleting lives in m_deleteQuestion and is not closed from here.
void ContactCardData::keepBox(MessageBoxDialog *box)
{
    if (m_box && m_box != box)
        m_box->closeBox();
    m_box = box;
}

// --- the contact -------------------------------------------------------------------

void ContactCardData::resolve(QObject *conversation)
{
    // The contact is chosen in this order: the party itself if it is stored or there is no
    // service, then the contact the service gives for the conversation, then one found by identity
    // or newly made. The conversation need not be a Contact; party is then null.
    CoreContactService *service = contacts();
    auto *party = qobject_cast<Contact *>(conversation);
    // Without this the earlier party would go on writing its values into the contact that was made
    // for it.
    if (m_party)
        disconnect(m_party.data(), &Contact::valueChanged, this, nullptr);
    m_party = party;
    Contact *found = nullptr;
    if (!service) {
        // Without the core's contact service the party is shown as it is.
        found = party;
    } else if (party && service->isStored(party)) {
        found = party;
    } else {
        found = service->contactForConversation(conversation);
    }
    if (!found && service) {
        // Empty when the conversation is no Contact, which leads to a new contact below, whatever
        // the application mode.
        const QString identity = party ? party->value(Contact::IdentifierValue).toString() : QString();
        if (CommsCore::applicationMode() == identityApplicationMode && !identity.isEmpty())
            found = service->contactByIdentity(identity);
        else
            found = service->newContact();
        // If the service hands back the party itself, there is nothing to copy and no card flag to
        // set.
        if (found && found != party) {
            found->setCardFlag(true);
            if (party && service->isTemporary(found)) {
                importParty(party, found);
                // Until it is stored, the new contact follows what the core
                // learns of the party (its name, say).
                QPointer<Contact> copy(found);
                CHECKED_CONNECT(party, &Contact::valueChanged, this, [this, party, copy] {
                    CoreContactService *current = contacts();
                    // Copying pauses while the user adds or edits, so that a change of the party
                    // does not overwrite what is being entered. It also ends once the copy is gone
                    // or no longer temporary.
                    if (copy && current && current->isTemporary(copy) && m_mode != ContactCardModes::AddMode
                        && m_mode != ContactCardModes::EditMode)
                        importParty(party, copy);
                });
                // The identity fills only an empty nickname; one that is already there is kept.
                if (m_configuration && m_configuration->boolValue(identityToAttributesConfiguration)
                    && !identity.isEmpty() && found->value(Contact::NicknameValue).toString().isEmpty())
                    found->setValue(Contact::NicknameValue, identity);
            }
        }
    }
    CoreContactService *owner = service;
    Contact *previous = m_conversationContact.data();
    m_conversationContact = found;
    // The card follows the conversation only if it shows nothing or showed the conversation's
    // former contact. A contact put on it by attach stays.
    if (!m_contact || m_contact == previous)
        setContact(found);
    // Comes last, when both members have moved on. The former contact is kept if it is still the
    // conversation's or is still on the card.
    if (owner && previous && previous != found && previous != m_contact)
        owner->release(previous);
}

void ContactCardData::importParty(const Contact *party, Contact *contact)
{
    // Keys are contact keys written as decimal text, so key 7 goes in as "7". Values the party
    // does not have are left out, so they cannot blank what the contact already holds.
    QVariantMap values;
    for (int key : importedKeys) {
        const QVariant value = party->value(key);
        if (value.isValid())
            values.insert(QString::number(key), value);
    }
    // A party known only by its number: the number is its work phone.
    if (party->phoneNumbers().isEmpty() && looksLikeNumber(party->address()))
        values.insert(QString::number(ContactProperties::WorkPhone), party->address());
    contact->applyProperties(values, QVariantMap(), 0);
}

void ContactCardData::setConversation(QObject *conversation)
{
    // Resolving again would make another temporary contact and drop the present one with its
    // values, so a conversation the card already stands for is left alone.
    const auto *party = qobject_cast<Contact *>(conversation);
    if (party && m_conversationContact && party == m_conversationContact)
        return;
    // The same party again (its card already stands for it).
    const CoreContactService *service = contacts();
    // Compares addresses, since the temporary contact is a different object from its party. An
    // empty address proves nothing, so two parties without one are not taken for the same.
    if (party && m_conversationContact && service && service->isTemporary(m_conversationContact)
        && !party->address().isEmpty() && party->address() == m_conversationContact->address())
        return;
    resolve(conversation);
}

// The first value says that the display name is to be hidden, the second that there is a Confera
// address. A contact named "Ann" with neither an identifier nor such an address gives true and
// false. The order must match the parameters of fieldsEditabilityChanged and setModes.
QPair<bool, bool> ContactCardData::editability() const
{
    if (!m_contact)
        return {false, false};
    const bool hideDisplayName =
        m_contact->value(Contact::IdentifierValue).toString().isEmpty() && !m_contact->displayName().isEmpty();
    const bool conferaEmail = !m_contact->value(valueKeyOf(FieldData::ConferaEmail)).toString().isEmpty();
    return {hideDisplayName, conferaEmail};
}

void ContactCardData::setContact(Contact *contact)
{
    // Null is let through even if the card is already empty, so the provider's subject is cleared
    // and the change announced.
    if (contact == m_contact && contact)
        return;
    // Removes the handlers connected below from the former contact; otherwise its later changes or
    // its end would still act on this card.
    if (m_contact)
        disconnect(m_contact.data(), nullptr, this, nullptr);
    m_contact = contact;
    // Set before the signal, so that pages reacting to contactChanged find the actions already
    // about the new contact.
    if (m_actionsProvider)
        m_actionsProvider->setSubject(contact);
    emit contactChanged();
    if (!contact)
        return;
    CHECKED_CONNECT(contact, &Contact::valueChanged, this, [this] {
        emit contactChanged();
        const QPair<bool, bool> pair = editability();
        emit fieldsEditabilityChanged(pair.first, pair.second);
    });
    // A contact that goes leaves the card with the conversation's (or none).
    CHECKED_CONNECT(contact, &QObject::destroyed, this, [this] {
        // If the contact that goes is the conversation's own, there is no other to fall back to,
        // and only the change is announced.
        Contact *fallback = m_conversationContact.data();
        if (fallback && fallback != m_contact)
            setContact(fallback);
        else
            emit contactChanged();
    });
    // Sent at once, because field rows that already exist would otherwise keep the modes of the
    // former contact until a value changes.
    const QPair<bool, bool> pair = editability();
    emit fieldsEditabilityChanged(pair.first, pair.second);
}

void ContactCardData::attach(QObject *contact, int mode)
{
    auto *shown = qobject_cast<Contact *>(contact);
    // A missing object, or one that is no Contact, means the conversation's contact.
    if (!shown)
        shown = m_conversationContact.data();
    // The contact must be in place before the mode: setMode asks readOnly about the contact on the
    // card.
    setContact(shown);
    setMode(mode);
    if (shown)
        refresh();
}

void ContactCardData::setMode(int mode)
{
    if (mode == m_mode)
        return;
    const CoreContactService *service = contacts();
    // A request for a working mode becomes read-only if the contact list or this contact cannot be
    // edited. None is exempt, so a card can still be taken out of use.
    if (mode != ContactCardModes::None && ((service && !service->isListEditable()) || readOnly()))
        mode = ContactCardModes::ReadOnlyMode;
    // Compared again because the mode may just have been replaced. With the card in ReadOnlyMode,
    // a request for EditMode on an uneditable contact ends here without a signal.
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit modeChanged();
}

// --- the directory ---------------------------------------------------------------

void ContactCardData::setImportPossible(bool possible)
{
    if (possible == m_importFromDirectoryPossible)
        return;
    m_importFromDirectoryPossible = possible;
    emit importFromDirectoryPossibleChanged();
}

// With announce set it signals even if the value stays the same; refresh passes false to set it
// silently.
void ContactCardData::setSyncing(bool possible, bool announce)
{
    m_syncingPossible = possible;
    if (announce)
        emit syncingPossibleChanged();
}

// The text must match exactly, capitals included: "auto" counts, "Auto" does not. Without a
// configuration the answer is no, and the user is asked or offered the import.
bool ContactCardData::automaticImport() const
{
    const QString policy = m_configuration ? m_configuration->stringValue(importPolicyConfiguration) : QString();
    for (const char *text : automaticImportTexts) {
        if (policy == QLatin1String(text))
            return true;
    }
    return false;
}

// Returns null when no look-up was started, for want of a search source or of anything to look up.
// addContact depends on this to store the contact at once instead of waiting for an answer.
CoreContactDirectoryLookup *ContactCardData::startLookup(const QList<int> &attributes)
{
    const Contact *contact = m_contact.data();
    // A new contact that holds nothing yet (a creation tab's card) has
    // nothing to look up, and its empty answer would say "not found".
    if (contact && contact->displayName().isEmpty() && contact->address().isEmpty()
        && contact->phoneNumbers().isEmpty() && contact->chatAddress().isEmpty()) {
        LOG(2) << "An empty contact is not looked up in the directory";
        return nullptr;
    }
    CoreSearchSource *source = m_searchSource.data();
    CoreContactDirectoryLookup *lookup = source ? source->lookUpContact(m_contact.data(), attributes, this) : nullptr;
    if (lookup) {
        // Either outcome disposes of the look-up: onDirectoryLookupFinished does so after reading
        // the result, a failure does it directly.
        CHECKED_CONNECT(lookup, &CoreContactDirectoryLookup::finished, this,
                        &ContactCardData::onDirectoryLookupFinished);
        CHECKED_CONNECT(lookup, &CoreContactDirectoryLookup::failed, lookup, &QObject::deleteLater);
    }
    return lookup;
}

void ContactCardData::refresh()
{
    // Details found for an earlier contact must not be imported into this one, so they and the
    // offer go before a new look-up starts.
    m_directoryFields.clear();
    setImportPossible(false);
    const CoreContactService *service = contacts();
    const CoreSearchSource *source = m_searchSource.data();
    setSyncing(service && service->isListEditable() && source && source->directoryAvailable(), false);
    if (m_syncingPossible)
        startLookup({});
}

void ContactCardData::trySyncing(int fieldType)
{
    // With XMPP on, only the e-mail field goes on to the directory, and only if no stored contact
    // matches; the check then shows its notice itself. A work phone stops here. With XMPP off,
    // each field that has a directory attribute is looked up.
    if (xmppEnabled() && (fieldType != FieldData::EmailField || checkAlreadyInContacts()))
        return;
    const int attribute = directoryAttributeOf(fieldType);
    if (attribute < 0)
        return;
    startLookup({attribute});
}

void ContactCardData::onDirectoryLookupFinished()
{
    // Works only as a slot: called directly, it has no sender and does nothing.
    auto *lookup = qobject_cast<CoreContactDirectoryLookup *>(sender());
    if (!lookup || lookup->parent() != this)
        return;
    // Deferred, because the look-up is still emitting its signal and its result is read next.
    lookup->deleteLater();
    m_directoryFields = lookup->resultFields();
    if (lookup->isEmpty()) {
        // An add that waited for this answer goes on without details. As m_addPending is set,
        // addContact does not look up again but stores the contact.
        if (m_addPending) {
            addContact();
        } else if (m_mode == ContactCardModes::AddMode) {
            keepBox(openTimedMessageBox(tr("Not in the directory"),
                                        tr("The directory has no entry for this contact."), anyWindowOnTop(), 0,
                                        QDialogButtonBox::Ok, false, true));
        }
    } else if (automaticImport()) {
        // The details are applied before commit, so a pending add stores the contact with them.
        onImportAnswer(true);
        if (m_addPending)
            commit();
    } else if (m_mode == ContactCardModes::AddMode) {
        importFromDirectory();
    } else {
        setImportPossible(true);
    }
    // The directory has answered, so a following addContact stores without another look-up until
    // refresh allows one again.
    setSyncing(false, true);
}

void ContactCardData::importFromDirectory()
{
    // Directory text goes into a message box, so it is reduced to one line of limited length
    // first.
    const QString given = oneLine(m_directoryFields.value(QString::number(CoreContactDirectoryLookup::GivenName))
                                      .toString());
    const QString family = oneLine(m_directoryFields.value(QString::number(CoreContactDirectoryLookup::FamilyName))
                                       .toString());
    QString title;
    QString text;
    if (m_mode == ContactCardModes::AddMode) {
        //: Title of the question before a new contact is filled from the directory
        title = tr("Add from directory");
        text = xmppEnabled()
            //: %1 given name, %2 family name of the directory's entry
            ? tr("The directory knows %1 %2. Fill the new contact with the directory's details, chat address "
                 "included?")
            //: %1 given name, %2 family name of the directory's entry
            : tr("The directory knows %1 %2. Fill the new contact with the directory's details?");
    } else {
        //: Title of the question before a contact is filled from the directory
        title = tr("Import from directory");
        //: %1 given name, %2 family name of the directory's entry
        text = tr("The directory has details of %1 %2. Replace the contact's details with them?");
    }
    // Both names are put in by one call: a given name that itself contains "%2" stays as it is and
    // is not replaced by the family name.
    MessageBoxDialog *box = openMessageBoxWithCheckBox(title, text.arg(given, family), anyWindowOnTop(),
                                                       QDialogButtonBox::No, false, false);
    if (!box) {
        LOG(4) << "The import question could not be made";
        return;
    }
    //: Button of the question before a contact is filled from the directory
    box->addButton(tr("Import"), QDialogButtonBox::YesRole, true);
    keepBox(box);
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, this,
                    [this](bool accepted, bool) { onImportAnswer(accepted); });
}

void ContactCardData::onImportAnswer(bool accepted)
{
    if (!accepted) {
        // Declining the details does not cancel the add: the contact is stored as it stands.
        if (m_addPending)
            addContact();
        return;
    }
    Contact *contact = m_contact.data();
    // While the question was open the contact may have gone, or refresh may have dropped the
    // details.
    if (!contact || m_directoryFields.isEmpty())
        return;
    const QVariantMap values = CoreContactDirectoryLookup::contactValuesOf(m_directoryFields);
    CoreContactService *service = contacts();
    // A stored contact is changed through the service, which can refuse; a temporary one takes the
    // values directly.
    if (service && service->isStored(contact)) {
        if (!service->updateContact(contact, values))
            LOG(3) << "The contact takes no directory details: it cannot be changed";
    } else {
        contact->applyProperties(values, QVariantMap(), 0);
    }
    setImportPossible(false);
}

// --- adding ------------------------------------------------------------------------

bool ContactCardData::checkAlreadyInContacts()
{
    // True means that a stored contact matches and the user has been told so; the caller must then
    // stop what it was doing. The card is put into AddMode, so the user can correct the entry.
    CoreContactService *service = contacts();
    Contact *existing = service ? service->existingContactLike(m_contact.data()) : nullptr;
    // A match that is itself temporary is no entry in the user's contacts and does not count.
    // Without a service there is no match, so the service is not used past this test.
    if (!existing || service->isTemporary(existing))
        return false;
    MessageBoxDialog *box = openTimedMessageBox(
        //: Title of the notice that a new contact's address belongs to a stored contact
        tr("Already in your contacts"),
        //: %1 is the name of the contact that has the address already
        tr("This address belongs to %1, who is in your contacts already.").arg(oneLine(existing->displayName())),
        anyWindowOnTop(), 0, QDialogButtonBox::Ok, false, true);
    keepBox(box);
    // Only a new contact loses its address when the notice is accepted; a stored one keeps what it
    // has.
    if (box && m_contact && service->isTemporary(m_contact))
        CHECKED_CONNECT(box, &MessageBoxDialog::accepted, this, &ContactCardData::clearConflictingAddress);
    setMode(ContactCardModes::AddMode);
    return true;
}

// Takes away the address alone, so the rest of what was entered is kept for another try.
void ContactCardData::clearConflictingAddress()
{
    if (m_contact)
        m_contact->setValue(Contact::AddressValue, QString());
}

// Runs up to twice for one add. The first pass may start a look-up and return; the answer, or its
// failure, calls it again with m_addPending set, and that pass stores the contact and closes the
// card.
void ContactCardData::addContact()
{
    if (checkAlreadyInContacts())
        return;
    if (automaticImport())
        setMode(ContactCardModes::ViewMode);
    // m_addPending keeps the second pass from looking up again without end. With XMPP on, the
    // contact also needs an identifier or a chat address: one with only a phone number is stored
    // straight away.
    const bool lookup = m_syncingPossible && !m_addPending
        && (!xmppEnabled()
            || (m_contact
                && (!m_contact->value(Contact::IdentifierValue).toString().isEmpty()
                    || !m_contact->chatAddress().isEmpty())));
    if (!lookup) {
        commit();
        emit close();
        return;
    }
    // Set before the look-up starts, so that its answer is taken as part of the add.
    m_addPending = true;
    // The add's look-up supersedes the ones still under way: their answers
    // would add or ask a second time.
    qDeleteAll(findChildren<CoreContactDirectoryLookup *>(QString(), Qt::FindDirectChildrenOnly));
    CoreContactDirectoryLookup *started = startLookup({});
    if (!started) {
        commit();
        emit close();
    } else {
        // A directory that fails must not hold up the add: the second pass stores the contact
        // without details.
        CHECKED_CONNECT(started, &CoreContactDirectoryLookup::failed, this, &ContactCardData::addContact);
    }
    setSyncing(false, true);
}

void ContactCardData::commit()
{
    CoreActionItem *item = m_actionsProvider ? m_actionsProvider->actionItem(CoreAction::AddContact) : nullptr;
    // The argument is meant for this one trigger and is taken back afterwards, so it does not
    // linger on the shared action item.
    if (item) {
        item->setArgument(false);
        item->trigger();
        item->setArgument(QVariant());
    }
    CoreContactService *service = contacts();
    Contact *old = m_contact.data();
    // A contact that is already stored, or the lack of a service, leaves nothing to swap.
    if (!service || !service->isTemporary(old))
        return;
    Contact *stored = service->storedContactFor(old);
    // The temporary contact stays on the card with its values, and the mode is not changed.
    if (!stored) {
        LOG(2) << "The contact was not stored";
        return;
    }
    // Both members move to the stored contact before the temporary one is released, so neither is
    // left naming a released contact.
    if (m_conversationContact == old)
        m_conversationContact = stored;
    setContact(stored);
    service->release(old);
    // Stored, the contact is shown, no longer added.
    if (m_mode == ContactCardModes::AddMode)
        setMode(ContactCardModes::ViewMode);
}

// --- editing and deleting --------------------------------------------------------

QString ContactCardData::fieldValue(int fieldType) const
{
    if (!m_contact)
        return QString();
    // The display name is read through its own accessor, the others by the key that saveFields
    // writes to.
    if (fieldType == FieldData::DisplayNameField)
        return oneLine(m_contact->displayName());
    return oneLine(m_contact->value(valueKeyOf(fieldType)).toString());
}

// Returns the text to show under the field, or an empty string if the value is acceptable.
// saveFields uses the same check, so what the page accepts is also saved.
QString ContactCardData::fieldError(int fieldType, const QString &text) const
{
    const QString value = text.trimmed();
    // An empty field is valid, which lets the user clear a value.
    if (value.isEmpty())
        return QString();
    if (isNumberField(fieldType) && !looksLikeNumber(value))
        //: Shown under a contact card's number field that holds no phone number
        return tr("Enter a phone number: digits, with + * # where needed.");
    static const QRegularExpression address(QStringLiteral("^[^@\\s<>\"(),;:]+@[^@\\s<>\"(),;:]+\\.[^@\\s<>\"(),;:]+$"));
    if (isEmailField(fieldType) && !address.match(value).hasMatch())
        //: Shown under a contact card's e-mail field that holds no plain address
        return tr("Enter an e-mail address such as name@example.com.");
    return QString();
}

bool ContactCardData::saveFields(const QVariantMap &edits)
{
    Contact *contact = m_contact.data();
    if (!contact || !addOrEditMode()) {
        LOG(3) << "The card is not editing: nothing is saved";
        return false;
    }
    QVariantMap values;
    for (auto it = edits.cbegin(); it != edits.cend(); ++it) {
        bool isType = false;
        const int type = it.key().toInt(&isType);
        const QString text = it.value().toString();
        // The whole set is checked before anything is applied: one bad value or a key that is no
        // number refuses all edits, so a contact is not half changed.
        if (!isType || !fieldError(type, text).isEmpty()) {
            LOG(2) << "A refused value in a field of type" << type << "; nothing is saved";
            return false;
        }
        // Edits come keyed by field type and leave keyed by contact key, both as decimal text.
        values.insert(QString::number(valueKeyOf(type)), oneLine(text.trimmed()));
    }
    CoreContactService *service = contacts();
    if (m_mode == ContactCardModes::EditMode) {
        // On refusal the card stays in EditMode, so the user's input is not lost.
        if (service && !service->updateContact(contact, values)) {
            LOG(3) << "The contact takes no changes";
            return false;
        }
        if (!service)
            contact->applyProperties(values, QVariantMap(), 0);
        setMode(ContactCardModes::ViewMode);
        return true;
    }
    if (service && !service->isTemporary(contact)) {
        // A stored contact is changed only through the core.
        if (!service->updateContact(contact, values))
            return false;
        setMode(ContactCardModes::ViewMode);
        return true;
    }
    // A name stands in for the number or address the party came with.
    const bool namesTyped = edits.contains(QString::number(FieldData::FirstNameField))
        || edits.contains(QString::number(FieldData::LastNameField));
    // Read before the edits are applied, since they may change both the name and the address it
    // compares.
    const bool placeholderName = !contact->displayName().isEmpty() && contact->displayName() == contact->address();
    contact->applyProperties(values, QVariantMap(), 0);
    // With name and address both "100" and the first name "Ann" typed, the name is cleared here
    // and becomes "Ann" below. A display name the user typed is left alone.
    if (namesTyped && placeholderName && !edits.contains(QString::number(FieldData::DisplayNameField)))
        contact->setValue(ContactProperties::DisplayName, QString());
    if (contact->displayName().isEmpty()) {
        const QString name = QStringList{contact->firstName(), contact->lastName()}.join(QLatin1Char(' ')).trimmed();
        const QList<QPair<int, QString>> numbers = contact->phoneNumbers();
        // Takes the first that exists of the joined names, the first phone number and the address.
        // Trimming matters if one name is missing: "Ann" without a last name joins to "Ann" and a
        // trailing blank.
        contact->setValue(ContactProperties::DisplayName,
                          !name.isEmpty() ? name : !numbers.isEmpty() ? numbers.first().second : contact->address());
    }
    // True tells the page that the values were taken, not that the contact is stored: addContact
    // may still wait for the directory or stop at a contact that exists already.
    addContact();
    return true;
}

void ContactCardData::deleteContact()
{
    const CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_context ? m_context->userSettings() : nullptr);
    // The user is asked unless the setting says otherwise; true is the default for a setting that
    // was not stored.
    if (!scope.read(scope.makeKey(askBeforeDeleteSetting), true).toBool()) {
        // onDeleteAnswer acts only on a noted target, so this path has to note it as the question
        // does.
        m_deleteTarget = m_contact;
        onDeleteAnswer(true);
        return;
    }
    QString name = oneLine(displayName());
    if (name.size() > deleteNameLength)
        //: Ends a name cut short in the question before a contact is deleted
        name = name.left(deleteNameLength) + tr("…");
    // A second request replaces the open question, so two of them cannot be answered for the same
    // card.
    if (m_deleteQuestion)
        m_deleteQuestion->closeBox();
    // Not run modally: the card or its contact may go while the question is
    // open, and the answer then deletes nothing.
    MessageBoxDialog *box = openMessageBoxWithCheckBox(
        //: Title of the question before a contact is deleted
        tr("Delete contact"),
        //: %1 is the contact's name
        tr("Do you want to delete %1 from your contacts?").arg(name), anyWindowOnTop(),
        QDialogButtonBox::Yes | QDialogButtonBox::No, false, true);
    if (!box) {
        LOG(4) << "The question before deleting the contact could not be made; nothing is deleted";
        return;
    }
    // The harmless answer has the focus, so a hasty key press does not delete.
    box->focusStandardButton(QDialogButtonBox::No);
    m_deleteQuestion = box;
    // Noted only after the earlier question was closed: an answer delivered by that closing would
    // clear the target again.
    m_deleteTarget = m_contact;
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, [this](bool accepted, bool) { onDeleteAnswer(accepted); });
}

void ContactCardData::onDeleteAnswer(bool accepted)
{
    Contact *target = m_deleteTarget.data();
    // Cleared before anything else, so one question leads to one deletion at most.
    m_deleteTarget.clear();
    if (!accepted)
        return;
    // The card may have moved to another contact while the question was open; the answer was about
    // the former one.
    if (!target || target != m_contact) {
        LOG(2) << "The contact asked about is no longer on the card; nothing is deleted";
        return;
    }
    CoreContactService *service = contacts();
    // A stored contact's removal closes the card (onContactRemoved).
    if (!service || !service->deleteContact(target))
        emit close();
}

void ContactCardData::onContactRemoved(Contact *contact)
{
    // The service reports the removal of other contacts too; they do not concern this card.
    if (!contact || contact != m_contact)
        return;
    if (m_mode == ContactCardModes::EditMode) {
        // What was typed has no contact left to go to.
        emit cancelEdit();
        setMode(ContactCardModes::ViewMode);
        //: The contact shown in a card being edited was deleted elsewhere
        showInformation(tr("This contact was deleted. Your changes were not saved."), tr("Contact deleted"));
    }
    // Follows in each mode, since a removed contact leaves nothing to show.
    emit close();
}

void ContactCardData::onActionTriggered(int action, const QVariant &argument)
{
    // The remaining actions of the card need nothing from it here and are passed over.
    Q_UNUSED(argument)
    if (action == CoreAction::AddContact)
        emit addContactTriggered();
    else if (action == CoreAction::ContactDetails)
        emit showContacts();
}

void ContactCardData::showInformation(const QString &text, const QString &title)
{
    // Uses the card's one general box, so an import question or notice still open is closed by it.
    keepBox(openMessageBox(title, text, anyWindowOnTop(), QDialogButtonBox::Ok));
}
