/*
 * Replaces the client's logo file with one offered through the shared colour state. A sync takes
 * the offer, copies the file to the place CommsCore names, and reports a replacement before it
 * reports the end, which is announced even when nothing was copied.
 */
#include "CoreColorSync.h"

#include "CommsCore.h"
#include "CoreColorState.h"
#include "Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

CoreColorSync::CoreColorSync(QObject *parent)
    : QObject(parent)
{
}

void CoreColorSync::syncBranding()
{
    CoreColorState &state = CoreColorState::instance();
    const QString offered = state.offeredLogoPath;
    // Cleared before the copy, so an offer is tried once: a failed copy is not repeated by the
    // next sync.
    state.offeredLogoPath.clear();

    if (!offered.isEmpty() && copyOfferedLogo(offered))
        emit logoReplaced();
    emit syncFinished();
}

bool CoreColorSync::copyOfferedLogo(const QString &sourcePath)
{
    const QString target = CommsCore::logoFileUrl().toLocalFile();
    if (target.isEmpty()) {
        LOG_CAT(4, "core") << "Colour sync: no data folder for the logo";
        return false;
    }
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        LOG_CAT(4, "core") << "Colour sync: the offered logo cannot be read";
        return false;
    }
    const QByteArray data = source.readAll();

    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        LOG_CAT(4, "core") << "Colour sync: the branding folder cannot be made";
        return false;
    }
    // Written atomically: the client may read the logo at any time.
    QSaveFile file(target);
    // A short write counts as failure too; without a commit the previous logo stays in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        LOG_CAT(4, "core") << "Colour sync: the logo file cannot be written";
        return false;
    }
    LOG_CAT(2, "core") << "Colour sync: logo replaced";
    return true;
}
