#pragma once

// Base of the client's UI controller, as the core library offers it: it
// keeps the account (the core context), hands out the account object that
// the session helpers use and the handler state, and makes actions
// providers (createActionsProvider, which the client overrides to connect
// the providers' signals).

#include <QObject>
#include <QPointer>
#include <QVariant>

class CoreAccount;
class CoreActionsProvider;
class CoreHandlerState;

class CoreUiControllerBase : public QObject
{
    Q_OBJECT

public:
    explicit CoreUiControllerBase(CoreAccount *coreContext, QObject *parent = nullptr);
    ~CoreUiControllerBase() override;

    // Null once the account is gone.
    CoreAccount *coreContext() const;
    // The account object the session helpers work on; null without an account.
    QObject *sessionHelperObject() const;
    // Owned by the base; null without an account.
    CoreHandlerState *handlerState() const { return m_handlerState; }

    // A new provider owned by `owner` (the caller deletes it otherwise).
    virtual CoreActionsProvider *createActionsProvider(QObject *owner, bool callMenu,
                                                       const QVariant &actionIds);

private:
    QPointer<CoreAccount> m_coreContext;
    CoreHandlerState *m_handlerState = nullptr;
};
