// Operations of the main window whose behaviour comes with later work: the
// alerts and focus, the calls, the selection trackers, the
// own room, web buttons and hub, and the commands of the window. Each exists with its
// signature, so that pages, menus and the application can already reach
// it, and writes one log line naming what it waits for.

#include "MainWindowController.h"

#include "Log.h"

namespace {

constexpr const char *alertsWork = "the main window's alerts and focus";
constexpr const char *callsWork = "the main window's calls";
constexpr const char *selectionWork = "the main window's selection trackers and hover cards";
constexpr const char *roomWork = "the main window's own room, web buttons and hub";

} // namespace

// --- alerts, focus and window state -----------------------------------------------

void MainWindowController::showBlfWindow() { logPending("Showing the busy-lamp field", alertsWork); }
void MainWindowController::openBlfWindow(bool open)
{
    Q_UNUSED(open)
    logPending("Opening the busy-lamp field", alertsWork);
}
bool MainWindowController::setAlwaysOnTopAndRemember(bool onTop)
{
    logPending("Remembering always on top", alertsWork);
    return setAlwaysOnTop(onTop);
}
void MainWindowController::rememberAlertState() { logPending("Remembering the alert state", alertsWork); }
void MainWindowController::raiseForAlert(const QString &sessionId, bool *raised)
{
    Q_UNUSED(sessionId)
    if (raised)
        *raised = false;
    logPending("Raising the window for an alert", alertsWork);
}
void MainWindowController::clearAlertState() { LOG(0) << "No alert state to clear yet"; }
void MainWindowController::onAlertingSessionChanged(const QString &sessionId)
{
    Q_UNUSED(sessionId)
    logPending("Following the alerting session", alertsWork);
}
void MainWindowController::restoreAfterAlert(const QString &sessionId)
{
    Q_UNUSED(sessionId)
    logPending("Restoring the window after an alert", alertsWork);
}
void MainWindowController::showNoticeA() { logPending("The first timeline notice", alertsWork); }
void MainWindowController::showNoticeB() { logPending("The second timeline notice", alertsWork); }
void MainWindowController::activateWindowFromCore() { logPending("Activating the window for the core", alertsWork); }
void MainWindowController::onAlertingEnded() { LOG(0) << "The active communications changed"; }
void MainWindowController::onAlwaysOnTopChanged(bool onTop)
{
    Q_UNUSED(onTop)
    LOG(0) << "Always on top changed";
}
void MainWindowController::onFullscreenChanged() { LOG(0) << "Full screen changed"; }

// --- calls, actions, executives and creation tabs ---------------------------------

QObject *MainWindowController::getCallMenuAction(QObject *session, int actionId)
{
    Q_UNUSED(session)
    Q_UNUSED(actionId)
    logPending("The call-menu action", callsWork);
    return nullptr;
}
QString MainWindowController::getCallActionIcon(QObject *session, int actionId)
{
    Q_UNUSED(session)
    Q_UNUSED(actionId)
    logPending("The call-action icon", callsWork);
    return QString();
}
QList<QObject *> MainWindowController::getCallSubMenu(QObject *session, int actionId)
{
    Q_UNUSED(session)
    Q_UNUSED(actionId)
    logPending("The call sub-menu", callsWork);
    return {};
}
void MainWindowController::openCreationTabFromPopup(int mode)
{
    Q_UNUSED(mode)
    logPending("A creation tab from the popup", callsWork);
}
void MainWindowController::openCreationTabMode0() { logPending("A creation tab", callsWork); }
void MainWindowController::openCreationTabMode1() { logPending("A creation tab", callsWork); }
void MainWindowController::openCreationTabMode2() { logPending("A creation tab", callsWork); }
void MainWindowController::openCreationTabMode3() { logPending("A creation tab", callsWork); }
void MainWindowController::openCreationTabMode4() { logPending("A creation tab", callsWork); }
void MainWindowController::openCreationTabWithParticipants(const QVariantList &first, const QVariantList &second)
{
    Q_UNUSED(first)
    Q_UNUSED(second)
    logPending("A creation tab with participants", callsWork);
}
void MainWindowController::onCallAsExecutiveChosen(QObject *item)
{
    Q_UNUSED(item)
    logPending("Calling as an executive", callsWork);
}
void MainWindowController::confirmAndCallNumber(const QString &number, bool *accepted, bool ask)
{
    Q_UNUSED(ask)
    if (accepted)
        *accepted = false;
    LOG(1) << "Calling a number of" << number.size() << "characters waits for" << callsWork;
}
void MainWindowController::dialNumber(const QString &number)
{
    LOG(1) << "Dialling a number of" << number.size() << "characters waits for" << callsWork;
}
void MainWindowController::initExecutivesSearch() { logPending("The executives search", callsWork); }
void MainWindowController::handleSessionEvent(const QVariant &item)
{
    Q_UNUSED(item)
    logPending("A session event from the list", callsWork);
}
void MainWindowController::handleDefaultAction() { logPending("The selection's default action", callsWork); }
void MainWindowController::triggerDefaultAction(const QString &ignored, bool ignoredFlag)
{
    Q_UNUSED(ignored)
    Q_UNUSED(ignoredFlag)
    logPending("The default action", callsWork);
}
void MainWindowController::setDialpadLastDialedNumber(const QString &number)
{
    LOG(1) << "Remembering a dialled number of" << number.size() << "characters waits for" << callsWork;
}
void MainWindowController::setEmailAddressForConferaChat(const QString &address)
{
    LOG(1) << "An address of" << address.size() << "characters for a chat waits for" << callsWork;
}

