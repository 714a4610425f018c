/*
 * Builds settings contexts through two factories over a private constructor. A null object still
 * yields a context of the asked kind, so isNull() stays false and callers must check object() as
 * well.
 */
#include "SettingsContext.h"

#include "CoreAccount.h"
#include "LoginHandler.h"
#include "Log.h"

SettingsContext::SettingsContext(int kind, QObject *object)
    : m_kind(kind)
    , m_object(object)
{
}

SettingsContext SettingsContext::forLocal(LoginHandler *loginObject)
{
    if (!loginObject)
        LOG(4) << "Local settings context without a login object";
    return SettingsContext(Local, loginObject);
}

SettingsContext SettingsContext::forAccount(CoreAccount *account)
{
    if (!account)
        LOG(4) << "Account settings context without an account";
    return SettingsContext(Account, account);
}
