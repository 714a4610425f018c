#pragma once

// Text conversion and classification of the core library, for texts that
// name the subject of a request (an address, a number or a name).

#include <QString>

namespace CommsCore {

// The subject in the core's own form: white space at both ends removed and
// a "sip:" / "tel:" prefix (any case) dropped.
QString convertText(const QString &text);

// What the converted text is: 1 a dialable number (digits with an optional
// leading '+' and the separators space, '-', '.', '(' and ')'), 2 an address
// with an '@', 0 anything else, the empty text included. flags are reserved
// and must be 0; any other value gives 0.
int textKind(const QString &text, int flags);

} // namespace CommsCore
