/*
 * Hands a document to the desktop's viewer after checking in turn for an absolute path, a regular
 * file and this user as its owner; each refusal writes a level-4 record and returns false.
 */
#include "platform/LocalDocumentViewer.h"

#include "platform/Log.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

bool LocalDocumentViewer::open(const QString &path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) {
        LOG(4) << "A document without an absolute path is not opened";
        return false;
    }
    struct stat status = {};
    // lstat: a link put in the file's place is refused, not followed.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_uid != ::geteuid()) {
        LOG(4) << "The document to open is no regular file of the user";
        return false;
    }
    // fromLocalFile escapes what a URL would read as syntax: the # in "/tmp/a#b.pdf" stays part of
    // the name.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        LOG(4) << "The desktop has no viewer for the document";
        return false;
    }
    LOG(2) << "The document went to the desktop's viewer";
    return true;
}
