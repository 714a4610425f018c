// The main window's selection as the core sees it: the two selection
// trackers kept in step with the lists (a selection in one list family
// empties the other), the dial target, the contact commands (the two
// per-contact commands, deleting, hiding offline contacts), the refresh
// after changed contact data, the search selection handed to the core and
// the messaging state.

#include "ui/mainwindow/controller/MainWindowController.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreCallAs.h"
#include "commscore/chat/CoreMessagingConnection.h"
#include "commscore/chat/CoreMessagingError.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreHandle.h"
#include "commscore/CoreItem.h"
#include "commscore/model/CoreListRoles.h"
#include "commscore/model/CoreOrderProxy.h"
#include "commscore/model/CoreSortProxy.h"
#include "commscore/search/CoreSearchConsumer.h"
#include "commscore/search/CoreSearchQuery.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "commscore/services/CoreService.h"
#include "commscore/session/calls/CoreDialData.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/actions/ConfigValueEntry.h"
#include "models/search/SearchGroup.h"
#include "models/search/SearchManager.h"
#include "models/selection/ContactSelectionHandler.h"
#include "models/selection/ListSelectionHandler.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/mainwindow/blf/BlfWindow.h"
#include "ui/mainwindow/controller/MainWindowSettingIds.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"
#include "ui/mainwindow/selection/SelectionHandler.h"

#include <QPointer>

using namespace MainWindowIds;

namespace {

// The roles under which the lists' rows carry their core objects.
constexpr int sessionObjectRole = CoreListRoles::SessionRole;
constexpr int contactObjectRole = CoreListRoles::ContactRole;
constexpr int entryObjectRole = CoreListRoles::EntryRole;
// Hides the offline contacts of the contact list.
constexpr int hideOfflineContactsFlag = 16;
// What the search groups' queries are asked for before the core gets them.
constexpr int searchDataFlags = 0x10000;
// A contact name in the delete question is cut to this many characters.
constexpr int deletedNameLength = 30;

} // namespace

void MainWindowController::initCoreHelpers()
{
    QString ownText;
    if (m_coreContext) {
        if (auto *own = m_coreContext->coreService()->item(0).item())
            ownText = own->displayName();
    }
    m_selectionTracker = new CoreSelectionTracker(configuration(), ownText, this);
    m_secondSelectionTracker = new CoreSecondSelectionTracker(configuration(), this);
    // The trackers keep the lists' selected rows and read their objects
    // only when asked for them.
    const auto readRows = [](const QItemSelection &rows, int role, const std::function<bool(QObject *)> &visit) {
        SelectionHandlerBase::visitTrackables(rows, role, visit);
    };
    m_selectionTracker->setRowReader(readRows);
    m_secondSelectionTracker->setRowReader(readRows);
    initActionsProvider();
    if (!m_coreContext) {
        LOG(4) << "No account: no dial data for typed numbers";
        return;
    }
    m_dialData = createNumberDialData();
    if (!m_dialData)
        LOG(4) << "The core made no dial data for typed numbers";
}

void MainWindowController::restoreShowOfflineContacts()
{
    if (!m_coreContext)
        return;
    const ConfigValueEntry stored(ShowOfflineContactsSetting, true, m_coreContext);
    setShowOfflineContacts(stored.boolValue());
}

void MainWindowController::onActiveSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (!m_activeSelectionHandler->hasSelection()) {
        m_selectionTracker->reset();
        return;
    }
    // Ctrl-click adds a communication to what is selected in the contacts.
    if (!(m_activeSelectionHandler->lastModifiers() & Qt::ControlModifier)) {
        m_contactSelectionHandler->clearSelection();
        m_secondSelectionTracker->reset();
    }
    m_conversationSelectionHandler->clearSelection();
    if (m_timelineSelectionHandler)
        m_timelineSelectionHandler->clearSelection();
    m_selectionTracker->removeRows(deselected, sessionObjectRole);
    m_selectionTracker->addRows(selected, sessionObjectRole);
}

void MainWindowController::onSearchSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    auto *handler = qobject_cast<ContactSelectionHandler *>(sender());
    if (!handler) {
        LOG(4) << "A contact selection change from a list that is no contact list: ignored";
        return;
    }
    if (handler->hasSelection()) {
        if (!(handler->lastModifiers() & Qt::ControlModifier)) {
            m_activeSelectionHandler->clearSelection();
            m_selectionTracker->reset();
        }
        // A chosen contact takes the place of a typed number.
        m_secondSelectionTracker->removeOne(m_dialData, DialTargetFlag);
        m_secondSelectionTracker->removeRows(deselected, contactObjectRole);
        m_secondSelectionTracker->addRows(selected, contactObjectRole);
    } else {
        m_secondSelectionTracker->reset();
    }
    if (m_callConfirmationBox)
        m_callConfirmationBox->deleteLater();
}

