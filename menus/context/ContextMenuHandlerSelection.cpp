#include "menus/context/ContextMenuHandler.h"

#include "commscore/account/AccountContext.h"
#include "commscore/actions/CoreMenuModel.h"
#include "commscore/session/CoreCommunicationsManager.h"
#include "commscore/session/CoreSelectionTracker.h"
#include "menus/builder/NativeMenuBuilder.h"
#include "platform/Log.h"

#include <QAction>
#include <QMenu>

void ContextMenuHandler::showPopupMenu(bool historyMenu, bool hasMissedEntries, bool forceFlag, QObject *entry)
{
    // Until the selection menus are built: the core's entries for the
    // selected row.
    LOG(1) << "Selection menu: history" << historyMenu << "missed" << hasMissedEntries << "force" << forceFlag
           << "entry" << (entry != nullptr);
    emit menuStarting();
    setupBindingActions(false);
    bindSource(m_selectionSource);
    NativeMenuBuilder builder(m_sessionHandle, m_sessionSource, m_uiController);
    auto *holder = new QObject;
    QMenu *menu = builder.buildPopupMenu(sourceMenuModel(holder), nullptr,
                                         historyMenu ? NativeMenuBuilder::HistoryPopup : NativeMenuBuilder::ContactPopup,
                                         forceFlag, nullptr);
    holder->setParent(menu);
    // The selection's own command: delete the history entries or remove
    // the contacts (the window asks first).
    if (!menu->actions().isEmpty())
        menu->addSeparator();
    if (historyMenu)
        connect(menu->addAction(tr("Delete", "selection menu")), &QAction::triggered, this,
                &ContextMenuHandler::entriesCommandRequested);
    else
        connect(menu->addAction(tr("Remove Contact", "selection menu")), &QAction::triggered, this,
                &ContextMenuHandler::selectionCommandRequested);
    emit popupRequested(menu, QPoint(), true, nullptr);
}

void ContextMenuHandler::showCombinedSelectionMenu()
{
    LOG(1) << "Combined selection menu not built yet";
}
