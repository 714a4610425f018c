#pragma once

// For whom the settings pages are built: signed out (a local context over
// the core's login object), signed in (an account context over the
// signed-in account, with the account's service object, client
// configuration, user settings and login object), or the meeting-guest
// client (over the two core objects of that mode). A context is a small
// value that owns nothing; it keeps guarded pointers to its objects, which
// may go before the context does.

#include <QObject>
#include <QPointer>

class CoreAccount;
class CoreConfiguration;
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
    // An account context (kind Account). Without an account it is logged and
    // a local context without objects is made, so the pages the signed-out
    // client shows are built.
    static SettingsContext forAccount(CoreAccount *account);
    // The meeting-guest client's context (kind AlternateMode) over the core's
    // settings source and settings store of that mode. Without either it is
    // logged and a local context without objects is made.
    static SettingsContext forAlternateMode(QObject *service, QObject *configuration);

    int kind() const { return m_kind; }
    bool isNull() const { return m_kind == NoContext; }
    CoreAccount *account() const;
    // The account's service object (the account itself), or the first object
    // of a meeting-guest context.
    QObject *service() const { return m_service.data(); }
    // The object the client-configuration tests read: the account's
    // configuration, or the second object of a meeting-guest context.
    QObject *configurationObject() const { return m_configuration.data(); }
    // The same as a client configuration; null when it is none.
    CoreConfiguration *configuration() const;
    // The owner with which the settings store's user scope is opened.
    QObject *userSettings() const { return m_userSettings.data(); }
    LoginHandler *loginObject() const;
    // The object the context is for: the account, the meeting-guest
    // service or the login object; null when it was missing or is gone.
    QObject *object() const;

private:
    int m_kind = NoContext;
    QPointer<QObject> m_account;
    QPointer<QObject> m_service;
    QPointer<QObject> m_configuration;
    QPointer<QObject> m_userSettings;
    QPointer<QObject> m_loginObject;
};

Q_DECLARE_METATYPE(SettingsContext)
