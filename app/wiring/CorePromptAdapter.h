#pragma once

// Turns the questions the core library asks the user into dialogs and hands
// the answers back: credentials for an authenticating network proxy (from
// the login object or a further prompt source), a yes-or-no question of the
// login object, and a notice of the signed-in account after which the core
// may go on.
//
// Proxy credentials are secrets: they are written into the core's
// authenticator and handed to the prompt sources (credentialsEntered), and
// neither logged nor kept here.

#include <QObject>
#include <QPointer>
#include <QString>

class CorePromptSource;
class LoginHandler;
class MessageBoxDialog;
class PromptDialog;
class QAuthenticator;
class QNetworkProxy;

class CorePromptAdapter : public QObject
{
    Q_OBJECT

public:
    // loginObject may be null: the adapter then only serves prompt sources.
    CorePromptAdapter(LoginHandler *loginObject, QObject *parent);
    ~CorePromptAdapter() override;

    // A second core object that raises proxy requests; it receives the
    // answers through its setProxyCredentials. A null source is logged.
    void addPromptSource(CorePromptSource *source);

    // The notice shown when the core library ends a session while it is
    // still looking for its proxy; the core session's error handling shows
    // it as well. Reads no state.
    QString sessionNoticeText() const;

    LoginHandler *loginObject() const;
    QList<CorePromptSource *> promptSources() const;
    // The open proxy prompt, or null.
    PromptDialog *promptDialog() const;
    // The last question box or session notice box while it is open.
    MessageBoxDialog *questionBox() const;
    MessageBoxDialog *sessionNoticeBox() const;

signals:
    // The user name and password typed into a proxy prompt and the proxy's host.
    void credentialsEntered(const QString &user, const QString &password, const QString &host);
    // Closes an open proxy prompt without an answer.
    void closePrompt();

public slots:
    // Asks for the proxy's credentials and fills `authenticator` before it
    // returns (it runs the prompt modally). A request while a prompt is open
    // only raises that prompt.
    void onProxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator);
    void onLoginQuestion(bool flag);
    void showSessionNotice();
    Q_INVOKABLE QString variantToString(const QVariant &value) const;
    void onSessionNoticeFinished();

private:
    QPointer<LoginHandler> m_loginObject;
    QPointer<PromptDialog> m_promptDialog;
    QPointer<MessageBoxDialog> m_questionBox;
    QPointer<MessageBoxDialog> m_sessionNoticeBox;
    QList<QPointer<CorePromptSource>> m_promptSources;
};
