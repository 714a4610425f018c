/*
 * Stores contact values by key and announces real changes.
 */
#include "Contact.h"

#include "ContactProperties.h"

Contact::Contact(QObject *parent)
    : QObject(parent)
{
}

Contact::~Contact() = default;

void Contact::setValue(int key, const QVariant &value)
{
    // A missing key reads as an invalid QVariant, so storing an invalid one there emits nothing.
    if (m_values.value(key) == value)
        return;
    m_values.insert(key, value);
    emit valueChanged(value);
}

QString Contact::displayName() const
{
    return m_values.value(ContactProperties::DisplayName).toString();
}
