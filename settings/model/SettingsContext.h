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
    enum Kind { NoContext = -1, Local = 0, Account = 1, AlternateMode = 2 };

    // No context (kind NoContext, no object).
    SettingsContext() = default;

    // A local context (kind Local) for the signed-out state; a missing login
    // object is logged and the context is made without it.
    static SettingsContext forLocal(LoginHandler *loginObject);
    // An account context (kind Account); a missing account is logged and the
    // context is made without it.
    static SettingsContext forAccount(CoreAccount *account);
    // The meeting-guest client's context (kind AlternateMode) over the core's
    // settings source and settings store of that mode. Without either it is
    // logged and a local context without objects is made, so the pages the
    // signed-out client shows are built.
    static SettingsContext forAlternateMode(QObject *service, QObject *configuration);

    int kind() const { return m_kind; }
    bool isNull() const { return m_kind == NoContext; }
    // The login object or the account; null when it was missing or is gone.
    QObject *object() const { return m_object.data(); }
    // The second object of a meeting-guest context (its settings store).
    QObject *secondObject() const { return m_secondObject.data(); }

private:
    SettingsContext(int kind, QObject *object, QObject *secondObject = nullptr);

    int m_kind = NoContext;
    QPointer<QObject> m_object;
    QPointer<QObject> m_secondObject;
};

Q_DECLARE_METATYPE(SettingsContext)
