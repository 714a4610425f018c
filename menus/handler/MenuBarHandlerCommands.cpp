// The command table of the menu bars: for each menu-bar command the object
// that answers it in the handler's window, found when the entry is wired.
// An entry whose receiver is missing stays disabled (without its key) and
// writes one error record; an entry never stays enabled with nothing behind
// it.

#include "menus/handler/MenuBarHandler.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CommsCore.h"
#include "commscore/CorePropertySetter.h"
#include "commscore/presence/CoreBusyLampSource.h"
#include "commscore/session/CoreSessionContext.h"
#include "commscore/session/CoreSessionService.h"
#include "commscore/timeline/CoreTimelineModel.h"
#include "menus/handler/CorePropertyCondition.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarActionId.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarWindowType.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/text/TextFieldActionsHandler.h"
#include "ui/framework/window/QmlWindow.h"
#include "ui/framework/window/WindowServices.h"

#include <QKeySequence>
#include <QWindow>

namespace {

// The session's property that the in-call dial pad command sets, and the
// core session's property that holds its call while the call is connected.
const char dialpadVisibleProperty[] = "dialpadVisible";
const char connectedCallProperty[] = "connectedCall";
// A session shown in a window of its own (its placement, property type).
constexpr int ownWindowPlacement = 1;

bool isSessionOwner(const QObject *owner)
{
    return owner && owner->inherits("CommsSessionUiData");
}

bool hasMethod(const QObject *object, const char *signature)
{
    return object && object->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature)) >= 0;
}

// Brings the main window forward, as its own Show command does.
void showAndRaise(QWindow *window)
{
    if (auto *qmlWindow = qobject_cast<QmlWindow *>(window)) {
        qmlWindow->showAndActivate(false);
    } else {
        window->show();
        window->raise();
    }
}

} // namespace

void MenuBarHandler::connectMenuCommands(int id, MenuBarItem *item)
{
    using namespace MenuBarActionId;
    if (id < EExit || id > EOpenRoom) {
        LOG(4) << "Menu entry" << idText(id) << "was given to the command table";
        LOG(4) << "Only menu-bar commands have a row in the command table: nothing is connected";
        return;
    }
    if (!item) {
        LOG(4) << "Menu command" << idText(id) << "has no entry to connect";
        return;
    }
    if (id >= ECallOptionFirst && id <= ECallOptionThird) {
        // The entry-set provider wires them to the pending entry they act on.
        return;
    }
    if (m_buildingProvidedSet && (id == EAddContact || id == EParticipantInfo)) {
        // The set's provider binds them to the core's actions of the selection.
        LOG(0) << "Menu command" << id << "is left to its set's provider";
        return;
    }
    if (wireShareCommand(item, id))
        return;
    if (wireParticipantCommand(item, id))
        return;
    if (wireContactCardCommand(item, id))
        return;
    if (wireRoomCommand(item, id))
        return;
    wireCommand(item, id);
}