// --- selection trackers, contact commands and hover cards -------------------------

void MainWindowController::applyToSelectedContactsA(int value)
{
    Q_UNUSED(value)
    logPending("A value for the selected contacts", selectionWork);
}
void MainWindowController::applyToSelectedContactsB(int value)
{
    Q_UNUSED(value)
    logPending("A value for the selected contacts", selectionWork);
}
void MainWindowController::deleteSelectedContacts() { logPending("Deleting the selected contacts", selectionWork); }
void MainWindowController::clearActiveSelection(int ignored)
{
    Q_UNUSED(ignored)
    logPending("Clearing the active selection", selectionWork);
}
void MainWindowController::onContactsChanged(int change)
{
    Q_UNUSED(change)
    logPending("Following the contact data", selectionWork);
}
void MainWindowController::onSearchSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    LOG(0) << "The contact selection changed";
}
void MainWindowController::onActiveSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    LOG(0) << "The active selection changed";
}
void MainWindowController::onTimelineSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    LOG(0) << "The timeline selection changed";
}
void MainWindowController::onConversationSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    LOG(0) << "The conversation selection changed";
}
void MainWindowController::forwardSearchSelectionToCore() { logPending("Handing the search selection to the core", selectionWork); }
void MainWindowController::onCoreItemChanged(QObject *item)
{
    Q_UNUSED(item)
    LOG(0) << "A core item changed";
}
void MainWindowController::triggerDeleteAction(int key)
{
    Q_UNUSED(key)
    logPending("Deleting contacts by key", selectionWork);
}

// --- own room, service links, web buttons, hub and presence dialogs ----------------

QString MainWindowController::getMyRoomToolTip()
{
    logPending("The own room's tooltip", roomWork);
    return QString();
}
void MainWindowController::attachPresenceSettingsEntry() { logPending("The presence settings entry", roomWork); }
void MainWindowController::copyMyRoomInfoA() { logPending("Copying the own room's details", roomWork); }
void MainWindowController::copyMyRoomInfoB() { logPending("Copying the own room's details", roomWork); }
void MainWindowController::copyMyRoomInfoC() { logPending("Copying the own room's details", roomWork); }
void MainWindowController::copyMyRoomInfoD() { logPending("Copying the own room's details", roomWork); }
void MainWindowController::copyMyRoomInfoE() { logPending("Copying the own room's details", roomWork); }
void MainWindowController::showMyRoomNotice() { logPending("The own room's notice", roomWork); }
void MainWindowController::startMyRoom() { logPending("Starting the own room", roomWork); }
void MainWindowController::crossLaunchRoom() { logPending("Opening the own room in the service", roomWork); }
void MainWindowController::loadUrlInRootView(const QString &url)
{
    LOG(1) << "A link of" << url.size() << "characters waits for" << roomWork;
}
void MainWindowController::openWebTab(const QString &url)
{
    LOG(1) << "A web tab of" << url.size() << "characters waits for" << roomWork;
}
void MainWindowController::openAdvancedPresence() { logPending("The advanced presence dialog", roomWork); }
void MainWindowController::openConferaChat(const QString &conversationId, const QString &messageId)
{
    Q_UNUSED(conversationId)
    Q_UNUSED(messageId)
    logPending("A service conversation", roomWork);
}
void MainWindowController::openConferaItem(const QString &first, const QString &second)
{
    Q_UNUSED(first)
    Q_UNUSED(second)
    logPending("A service item", roomWork);
}
int MainWindowController::imageWidth(const QString &source)
{
    Q_UNUSED(source)
    logPending("The width of a themed image", roomWork);
    return 0;
}
