/*
 * Keeps two records that change independently: m_entries, the menu entry of each session UI data
 * object, and m_sessions, the open communications behind the header text. addSession() makes an
 * entry, either at once or after onSessionMenusBuilt() hears that the menus exist, and
 * onSessionDataDestroyed() takes it away. onSessionAdded() and onSessionEnded() touch only
 * m_sessions and raise headerTextChanged() when the list stops or starts being empty. A language
 * change raises the same signal, so that the header reads its text again.
 */
#include "menus/providers/SessionListProvider.h"

#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "menus/handler/CorePropertyBinding.h"
#include "menus/handler/CorePropertyCondition.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuModel.h"
#include "menus/providers/SessionTitleFollower.h"
#include "menus/providers/SessionUiDirectory.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/text/LanguageChangeNotifier.h"

#include <QEvent>

namespace {

// The Communications menu's header entry.
constexpr int HeaderItemId = 209;
} // namespace

SessionListProvider::SessionListProvider(MenuModel *target, MenuBarHandler *handler,
                                         SessionUiDirectory *windowManager,
                                         CoreCommunicationsManager *sessionManager, QObject *parent)
    : QObject(parent)
    , m_targetModel(target)
    , m_windowManager(windowManager)
{
    LOG(2) << "Session list provider" << static_cast<void *>(this) << "made";
    // Returning here or at the next check also leaves the header held back, because the release
    // further down is not reached.
    if (!windowManager) {
        LOG(4) << "The session list has no window manager whose sessions it lists";
        return;
    }
    if (!sessionManager) {
        LOG(4) << "The session list has no account's communications to follow";
        return;
    }
    // UI data made earlier is not announced again, so its entries are added now.
    const QList<QObject *> present = windowManager->sessionUiDataObjects();
    for (QObject *data : present)
        addSession(data);
    // The header says what is open now, not only what opens from now on.
    m_sessions = sessionManager->communications();
    // The window manager makes a session's UI data when it hears of the
    // session, which may be after this provider does: entries follow the UI
    // data, the header the sessions.
    if (!CHECKED_CONNECT(windowManager, &SessionUiDirectory::sessionUiDataAdded, this,
                         &SessionListProvider::addSession))
        LOG(4) << "The session list hears of no new session's UI data";
    if (!CHECKED_CONNECT(sessionManager, &CoreCommunicationsManager::communicationAdded, this,
                         &SessionListProvider::onSessionAdded))
        LOG(4) << "The session list hears of no new session";
    if (!CHECKED_CONNECT(sessionManager, &CoreCommunicationsManager::communicationRemoved, this,
                         &SessionListProvider::onSessionEnded))
        LOG(4) << "The session list hears of no session's end";
    MenuBarItem *header = handler ? handler->findItemByKey(HeaderItemId) : nullptr;
    if (header) {
        // The handler holds the header back until its list has a provider.
        header->stateBinder()->forgetVoter(handler);
        // The condition watches this object's headerText property and the binding carries its
        // value into the entry's text, so raising headerTextChanged() is all that the other
        // methods have to do.
        auto *condition = new CorePropertyCondition(this, "headerText", QMetaType::QString, header);
        new CorePropertyBinding(header, "text", condition);
        LanguageChangeNotifier::addObject(this);
    }
}

SessionListProvider::~SessionListProvider()
{
    LOG(2) << "Session list provider" << static_cast<void *>(this) << "ends";
}

QString SessionListProvider::headerText() const
{
    // Translated at each read; no text is stored that a language change would leave stale.
    return m_sessions.isEmpty() ? tr("No open communications", "communications menu header")
                                : tr("Open communications", "communications menu header");
}

