/*
 * Keeps the client's identity as fixed texts in one place and copies four of them into
 * QCoreApplication's process-wide settings.
 */
#include "app/start/ApplicationIdentity.h"

#include <QCoreApplication>

namespace ApplicationIdentity {

QString organizationName()
{
    return QStringLiteral("Kestrana");
}

QString organizationDomain()
{
    return QStringLiteral("kestrana.example");
}

QString applicationName()
{
    return QStringLiteral("Lumeris");
}

QString applicationVersion()
{
    // LUMERIS_VERSION must expand to a quoted string literal, since QStringLiteral accepts nothing
    // else.
    return QStringLiteral(LUMERIS_VERSION);
}

QString applicationIdentifier()
{
    // Yields "Kestrana-Lumeris"; changing either name changes the identifier too.
    return QStringLiteral("%1-%2").arg(organizationName(), applicationName());
}

} // namespace ApplicationIdentity

void applyApplicationIdentity()
{
    QCoreApplication::setOrganizationName(ApplicationIdentity::organizationName());
    QCoreApplication::setOrganizationDomain(ApplicationIdentity::organizationDomain());
    QCoreApplication::setApplicationName(ApplicationIdentity::applicationName());
    QCoreApplication::setApplicationVersion(ApplicationIdentity::applicationVersion());
}
