#include "platform/LogPrivacy.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Compared as parts of a name, without case: "accessToken", "api_key",
// "X-Auth", "sessionId" and "Password" all name secrets. A few harmless
// names are masked too ("keyboard", "signal"); a leak is worse.
const char *const secretWords[] = {"pass",   "pwd",  "token",  "secret", "credential", "ticket",
                                   "key",    "auth", "bearer", "session", "sig",       "cookie"};

} // namespace

bool LogPrivacy::isSecretName(const QString &name)
{
    for (const char *word : secretWords) {
        if (name.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QUrl LogPrivacy::maskedUrl(const QUrl &url, Mask mask)
{
    QUrl copy = url;
    if (!copy.password().isEmpty())
        copy.setPassword(mask(copy.password()));
    if (copy.hasQuery()) {
        QUrlQuery query(copy);
        auto items = query.queryItems(QUrl::FullyEncoded);
        bool changed = false;
        for (auto &item : items) {
            // Decoded, so that an escaped name ("access%5Ftoken") is caught too.
            if (isSecretName(QUrl::fromPercentEncoding(item.first.toUtf8()))) {
                item.second = mask(QUrl::fromPercentEncoding(item.second.toUtf8()));
                changed = true;
            }
        }
        if (changed) {
            query.setQueryItems(items);
            copy.setQuery(query);
        }
    }
    return copy;
}

QString LogPrivacy::maskedAddressesInText(const QString &text, Mask mask)
{
    // Anything that may be an address: a scheme, a colon and no blank.
    static const QRegularExpression candidate(QStringLiteral("[A-Za-z][A-Za-z0-9+.-]*:\\S+"));
    if (!text.contains(QLatin1Char(':')))
        return text;
    QString result;
    int done = 0;
    QRegularExpressionMatchIterator it = candidate.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QUrl url(match.captured(), QUrl::TolerantMode);
        const QUrl masked = maskedUrl(url, mask);
        if (masked == url)
            continue;
        result += text.midRef(done, match.capturedStart() - done);
        result += masked.toString();
        done = match.capturedEnd();
    }
    if (done == 0)
        return text;
    result += text.midRef(done);
    return result;
}

QString LogPrivacy::kindAndLength(const char *kind, const QString &text)
{
    return QStringLiteral("%1 of %2 characters").arg(QLatin1String(kind)).arg(text.size());
}
