#pragma once

#include "ui/sessions/tabs/TabData.h"

#include <QObject>
#include <QPointer>

class CommsSessionUiHelper;
class CommunicationSession;
class ShareBase;
class CommunicationsWindowMenuActions;
class MessageBoxDialog;
class QWindow;
class TextFieldActionsHandler;
class ShareControlPanelWindow;
class ShareSelectorWindow;
class SmileySelectorWindow;
class CallDebugWindow;
class CoreSessionControl;
class LiveMeetingSessionWindow;

// The user interface's side of one communication session: what the session's
// tab or window shows and what leaving the signed-in state must respect. The
// communications window manager makes one per session of the core library.
class CommsSessionUiData : public TabData
{
    Q_OBJECT
    // What the session's page shows of the session and offers to do, the
    // same in a tab of the main window and in a window of its own.
    Q_PROPERTY(QObject *coreSession READ coreSessionObject NOTIFY sessionStateChanged)
    Q_PROPERTY(int sessionState READ sessionState NOTIFY sessionStateChanged)
    Q_PROPERTY(QString sessionStateText READ sessionStateText NOTIFY sessionStateChanged)
    Q_PROPERTY(bool canEndSession READ canEndSession NOTIFY sessionStateChanged)
    Q_PROPERTY(bool canAnswer READ canAnswer NOTIFY sessionStateChanged)
    Q_PROPERTY(bool canHold READ canHold NOTIFY sessionStateChanged)
    Q_PROPERTY(bool callHeld READ isCallHeld NOTIFY sessionStateChanged)

public:
    CommsSessionUiData(CommunicationSession *session, QObject *parent = nullptr);
    ~CommsSessionUiData() override;

    // The core session while it lives.
    CommunicationSession *session() const;

    // Whether the client may sign out or exit without asking the user first.
    // Always when the user switched the question off (stored setting 38);
    // otherwise not while a call of the session is being set up or runs.
    bool canLeaveWithoutAsking() const;

    // The session control that answers, declines and holds the session's
    // call; without one those commands do nothing.
    void setSessionControl(CoreSessionControl *control);
    CoreSessionControl *sessionControl() const;

    // The session's state (a CommunicationSession::State), Ended once the
    // session is gone, and its text as the page shows it.
    int sessionState() const;
    QString sessionStateText() const;
    // Whether the page offers to end the session: it runs and the user has
    // neither ended nor declined it yet.
    bool canEndSession() const;
    // Whether the page offers to answer or decline: the session's call is
    // an incoming one that rings, and the user has not declined it yet.
    bool canAnswer() const;
    // Whether the session's call can be held or resumed (it is connected),
    // and whether it is held now.
    bool canHold() const;
    bool isCallHeld() const;

    // The user's commands on the session's call. Ending and declining reach
    // the core on the next event-loop turn or by the session's own close,
    // and the session's end takes its page down. Each answers false, with a
    // log record, when there is nothing to do.
    Q_INVOKABLE bool answerCall();
    Q_INVOKABLE bool declineCall();
    Q_INVOKABLE bool setCallHeld(bool held);
    Q_INVOKABLE bool endSession();
    // The session's call-menu action of an id (CommunicationsWindowMenuActions),
    // or null once the session is gone or when it offers none.
    Q_INVOKABLE QObject *callAction(int id) const;

    // The session's call-menu actions (never null; owned).
    CommunicationsWindowMenuActions *menuActions() const { return m_menuActions; }

    // Whether the session's page shows its dial pad.
    bool isDialpadVisible() const { return m_dialpadVisible; }
    void setDialpadVisible(bool visible);

    // Whether the session's user interface is shown (as a tab or a window).
    bool isShown() const { return m_shown; }
    void setShown(bool shown) { m_shown = shown; }

