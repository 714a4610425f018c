// The main window's busy-lamp-field window: made on the account's request,
// shown again from the menu, and kept beside the main window on its screen.

#include "ui/mainwindow/controller/MainWindowController.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/services/CoreService.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/Log.h"
#include "ui/mainwindow/blf/BlfWindow.h"

#include <QScreen>

namespace {

// Client configuration: the window is offered, and drops on it are allowed.
constexpr int blfWindowConfiguration = 189;
constexpr int blfDragDropConfiguration = 112;

} // namespace

BlfWindow *MainWindowController::blfWindow() const
{
    return m_blfWindow.data();
}

void MainWindowController::openBlfWindow(bool open)
{
    LOG(2) << "Busy-lamp field requested, open:" << open;
    if (!open || m_blfWindow)
        return;
    CoreConfiguration *values = configuration();
    if (!values || !values->boolValue(blfWindowConfiguration)) {
        LOG(1) << "The provider offers no busy-lamp-field window";
        return;
    }
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreContext.data());
    const bool alwaysOnTop = scope.read(scope.makeKey(BlfWindow::AlwaysOnTopSetting), false).toBool();
    const bool dragDropAllowed = values->boolValue(blfDragDropConfiguration);
    QAbstractItemModel *lines =
        m_coreContext ? m_coreContext->coreService()->itemModel(CoreService::MonitoredLinesKind) : nullptr;
    m_blfWindow = new BlfWindow(lines, m_coreContext.data(), m_menuHandler, m_uiController,
                                m_communicationsWindowManager, alwaysOnTop, dragDropAllowed);
    const bool overMainWindow = placeBlfWindow();
    // The window opens beside the main window at sign-in; the keyboard stays
    // with the main window. Where there is no room beside it, the busy-lamp
    // window stays in front of the main window all the same.
    if (m_blfWindow->isVisible() && isVisible() && windowState() != Qt::WindowMinimized) {
        requestActivate();
        if (overMainWindow)
            m_blfWindow->raise();
    }
}

void MainWindowController::showBlfWindow()
{
    if (!m_blfWindow) {
        LOG(3) << "There is no busy-lamp-field window to show";
        return;
    }
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreContext.data());
    if (!scope.write(scope.makeKey(BlfWindow::ShownSetting), true))
        LOG(3) << "Could not store that the busy-lamp field is shown";
    m_blfWindow->setShown(true);
    if (placeBlfWindow())
        m_blfWindow->raise();
}

bool MainWindowController::placeBlfWindow()
{
    if (!m_blfWindow || !isVisible() || windowState() == Qt::WindowMinimized)
        return false;
    if (screen() && m_blfWindow->screen() != screen())
        m_blfWindow->setScreen(screen());
    const bool overMainWindow = m_blfWindow->placeBeside(geometry());
    m_blfWindow->applyShownSetting();
    return overMainWindow;
}
