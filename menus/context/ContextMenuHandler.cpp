#include "menus/context/ContextMenuHandler.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreMenuModel.h"
#include "commscore/contacts/Contact.h"
#include "commscore/session/CoreSelectionTracker.h"
#include "menus/builder/NativeMenuBuilder.h"
#include "commscore/actions/CoreAction.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/NativeQMenu.h"
#include "platform/Log.h"
#include "ui/framework/text/TextFieldActionsHandler.h"

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QPointer>

ContextMenuHandler::ContextMenuHandler(CoreAccount *context, QObject *uiController,
                                       ActionRegistry *actionRegistry, CoreConfiguration *configuration,
                                       QObject *firstHelper, QObject *secondHelper,
                                       QObject *communicationsWindowManager, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_uiController(uiController)
    , m_actionRegistry(actionRegistry)
    , m_configuration(configuration)
    , m_firstHelper(firstHelper)
    , m_secondHelper(secondHelper)
    , m_communicationsWindowManager(communicationsWindowManager)
    , m_textFieldActionsHandler(new TextFieldActionsHandler(this))
{
}

ContextMenuHandler::~ContextMenuHandler() = default;

ActionRegistry *ContextMenuHandler::actionRegistry() const
{
    return m_actionRegistry.data();
}

CoreAccount *ContextMenuHandler::context() const
{
    return m_context.data();
}

void ContextMenuHandler::setActionChecked(int actionId, bool checked)
{
    QAction *action = m_actionRegistry ? m_actionRegistry->action(actionId) : nullptr;
    if (!action) {
        LOG(3) << "No registry action" << actionId << "to check";
        return;
    }
    action->setCheckable(true);
    action->setChecked(checked);
}

void ContextMenuHandler::openSearchFieldMenu(QMenu *menu)
{
    if (!menu || !m_textFieldActionsHandler)
        return;
    menu->addSeparator();
    menu->addActions(m_textFieldActionsHandler->buildActions(menu, false));
}

QMenu *ContextMenuHandler::startMenu()
{
    emit menuStarting();
    auto *menu = new NativeQMenu;
    connect(menu, &QMenu::aboutToHide, this, &ContextMenuHandler::menuFinished);
    return menu;
}

void ContextMenuHandler::openBlfLineMenu(QObject *window, const QPoint &position, QObject *contact,
                                         bool allowPickup)
{
    if (!window || !contact || !allowPickup) {
        LOG(1) << "No busy-lamp line menu to show";
        return;
    }
    QMenu *menu = startMenu();
    QPointer<QObject> line = contact;
    for (const int kind : {int(CoreAction::BlfPickup), int(CoreAction::BlfBargeIn)}) {
        QAction *action = menu->addAction(CoreAction::menuText(kind));
        action->setData(kind);
        connect(action, &QAction::triggered, this, [this, action, line] {
            if (line)
                emit pickupRequested(action, line.data());
        });
    }
    // The window shows and deletes the menu (QmlWindow::openContextMenu).
    if (!QMetaObject::invokeMethod(window, "openContextMenu", Q_ARG(QMenu *, menu), Q_ARG(QPoint, position),
                                   Q_ARG(bool, true), Q_ARG(MenuModel *, nullptr))) {
        LOG(4) << "The window could not show the busy-lamp line menu";
        delete menu;
    }
}

void ContextMenuHandler::openTimelineMenu(const QPoint &position)
{
    QMenu *menu = startMenu();
    connect(menu->addAction(tr("Delete")), &QAction::triggered, this,
            &ContextMenuHandler::deleteVoiceMailsRequested);
    emit popupRequested(menu, position, true, nullptr);
}

void ContextMenuHandler::openContactMenu(const QPoint &position)
{
    // One selected contact gets the core's actions on it; several only
    // the removal. The contact lists' choice is in the second tracker, the
    // other lists' in the first.
    Contact *contact = nullptr;
    for (QObject *helper : {m_secondHelper.data(), m_firstHelper.data()}) {
        auto *selection = qobject_cast<CoreSelectionTrackerBase *>(helper);
        const QList<QObject *> selected = selection ? selection->objects() : QList<QObject *>();
        if (!selected.isEmpty()) {
            contact = selected.size() == 1 ? qobject_cast<Contact *>(selected.first()) : nullptr;
            break;
        }
    }
    emit menuStarting();
    QMenu *menu = nullptr;
    auto *remove = new QAction(tr("Remove Contact"), this);
    connect(remove, &QAction::triggered, this, &ContextMenuHandler::deleteContactsRequested);
    if (contact && m_context) {
        // The rows live as long as the menu that runs them.
        CoreMenuModel *model = CoreMenuModel::forContact(contact, m_context, nullptr);
        NativeMenuBuilder builder(m_context->contextHandle(), m_uiController);
        menu = builder.buildPopupMenu(model, remove, NativeMenuBuilder::ContactPopup, false, nullptr);
        model->setParent(menu);
    } else {
        menu = new NativeQMenu;
        menu->addAction(remove);
    }
    remove->setParent(menu);
    connect(menu, &QMenu::aboutToHide, this, &ContextMenuHandler::menuFinished);
    emit popupRequested(menu, position, true, nullptr);
}
