#include "AccountContext.h"

#include "Contact.h"

AccountContext::AccountContext(const QString &userName, const QHash<int, QVariant> &values,
                               QObject *parent)
    : QObject(parent)
    , m_userName(userName)
    , m_values(values)
    , m_ownContact(new Contact(this))
{
}

AccountContext::~AccountContext() = default;

QVariant AccountContext::value(int key) const
{
    return m_values.value(key);
}

void AccountContext::setValue(int key, const QVariant &value)
{
    const QVariant before = m_values.value(key);
    if (before == value && before.userType() == value.userType())
        return;
    if (value.isValid())
        m_values.insert(key, value);
    else
        m_values.remove(key);
    emit valueChanged(key);
}
