/*
 * Keeps a contact's values by number key and tells its owner and listeners of changes. Five common
 * texts live outside m_values: the display name in a string of its own, the other four in one text
 * block. A bit in m_setTexts says that a text is held there; with the bit clear, its key is looked
 * up in m_values. setValue() moves a key between the two places, so code that reads such a key
 * must go through value() or text(). Seldom used state sits in Rare, which is made on first need.
 */
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactLink.h"

#include "commscore/contacts/ContactProperties.h"
#include "commscore/model/CoreTextBlockInPlace.h"
#include "commscore/presence/PresenceState.h"
#include "platform/Log.h"

namespace {

// The key of each of a contact's plain texts, in their order.
constexpr int plainTextKeys[] = {Contact::IdentifierValue, Contact::AddressValue, ContactProperties::Email,
                                 ContactProperties::WorkPhone, ContactProperties::DisplayName};

} // namespace

// A large directory holds a contact per person: the object stays within the
// allocator's 96-byte blocks.
static_assert(sizeof(void *) != 8 || sizeof(Contact) <= 88, "a contact fits a 96-byte block");

Contact::Contact(QObject *parent)
    : CoreTrackable(parent)
{
}

Contact::Contact(const QString &id, const QString &address, const QString &displayName, QObject *parent)
    : Contact(CoreTextBlock{id, address}, displayName, parent)
{
}

Contact::Contact(const QString &id, const QString &address, const QString &displayName, const QString &email,
                 const QString &workPhone, QObject *parent)
    : Contact(CoreTextBlock{id, address, email.isEmpty() ? QString() : email,
                            workPhone.isEmpty() ? QString() : workPhone},
              displayName, parent)
{
}

Contact::Contact(const CoreTextBlock &texts, const QString &displayName, QObject *parent)
    : Contact(texts, displayName, 0, 0, parent)
{
}

Contact::Contact(const CoreTextBlock &texts, const QString &displayName, int presenceState, int contactKey,
                 QObject *parent)
    : CoreTrackable(parent)
    , m_displayName(displayName)
    , m_texts(texts)
    , m_presenceState(presenceState)
    , m_contactKey(contactKey)
    , m_displayNameHead(displayName.isEmpty() ? 0 : displayName.at(0).unicode())
{
    // Identifier, address and display name count as set even when empty. Email and work phone do
    // so only with text in them, so a contact without them gives an invalid value for these keys,
    // not an empty text.
    m_setTexts = quint8((1u << IdentifierText) | (1u << AddressText) | (1u << DisplayNameText)
                        | (CoreTextBlockInPlace::length(texts, EmailIndex) == 0 ? 0u : 1u << EmailText)
                        | (CoreTextBlockInPlace::length(texts, WorkPhoneIndex) == 0 ? 0u : 1u << WorkPhoneText));
}

// The result is the text's bit number in m_setTexts and its index in plainTextKeys, so the two
// must agree. -1 means that the key lives in m_values only.
int Contact::plainTextOf(int key)
{
    switch (key) {
    case IdentifierValue:
        return IdentifierText;
    case AddressValue:
        return AddressText;
    case ContactProperties::DisplayName:
        return DisplayNameText;
    case ContactProperties::Email:
        return EmailText;
    case ContactProperties::WorkPhone:
        return WorkPhoneText;
    default:
        return -1;
    }
}

QString Contact::text(PlainText which) const
{
    // With the bit clear the key may hold a value of another type, which is turned into text here.
    if (m_setTexts & (1u << which))
        return keptText(which);
    return m_values.value(plainTextKeys[which]).toString();
}

QString Contact::keptText(PlainText which) const
{
    return which == DisplayNameText ? m_displayName : m_texts.text(which);
}

// For the texts in the block only; the display name is not kept there.
CoreTextView Contact::keptView(PlainText which) const
{
    return m_setTexts & (1u << which) ? m_texts.view(which) : CoreTextView();
}

void Contact::setText(PlainText which, const QString &text)
{
    storeText(which, text);
    m_setTexts |= quint8(1u << which);
}

// Leaves the bit in m_setTexts alone. setText() sets it afterwards, while setValue() uses this to
// empty a text whose key gets a value of another type.
void Contact::storeText(PlainText which, const QString &text)
{
    if (which == DisplayNameText) {
        m_displayName = text;
        // The first UTF-16 unit of the name, 0 for an empty one. It must change with the name, as
        // keptDisplayNameHead() hands it out without looking at the string.
        m_displayNameHead = text.isEmpty() ? 0 : text.at(0).unicode();
    } else {
        m_texts = m_texts.with(which, text, TextBlockCount);
    }
}

QVariant Contact::value(int key) const
{
    const int plain = plainTextOf(key);
    if (plain >= 0 && (m_setTexts & (1u << plain)))
        return keptText(PlainText(plain));
    return m_values.value(key);
}

