#include "settings/model/SettingsContext.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "platform/Log.h"

SettingsContext::SettingsContext(int kind, QObject *object, QObject *secondObject)
    : m_kind(kind)
    , m_object(object)
    , m_secondObject(secondObject)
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

SettingsContext SettingsContext::forAlternateMode(QObject *service, QObject *configuration)
{
    if (!service || !configuration) {
        LOG(4) << "Meeting-guest settings context without its core objects";
        return SettingsContext(Local, nullptr);
    }
    return SettingsContext(AlternateMode, service, configuration);
}
