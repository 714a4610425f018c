/*
 * Carries out a branding sync: takes the offered logo, copies it to the client's logo file and
 * reports the end. The offer comes from the shared colour state and is used once. A failed copy is
 * logged and drops only logoReplaced; syncFinished is emitted in every case.
 */
#include "commscore/media/CoreColorSync.h"

#include "commscore/CommsCore.h"
#include "commscore/media/CoreColorState.h"
#include "platform/FileAccess.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

CoreColorSync::CoreColorSync(QObject *parent)
    : QObject(parent)
{
}

void CoreColorSync::syncBranding()
{
    CoreColorState &state = CoreColorState::instance();
    const QString offered = state.offeredLogoPath;
    // Cleared before the copy, so an offer is tried once even if it fails, and one made by a
    // receiver of the signals below is kept for the next sync.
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
    // A logo is a picture of a few hundred kilobytes at most.
    constexpr std::size_t maximumLogoSize = 8 * 1024 * 1024;
    std::string data;
    int error = 0;
    // The limit passed is 8 * 1024 * 1024 = 8388608 bytes. Any result but Read returns before the
    // target is touched, so the earlier logo stays.
    const FileAccess::ReadResult read =
        FileAccess::readRegularFile(QFile::encodeName(sourcePath).toStdString(), maximumLogoSize, data, &error);
    if (read != FileAccess::ReadResult::Read) {
        LOG_CAT(4, "core") << "Colour sync: the offered logo cannot be read:"
                           << QString::fromStdString(FileAccess::describe(read, error));
        return false;
    }

    // The write below needs the folder; mkpath also succeeds when it exists already.
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        LOG_CAT(4, "core") << "Colour sync: the branding folder cannot be made";
        return false;
    }
    // Written atomically: the client may read the logo at any time.
    if (!FileAccess::writeAtomically(QFile::encodeName(target).toStdString(), data, 0600, &error)) {
        LOG_CAT(4, "core") << "Colour sync: the logo file cannot be written";
        return false;
    }
    LOG_CAT(2, "core") << "Colour sync: logo replaced";
    return true;
}
