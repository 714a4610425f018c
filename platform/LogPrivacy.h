#pragma once

// What of a secret or of personal data may reach the log.
//
// Secrets (passwords, tokens, tickets, keys, session ids, signatures) never
// do. isSecretName holds the one list of words that marks a name (of a
// property, a query item, a member of a map) as naming a secret; the log
// record stream and the QML logger both ask it.
//
// Personal data and typed text (user names, display names, numbers,
// addresses, what a user typed) appear only as their kind and length:
//
//   LOG(2) << "Sign-in starts for" << LogPrivacy::kindAndLength("a user name", name);
//   // "Sign-in starts for a user name of 12 characters"

#include <QString>

class QUrl;

class LogPrivacy
{
public:
    LogPrivacy() = delete;

    // Whether the name contains one of the secret words (any case).
    static bool isSecretName(const QString &name);

    // The masked form of a secret (given the secret, so that a caller may
    // choose a form per secret; none shows the secret).
    using Mask = QString (*)(const QString &secret);

    // The address with its password and the value of every query item whose
    // name is secret replaced by their masked forms; the rest stays as it was.
    static QUrl maskedUrl(const QUrl &url, Mask mask);

    // The text with every address in it (scheme, colon, no blanks) masked
    // as maskedUrl does; an address with nothing to mask keeps its spelling.
    static QString maskedAddressesInText(const QString &text, Mask mask);

    // "<kind> of <n> characters": what the log may show of personal data.
    static QString kindAndLength(const char *kind, const QString &text);
};