void MenuBarHandler::wireCommand(MenuBarItem *item, int id)
{
    using namespace MenuBarActionId;
    switch (id) {
    case EExit:
        wireExitCommand(item);
        return;
    case ESignOut:
        if (!forwardToRegistryAction(item, ActionRegistry::ActionSignOut))
            leaveUnwired(item);
        return;
    case ESignIn:
    case ECancelSignIn:
    case EEditAccessCode:
        wireLoginCommand(item, id);
        return;
    case EEditServerAddress:
        // The login page connects it itself.
        return;
    case ECut:
    case ECopy:
    case EPaste:
    case ESelectAll:
        wireTextFieldCommand(item, id);
        return;
    case ESendFile:
        wireMainWindowSlot(item, id, "ignoreSendFile", std::nullopt, false);
        return;
    case ERemoveContacts:
    case EChangeLocation:
    case EChangePicture:
    case ENewGroupChat:
    case ENewSpace:
    case ENewContact:
    case ENewContactGroup:
        wireContextMenuCommand(item, id);
        return;
    case EToggleCallControl:
        wireCallControlCommand(item);
        return;
    case EStepUp:
    case EStepDown:
        wireStepCommand(item, id == EStepUp);
        return;
    case EShowVideoPreview:
    case EHideVideoPreview:
    case EEndMeeting:
    case EEnterFullScreen:
    case EExitFullScreen:
    case EToggleAudioCall:
        // The meeting window's page answers these itself.
        if (m_windowType != MenuBarWindowType::EGlobalCommunicationsWindow)
            leaveWithoutReceiver(item, id);
        return;
    case EToggleCoreCallFeature:
        wireDualStateCommand(item);
        return;
    case EMinimizeWindow:
    case EToggleMaximized:
    case EWindowCommand:
    case ECloseTab:
    case ECompactTabs:
    case ENextTab:
    case EPreviousTab:
    case EAlwaysOnTop:
        wireTabCommand(item, id);
        return;
    case EShowMainWindow:
        if (QWindow *main = mainWindowFor(id)) {
            const QPointer<QWindow> guarded(main);
            CHECKED_CONNECT(item, &MenuBarItem::triggered, main, [guarded] {
                if (guarded)
                    showAndRaise(guarded);
            });
        } else {
            leaveUnwired(item);
        }
        return;
    case EStartSearch:
        wireMainWindowSlot(item, id, "startSearchFromMenu", std::nullopt, true);
        return;
    case EShowContacts:
        wireMainWindowSlot(item, id, "showContactsView", std::nullopt, true);
        return;
    case EShowDirectory:
        wireMainWindowSlot(item, id, "showDirectoryView", std::nullopt, true);
        return;
    case EShowDialpad:
        wireMainWindowSlot(item, id, "showDialpad", std::nullopt, true);
        return;
    case EShowHub:
        wireMainWindowSlot(item, id, "showHubView", std::nullopt, true);
        return;
    case EShowChatHistory:
        wireMainWindowSlot(item, id, "showMessages", std::nullopt, true);
        return;
    case EShowWebViewFirst:
    case EShowWebViewSecond:
    case EShowWebViewThird:
    case EShowWebViewFourth:
        wireMainWindowSlot(item, id, "showWebView", id - EShowWebViewFirst, true);
        return;
    case EShowCallHistory:
    case EShowVoiceMails:
        // The history's list: the calls (0) or the voice mails (2).
        wireMainWindowSlot(item, id, "showCallHistoryWithFilter", id == EShowVoiceMails ? 2 : 0, true);
        return;
    case EMarkHistoryRead:
    case EClearCallHistory:
    case EMarkChatHistoryRead:
    case EClearVoiceMailHistory:
        wireTimelineCommand(item, id);
        return;
    case EShowBusyLampField:
        wireBusyLampFieldCommand(item);
        return;
    case EShowInCallDialpad:
    case EShowCommsWindow:
    case EOpenCommsTab:
    case EHideCommsWindow:
    case EShowLMCommsWindow:
        wireSessionWindowCommand(item, id);
        return;
    default:
        leaveWithoutReceiver(item, id);
        return;
    }
}

void MenuBarHandler::leaveUnwired(MenuBarItem *item)
{
    item->stateBinder()->setFirstKindVote(false, this);
    // No key is shown for an entry that nothing answers.
    item->setKeySequence(QKeySequence());
}

void MenuBarHandler::leaveWithoutReceiver(MenuBarItem *item, int id)
{
    leaveUnwired(item);
    LOG(2) << "Menu command" << idText(id) << "of window type" << m_windowType << "has no receiver here";
}

