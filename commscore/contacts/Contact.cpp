#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactLink.h"

#include "commscore/contacts/ContactProperties.h"
#include "commscore/presence/PresenceState.h"
#include "platform/Log.h"

Contact::Contact(QObject *parent)
    : CoreTrackable(parent)
{
}

Contact::Contact(const QString &id, const QString &address, const QString &displayName, QObject *parent)
    : CoreTrackable(parent)
{
    m_values.reserve(3);
    m_values.insert(IdentifierValue, id);
    m_values.insert(AddressValue, address);
    m_values.insert(ContactProperties::DisplayName, displayName);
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
    if (m_values.value(key) == value)
        return;
    m_values.insert(key, value);
    if (m_owner)
        m_owner->ownedContactChanged(this, key);
    emit valueChanged(value);
}

void Contact::setContactKey(int key)
{
    if (key == m_contactKey)
        return;
    m_contactKey = key;
    emit valueChanged(key);
}

QString Contact::displayName() const
{
    return m_values.value(ContactProperties::DisplayName).toString();
}

QString Contact::sortName() const
{
    const QString sortName = m_values.value(SortNameValue).toString();
    return sortName.isEmpty() ? displayName() : sortName;
}

void Contact::setAvatarImage(const QImage &image)
{
    if (m_rare || !image.isNull())
        rare().avatarImage = image;
}

void Contact::addVisibleReference()
{
    ++m_referencesMade;
    if (++m_visibleReferences == 1)
        emit visibleChanged(true);
}

void Contact::releaseVisibleReference()
{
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
    if (state == m_lineState)
        return;
    m_lineState = state;
    emit lineStateChanged();
}

void Contact::setPresencePolicy(int policy)
{
    m_presencePolicy = policy;
}

void Contact::addToContactList()
{
    m_inContactList = true;
}

void Contact::acceptPresenceRequest()
{
    // The request is granted only with the policy and the list entry in place.
    if (m_presencePolicy != 0 || !m_inContactList) {
        LOG_CAT(4, "core") << "Presence request accepted out of order";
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
    rare().options.insert(key, value);
    if (key == SetAsideOption && value.toBool())
        answerRequest(RequestSetAside);
}

void Contact::answerRequest(RequestAnswer answer)
{
    if (m_requestAnswer != RequestPending)
        return;
    m_requestAnswer = answer;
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
    for (int key : {ContactProperties::WorkPhone, ContactProperties::MobilePhone,
                    ContactProperties::PersonalPhone, ContactProperties::Extension,
                    ContactProperties::Pager}) {
        const QString number = m_values.value(key).toString();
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
