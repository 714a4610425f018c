#include "MenuBarHandler.h"

#include "MenuBarItem.h"
#include "MenuModel.h"

MenuBarHandler::MenuBarHandler(int windowType, QObject *parent)
    : QObject(parent)
    , m_windowType(windowType)
{
}

MenuBarHandler::~MenuBarHandler() = default;

QObject *MenuBarHandler::getMenuItem(int id) const
{
    return m_items.value(id);
}

QObject *MenuBarHandler::getVoterObject(int id, QObject *voter)
{
    Q_UNUSED(id)
    Q_UNUSED(voter)
    // Vote sources come with the entries' vote binders; no entry has one yet.
    return nullptr;
}
