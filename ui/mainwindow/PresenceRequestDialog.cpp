/*
 * Keeps the account and the request source for the window and titles it with the application's
 * name. A null account is only logged, and account() returns null once the account is destroyed.
 */
#include "PresenceRequestDialog.h"

#include "CoreAccount.h"
#include "Log.h"

#include <QCoreApplication>

PresenceRequestDialog::PresenceRequestDialog(CoreAccount *account, const QVariant &requestSource,
                                             bool alwaysOnTop, QWindow *parent)
    : QmlWindow(alwaysOnTop, true, true, parent)
    , m_account(account)
    , m_requestSource(requestSource)
{
    if (!account)
        LOG(4) << "Presence request window without an account";
    setTitle(QCoreApplication::applicationName());
}

PresenceRequestDialog::~PresenceRequestDialog() = default;

CoreAccount *PresenceRequestDialog::account() const
{
    return m_account.data();
}