void MainWindowController::onSearchConversationRequested(const QString &conversationId,
                                                         const QList<Contact *> &contacts)
{
    // The conversation of a search result opens in its chat session, at
    // the message found (the core's chat shows it), and the window manager
    // brings that session forward, as a chat opened from the lists comes.
    Contact *contact = contacts.isEmpty() ? nullptr : contacts.first();
    if (!contact && m_coreContext && m_coreContext->contextHandle())
        contact = m_coreContext->contextHandle()->findContact(conversationId);
    if (!contact) {
        onSearchConversationGone(conversationId);
        return;
    }
    CoreSessionControl *control = m_coreContext ? m_coreContext->sessionControl() : nullptr;
    const int sessionId = control ? control->startChat(contact) : 0;
    if (!sessionId) {
        LOG(4) << "The conversation of a search result could not be opened";
        return;
    }
    if (CommunicationsWindowManager *manager = m_communicationsWindowManager)
        manager->activateSession(control->session(sessionId), CommunicationsWindowManager::ShowChat);
    LOG(2) << "The conversation of a search result is open";
    clearSearchField();
}

void MainWindowController::onSearchConversationGone(const QString &conversationId)
{
    Q_UNUSED(conversationId)
    // No empty chat: the search says what became of the conversation.
    LOG(2) << "The conversation of a search result is gone";
    if (m_mainWindowSearchManager)
        m_mainWindowSearchManager->setNotice(tr("This conversation is no longer available."));
}

void MainWindowController::onTimelineSelectionChanged(const QItemSelection &selected,
                                                      const QItemSelection &deselected)
{
    auto *handler = qobject_cast<ListSelectionHandler *>(sender());
    if (!handler) {
        LOG(4) << "A timeline selection change from a list that is no timeline: ignored";
        return;
    }
    // An entry of the call list chosen: the user read the list.
    if (!selected.isEmpty() && handler == m_timelineSelectionHandler && activeView() == CallHistoryView
        && m_timelineFilter == CallFilter)
        m_callListRead = true;
    followEntrySelection(handler, selected, deselected);
}

void MainWindowController::onConversationSelectionChanged(const QItemSelection &selected,
                                                          const QItemSelection &deselected)
{
    followEntrySelection(m_conversationSelectionHandler, selected, deselected);
}

void MainWindowController::followEntrySelection(SelectionHandlerBase *handler, const QItemSelection &selected,
                                                const QItemSelection &deselected)
{
    // Timeline and conversation rows feed the second tracker beside any
    // contact selection; only the active communications give way.
    if (!handler->hasSelection()) {
        m_secondSelectionTracker->reset();
        return;
    }
    m_activeSelectionHandler->clearSelection();
    m_selectionTracker->reset();
    m_secondSelectionTracker->removeRows(deselected, entryObjectRole);
    m_secondSelectionTracker->addRows(selected, entryObjectRole);
}

void MainWindowController::clearActiveSelection(int ignored)
{
    Q_UNUSED(ignored)
    m_activeSelectionHandler->clearSelection();
}

void MainWindowController::applyToSelectedContactsA(int value)
{
    const QList<QObject *> selected = m_contactSelectionHandler->selection();
    for (QObject *object : selected) {
        if (auto *contact = qobject_cast<Contact *>(object))
            contact->applyCommandA(value);
    }
}

void MainWindowController::applyToSelectedContactsB(int value)
{
    const QList<QObject *> selected = m_contactSelectionHandler->selection();
    for (QObject *object : selected) {
        if (auto *contact = qobject_cast<Contact *>(object))
            contact->applyCommandB(value);
    }
}

void MainWindowController::deleteSelectedContacts()
{
    auto *searchHandler = m_mainWindowSearchManager
                              ? qobject_cast<ContactSelectionHandler *>(m_mainWindowSearchManager->selectionHandler())
                              : nullptr;
    const QList<QObject *> selected =
        searchHandler ? searchHandler->selectedContacts() : m_contactSelectionHandler->selectedContacts();
    if (selected.isEmpty())
        return;
    LOG(1) << "Deleting" << selected.size() << "contacts asks first";

    QString question;
    if (selected.size() == 1) {
        auto *contact = qobject_cast<Contact *>(selected.first());
        if (!contact) {
            LOG(4) << "The selected entry to delete is no contact";
            return;
        }
        QString name = contact->displayName();
        if (name.size() > deletedNameLength)
            name = name.left(deletedNameLength) + QStringLiteral("...");
        //: Asks before deleting one contact; %1 is its name
        question = tr("Do you want to delete %1 from your contacts?").arg(name);
    } else {
        //: Asks before deleting several selected contacts
        question = tr("Do you want to delete the selected contacts?");
    }
    // The dialog runs its own event loop: a contact may go meanwhile, and a
    // sign-out releases this window before the question returns.
    QList<QPointer<QObject>> guarded;
    for (QObject *object : selected)
        guarded.append(object);
    const QPointer<MainWindowController> self(this);

    const bool onTop = m_uiController && m_uiController->isAnyCommunicationsWindowOnTop();
    const int answer = showMessageBoxWithFocus(tr("Delete"), question, true, onTop,
                                               QDialogButtonBox::Yes | QDialogButtonBox::No, nullptr,
                                               QDialogButtonBox::No);
    if (!self) {
        LOG(2) << "The main window went away while deleting contacts was asked about";
        return;
    }
    if (answer != 1)
        return;
    if (!m_coreContext)
        return;
    CoreService *service = m_coreContext->coreService();
    for (const QPointer<QObject> &object : qAsConst(guarded)) {
        if (auto *contact = qobject_cast<Contact *>(object.data()))
            service->deleteContact(CoreHandle(contact));
        else if (!object)
            LOG(2) << "A contact went away during the confirmation: skipped";
    }
}

