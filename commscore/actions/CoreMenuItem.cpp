#include "commscore/actions/CoreMenuItem.h"

CoreMenuItem::CoreMenuItem(QObject *contextObject, const QString &name, int kind)
    : CoreMenuItem(contextObject, name, kind, nullptr)
{
}

CoreMenuItem::CoreMenuItem(QObject *contextObject, const QString &name, int kind, CoreMenuItem *parentItem)
    : QObject(parentItem)
    , m_contextObject(contextObject)
    , m_name(name)
    , m_kind(kind)
    , m_parentItem(parentItem)
{
}

CoreMenuItem::~CoreMenuItem() = default;

void CoreMenuItem::modelRefresh()
{
    ++m_modelRefreshCount;
    emit modelRefreshed();
}

void CoreMenuItem::itemRefresh()
{
    ++m_itemRefreshCount;
    emit itemRefreshed();
}
