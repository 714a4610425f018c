#pragma once

// The account's test of addresses it knows: the address of one of the
// directory's contacts, or an address on the account's own service (the
// domain of the user's own address).

#include <QObject>
#include <QString>

class CoreAccount;

class CoreKnownAddresses : public QObject
{
    Q_OBJECT

public:
    explicit CoreKnownAddresses(CoreAccount *account);
    ~CoreKnownAddresses() override;

    // Whether a contact of the account's directory has the address (or
    // the identifier); compared in the core's normalised form.
    bool isContactAddress(const QString &address) const;
    // Whether the address lies on the account's own service; a number or
    // a text that is no address does not.
    bool isServiceAddress(const QString &address) const;

private:
    CoreAccount *m_account;
};