int Contact::valueCount() const
{
    // Adds the texts that m_values has no entry for. A contact made from id, address and display
    // name counts 3 while m_values is empty.
    int count = m_values.size();
    for (int i = 0; i < PlainTextCount; ++i) {
        // A key whose value moved to a plain text keeps an invalid one here.
        if ((m_setTexts & (1u << i)) == 0)
            continue;
        if (!m_values.contains(plainTextKeys[i]))
            ++count;
    }
    return count;
}

int Contact::valueCapacity() const
{
    return valueCount() - m_values.size() + m_values.capacity();
}

void Contact::reserveValues(int count)
{
    // Takes off the texts kept outside m_values: for 10 values with three such texts, room for 7
    // is reserved.
    m_values.reserve(count - (valueCount() - m_values.size()));
}

Contact::~Contact()
{
    if (m_owner)
        m_owner->ownedContactDeleted(this);
}

Contact::Rare &Contact::rare()
{
    if (!m_rare)
        m_rare = std::make_unique<Rare>();
    return *m_rare;
}

void Contact::requestDetails()
{
    // The flag is not cleared here, so each request is passed on while it is set.
    if (m_needsCompletion)
        emit detailsRequested();
}

QList<int> Contact::groupIds() const
{
    QList<int> ids;
    for (const QVariant &id : m_values.value(GroupIdsValue).toList())
        ids.append(id.toInt());
    return ids;
}

void Contact::joinGroup(int groupId)
{
    QVariantList ids = m_values.value(GroupIdsValue).toList();
    if (ids.contains(groupId))
        return;
    ids.append(groupId);
    // Goes through setValue() so that the owner and listeners learn of the new group list.
    setValue(GroupIdsValue, ids);
}

void Contact::leaveGroup(int groupId)
{
    QVariantList ids = m_values.value(GroupIdsValue).toList();
    if (!ids.removeAll(groupId))
        return;
    setValue(GroupIdsValue, ids);
}

void Contact::setValue(int key, const QVariant &value)
{
    // An equal value ends here with no notice. That includes an invalid value for a key the
    // contact does not have.
    if (this->value(key) == value)
        return;
    const int plain = plainTextOf(key);
    // Only a QString goes to the plain text. Anything else, an invalid value included, goes to
    // m_values.
    if (plain >= 0 && value.userType() == QMetaType::QString) {
        setText(PlainText(plain), value.toString());
        // A value of another kind the key held before is gone.
        if (m_values.contains(key))
            m_values.insert(key, QVariant());
    } else {
        if (plain >= 0) {
            storeText(PlainText(plain), QString());
            // Without clearing the bit, value() would go on returning the plain text and hide the
            // value stored below.
            m_setTexts &= quint8(~(1u << plain));
        }
        m_values.insert(key, value);
    }
    // Updated before the owner and listeners are told, so they find the new kind in place.
    if (key == ContactKindValue)
        m_ownKind = contactKind() == 0;
    if (m_owner)
        m_owner->ownedContactChanged(this, key);
    // Carries the value but not its key; setContactKey() emits the same signal with the contact
    // key. Only the owner is told which key changed.
    emit valueChanged(value);
}

void Contact::setContactKey(int key)
{
    if (key == m_contactKey)
        return;
    m_contactKey = key;
    if (m_owner)
        m_owner->ownedContactChanged(this, ContactOwner::KeyChanged);
    emit valueChanged(key);
}

QString Contact::displayName() const
{
    return text(DisplayNameText);
}

const QString *Contact::keptDisplayName() const
{
    // Points at the member itself, so it must not outlive the contact, and a later change of name
    // shows through it. Null when the key holds something other than a text.
    return m_setTexts & (1u << DisplayNameText) ? &m_displayName : nullptr;
}

int Contact::keptDisplayNameHead() const
{
    // -1 says that no name is kept here, unlike 0 for an empty name.
    return m_setTexts & (1u << DisplayNameText) ? int(m_displayNameHead) : -1;
}

QString Contact::sortName() const
{
    const QString sortName = m_values.value(SortNameValue).toString();
    return sortName.isEmpty() ? displayName() : sortName;
}

void Contact::setAvatarImage(const QImage &image)
{
    // Clearing the image of a contact that has no Rare must not make one.
    if (m_rare || !image.isNull())
        rare().avatarImage = image;
}

void Contact::addVisibleReference()
{
    // Counts every reference ever made and does not go down on release. Visibility follows the
    // other counter: two references taken and then released give one visibleChanged(true) and one
    // visibleChanged(false).
    ++m_referencesMade;
    if (++m_visibleReferences == 1)
        emit visibleChanged(true);
}

void Contact::releaseVisibleReference()
{
    // A release too many is ignored; a count below zero would swallow the next
    // visibleChanged(true).
    if (m_visibleReferences == 0)
        return;
    if (--m_visibleReferences == 0)
        emit visibleChanged(false);
}