void MenuBarHandler::wireExitCommand(MenuBarItem *item)
{
    QObject *owner = parent();
    if (CommsCore::isGlobalMode() && isSessionOwner(owner)) {
        // The session's exit handling goes first (it may ask, or hand
        // leaving to the core); it ends in the application's exit.
        if (!hasMethod(owner, "quit()")) {
            LOG(4) << "Exit has no exit handling of the session to go to";
            leaveUnwired(item);
            return;
        }
        const QPointer<QObject> session(owner);
        // Queued: leaving tears down the menu that asks for it. A refused
        // connection is not replaced by the application's exit, which would
        // skip the session's own handling.
        if (!CHECKED_CONNECT(
                item, &MenuBarItem::triggered, owner,
                [session] {
                    if (session)
                        QMetaObject::invokeMethod(session.data(), "quit");
                },
                Qt::QueuedConnection))
            leaveUnwired(item);
        return;
    }
    if (!forwardToRegistryAction(item, ActionRegistry::ActionExit))
        leaveUnwired(item);
}

void MenuBarHandler::wireLoginCommand(MenuBarItem *item, int id)
{
    using namespace MenuBarActionId;
    const char *receiver = id == EEditAccessCode ? "onEditAccessCodeTriggered()" : "loginHandler()";
    if (!windowHasSlot(receiver)) {
        LOG(4) << "Menu command" << idText(id) << "has no login window to go to";
        leaveUnwired(item);
        return;
    }
    if (id == EEditAccessCode) {
        // The login window reloads its default style and asks its page for
        // the access code.
        const QPointer<QWindow> window = m_window;
        CHECKED_CONNECT(item, &MenuBarItem::triggered, m_window.data(), [window] {
            if (window)
                QMetaObject::invokeMethod(window.data(), "onEditAccessCodeTriggered");
        });
        return;
    }
    // The window's login object may change over a sign-out: it is read
    // when the command runs.
    CHECKED_CONNECT(item, &MenuBarItem::triggered, this, [this, id] {
        LoginHandler *login = windowLoginHandler();
        if (!login) {
            LOG(4) << "Menu command" << id << "has no login object to go to";
            return;
        }
        if (id == ESignIn)
            login->requestSignIn();
        else
            login->cancelSignIn();
    });
}

void MenuBarHandler::wireTextFieldCommand(MenuBarItem *item, int id)
{
    using namespace MenuBarActionId;
    TextFieldActionsHandler *text = textFieldActionsHandler();
    if (!text) {
        LOG(4) << "Menu command" << idText(id) << "has no text-field actions handler to go to";
        leaveUnwired(item);
        return;
    }
    using Test = bool (TextFieldActionsHandler::*)() const;
    using Change = void (TextFieldActionsHandler::*)(bool);
    using Run = void (TextFieldActionsHandler::*)();
    Test can = &TextFieldActionsHandler::canSelectAll;
    Change changed = &TextFieldActionsHandler::canSelectAllChanged;
    Run run = &TextFieldActionsHandler::selectAll;
    if (id == ECut) {
        can = &TextFieldActionsHandler::canCut;
        changed = &TextFieldActionsHandler::canCutChanged;
        run = &TextFieldActionsHandler::cut;
    } else if (id == ECopy) {
        can = &TextFieldActionsHandler::canCopy;
        changed = &TextFieldActionsHandler::canCopyChanged;
        run = &TextFieldActionsHandler::copy;
    } else if (id == EPaste) {
        can = &TextFieldActionsHandler::canPaste;
        changed = &TextFieldActionsHandler::canPasteChanged;
        run = &TextFieldActionsHandler::paste;
    }
    ActionStateBinder *binder = item->stateBinder();
    // A handler that goes takes its own vote along; this one keeps the
    // entry disabled then.
    binder->setFirstKindVote(true, this);
    const QPointer<MenuBarHandler> handler(this);
    CHECKED_CONNECT(text, &QObject::destroyed, binder, [handler, binder] {
        if (handler)
            binder->setFirstKindVote(false, handler.data());
    });
    binder->setFirstKindVote((text->*can)(), text);
    if (!connect(text, changed, binder, &ActionStateBinder::voteFromSender, Qt::UniqueConnection))
        LOG(4) << "Menu command" << idText(id) << "cannot follow whether the text field allows it";
    if (!connect(item, &MenuBarItem::triggered, text, run, Qt::UniqueConnection))
        LOG(4) << "Menu command" << idText(id) << "could not be connected to the text field";
}

