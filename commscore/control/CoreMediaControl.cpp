/*
 * Plays the provider's part for video and screen shares in the signed-in account's communication
 * sessions. Every function first turns the session id into a session through mediaSessionOf and
 * gives up with false or null when there is none. Frames can be delivered only while a renderer is
 * attached or a share exists, so startShare has to come before deliverShareFrame and endShare.
 */
#include "commscore/control/CoreMediaControl.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/media/CorePreviewSource.h"
#include "commscore/media/CoreVideoRenderer.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/MeetingShare.h"
#include "commscore/session/ScreenShare.h"
#include "commscore/session/ShareBase.h"
#include "platform/Log.h"

namespace {

// Finds the session in two steps, either of which may give null: the signed-in account's session
// control, then the session with that id. Both failures end in the same log line, so callers need
// not log again.
CommunicationSession *mediaSessionOf(int sessionId)
{
    CoreSessionControl *control = CoreSessionControl::signedIn();
    CommunicationSession *session = control ? control->session(sessionId) : nullptr;
    if (!session)
        LOG(3) << "No communication session" << sessionId << "for its media";
    return session;
}

} // namespace

CoreVideoRenderer *CoreMediaControl::videoRenderer(int sessionId, bool local)
{
    CommunicationSession *session = mediaSessionOf(sessionId);
    return session ? session->videoRenderer(local) : nullptr;
}

bool CoreMediaControl::deliverVideoFrame(int sessionId, bool local, const QImage &frame)
{
    // Null here means either an unknown session, which has been logged, or a session without a
    // renderer on that side, which has not.
    CoreVideoRenderer *renderer = videoRenderer(sessionId, local);
    if (!renderer)
        return false;
    renderer->deliverFrame(frame);
    return true;
}

bool CoreMediaControl::setVideoTestPattern(int sessionId, bool on)
{
    CommunicationSession *session = mediaSessionOf(sessionId);
    if (!session)
        return false;
    session->setVideoTestPattern(on);
    return true;
}

ShareBase *CoreMediaControl::startShare(int sessionId, ShareClass shareClass)
{
    CommunicationSession *session = mediaSessionOf(sessionId);
    if (!session)
        return nullptr;
    // The other side shares its whole screen.
    ShareBase *share = nullptr;
    // Any class other than MeetingShareClass gets a ScreenShare.
    if (shareClass == MeetingShareClass)
        share = new MeetingShare;
    else
        share = new ScreenShare(QStringLiteral("Screen 1"));
    session->setShare(share);
    // signedIn() can be used without a test because mediaSessionOf has just found a session
    // through it. The preview source files the share under the id as text, so session 7 is found
    // as "7".
    if (auto *account = qobject_cast<CoreAccount *>(CoreSessionControl::signedIn()->parent()))
        account->previewSource()->addShare(QString::number(sessionId), share);
    // In a session with a chat the chat part announces the share: a
    // notification without a text, which the client shows as a share.
    if (session->contentFlags() & CommunicationSession::ChatContent)
        session->setChatNotification(QString(), false, false);
    return share;
}

bool CoreMediaControl::deliverShareFrame(int sessionId, const QImage &frame)
{
    CommunicationSession *session = mediaSessionOf(sessionId);
    if (!session || !session->share())
        return false;
    session->share()->deliverFrame(frame);
    return true;
}

bool CoreMediaControl::endShare(int sessionId)
{
    CommunicationSession *session = mediaSessionOf(sessionId);
    // The session is tested first, since share() may only be asked of a session that exists.
    // Ending a share twice therefore answers false the second time.
    if (!session || !session->share())
        return false;
    session->setShare(nullptr);
    return true;
}
