#include "commscore/services/web/CoreWebPortalSource.h"

#include "commscore/services/web/CoreWebPortalValues.h"
#include "platform/Log.h"

#include <QUuid>

CoreWebPortalSource::CoreWebPortalSource(const QString &userName, QObject *parent)
    : QObject(parent)
    , m_userName(userName)
{
}

bool CoreWebPortalSource::fill(CoreWebPortalValues *values, int kind) const
{
    if (!values) {
        LOG_CAT(4, "core") << "No web portal value object to fill";
        return false;
    }
    if (kind != PortalKind) {
        LOG_CAT(3, "core") << "Web portal values of kind" << kind << "are not offered";
        return false;
    }
    // A new ticket for every request: a portal address that leaked once
    // cannot be used again.
    values->setQueryValues(m_userName, QUuid::createUuid().toString(QUuid::WithoutBraces));
    return true;
}
