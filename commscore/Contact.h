#pragma once

// One contact of the signed-in user's directory or contact list. Contact
// cards, lists and drag-and-drop hand these objects to pages. The stand-in
// core hands out one: the signed-in user's own contact
// (AccountContext::ownContact).

#include <QHash>
#include <QObject>
#include <QVariant>

class Contact : public QObject
{
    Q_OBJECT

public:
    explicit Contact(QObject *parent = nullptr);
    ~Contact() override;

    // The contact's extension for add-ins; the stand-in core offers none.
    QObject *extension() const { return nullptr; }

    // Values of the contact by key: the ContactProperties and the two keys
    // below. Keys without a value answer an invalid QVariant.
    enum ValueKey { IdentifierValue = 56, AddressValue = 57 };
    QVariant value(int key) const { return m_values.value(key); }
    // valueChanged follows a change.
    void setValue(int key, const QVariant &value);
    // The value of ContactProperties::DisplayName as text.
    QString displayName() const;

signals:
    // The contact's state (presence, availability) changed.
    void stateChanged();
    // One of the contact's values changed.
    void valueChanged(const QVariant &value);

private:
    QHash<int, QVariant> m_values;
};
