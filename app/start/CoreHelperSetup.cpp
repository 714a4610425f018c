/*
 * Resolves the companion folder and the start path against the executable's folder; a missing
 * companion folder or a failed start is only logged.
 */
#include "app/start/CoreHelperSetup.h"

#include "commscore/CoreHelper.h"
#include "platform/Log.h"

#include <QDir>
#include <QFileInfo>

QString CoreHelperSetup::companionPath()
{
    // The build lays the folder out beside the program under this name.
    return QStringLiteral(LUMERIS_COMPANION_FOLDER);
}

QString CoreHelperSetup::startPath()
{
    return QStringLiteral("helper");
}

CoreHelper *CoreHelperSetup::start(QObject *parent, const QString &executable, const QStringList &arguments,
                                   const QString &version)
{
    auto *helper = new CoreHelper(parent);
    const QDir programDirectory = QFileInfo(executable).absoluteDir();

    const QString companion = programDirectory.filePath(companionPath());
    const QFileInfo companionInfo(companion);
    if (companionInfo.exists() && companionInfo.isDir() && companionInfo.isReadable())
        helper->setDirectory(companion);
    else
        LOG(4) << "No readable companion folder at" << companion;

    helper->setProgram(executable, arguments);
    helper->setVersion(version);
    // With the executable at /opt/app/client, the start path is /opt/app/helper.
    if (!helper->start(programDirectory.filePath(startPath()), QString()))
        LOG(4) << "The core helper did not start";
    // Returned even when the start failed, so a non-null result does not mean that the helper
    // runs.
    return helper;
}
