/*
 * Builds the identification string from the application version and kernel type: version 1.2 on
 * linux gives "Lumeris/1.2 (linux)", no version gives 0.
 */
#include "commscore/account/signin/CoreClientIdentity.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace CommsCore {

QByteArray clientIdentification()
{
    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        version = QStringLiteral("0");
    return QStringLiteral("Lumeris/%1 (%2)").arg(version, QSysInfo::kernelType()).toLatin1();
}

} // namespace CommsCore
