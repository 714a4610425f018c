#pragma once

// The core library's address formatting.

#include <QString>

namespace CommsCore {

enum AddressFormat {
    // The address as given, without surrounding white space.
    AddressAsGiven = 0,
    // With the "sip:" scheme for addresses with a user part.
    AddressWithScheme = 1,
    // The form the core compares addresses in: no scheme, no parameters,
    // lower case; telephone numbers without separators. Empty for a text
    // that is no address.
    AddressNormalised = 2
};

QString formatAddress(const QString &address, int format);
// Whether a text of Latin-1 characters is in the normal form already, told
// in one pass without making a text of it (true: formatAddress with
// AddressNormalised answers the text itself). False for a text the full
// rules must look at.
bool isPlainNormalAddress(QLatin1String address);

} // namespace CommsCore
