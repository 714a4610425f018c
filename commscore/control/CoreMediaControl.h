#pragma once

// The control API's share for the media of the signed-in account's
// communication sessions (tests and the demo): the video a session sends to
// the renderers attached to it, and its screen share. Sessions are named by
// their id (CoreControl::communicationSessionIds); an unknown id, or no
// signed-in account, answers false or null. GUI thread; only the renderer's
// own deliverFrame may be called from another thread.

#include <QImage>

class CoreVideoRenderer;
class ShareBase;

class CoreMediaControl
{
public:
    // The renderer attached to the session's own (local) or remote video;
    // null while none is.
    static CoreVideoRenderer *videoRenderer(int sessionId, bool local);
    // One frame to the renderer attached to that side of the session.
    static bool deliverVideoFrame(int sessionId, bool local, const QImage &frame);
    // Whether the session sends the moving test pattern to its renderers
    // (on for every new session).
    static bool setVideoTestPattern(int sessionId, bool on);

    // Whose share a remote participant starts: a screen shared in a call
    // (ScreenShare), or the share of a meeting the user hosts
    // (MeetingShare).
    enum ShareClass { ScreenShareClass, MeetingShareClass };
    // A remote participant starts sharing a screen in the session: the
    // session gets a new share (replacing one it had), which the account's
    // preview source also finds under the session's id as text. Answers the
    // share.
    static ShareBase *startShare(int sessionId, ShareClass shareClass = ScreenShareClass);
    // The session's share sends a frame; false without a share.
    static bool deliverShareFrame(int sessionId, const QImage &frame);
    // The share ends and goes.
    static bool endShare(int sessionId);
};
