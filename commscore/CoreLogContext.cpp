/*
 * Substitutes "core" when the category is read, so an explicitly empty category gets it too.
 */
#include "commscore/CoreLogContext.h"

CoreLogContext::CoreLogContext(const QString &category)
    : m_category(category)
{
}

QString CoreLogContext::category() const
{
    return m_category.isEmpty() ? QStringLiteral("core") : m_category;
}
