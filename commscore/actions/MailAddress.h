#pragma once

// The one way the core turns an e-mail address into the mailto: address the
// desktop's mail program opens: only a plain address passes, so that a
// contact's address can never add headers, a body or more recipients.

#include <QString>
#include <QUrl>

namespace MailAddress {

// Whether the text is one plain address: exactly one "@" with text on both
// sides, no white space or control characters, and none of ? & # % , ;
// (which would open a query, a fragment, an escape or a list).
bool isPlain(const QString &address);

// The mailto: address of a plain address; an empty URL for any other text.
QUrl mailtoUrl(const QString &address);

} // namespace MailAddress
