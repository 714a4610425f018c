#pragma once

// Turns the questions the core library asks the user (credentials for a
// proxy, questions of the login object, notices) into dialogs and hands the
// answers back to the core library.
//
// The core library's login object and prompt sources ask nothing yet, so
// there is nothing to connect to them: the adapter keeps the login object
// and offers the signals the application wires.

#include <QObject>
#include <QPointer>

class CorePromptSource;
class LoginHandler;

class CorePromptAdapter : public QObject
{
    Q_OBJECT

public:
    // loginObject may be null.
    CorePromptAdapter(LoginHandler *loginObject, QObject *parent);
    ~CorePromptAdapter() override;

    // A second core object that raises prompts; a null source is logged.
    void addPromptSource(CorePromptSource *source);

    // The notice shown when the core library ends a session while it is
    // still looking for its proxy; the core session's error handling shows
    // it as well. Reads no state.
    QString sessionNoticeText() const;

    LoginHandler *loginObject() const;
    QList<CorePromptSource *> promptSources() const;

signals:
    // The user name and password typed into a proxy prompt and the proxy's host.
    void credentialsEntered(const QString &user, const QString &password, const QString &host);
    // Closes an open proxy prompt.
    void closePrompt();

private:
    QPointer<LoginHandler> m_loginObject;
    QList<QPointer<CorePromptSource>> m_promptSources;
};
