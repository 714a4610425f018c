/*
 * Keeps a menu entry's text in step with the title property of a session's UI data: follow()
 * creates a follower as the entry's child, sets the text once and then lets titleChanged call
 * refresh().
 */
#include "menus/providers/SessionTitleFollower.h"

#include "menus/handler/ElideMenuText.h"
#include "menus/model/EscapeMenuText.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "platform/Log.h"

namespace {

constexpr int TitleLimit = 60;

} // namespace

SessionTitleFollower::SessionTitleFollower(MenuBarItem *item, QObject *uiData)
    : QObject(item)
    , m_item(item)
    , m_uiData(uiData)
{
}

bool SessionTitleFollower::follow(MenuBarItem *item, QObject *uiData)
{
    if (!item || !uiData) {
        LOG(4) << "No" << (item ? "session" : "menu entry") << "whose title to follow";
        return false;
    }
    auto *follower = new SessionTitleFollower(item, uiData);
    follower->refresh();
    // The UI data is known only as an object: its signal goes by name.
    if (!connect(uiData, SIGNAL(titleChanged(QString)), follower, SLOT(refresh()))) {
        LOG(4) << "A session's menu entry keeps its first title";
        return false;
    }
    return true;
}

void SessionTitleFollower::refresh()
{
    // Reads the property instead of the signal's argument, so the first call and later ones work
    // alike. Once the UI data is gone, the last title stays.
    if (m_item && m_uiData)
        m_item->setText(escapeMenuText(elideMenuText(m_uiData->property("title").toString(), TitleLimit, 0)));
}
