// The left pane's views: the operations that switch them, the reaction to
// every switch and the functions of the page that menus call by name.

#include "ui/mainwindow/controller/MainWindowController.h"

#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/model/CoreListRoles.h"
#include "commscore/model/CoreOrderProxy.h"
#include "commscore/model/CoreSortProxy.h"
#include "commscore/model/CoreWrapperModel.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/session/CoreActiveCommsFilter.h"
#include "commscore/timeline/CoreTimelineModel.h"
#include "menus/actions/ConfigValueEntry.h"
#include "models/search/SearchManager.h"
#include "models/selection/ContactSelectionHandler.h"
#include "models/selection/ListSelectionHandler.h"
#include "platform/Log.h"
#include "ui/mainwindow/controller/MainWindowSettingIds.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"
#include "ui/mainwindow/selection/SelectionHandler.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/sessions/tabs/TabData.h"

#include <QItemSelectionModel>
#include <QQuickItem>

using namespace MainWindowIds;

namespace {

// The dynamic property of a menu action that carries the timeline filter
// the call history opens with.
constexpr const char *timelineFilterActionProperty = "timelineFilter";
// What the core's view tracker hears when the settings come to the front.
constexpr const char *settingsViewRecord = "settings";

} // namespace

// Without a buttons model the contacts count as the active view, so callers need no null test of
// their own.
int MainWindowController::activeView() const
{
    return m_leftpaneButtonsModel ? m_leftpaneButtonsModel->activeView() : ContactsView;
}

// The common way into a view for the show functions here. It ends a running search first and then
// hands the switch to the buttons model, which must exist by now. The follow-up work for a new
// view is in onActiveViewChanged().
void MainWindowController::switchView(int view, int index)
{
    if (m_mainWindowSearchManager)
        m_mainWindowSearchManager->setActive(false);
    m_leftpaneButtonsModel->setActiveView(view, index);
}

void MainWindowController::showContactsView()
{
    switchView(ContactsView);
}

void MainWindowController::showConferaHomeHubView()
{
    switchView(ServiceHomeHubView);
}

void MainWindowController::showCallHistory()
{
    // Read before the switch: the view change may run code that sends
    // signals of its own. A sending action may carry the list to show.
    QObject *action = sender();
    // toInt() sets this to false for a missing property as well as for one that is no number. It
    // is needed because 0 alone could not be told from a filter whose value is 0.
    bool valid = false;
    const int filter = action ? action->property(timelineFilterActionProperty).toInt(&valid) : 0;
    if (valid)
        showCallHistoryWithFilter(filter);
    else
        switchView(CallHistoryView);
}

void MainWindowController::showCallHistoryWithFilter(int filter)
{
    // The view goes first because setTimelineFilter() looks at activeView() to decide whether the
    // calls are being left while shown.
    switchView(CallHistoryView);
    setTimelineFilter(filter);
}

// Prefers the chat history and uses the service home only where the pane has no chat view. The
// timeline filter changes only in the first case, since the service home shows the conversation
// model and not the timeline.
void MainWindowController::showMessages()
{
    if (m_leftpaneButtonsModel->hasView(ChatHistoryView)) {
        switchView(ChatHistoryView);
        setTimelineFilter(ChatFilter);
    } else if (m_leftpaneButtonsModel->hasView(ServiceHomeView)) {
        switchView(ServiceHomeView);
    } else {
        LOG(3) << "No chat history and no service home to show the messages in";
    }
}

void MainWindowController::showDialpad()
{
    if (singleClickMode()) {
        // In single-click mode the dial pad lives in the communication area,
        // next to the call history.
        switchView(CallHistoryView);
        // The switch alone shows just the call history; this signal asks for the pad beside it.
        emit forceToShowDialpad();
    } else {
        switchView(DialpadView);
    }
}

void MainWindowController::showDialpadWithNumber(const QString &number)
{
    putNumberIntoDialpad(number);
    showAndActivate(true);
}

// The pad is shown before the number is sent, because a view change resets the second selection
// tracker and would discard a number that had arrived earlier.
void MainWindowController::putNumberIntoDialpad(const QString &number)
{
    showDialpad();
    emit dialpadText(number);
}

