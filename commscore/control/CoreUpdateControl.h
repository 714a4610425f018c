#pragma once

// The control API's share for updates (tests and the demo): the provider
// offers a new version, reports that there is none, reports download
// progress and raises its update notices, each through every started core
// session's signals. Each returns how many sessions reported it.

#include <QString>
#include <QtGlobal>

class CoreUpdateControl
{
public:
    // CoreSession::updateOffered with these values.
    static int offerUpdate(bool closeOnAccept, bool mandatory, bool inClientDownload,
                           bool triggeredByMenu, const QString &downloadUrl);
    // CoreSession::noUpdateAvailable.
    static int reportNoUpdate();
    // CoreSession::downloadProgress; a total of -1 means "size unknown".
    static int reportDownloadProgress(qint64 received, qint64 total);
    // CoreSession::quitNoticeRequested, modeNoticeRequested, plainNoticeRequested.
    static int requestQuitNotice(bool quitAfterwards);
    static int requestModeNotice();
    static int requestPlainNotice();
    // CoreUpdatePolicy::isManagedInstall; CoreControl::reset turns it off.
    static void setManagedInstall(bool on);
};
