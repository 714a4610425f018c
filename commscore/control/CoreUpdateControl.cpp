/*
 * Raises the update signals of the started core sessions on request, so that their receivers act
 * as if the provider had reported. The functions that report wrap one signal in a lambda and pass
 * it to reportToSessions, which walks the sessions and counts them. The managed-install switch is
 * different: it only sets a flag in the process state and emits nothing.
 */
#include "commscore/control/CoreUpdateControl.h"

#include "commscore/CoreProcessState.h"
#include "commscore/session/CoreSession.h"
#include "platform/Log.h"

#include <QList>
#include <QPointer>

namespace {

// Runs report on every started session; a receiver may end a session while
// it is told.
template <typename Report>
int reportToSessions(Report report)
{
    // Works on a copy, so a session that starts or ends during a report does not disturb the loop;
    // one started meanwhile is not told.
    const QList<QPointer<CoreSession>> sessions = CoreProcessState::instance()->sessions;
    int told = 0;
    for (const QPointer<CoreSession> &session : sessions) {
        // The QPointer turns null when its session is deleted. With three sessions, if a receiver
        // of the first deletes the third, the third is skipped and the result is 2.
        if (!session)
            continue;
        report(session.data());
        ++told;
    }
    return told;
}

} // namespace

int CoreUpdateControl::offerUpdate(bool closeOnAccept, bool mandatory, bool inClientDownload,
                                   bool triggeredByMenu, const QString &downloadUrl)
{
    // The address may carry credentials: it is not logged.
    LOG_CAT(2, "core") << "Update offered; mandatory" << mandatory << "in-client download"
                       << inClientDownload;
    // Capturing by reference is enough because reportToSessions calls the lambda before it
    // returns.
    return reportToSessions([&](CoreSession *session) {
        emit session->updateOffered(closeOnAccept, mandatory, inClientDownload, triggeredByMenu,
                                    downloadUrl);
    });
}

int CoreUpdateControl::reportNoUpdate()
{
    return reportToSessions([](CoreSession *session) { emit session->noUpdateAvailable(); });
}

int CoreUpdateControl::reportDownloadProgress(qint64 received, qint64 total)
{
    return reportToSessions(
        [&](CoreSession *session) { emit session->downloadProgress(received, total); });
}

int CoreUpdateControl::requestQuitNotice(bool quitAfterwards)
{
    return reportToSessions(
        [&](CoreSession *session) { emit session->quitNoticeRequested(quitAfterwards); });
}

int CoreUpdateControl::requestModeNotice()
{
    return reportToSessions([](CoreSession *session) { emit session->modeNoticeRequested(); });
}

int CoreUpdateControl::requestPlainNotice()
{
    return reportToSessions([](CoreSession *session) { emit session->plainNoticeRequested(); });
}

// Sessions get no signal about the change; code that needs the new value has to read the flag
// again.
void CoreUpdateControl::setManagedInstall(bool on)
{
    CoreProcessState::instance()->managedUpdateInstall = on;
}
