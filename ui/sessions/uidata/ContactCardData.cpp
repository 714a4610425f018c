#include "ui/sessions/uidata/ContactCardData.h"

#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "platform/CheckedConnect.h"
#include "ui/framework/items/EditableListModel.h"

ContactCardData::ContactCardData(const CoreConfiguration *configuration, QObject *parent)
    : QObject(parent)
    , m_fieldsModel(new EditableListModel(configuration, this))
{
}

ContactCardData::~ContactCardData() = default;

void ContactCardData::setUiState(int state)
{
    if (state == m_uiState)
        return;
    m_uiState = state;
    emit uiStateChanged(state);
}

void ContactCardData::setConversation(Contact *contact)
{
    m_conversation = contact;
    follow();
}

void ContactCardData::attach(QObject *contact, bool open)
{
    Q_UNUSED(open)
    m_attached = qobject_cast<Contact *>(contact);
    follow();
}

Contact *ContactCardData::contact() const
{
    return m_attached ? m_attached.data() : m_conversation.data();
}

QString ContactCardData::displayName() const
{
    const Contact *shown = contact();
    return shown ? shown->value(ContactProperties::DisplayName).toString() : QString();
}

void ContactCardData::follow()
{
    Contact *shown = contact();
    if (shown == m_followed)
        return;
    if (m_followed)
        disconnect(m_followed, nullptr, this, nullptr);
    m_followed = shown;
    if (shown) {
        CHECKED_CONNECT(shown, &Contact::valueChanged, this, &ContactCardData::contactChanged);
        // A contact that goes leaves the card with the conversation's (or
        // none).
        CHECKED_CONNECT(shown, &QObject::destroyed, this, [this] {
            if (contact())
                follow();
            else
                emit contactChanged();
        });
    }
    emit contactChanged();
}
