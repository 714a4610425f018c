#pragma once

// The account's service credentials: a user name and password per kind
// (0 to 2 are the provider's own, read-only for the user; 3 the service
// credentials the user keeps), the account's operation that takes a change,
// and the query of the configuration that hides kind 3. Attached to its
// account (of); the control API sets what the provider holds.
//
// Credentials are personal: never logged, only their kinds.

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

struct CoreCredential
{
    QString userName;
    QString password;
    bool operator==(const CoreCredential &other) const
    {
        return userName == other.userName && password == other.password;
    }
};
using CoreCredentialSet = QMap<int, CoreCredential>;

Q_DECLARE_METATYPE(CoreCredential)
Q_DECLARE_METATYPE(CoreCredentialSet)

class CoreAccountCredentials : public QObject
{
    Q_OBJECT

public:
    static constexpr int ServiceKind = 3;

    // The credentials of an account (or any owner); null for a null owner.
    static CoreAccountCredentials *of(QObject *owner);
    ~CoreAccountCredentials() override;

    // The kinds held, in ascending order.
    QList<int> kinds() const { return m_set.keys(); }
    CoreCredential credential(int kind) const { return m_set.value(kind); }
    // False when the provider cannot hand out the set now.
    bool readSet(CoreCredentialSet *set) const;
    void writeSet(const CoreCredentialSet &set);
    // Whether the configuration keeps kind 3 from the user.
    bool hidesServiceCredentials() const { return m_hidden; }
    // How many changes the account took (credentialsChanged), for the control API.
    int changeCount() const { return m_changes; }

    // Control API.
    void setCredential(int kind, const CoreCredential &credential);
    void setReadable(bool readable) { m_readable = readable; }
    void setServiceCredentialsHidden(bool hidden) { m_hidden = hidden; }

public slots:
    // The account's operation for a stored change of the user.
    void credentialsChanged(const CoreCredentialSet &set, const CoreCredential &previous, int kind);

signals:
    void changed();

private:
    explicit CoreAccountCredentials(QObject *parent);

    CoreCredentialSet m_set;
    bool m_readable = true;
    bool m_hidden = false;
    int m_changes = 0;
};
