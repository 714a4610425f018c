#include "ui/sessions/uidata/CommsSessionUiHelper.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/session/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/Log.h"
#include "ui/framework/items/Video.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"

#include <QAction>
#include <QMenu>

CommsSessionUiHelper::CommsSessionUiHelper(CoreAccount *coreContext, CommunicationsWindowManager *manager,
                                           QObject *accountObject, QObject *parent)
    : QObject(parent)
    , m_coreContext(coreContext)
    , m_manager(manager)
    , m_accountObject(accountObject)
{
}

CommsSessionUiHelper::~CommsSessionUiHelper() = default;

CoreAccount *CommsSessionUiHelper::coreContext() const
{
    return m_coreContext.data();
}

CommunicationsWindowManager *CommsSessionUiHelper::communicationsWindowManager() const
{
    return m_manager.data();
}

QObject *CommsSessionUiHelper::callMenuAction(CommunicationsWindowMenuActions *actions, int id) const
{
    if (!actions) {
        LOG(3) << "Call menu action" << id << "asked without the session's actions";
        return nullptr;
    }
    return actions->action(id);
}

QString CommsSessionUiHelper::callActionIcon(CommunicationsWindowMenuActions *actions, int id) const
{
    auto *action = qobject_cast<QAction *>(callMenuAction(actions, id));
    if (!action)
        return QString();
    return action->property(CommunicationsWindowMenuActions::iconSourceProperty()).toString();
}

QList<QObject *> CommsSessionUiHelper::callSubMenu(CommunicationsWindowMenuActions *actions, int id) const
{
    QList<QObject *> entries;
    auto *action = qobject_cast<QAction *>(callMenuAction(actions, id));
    if (!action || !action->menu())
        return entries;
    const QList<QAction *> menuActions = action->menu()->actions();
    for (QAction *entry : menuActions)
        entries.append(entry);
    return entries;
}

bool CommsSessionUiHelper::roomInfoShown() const
{
    const CoreSettingsScope scope = CoreSettingsStore::open(
        CoreSettingsStore::ContextScope, m_coreContext ? m_coreContext->userSettings() : nullptr);
    return !m_coreContext || scope.read(scope.makeKey(65), true).toBool();
}

QString CommsSessionUiHelper::sessionTitle(CommunicationSession *session) const
{
    if (!session || !m_coreContext)
        return QString();
    QString title;
    if (session->isConference() || session->isGroup())
        title = tr("Group conversation");
    else if (const Contact *contact = session->contact())
        title = contact->displayName();
    // The caller's name as the client found it in the directory.
    if (title.isEmpty() && session->call())
        title = session->call()->displayText();
    if (title.isEmpty())
        title = session->remoteParty();
    return title.isEmpty() ? tr("Conversation") : title;
}

bool CommsSessionUiHelper::setVideoRenderer(bool local, QQuickItem *videoItem, QObject *session)
{
    auto *video = qobject_cast<Video *>(videoItem);
    auto *communicationSession = qobject_cast<CommunicationSession *>(session);
    if (!video || !communicationSession) {
        LOG(4) << "Video renderer not attached:" << (video ? "no session" : "no video item");
        return false;
    }
    communicationSession->attachVideoRenderer(local, video->renderer());
    return true;
}
