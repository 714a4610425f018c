#include "menus/handler/MenuNodeController.h"

#include "commscore/account/CoreAccount.h"
#include "menus/model/MenuModel.h"

MenuNodeController::MenuNodeController(CoreAccount *context, QObject *mediaAudioHelper, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_mediaAudioHelper(mediaAudioHelper)
    , m_menuModel(new MenuModel(this, -1))
{
}

MenuNodeController::~MenuNodeController() = default;

QObject *MenuNodeController::menuModel() const
{
    return m_menuModel;
}

void MenuNodeController::retranslate()
{
    // The menu has no items of its own texts yet; the toolbar still reads
    // its texts again.
    emit menuTextsChanged();
}
