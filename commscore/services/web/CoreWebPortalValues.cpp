/*
 * Stores two query values together and marks the object filled, even when both are empty.
 */
#include "commscore/services/web/CoreWebPortalValues.h"

void CoreWebPortalValues::setQueryValues(const QString &first, const QString &second)
{
    m_firstQueryValue = first;
    m_secondQueryValue = second;
    m_filled = true;
}
