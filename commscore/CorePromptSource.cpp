/*
 * Turns a proxy's demand for credentials into a signal and judges the reply by what the receiver
 * left in an authenticator that lives on the stack. Credentials handed back through the slot raise
 * a counter and record the host.
 */
#include "commscore/CorePromptSource.h"

#include "platform/Log.h"

CorePromptSource::CorePromptSource(QObject *parent)
    : QObject(parent)
{
}

CorePromptSource::~CorePromptSource() = default;

bool CorePromptSource::requestProxyCredentials(const QString &host, quint16 port)
{
    const QNetworkProxy proxy(QNetworkProxy::HttpProxy, host, port);
    QAuthenticator authenticator;
    LOG_CAT(2, "core") << "Proxy" << host << port << "asks for credentials";
    emit proxyAuthenticationRequired(proxy, &authenticator);
    // With no receiver connected the authenticator stays blank, so the request counts as
    // unanswered; a password without a user name does too.
    const bool answered = !authenticator.user().isEmpty();
    // The simulated proxy has no use for the answer beyond this check.
    authenticator = QAuthenticator();
    return answered;
}

void CorePromptSource::setProxyCredentials(const QString &user, const QString &password,
                                           const QString &host)
{
    Q_UNUSED(password)
    if (user.isEmpty()) {
        LOG_CAT(3, "core") << "Proxy credentials without a user name ignored";
        return;
    }
    ++m_credentialsCount;
    m_lastCredentialsHost = host;
    LOG_CAT(2, "core") << "Proxy credentials handed over for" << host;
}
