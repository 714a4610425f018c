/*
 * Answers whether an address belongs to a contact or to the account's own service, the first
 * through the account context, the second by comparing domains. Nothing is cached between calls.
 */
#include "commscore/account/CoreKnownAddresses.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/CoreAddressFormat.h"

namespace {

QString domainOf(const QString &address)
{
    const QString normalised = CommsCore::formatAddress(address, CommsCore::AddressNormalised);
    const int at = normalised.lastIndexOf(QLatin1Char('@'));
    // For "anna@host" the @ is at 4 and the result is "host"; a text without @ (-1) or starting
    // with it (0) has no domain.
    return at > 0 ? normalised.mid(at + 1) : QString();
}

} // namespace

CoreKnownAddresses::CoreKnownAddresses(CoreAccount *account)
    : QObject(account)
    , m_account(account)
{
}

CoreKnownAddresses::~CoreKnownAddresses() = default;

bool CoreKnownAddresses::isContactAddress(const QString &address) const
{
    const AccountContext *context = m_account->contextHandle();
    return !address.trimmed().isEmpty() && context && context->findContact(address);
}

bool CoreKnownAddresses::isServiceAddress(const QString &address) const
{
    const QString domain = domainOf(address);
    // Without the empty test, two texts that both lack a domain would compare equal.
    return !domain.isEmpty() && domain == domainOf(m_account->userName());
}
