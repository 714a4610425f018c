#include "menus/handler/MenuNodeController.h"

#include "commscore/account/CoreAccount.h"
#include "menus/actions/TwoChoiceMenu.h"
#include "menus/model/MenuModel.h"
#include "platform/Log.h"

MenuNodeController::MenuNodeController(CoreAccount *context, QObject *mediaAudioHelper, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_mediaAudioHelper(mediaAudioHelper)
    , m_menuModel(new MenuModel(this, -1))
{
    if (context)
        appendAudioDeviceMenu();
}

MenuNodeController::~MenuNodeController() = default;

MenuNodeController *MenuNodeController::MenuNodeControllerForSession(QObject *mediaAudioHelper, QObject *parent)
{
    auto *controller = new MenuNodeController(nullptr, mediaAudioHelper, parent);
    controller->appendAudioDeviceMenu();
    return controller;
}

void MenuNodeController::appendAudioDeviceMenu()
{
    if (!m_mediaAudioHelper || m_audioDeviceMenu)
        return;
    m_audioDeviceMenu = new TwoChoiceMenu(0, m_mediaAudioHelper.data(), this);
    m_menuModel->insertItem(m_audioDeviceMenu->menuItem(), -1);
    m_menuModel->insertSeparator(-1);
}

QObject *MenuNodeController::menuModel() const
{
    return m_menuModel;
}

void MenuNodeController::appendItemsTo(MenuModel *target) const
{
    if (!target) {
        LOG(4) << "No menu to append the call-settings entries to";
        return;
    }
    const QList<MenuBarItem *> items = m_menuModel->itemList();
    for (MenuBarItem *item : items)
        target->insertItem(item, -1);
}

void MenuNodeController::retranslate()
{
    // The menu has no items of its own texts yet; the toolbar still reads
    // its texts again.
    emit menuTextsChanged();
}
