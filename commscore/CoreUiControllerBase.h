#pragma once

// Base of the client's UI controller, as the core library offers it: it
// keeps the account (the core context), hands out the account object that
// the session helpers use and the handler state, and makes actions
// providers (createActionsProvider, which the client overrides to connect
// the providers' signals) and command bindings (createCommandBinding), with
// the target those act on and the companion that gates mail actions.

#include <QObject>
#include <QPointer>
#include <QVariant>

class CoreAccount;
class CoreActionsProvider;
class CoreCommandBinding;
class CoreCompanion;
class CoreDeviceWatcher;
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
    // The watcher of the account's media devices (owned); null without an
    // account.
    CoreDeviceWatcher *deviceWatcher() const { return m_deviceWatcher; }

    // A new provider owned by `owner` (the caller deletes it otherwise).
    virtual CoreActionsProvider *createActionsProvider(QObject *owner, bool callMenu,
                                                       const QVariant &actionIds);
    // The factory by kind: a provider owned by `owner` of kind 0 (a card's
    // or a session's actions) or 1 (a call menu's), with the source id
    // (a participant session's, else 0), offering every action until its
    // kinds are set (CoreActionsProvider::setActionKinds); made through
    // createActionsProvider, so the client's connections apply. Its
    // add-contact action stores through the account's contact service.
    CoreActionsProvider *createActionsProviderOfKind(QObject *owner, int kind, int sourceId);
    // A new command binding owned by `owner`, acting on commandTarget.
    virtual CoreCommandBinding *createCommandBinding(QObject *owner, int mode, int flags);
    // What command bindings act on: the account (null without one).
    QObject *commandTarget() const;
    // Null without an account.
    CoreCompanion *companionObject() const { return m_companion; }

private:
    QPointer<CoreAccount> m_coreContext;
    CoreHandlerState *m_handlerState = nullptr;
    CoreCompanion *m_companion = nullptr;
    CoreDeviceWatcher *m_deviceWatcher = nullptr;
};