QWindow *MenuBarHandler::mainWindowFor(int id) const
{
    if (m_windowType == MenuBarWindowType::EMainWindow && m_window)
        return m_window.data();
    if (auto *main = qobject_cast<QWindow *>(m_mainWindow.data()))
        return main;
    QWindow *main = WindowServices::mainWindow();
    if (!main)
        LOG(4) << "Menu command" << idText(id) << "has no main window to go to";
    return main;
}

void MenuBarHandler::wireMainWindowSlot(MenuBarItem *item, int id, const char *slot, std::optional<int> value,
                                        bool bringForward)
{
    QWindow *main = mainWindowFor(id);
    if (!main) {
        leaveUnwired(item);
        return;
    }
    const QByteArray signature = QByteArray(slot) + (value ? "(int)" : "()");
    if (!hasMethod(main, signature.constData())) {
        LOG(4) << "Menu command" << idText(id) << "has no receiver" << slot << "in the main window";
        leaveUnwired(item);
        return;
    }
    // From another window the main window comes forward first; its own
    // menu is in front already.
    const bool raise = bringForward && main != m_window.data();
    const QPointer<QWindow> guarded(main);
    CHECKED_CONNECT(item, &MenuBarItem::triggered, main, [guarded, slot, value, raise] {
        if (!guarded)
            return;
        if (raise)
            showAndRaise(guarded);
        if (value)
            QMetaObject::invokeMethod(guarded.data(), slot, Q_ARG(int, *value));
        else
            QMetaObject::invokeMethod(guarded.data(), slot);
    });
}

void MenuBarHandler::wireTimelineCommand(MenuBarItem *item, int id)
{
    using namespace MenuBarActionId;
    QWindow *main = mainWindowFor(id);
    QObject *model = nullptr;
    if (main && hasMethod(main, "timelineModelObject()"))
        QMetaObject::invokeMethod(main, "timelineModelObject", Qt::DirectConnection, Q_RETURN_ARG(QObject *, model));
    auto *timeline = qobject_cast<CoreTimelineModel *>(model);
    if (!timeline) {
        if (main)
            LOG(4) << "Menu command" << idText(id) << "has no timeline of the main window to act on";
        leaveUnwired(item);
        return;
    }
    switch (id) {
    case EMarkHistoryRead:
        CHECKED_CONNECT(item, &MenuBarItem::triggered, timeline, &CoreTimelineModel::markAllRead);
        return;
    case EMarkChatHistoryRead:
        CHECKED_CONNECT(item, &MenuBarItem::triggered, timeline, &CoreTimelineModel::markAllChatsRead);
        return;
    default:
        // Deleting the whole history asks first: the main window holds the
        // question, and the timeline deletes once it is answered.
        wireMainWindowSlot(item, id, id == EClearCallHistory ? "clearCallHistory" : "clearVoiceMailHistory",
                           std::nullopt, true);
        return;
    }
}

void MenuBarHandler::wireBusyLampFieldCommand(MenuBarItem *item)
{
    const int id = MenuBarActionId::EShowBusyLampField;
    CoreAccount *account = coreContext();
    CoreBusyLampSource *lines = account ? account->busyLampSource() : nullptr;
    if (!lines) {
        LOG(4) << "Menu command" << idText(id) << "has no busy-lamp field of the account";
        leaveUnwired(item);
        return;
    }
    // Enabled while the provider's list of monitored lines is there.
    ActionStateBinder *binder = item->stateBinder();
    binder->setFirstKindVote(lines->isReady(), lines);
    CHECKED_CONNECT(lines, &CoreBusyLampSource::readyChanged, binder, &ActionStateBinder::voteFromSender);
    wireMainWindowSlot(item, id, "showBlfWindow", std::nullopt, true);
}

