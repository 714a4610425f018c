#pragma once

// The window in which the signed-in user answers other people's requests to
// see their presence. The standard application makes one per sign-in and
// destroys it when the account is released. The simulated provider sends no
// presence requests, so the window is never shown yet and loads no page; it
// keeps what it was made with for the page that comes with its own issue.

#include "QmlWindow.h"

#include <QPointer>
#include <QVariant>

class CoreAccount;

class PresenceRequestDialog : public QmlWindow
{
    Q_OBJECT

public:
    // account may be null; requestSource is the account context's value
    // that names where the requests come from.
    PresenceRequestDialog(CoreAccount *account, const QVariant &requestSource, bool alwaysOnTop,
                          QWindow *parent = nullptr);
    ~PresenceRequestDialog() override;

    CoreAccount *account() const;
    QVariant requestSource() const { return m_requestSource; }

private:
    QPointer<CoreAccount> m_account;
    QVariant m_requestSource;
};
