#include "commscore/CoreAddressFormat.h"

#include <QStringView>

namespace CommsCore {

namespace {

// The white space of an address's syntax: ASCII only, as a parser of
// addresses reads it.
bool isAsciiSpace(QChar c)
{
    return c == QLatin1Char(' ') || (c.unicode() >= 9 && c.unicode() <= 13);
}

// Without a leading scheme and without parameters or headers. Address
// look-ups run this for every row of a large directory: plain scans, no
// patterns.
QStringView withoutScheme(QStringView address)
{
    for (const QLatin1String scheme : {QLatin1String("sip:"), QLatin1String("sips:"), QLatin1String("tel:"),
                                       QLatin1String("callto:")}) {
        if (address.startsWith(scheme, Qt::CaseInsensitive)) {
            address = address.mid(scheme.size());
            break;
        }
    }
    for (int i = 0; i < address.size(); ++i) {
        if (address.at(i) == QLatin1Char(';') || address.at(i) == QLatin1Char('?'))
            return address.left(i);
    }
    return address;
}

// user@host: one "@" with text on both sides and no white space.
bool isUserAtHost(QStringView address)
{
    const int at = address.indexOf(QLatin1Char('@'));
    if (at <= 0 || at == address.size() - 1 || address.indexOf(QLatin1Char('@'), at + 1) >= 0)
        return false;
    for (const QChar c : address) {
        if (isAsciiSpace(c))
            return false;
    }
    return true;
}

// A telephone number without its separators (white space, brackets, dots,
// dashes): an optional "+" and then digits, "*" and "#"; empty otherwise.
QString numberOf(QStringView address)
{
    QString number;
    number.reserve(address.size());
    for (const QChar c : address) {
        if (isAsciiSpace(c) || c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('.')
            || c == QLatin1Char('-'))
            continue;
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digit && c != QLatin1Char('*') && c != QLatin1Char('#') && !(c == QLatin1Char('+') && number.isEmpty()))
            return QString();
        number.append(c);
    }
    return number.isEmpty() || number == QLatin1String("+") ? QString() : number;
}

// A character of a QString or a QLatin1String.
ushort unitOf(QChar c)
{
    return c.unicode();
}

ushort unitOf(char c)
{
    return uchar(c);
}

// What a character of plain ASCII may be in a text in its normal form: one
// it never holds (white space, capitals, the separators of a scheme and of
// parameters), the "@" of a user@host address, or one that no telephone
// number holds.
enum PlainKind : quint8 { Refused = 1, AtSign = 2, NoNumber = 4 };

struct PlainKinds
{
    quint8 of[0x80] = {};

    constexpr PlainKinds()
    {
        for (int c = 0; c < 0x80; ++c) {
            const bool digit = c >= '0' && c <= '9';
            if (c <= 0x20 || (c >= 'A' && c <= 'Z') || c == ':' || c == ';' || c == '?')
                of[c] = Refused;
            else if (c == '@')
                of[c] = AtSign | NoNumber;
            else if (!digit && c != '*' && c != '#')
                of[c] = NoNumber;
        }
    }
};

constexpr PlainKinds plainKinds;

// Whether the text already is in its normal form, told in one pass over
// plain ASCII: a user@host address in lower case without scheme, parameters
// or white space, or a telephone number without separators. Every contact
// of a large directory is filed under its normalised address at sign-in, and
// nearly all of them are in this form already. False sends the text through
// the full rules, which give the same answer for it.
template <typename Text>
bool isPlainNormalForm(const Text &text)
{
    const int size = text.size();
    if (size == 0)
        return false;
    const auto *chars = text.data();
    // A leading "+" belongs to a number (alone it is none); anywhere else a
    // "+" makes the text no number.
    const int first = unitOf(chars[0]) == '+' ? 1 : 0;
    if (first == size)
        return false;
    int at = -1;
    uint kinds = 0;
    for (int i = first; i < size; ++i) {
        const ushort c = unitOf(chars[i]);
        const uint kind = c < 0x80 ? plainKinds.of[c] : uint(Refused);
        if (kind & (Refused | AtSign)) {
            if ((kind & Refused) || at >= 0)
                return false;
            at = i;
        }
        kinds |= kind;
    }
    if (at >= 0)
        return at > 0 && at < size - 1;
    return !(kinds & NoNumber);
}

} // namespace

bool isPlainNormalAddress(QLatin1String address)
{
    return isPlainNormalForm(address);
}

QString formatAddress(const QString &address, int format)
{
    if (format == AddressNormalised && isPlainNormalForm(address))
        return address;
    const QString trimmed = address.trimmed();
    switch (format) {
    case AddressWithScheme:
        if (trimmed.contains(QLatin1Char('@')) && !trimmed.startsWith(QLatin1String("sip:"), Qt::CaseInsensitive))
            return QStringLiteral("sip:") + trimmed;
        return trimmed;
    case AddressNormalised: {
        const QStringView rest = withoutScheme(trimmed);
        // An address that is already in its normal form keeps its text: the
        // look-up indexes of a large directory then share the contacts'
        // strings instead of holding a copy of each.
        const bool whole = rest.size() == trimmed.size();
        if (rest.contains(QLatin1Char('@'))) {
            if (!isUserAtHost(rest))
                return QString();
            return whole ? trimmed.toLower() : rest.toString().toLower();
        }
        const QString number = numberOf(rest);
        return whole && !number.isEmpty() && number.size() == trimmed.size() ? trimmed : number;
    }
    default:
        return trimmed;
    }
}

} // namespace CommsCore
