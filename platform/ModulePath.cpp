/*
 * Finds the running program's own folder through /proc/self/exe and prefers the module there to
 * the path given by the build.
 */
#include "platform/ModulePath.h"

#include <QFileInfo>

QString modulePath(const char *fileName, const char *buildPath)
{
    const QString besideProgram =
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path()
        + QLatin1Char('/') + QLatin1String(fileName);
    if (buildPath && *buildPath && !QFileInfo::exists(besideProgram))
        return QString::fromUtf8(buildPath);
    return besideProgram;
}