void SessionListProvider::addSession(QObject *data)
{
    if (!m_targetModel || !data) {
        LOG(4) << "No" << (data ? "menu" : "session UI data") << "for a session list entry";
        return;
    }
    if (m_entries.contains(data)) {
        LOG(3) << "Session UI data" << static_cast<void *>(data) << "has its entry already";
        return;
    }
    // Asking for the menus would build them: UI data that builds them
    // later joins the list when it has (the entry shows its Session menu).
    const QVariant built = data->property("hasMenuBar");
    // An invalid value means that the data has no such property, and it is then taken to have its
    // menus already. Only a value of false waits for menuBarBuilt(). The unique connection keeps
    // repeated calls during the wait from stacking up.
    if (built.isValid() && !built.toBool()) {
        if (!connect(data, SIGNAL(menuBarBuilt()), this, SLOT(onSessionMenusBuilt()), Qt::UniqueConnection))
            LOG(4) << "Session UI data" << static_cast<void *>(data) << "never tells when its menus are built";
        return;
    }
    LOG(2) << "Session UI data" << static_cast<void *>(data) << "joins the session list";
    if (!CHECKED_CONNECT(data, &QObject::destroyed, this, &SessionListProvider::onSessionDataDestroyed))
        LOG(4) << "A session list entry would outlive its session";
    auto *handler = qobject_cast<MenuBarHandler *>(data->property("menuBarHandler").value<QObject *>());
    if (!handler) {
        LOG(4) << "Session UI data" << static_cast<void *>(data) << "has no menus for the session list";
        return;
    }
    MenuBarItem *item = m_targetModel->createItem(QString());
    m_entries.insert(data, item);
    SessionTitleFollower::follow(item, data);
    MenuBarItem *sessionMenu = handler->findItemByKey(MenuBarMenuId::ESession);
    if (!sessionMenu) {
        LOG(4) << "Session UI data" << static_cast<void *>(data) << "has no Session menu to show";
        return;
    }
    // The session's own submenu model is shown, not a copy of it, which is why
    // onSessionDataDestroyed() has to detach it. Title and submenu are set before the insertion,
    // so the entry is complete when it appears.
    item->setMenuModel(sessionMenu->menuModel());
    m_targetModel->insertItem(item, -1);
}

void SessionListProvider::onSessionMenusBuilt()
{
    // There is a sender only when a signal leads here; a direct call does nothing.
    QObject *data = sender();
    if (!data)
        return;
    // Dropped before the new attempt, since addSession() connects again if hasMenuBar is still
    // false.
    disconnect(data, SIGNAL(menuBarBuilt()), this, SLOT(onSessionMenusBuilt()));
    addSession(data);
}

void SessionListProvider::onSessionAdded(CommunicationSession *session)
{
    LOG(2) << "Session" << (session ? session->sessionId() : 0) << "opened";
    if (!session || m_sessions.contains(session))
        return;
    m_sessions.append(session);
    // Only the step from none to one changes the header; from one to two its text stays the same.
    if (m_sessions.size() == 1)
        emit headerTextChanged();
}

void SessionListProvider::onSessionEnded(CommunicationSession *session)
{
    LOG(2) << "Session" << (session ? session->sessionId() : 0) << "ended";
    // The end of a session that was not listed removes nothing and raises no signal, even when the
    // list is empty.
    if (m_sessions.removeAll(session) > 0 && m_sessions.isEmpty())
        emit headerTextChanged();
}

// The data is already being destroyed, so its pointer serves only as a key and for the log. The
// key must be taken out: a later object could get the same address, and addSession() would think
// it listed.
void SessionListProvider::onSessionDataDestroyed(QObject *data)
{
    LOG(2) << "Session UI data" << static_cast<void *>(data) << "leaves the session list";
    const QPointer<MenuBarItem> item = m_entries.take(data);
    if (!item)
        return;
    // The session's menu goes with its UI data.
    item->setMenuModel(nullptr);
    if (m_targetModel)
        m_targetModel->removeItem(item);
}

bool SessionListProvider::event(QEvent *event)
{
    // Arrives only if the constructor found the header, since it registers for language changes
    // just then.
    if (event->type() == QEvent::LanguageChange)
        emit headerTextChanged();
    return QObject::event(event);
}
