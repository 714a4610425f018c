#include "MainWindowController.h"

#include "CoreAccount.h"
#include "CoreSession.h"
#include "Log.h"
#include "SettingsModel.h"

#include <QCoreApplication>

MainWindowController::MainWindowController(CoreSession *coreSession, UiController *uiController,
                                           ActionRegistry *actionRegistry,
                                           CommunicationsWindowManager *communicationsWindowManager,
                                           SettingsModel *settingsModel, bool alwaysOnTop,
                                           QWindow *parent)
    // The main window registers its own keyboard shortcuts instead of the
    // base's table.
    : QmlWindow(alwaysOnTop, true, false, parent)
    , m_uiController(uiController)
    , m_communicationsWindowManager(communicationsWindowManager)
    , m_coreSession(coreSession)
    , m_coreContext(coreSession ? coreSession->account() : nullptr)
    , m_settingsModel(settingsModel)
{
    Q_UNUSED(actionRegistry)
    if (!m_coreContext)
        LOG(4) << "The main window has no signed-in account";

    setTitle(QCoreApplication::applicationName());
}

MainWindowController::~MainWindowController()
{
    LOG(1) << "Main window controller destroyed";
}

void MainWindowController::destroyWindow()
{
    LOG(0) << "Destroying the main window controller";
    delete this;
}