void MenuBarHandler::wireSessionWindowCommand(MenuBarItem *item, int id)
{
    using namespace MenuBarActionId;
    // A creation tab's window has no session yet: its session commands
    // stay disabled, which is no fault.
    if (inCreationWindow()) {
        item->stateBinder()->setFirstKindVote(false, this);
        return;
    }
    // A session's own handler: its owner is the session's UI data, known
    // here by its interface only.
    QObject *owner = m_window ? nullptr : parent();
    if (!isSessionOwner(owner)) {
        LOG(4) << "Session command" << idText(id) << "has no session to act on";
        leaveUnwired(item);
        return;
    }
    const QPointer<QObject> session(owner);
    ActionStateBinder *binder = item->stateBinder();
    const auto showSession = [session] {
        if (session && !QMetaObject::invokeMethod(session.data(), "showRequested", Q_ARG(bool, true)))
            LOG(4) << "The session does not take the request to show it";
    };
    switch (id) {
    case EShowInCallDialpad: {
        QObject *call = coreSession();
        if (!call) {
            LOG(4) << "Session command" << idText(id) << "has no core session to follow";
            leaveUnwired(item);
            return;
        }
        // Tones reach a connected call only.
        auto *connected = new CorePropertyCondition(call, connectedCallProperty, QMetaType::QObjectStar, item);
        binder->setFirstKindVote(connected->state(), connected);
        CHECKED_CONNECT(connected, &CorePropertyCondition::stateChanged, binder, &ActionStateBinder::voteFromSender);
        auto *setter = new CorePropertySetter(owner, dialpadVisibleProperty, true, item);
        CHECKED_CONNECT(item, &MenuBarItem::triggered, setter, &CorePropertySetter::invoke);
        return;
    }
    case EShowCommsWindow:
    case EOpenCommsTab:
        // Both bring the session's UI forward, where its placement says.
        CHECKED_CONNECT(item, &MenuBarItem::triggered, owner, showSession);
        return;
    case EHideCommsWindow: {
        // Only a window of the session's own: a tab's host is the main window.
        auto *placement = new CorePropertyWatcher(owner, "type", QMetaType::Int, item);
        const auto update = [binder, placement] {
            binder->setFirstKindVote(placement->value().toInt() == ownWindowPlacement, placement);
        };
        update();
        CHECKED_CONNECT(placement, &CorePropertyWatcher::valueChanged, binder, update);
        CHECKED_CONNECT(item, &MenuBarItem::triggered, owner, [session] {
            if (session && !QMetaObject::invokeMethod(session.data(), "hideWindowRequested"))
                LOG(4) << "The session does not take the request to hide its window";
        });
        return;
    }
    case EShowLMCommsWindow: {
        auto *context = qobject_cast<CoreSessionContext *>(sessionContext());
        CoreSessionService *meetingWindow =
            context ? context->service(CoreSessionContext::MeetingWindowService) : nullptr;
        if (!meetingWindow) {
            LOG(4) << "Session command" << idText(id) << "has no meeting window service of the session";
            leaveUnwired(item);
            return;
        }
        binder->setFirstKindVote(meetingWindow->isAvailable(), meetingWindow);
        CHECKED_CONNECT(meetingWindow, &CoreSessionService::availableChanged, binder,
                        &ActionStateBinder::voteFromSender);
        // The session comes forward, then gives up its place here to the
        // meeting's own window.
        CHECKED_CONNECT(item, &MenuBarItem::triggered, owner, showSession);
        CHECKED_CONNECT(item, &MenuBarItem::triggered, owner, [session] {
            if (session && !QMetaObject::invokeMethod(session.data(), "requestClose"))
                LOG(4) << "The session does not take the request to close";
        });
        return;
    }
    default:
        LOG(4) << "Menu command" << idText(id) << "is no session window command";
        leaveUnwired(item);
        return;
    }
}
