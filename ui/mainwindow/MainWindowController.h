#pragma once

#include "QmlWindow.h"

#include <QPointer>

class ActionRegistry;
class CommunicationsWindowManager;
class CoreAccount;
class CoreSession;
class SettingsModel;
class UiController;

// The main window of the signed-in client. The application creates it after
// sign-in, owns it and deletes it on sign-out or quit; it receives, and does
// not own, the core session, the UI controller, the action registry, the
// communications window manager and the settings model.
class MainWindowController : public QmlWindow
{
    Q_OBJECT

public:
    // communicationsWindowManager may be null. alwaysOnTop is the
    // application's always-on-top choice for the main window.
    MainWindowController(CoreSession *coreSession, UiController *uiController,
                         ActionRegistry *actionRegistry,
                         CommunicationsWindowManager *communicationsWindowManager,
                         SettingsModel *settingsModel, bool alwaysOnTop, QWindow *parent = nullptr);
    ~MainWindowController() override;

public slots:
    // Deletes the controller at once; the application wires it to the core
    // session's release of the account.
    void destroyWindow();

private:
    UiController *m_uiController = nullptr;
    CommunicationsWindowManager *m_communicationsWindowManager = nullptr;
    CoreSession *m_coreSession = nullptr;
    QPointer<CoreAccount> m_coreContext;
    QPointer<SettingsModel> m_settingsModel;
};
