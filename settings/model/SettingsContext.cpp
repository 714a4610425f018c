/*
 * Builds the three kinds of settings context and hands their objects back typed. Each factory
 * starts from kind Local and raises it only once the objects it requires are there, so an Account
 * or AlternateMode context is never made without them. The objects are held as guarded QObject
 * pointers, so the typed getters cast at each call and give null for one that is gone or of
 * another class.
 */
#include "settings/model/SettingsContext.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/settings/CoreConfiguration.h"
#include "platform/Log.h"

SettingsContext SettingsContext::forLocal(LoginHandler *loginObject)
{
    SettingsContext context;
    context.m_kind = Local;
    if (!loginObject)
        LOG(4) << "Local settings context without a login object";
    context.m_loginObject = loginObject;
    return context;
}

SettingsContext SettingsContext::forAccount(CoreAccount *account)
{
    SettingsContext context;
    context.m_kind = Local;
    if (!account) {
        LOG(4) << "Account settings context without an account; the local pages are built";
        return context;
    }
    context.m_kind = Account;
    context.m_account = account;
    context.m_service = account;
    context.m_configuration = account->configuration();
    context.m_userSettings = account->userSettings();
    context.m_loginObject = account->loginObject();
    return context;
}

SettingsContext SettingsContext::forAlternateMode(QObject *service, QObject *configuration)
{
    SettingsContext context;
    context.m_kind = Local;
    if (!service || !configuration) {
        LOG(4) << "Meeting-guest settings context without its core objects";
        return context;
    }
    context.m_kind = AlternateMode;
    context.m_service = service;
    context.m_configuration = configuration;
    return context;
}

CoreAccount *SettingsContext::account() const
{
    return qobject_cast<CoreAccount *>(m_account.data());
}

CoreConfiguration *SettingsContext::configuration() const
{
    return qobject_cast<CoreConfiguration *>(m_configuration.data());
}

LoginHandler *SettingsContext::loginObject() const
{
    return qobject_cast<LoginHandler *>(m_loginObject.data());
}

// The login object comes last because an account context holds one too and must still answer with
// its account; a meeting-guest context has no account and answers with its service.
QObject *SettingsContext::object() const
{
    if (m_account)
        return m_account.data();
    if (m_service)
        return m_service.data();
    return m_loginObject.data();
}
