#pragma once

// For which state the settings pages are built: signed out (a local context
// over the core's login object), signed in (an account context over the
// signed-in account). A context is a small value; it keeps a guarded pointer
// to its object, which may go before the context does.

#include <QObject>
#include <QPointer>

class CoreAccount;
class LoginHandler;

class SettingsContext
{
public:
    enum Kind { NoContext = -1, Local = 0, Account = 1 };

    // No context (kind NoContext, no object).
    SettingsContext() = default;

    // A local context (kind Local) for the signed-out state; a missing login
    // object is logged and the context is made without it.
    static SettingsContext forLocal(LoginHandler *loginObject);
    // An account context (kind Account); a missing account is logged and the
    // context is made without it.
    static SettingsContext forAccount(CoreAccount *account);

    int kind() const { return m_kind; }
    bool isNull() const { return m_kind == NoContext; }
    // The login object or the account; null when it was missing or is gone.
    QObject *object() const { return m_object.data(); }

private:
    SettingsContext(int kind, QObject *object);

    int m_kind = NoContext;
    QPointer<QObject> m_object;
};

Q_DECLARE_METATYPE(SettingsContext)
