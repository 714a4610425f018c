#include "ui/sessions/manager/CommunicationsWindowMenuActions.h"

#include <QAction>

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
