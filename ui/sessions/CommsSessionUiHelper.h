#pragma once

// The session helper that the UI controller makes once per sign-in and
// every communications window, card and drag-and-drop handler shares: it
// works for the signed-in account, with the communications window manager
// while there is one.

#include <QObject>
#include <QPointer>

class CommunicationsWindowManager;
class CoreAccount;

class CommsSessionUiHelper : public QObject
{
    Q_OBJECT

public:
    // `manager` is null in the alternate client; `accountObject` is the
    // account object of the core's UI-controller base.
    CommsSessionUiHelper(CoreAccount *coreContext, CommunicationsWindowManager *manager,
                         QObject *accountObject, QObject *parent = nullptr);
    ~CommsSessionUiHelper() override;

    // Each null once it is gone.
    CoreAccount *coreContext() const;
    CommunicationsWindowManager *communicationsWindowManager() const;
    QObject *accountObject() const { return m_accountObject.data(); }

private:
    QPointer<CoreAccount> m_coreContext;
    QPointer<CommunicationsWindowManager> m_manager;
    QPointer<QObject> m_accountObject;
};