void Contact::setPresenceState(int state)
{
    if (state == m_presenceState)
        return;
    m_presenceState = state;
    if (m_owner)
        m_owner->ownedContactChanged(this, ContactOwner::StateChanged);
    emit stateChanged();
}

void Contact::setLineState(int state)
{
    // A state the contact does not know is none at all.
    if (state < LineUnknown || state > LineBusy)
        state = LineUnknown;
    if (state == m_lineState)
        return;
    m_lineState = state;
    emit lineStateChanged();
}

void Contact::setPresencePolicy(int policy)
{
    rare().presencePolicy = policy;
}

void Contact::addToContactList()
{
    rare().inContactList = true;
}

void Contact::acceptPresenceRequest()
{
    // The request is granted only with the policy and the list entry in place.
    if (!m_rare || m_rare->presencePolicy != 0 || !m_rare->inContactList) {
        LOG_CAT(4, "core") << "Presence request accepted out of order";
        // The request stays pending, so it can still be accepted once setPresencePolicy(0) and
        // addToContactList() have been called.
        return;
    }
    answerRequest(RequestAccepted);
}

void Contact::declinePresenceRequest()
{
    answerRequest(RequestDeclined);
}

void Contact::setOption(int key, const QVariant &value)
{
    // The option is stored even when the request was answered before; only a true SetAsideOption
    // answers it.
    rare().options.insert(key, value);
    if (key == SetAsideOption && value.toBool())
        answerRequest(RequestSetAside);
}

void Contact::answerRequest(RequestAnswer answer)
{
    // The first answer stands: declining after accepting changes nothing and emits nothing.
    if (requestAnswer() != RequestPending)
        return;
    rare().requestAnswer = answer;
    emit requestAnswered();
}

QString Contact::identityText() const
{
    const QString userId = m_values.value(ContactProperties::UserId).toString();
    return userId.isEmpty() ? address() : userId;
}

QString Contact::detailText(int line) const
{
    if (line < 1 || line > 4)
        return QString();
    return m_values.value(DetailValue1 + line - 1).toString();
}

QString Contact::chatAddress() const
{
    return m_values.value(ContactProperties::Jid).toString();
}

QList<QPair<int, QString>> Contact::phoneNumbers() const
{
    QList<QPair<int, QString>> numbers;
    // The order matters, as callAddress() takes the first number found: the work phone comes
    // before the mobile one.
    for (int key : {ContactProperties::WorkPhone, ContactProperties::MobilePhone,
                    ContactProperties::PersonalPhone, ContactProperties::Extension,
                    ContactProperties::Pager}) {
        // Read through value(), since the work phone may be kept as a plain text outside m_values.
        const QString number = value(key).toString();
        if (!number.isEmpty())
            numbers.append({key, number});
    }
    return numbers;
}

void Contact::applyProperties(const QVariantMap &values, const QVariantMap &removed, int flags)
{
    Q_UNUSED(flags)
    for (auto it = removed.cbegin(); it != removed.cend(); ++it)
        setValue(it.key().toInt(), QVariant());
    // Comes after the removals, so a key in both maps ends with its new value. A removed key keeps
    // an invalid entry and still counts in valueCount().
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setValue(it.key().toInt(), it.value());
}

void Contact::applyCommandA(int value)
{
    rare().commandAValues.append(value);
}

void Contact::applyCommandB(int value)
{
    rare().commandBValues.append(value);
}

int Contact::availability() const
{
    if (m_presenceState == PresenceState::Unknown)
        return AvailabilityUnknown;
    // Every state but Unknown and Offline counts as reachable.
    return m_presenceState == PresenceState::Offline ? AvailabilityOffline : AvailabilityReachable;
}

QString Contact::callAddress() const
{
    const QList<QPair<int, QString>> numbers = phoneNumbers();
    return numbers.isEmpty() ? address() : numbers.first().second;
}

void Contact::setExtension(QObject *extension)
{
    if (extension == this->extension())
        return;
    // The contact owns its extension: the old one is deleted and the new one becomes its child.
    // The test above keeps the same object from being deleted when it is set again.
    delete this->extension();
    rare().extension = extension;
    if (extension)
        extension->setParent(this);
}

CoreContactLink *Contact::link() const
{
    return m_rare ? static_cast<CoreContactLink *>(m_rare->link.data()) : nullptr;
}

void Contact::setLink(CoreContactLink *link)
{
    // Must come before the delete, or setting the present link again would destroy it. Null just
    // removes the link.
    if (link == this->link())
        return;
    delete this->link();
    rare().link = link;
    if (link)
        link->setParent(this);
}

QString Contact::extensionText(const QObject *extension)
{
    return extension ? extension->property("text").toString() : QString();
}