    // The share windows and the smiley selector of the session: each made on
    // demand, at most one at a time, without a parent and deleted with this
    // object at the latest.
    void setCommsSessionUiHelper(CommsSessionUiHelper *helper);
    ShareControlPanelWindow *shareControlPanel() const;
    ShareSelectorWindow *shareSelector() const;
    SmileySelectorWindow *smileySelector() const;
    bool isShareDialogVisible() const { return m_shareDialogVisible; }
    // Opens the smiley selector beside the pointer; its choice goes to the
    // anchor's replaceSmiley(QString), its going away to smileysHidden().
    // Nothing while it is open already.
    Q_INVOKABLE void showSmileySelector(QObject *anchor = nullptr);
    // Opens (or brings back) the share selector for the session's share.
    Q_INVOKABLE void openShareTargetSelector();
public slots:
    // --- Debug windows of the session ------------------------------------
    // The call debug window of the session's running call: made, wired to
    // the call's and this object's end and shown on the first request,
    // shown again on later ones. Nothing without a call or for an ended one.
    void showCallDebugInfoWindow();
    // The debug window of the session's live meeting: made once (until the
    // user closes it or the meeting goes) and shown on every request.
    // Nothing, with a log record, for a session that is no live meeting.
    void showLMSessionDebugWindow();
    // What the communication page does on its window's debug shortcut: the
    // call debug window while the session has a call and is shown, the
    // live-meeting debug window for a live meeting.
    void onDebugWindowRequested();

public:
    // The open debug windows; null when none is open.
    CallDebugWindow *callDebugWindow() const;
    LiveMeetingSessionWindow *sessionDebugWindow() const;

signals:
    // The manager asks the session's tab or window to show (activate: bring
    // it forward).
    void showRequested(bool activate);
    void dialpadVisibleChanged(bool visible);
    // The session's state, or what the page offers, may have changed.
    void sessionStateChanged();

public slots:
    // The share windows follow the share's state: the panel opens while the
    // user's own share runs, the selector closes when selecting ends.
    void onShareStateForPanel();
    void showShareControlPanel();
    // Closes the panel without stopping the share.
    void closeShareControlPanel();
    void closeShareTargetSelector();
    void closeShareSelectorWindow();

private slots:
    // The user closed the panel: a running own share stops.
    void onShareControlPanelGone();
    void bindShareSignals();

private:
    QObject *coreSessionObject() const;
    void connectSessionState();

    // The session's share of the moment; null without a session or share.
    ShareBase *sessionShare() const;

    QPointer<CommunicationSession> m_session;
    CommunicationsWindowMenuActions *m_menuActions = nullptr;
    bool m_shown = false;
    bool m_dialpadVisible = false;
    QPointer<CoreSessionControl> m_sessionControl;
    bool m_endRequested = false;
    bool m_declineRequested = false;

    // What the session's communications window uses: the attention and
    // maximise requests, the text-field actions, the host window and the
    // closing rule. The title is the tab's (as the title source built it
    // last; empty before).

public:
    // Where updateTitle takes the title from; updates it at once.
    void setTitleSource(CommsSessionUiHelper *helper);
    // The text-field actions of the window that shows the session (owned).
    TextFieldActionsHandler *textFieldActionsHandler() const;
    // The state of the session's contact card (ContactCardModes); 0 none.
    int contactCardUiState() const { return m_contactCardUiState; }
    void setContactCardUiState(int state) { m_contactCardUiState = state; }
    // The session asks its window for attention (flags: 1 and 2 taskbar
    // hints, 4 maximise on the next activation), and whether a pending
    // maximise still holds.
    void requestAttention(int flags);
    void setMaximizeOnActivation(bool maximize);
    // The user closes the session's tab or window. While a call runs and
    // the user wants to be asked (stored setting 38), a question opens and
    // false is answered: only its acceptance ends the session. Otherwise
    // the session ends (deferred) and true is answered; true also once the
    // session is gone.
    Q_INVOKABLE bool closeUi() override;
    // The open end-call question, or null.
    MessageBoxDialog *endQuestion() const;

public slots:
    // Rebuilds the title from the title source; without a session or a
    // source the title stays.
    void updateTitle();
    // The participant hover card goes (the window lost its activation).
    void hideParticipantMouseOver();

signals:
    void attentionRequested(int flags);
    void maximizeOnActivationChanged(bool maximize);
    void participantMouseOverHidden();

private:
    QPointer<CommsSessionUiHelper> m_titleSource;
    mutable TextFieldActionsHandler *m_textFieldActions = nullptr;
    int m_contactCardUiState = 0;
    QPointer<MessageBoxDialog> m_endQuestion;
    // Share windows and the smiley selector.
    QPointer<CommsSessionUiHelper> m_commsSessionUiHelper;
    QPointer<ShareBase> m_boundShare;
    QPointer<ShareControlPanelWindow> m_shareControlPanel;
    QPointer<ShareSelectorWindow> m_shareSelector;
    QPointer<SmileySelectorWindow> m_smileySelector;
    QPointer<QObject> m_smileyAnchor;
    bool m_shareDialogVisible = false;
    // The debug windows (no parent; deleted when closed).
    QPointer<CallDebugWindow> m_callDebugWindow;
    QPointer<LiveMeetingSessionWindow> m_sessionDebugWindow;
};
