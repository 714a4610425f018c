#pragma once

// The core's contact services around phone numbers: which contact owns a
// number (or an address), and requests for a contact's full details. The
// contacts a lookup can find are added through the control API; what the
// lookup and a details request change on a contact stays in memory only.

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QVariantMap>

class Contact;

// One running details request; it answers once, with completed or failed.
class CoreContactDetailsRequest : public QObject
{
    Q_OBJECT

public:
    CoreContactDetailsRequest(Contact *contact, bool needsDetails,
                              const QList<QPair<int, QString>> &known, QObject *parent = nullptr);
    ~CoreContactDetailsRequest() override;

    Contact *contact() const;
    bool needsDetails() const { return m_needsDetails; }
    QList<QPair<int, QString>> knownValues() const { return m_known; }
    // The values the answer brought, by ContactProperties key.
    QVariantMap properties() const { return m_properties; }

    // Control API.
    void complete(const QVariantMap &properties);
    void fail();

signals:
    void completed();
    void failed();

private:
    QPointer<Contact> m_contact;
    bool m_needsDetails;
    QList<QPair<int, QString>> m_known;
    QVariantMap m_properties;
};

class CoreContactLookup : public QObject
{
    Q_OBJECT

public:
    enum SearchFlag { SearchPhoneNumbers = 1 };

    explicit CoreContactLookup(QObject *parent = nullptr);
    ~CoreContactLookup() override;

    // The first known contact with that phone number (compared as given,
    // separators ignored), or null.
    Contact *findByPhoneNumber(const QString &number, int flags) const;
    // The first known contact with that address, or null.
    Contact *findByAddress(const QString &address) const;

    // Control API: a contact the lookup can find; not owned.
    void addContact(Contact *contact);

private:
    QList<QPointer<Contact>> m_contacts;
};

class CoreContactDetails : public QObject
{
    Q_OBJECT

public:
    explicit CoreContactDetails(QObject *parent = nullptr);
    ~CoreContactDetails() override;

    // A new request about the contact, owned by this service; null for a
    // null contact or while requests are refused.
    CoreContactDetailsRequest *requestDetails(Contact *contact, bool needsDetails,
                                              const QList<QPair<int, QString>> &known);

    // Control API.
    void setRefusing(bool on) { m_refusing = on; }
    CoreContactDetailsRequest *lastRequest() const { return m_lastRequest; }

private:
    bool m_refusing = false;
    QPointer<CoreContactDetailsRequest> m_lastRequest;
};