// Sets a property by name, but only one the page declares. Each failure is logged and otherwise
// has no effect.
void MainWindowController::setRootObjectProperty(const QString &name, const QVariant &value)
{
    QQuickItem *page = rootObject();
    if (!page) {
        LOG(3) << "No page to set the property" << name << "on";
        return;
    }
    // Kept in a local variable so that the pointers from constData() stay valid for the calls
    // below.
    const QByteArray property = name.toUtf8();
    // Without this test, QObject::setProperty() would create a dynamic property for a misspelt
    // name, and no binding in the page would notice it.
    if (page->metaObject()->indexOfProperty(property.constData()) < 0) {
        LOG(3) << "The page has no property" << name;
        return;
    }
    if (!page->setProperty(property.constData(), value))
        LOG(3) << "The page did not take a value for its property" << name;
}

void MainWindowController::showDirectoryView()
{
    switchView(DirectoryView);
}

// The web buttons share one view id, so the index tells which of them is meant.
void MainWindowController::showWebView(int buttonIndex)
{
    switchView(WebView, buttonIndex);
}

void MainWindowController::showHubView()
{
    switchView(HubView);
}

void MainWindowController::showSettingsView()
{
    switchView(SettingsView);
}

// Without the setting object the mode counts as off.
bool MainWindowController::singleClickMode() const
{
    return m_singleClickModeSetting && m_singleClickModeSetting->boolValue();
}

void MainWindowController::onSingleClickModeChanged()
{
    const bool on = singleClickMode();
    emit singleClickModeChanged(on);
    // When the mode is switched on while the settings are in front, they open as a tab at once, as
    // onActiveViewChanged() does on entering them. Switching the mode off closes nothing here.
    if (on && m_leftpaneButtonsModel && activeView() == SettingsView)
        openSettingsTab();
}

void MainWindowController::openSettingsTab()
{
    if (!m_communicationsWindowManager) {
        LOG(4) << "No communications window manager: the settings cannot open as a tab";
        return;
    }
    m_communicationsWindowManager->openSettingsTab();
}

void MainWindowController::updateActiveCommsFilterMode()
{
    if (m_activeCommsFilter)
        m_activeCommsFilter->setSingleClickMode(singleClickMode());
}

// Exchanges the rows and their selection together, since a selection model refers to the indexes
// of one particular model and would not fit the rows of another.
void MainWindowController::showBaseModelSource(QAbstractItemModel *source, QItemSelectionModel *selection)
{
    m_mainWindowBaseModel->setSourceModel(source);
    m_mainWindowBaseModel->setSelectionModel(selection);
}

void MainWindowController::markTimeAndRefreshTimeline()
{
    // The mark is set before the refresh so that the refresh already runs with the new time.
    m_timelineModel->setTimeMark(QDateTime::currentDateTime());
    m_timelineModel->refresh();
}

// Reacts to a finished switch: clears the selections, gives the base model the rows of the new
// view, settles what the old view left open and then announces the new one. It reads the old view
// from previousView(), so the buttons model must have recorded the switch before this runs.
void MainWindowController::onActiveViewChanged(int view)
{
    m_contactSelectionHandler->clearSelection();
    m_conversationSelectionHandler->clearSelection();
    if (m_timelineSelectionHandler)
        m_timelineSelectionHandler->clearSelection();
    m_activeSelectionHandler->clearSelection();
    // A number typed on the dial pad is no target of another view; the dial
    // pad itself keeps the number it shows as its target.
    if (m_secondSelectionTracker)
        m_secondSelectionTracker->reset();
    // This has to follow the reset above, which would otherwise clear the target again.
    if (view == DialpadView)
        retargetDialpadNumber();

    const int previous = m_leftpaneButtonsModel->previousView();
    // The call and chat histories do not use the base model, so it keeps its source while they are
    // shown.
    if (view != CallHistoryView && view != ChatHistoryView) {
        if (view == ServiceHomeView) {
            showBaseModelSource(m_conversationSourceModel, m_conversationSelectionHandler->selectionModel());
        } else {
            // The contacts are the source for the remaining views too, so a directory view without
            // a directory proxy shows them. With a proxy, the directory replaces them a few lines
            // below, still using the contact selection.
            showBaseModelSource(m_contactsProxy, m_contactSelectionHandler->selectionModel());
            if (view == ContactsView) {
                m_contactsProxy->refresh();
            } else if (view == DirectoryView && m_directoryProxy) {
                // Refreshed before it becomes the source, so the base model takes over rows that
                // are up to date.
                m_directoryProxy->refresh();
                showBaseModelSource(m_directoryProxy, m_contactSelectionHandler->selectionModel());
                if (m_directorySecondProxy)
                    m_directorySecondProxy->refresh();
            }
        }
    }

    // Covers leaving the history while the calls are listed; a change from the calls to the voice
    // mails inside the history is handled in setTimelineFilter().
    if (previous == CallHistoryView && m_timelineFilter == CallFilter) {
        // The calls count as seen once the user read the list; passing
        // through it changes no count.
        if (m_callListRead)
            markTimeAndRefreshTimeline();
        m_callListRead = false;
    } else if (previous == SettingsView) {
        LOG(2) << "Leaving the settings for" << m_leftpaneButtonsModel->getViewName(view);
        emit leavingSettingsTab();
    }

    if (view == SettingsView) {
        CoreNavigation::reportViewInFront(QString::fromLatin1(settingsViewRecord));
        if (singleClickMode())
            openSettingsTab();
    }

    // Back at the contacts, the call with the contact chosen last comes to
    // the front.
    TabbedCommunicationsModel *tabs =
        m_communicationsWindowManager ? m_communicationsWindowManager->tabbedCommunicationsModel() : nullptr;
    if (view == ContactsView && previous != ContactsView && tabs && m_lastSelectedContact) {
        // If the contact has no tab, the current tab stays in front.
        if (TabData *tab = tabs->getTabForContact(m_lastSelectedContact))
            tabs->setCurrentTab(tab);
    }

    // Sent on each switch, with false for the other views, so a listener may hear false several
    // times in a row.
    emit callHistoryViewActiveChanged(view == CallHistoryView);
    clearAlertState();
    // Comes last, so that listeners find the sources, selections and tabs already in their new
    // state.
    emit activeViewReady(view);
}

