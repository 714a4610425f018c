#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/model/RegistryAction.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/window/QmlWindow.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>

namespace {

// Hold is offered when the provider lets the user call: audio calls (124),
// video calls (131) or calls placed through the outgoing call service (412).
constexpr int AudioCallsConfiguration = 124;
constexpr int VideoCallsConfiguration = 131;
constexpr int OutgoingCallServiceConfiguration = 412;

bool providerOffersHold(const CommsSessionUiData *owner)
{
    const CoreAccount *account = owner->coreContext();
    const CoreConfiguration *configuration = account ? account->configuration() : nullptr;
    if (!configuration) {
        LOG(2) << "Call-menu actions: no client configuration, no Hold";
        return false;
    }
    return configuration->boolValue(AudioCallsConfiguration) || configuration->boolValue(VideoCallsConfiguration)
        || configuration->boolValue(OutgoingCallServiceConfiguration);
}

} // namespace

CommunicationsWindowMenuActions::CommunicationsWindowMenuActions(QObject *parent)
    : QObject(parent)
{
}

CommunicationsWindowMenuActions::~CommunicationsWindowMenuActions() = default;

QAction *CommunicationsWindowMenuActions::action(int id) const
{
    return m_actions.value(id);
}

void CommunicationsWindowMenuActions::setAction(int id, QAction *action)
{
    if (action)
        m_actions.insert(id, action);
    else
        m_actions.remove(id);
}

QAction *CommunicationsWindowMenuActions::makeAction(int id)
{
    auto *made = new RegistryAction(id, this);
    m_actions.insert(id, made);
    return made;
}

void CommunicationsWindowMenuActions::bindOwner(CommsSessionUiData *owner)
{
    if (!owner || m_owner) {
        LOG(4) << "Call-menu actions:" << (owner ? "already bound to a session" : "no session to bind to");
        return;
    }
    m_owner = owner;
    CHECKED_CONNECT(makeAction(ActionEndCommunication), &QAction::triggered, this,
                    &CommunicationsWindowMenuActions::endCommunication);
    // A session the core withholds hold for, or a provider that offers no
    // calls, has no Hold at all (not a disabled one).
    const CommunicationSession *session = owner->session();
    if (session && !session->withholdsHold() && providerOffersHold(owner))
        CHECKED_CONNECT(makeAction(ActionHold), &QAction::triggered, this,
                        &CommunicationsWindowMenuActions::toggleHold);
    makeSubMenuActions();
    // The UI data announces every change of the session and of its call.
    CHECKED_CONNECT(owner, &CommsSessionUiData::sessionStateChanged, this,
                    &CommunicationsWindowMenuActions::updateCallActions);
    // Not a widget: the texts follow the application's language change.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
    retranslate();
    updateCallActions();
}

CommsSessionUiData *CommunicationsWindowMenuActions::owner() const
{
    return m_owner.data();
}

void CommunicationsWindowMenuActions::attachToWindow(QmlWindow *window)
{
    removeWindowAction();
    QAction *onTop = makeAction(ActionAlwaysOnTop);
    onTop->setCheckable(true);
    if (!window) {
        LOG(4) << "Call-menu actions: no window for Always on Top";
    } else {
        onTop->setChecked(window->isAlwaysOnTop());
        CHECKED_CONNECT(onTop, &QAction::triggered, window, [window](bool checked) { window->setAlwaysOnTop(checked); });
        CHECKED_CONNECT(window, &QmlWindow::alwaysOnTopChanged, onTop, &QAction::setChecked);
    }
    retranslate();
}

void CommunicationsWindowMenuActions::removeWindowAction()
{
    delete m_actions.take(ActionAlwaysOnTop).data();
}

void CommunicationsWindowMenuActions::updateCallActions()
{
    const CommsSessionUiData *owner = m_owner.data();
    if (!owner)
        return;
    if (QAction *end = action(ActionEndCommunication))
        end->setEnabled(owner->canEndSession());
    if (QAction *hold = action(ActionHold))
        hold->setEnabled(owner->canHold());
    updateSubMenuActions();
    retranslate();
}

void CommunicationsWindowMenuActions::retranslate()
{
    const CommsSessionUiData *owner = m_owner.data();
    if (QAction *end = action(ActionEndCommunication)) {
        const CommunicationSession *session = owner ? owner->session() : nullptr;
        end->setText(session && session->liveMeetingSession() ? tr("Leave Meeting") : tr("End"));
    }
    if (QAction *hold = action(ActionHold))
        hold->setText(owner && owner->isCallHeld() ? tr("Resume", "call menu") : tr("Hold", "call menu"));
    if (QAction *onTop = action(ActionAlwaysOnTop))
        onTop->setText(tr("Always on Top"));
    retranslateSubMenuActions();
}

void CommunicationsWindowMenuActions::toggleHold()
{
    if (CommsSessionUiData *owner = m_owner.data())
        owner->setCallHeld(!owner->isCallHeld());
}

void CommunicationsWindowMenuActions::endCommunication()
{
    if (CommsSessionUiData *owner = m_owner.data())
        owner->endSession();
}

bool CommunicationsWindowMenuActions::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
        retranslate();
    return QObject::eventFilter(watched, event);
}