void MainWindowController::triggerDeleteAction(int key)
{
    if (key == Qt::Key_Delete)
        deleteSelectedContacts();
}

void MainWindowController::setShowOfflineContacts(bool show)
{
    m_contactSelectionHandler->clearSelection();
    if (m_coreContext) {
        if (CoreContactsModel *contacts = m_coreContext->coreService()->contactList())
            contacts->setFilterFlags(show ? 0 : hideOfflineContactsFlag);
        ConfigValueEntry stored(ShowOfflineContactsSetting, true, m_coreContext);
        stored.setBoolValue(show);
    }
    m_showOfflineContacts = show;
    emit showOfflineContactsChanged();
}

void MainWindowController::setListOption(bool on)
{
    m_listOption = on;
    emit listOptionChanged(on);
    if (m_contactsProxy)
        m_contactsProxy->refresh();
}

void MainWindowController::onContactsChanged(int change)
{
    const int view = activeView();
    if (view == ContactsView && m_contactsProxy)
        m_contactsProxy->refresh();
    if (view == DirectoryView) {
        if (m_directoryProxy)
            m_directoryProxy->refresh();
        if (m_directorySecondProxy)
            m_directorySecondProxy->refresh();
    }
    if (m_blfWindow)
        m_blfWindow->forwardToListModel(change);
    if (m_coreContext && m_coreContext->callAs())
        emit executiveCallContactChanged();
    refreshEventSourceModel();
    emit contactsChanged();
}

// The sort proxies follow their sources' rows by themselves and depend on
// nothing else but the language: sorting a large list again in full for any
// change of the account would block the window for nothing.
void MainWindowController::refreshFilterModels()
{
    if (m_contactsProxy)
        m_contactsProxy->refresh();
    for (CoreSortProxy *proxy : {m_directoryProxy, m_directorySecondProxy}) {
        if (proxy)
            proxy->refresh();
    }
    refreshEventSourceModel();
}

void MainWindowController::refreshSelectionView()
{
    const auto reread = [](CoreSelectionTrackerBase *tracker, SelectionHandlerBase *handler, int role) {
        if (!handler || !handler->hasSelection())
            return;
        const QItemSelection rows = handler->selectionModel()->selection();
        tracker->removeRows(rows, role);
        tracker->addRows(rows, role);
    };
    reread(m_selectionTracker, m_activeSelectionHandler, sessionObjectRole);
    reread(m_secondSelectionTracker, m_contactSelectionHandler, contactObjectRole);
    reread(m_secondSelectionTracker, m_conversationSelectionHandler, entryObjectRole);
    reread(m_secondSelectionTracker, m_timelineSelectionHandler, entryObjectRole);
    LOG(1) << "The selection was read again for the add-ins";
}

void MainWindowController::refreshEventSourceModel()
{
    if (auto *filter = qobject_cast<CoreSortProxy *>(m_eventSourceModel))
        filter->refresh();
}

void MainWindowController::forwardSearchSelectionToCore()
{
    CoreSearchConsumer *consumer = m_coreContext ? m_coreContext->searchConsumer() : nullptr;
    if (!consumer || !m_mainWindowSearchManager)
        return;
    // The default group first, then every group of the grouped results.
    QList<SearchGroup *> groups = m_mainWindowSearchManager->groups();
    if (SearchGroup *group = m_mainWindowSearchManager->defaultGroup())
        groups.prepend(group);
    for (SearchGroup *group : qAsConst(groups)) {
        if (CoreSearchQuery *query = group->coreQuery())
            consumer->consume(query->data(searchDataFlags));
    }
}

void MainWindowController::onCoreItemChanged(QObject *item)
{
    // Only a change of an item on the user's list shows in the lists.
    auto *coreItem = qobject_cast<CoreItem *>(item);
    if (coreItem && coreItem->isListed())
        emit coreItemUpdated();
}

void MainWindowController::onMessagingStateChanged(QObject *connection)
{
    auto *messaging = qobject_cast<CoreMessagingConnection *>(connection);
    const bool connected = messaging && messaging->state() == CoreMessagingConnection::Connected;
    if (!m_coreContext || connected == m_messagingConnected)
        return;
    m_messagingConnected = connected;
    CoreMessagingError *error = m_coreContext->messagingError();
    const bool failed = error && error->hasError();
    if (failed != m_xmppError) {
        m_xmppError = failed;
        emit xmppErrorChanged();
    }
    emit xmppConnectedChanged();
}