void MainWindowController::onContactCurrentIndexChanged()
{
    const int row = m_contactSelectionHandler->currentIndex();
    QItemSelectionModel *selection = m_contactSelectionHandler->selectionModel();
    // No current row, as after clearing the selection on a view switch, keeps the contact
    // remembered so far. That is what lets the return to the contacts find its tab.
    if (row < 0 || !selection || !selection->model())
        return;
    const QModelIndex index = selection->model()->index(row, 0);
    // A row that holds no contact object also leaves the remembered one in place.
    if (QObject *contact = index.data(CoreListRoles::ContactRole).value<QObject *>())
        m_lastSelectedContact = contact;
}

// Calls a function of the page that takes no arguments and reports whether the call was made. A
// missing page or function is logged and gives false; a return value of the function itself is not
// passed on.
bool MainWindowController::invokePageFunction(const char *name)
{
    QQuickItem *page = rootObject();
    if (!page) {
        LOG(3) << "No page to call" << name << "on";
        return false;
    }
    const QMetaObject *meta = page->metaObject();
    // The lookup needs the full signature, so "nextContact" becomes "nextContact()". A function
    // declared with parameters has another signature and is not found.
    const int index = meta->indexOfMethod(QMetaObject::normalizedSignature(QByteArray(name) + "()"));
    if (index < 0 || !meta->method(index).invoke(page)) {
        LOG(3) << "The page has no function" << name << "to call";
        return false;
    }
    return true;
}

void MainWindowController::clearSearchField()
{
    invokePageFunction("clearSearchField");
    // Sent even if the page function could not be called; the empty text clears the number on the
    // dial pad as well.
    emit dialpadText(QString());
}

void MainWindowController::startSearchFromMenu()
{
    // The search is made active before the field gets the focus, and the focus is requested even
    // without a search manager.
    if (m_mainWindowSearchManager)
        m_mainWindowSearchManager->setActive(true);
    invokePageFunction("setSearchFieldFocused");
}

void MainWindowController::nextContact()
{
    // The page does the stepping. The result is ignored here because invokePageFunction() has
    // already logged a failure.
    invokePageFunction("nextContact");
}

void MainWindowController::prevContact()
{
    invokePageFunction("prevContact");
}

void MainWindowController::openSelection()
{
    invokePageFunction("openSelection");
}

void MainWindowController::selectFirst()
{
    // Works on the handler the search offers, not on the contact list's own, so nothing is
    // selected if there is no search manager or it has no handler.
    SelectionHandlerBase *handler =
        m_mainWindowSearchManager ? m_mainWindowSearchManager->selectionHandler() : nullptr;
    if (handler)
        handler->selectFirstAccepted();
}

void MainWindowController::onActionTriggered(const QString &action)
{
    // Only the length of the action is logged, not its text.
    LOG(0) << "Action triggered:" << action.size() << "characters";
    // A call started from the search's results ends the search.
    if (CoreActionsProvider::endsSearch(action) && m_mainWindowSearchManager)
        m_mainWindowSearchManager->setActive(false);
}
