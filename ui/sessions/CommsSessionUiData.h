#pragma once

#include <QObject>
#include <QPointer>

class CommsSessionUiHelper;
class CommunicationSession;
class CommunicationsWindowMenuActions;
class QWindow;
class ShareControlPanelWindow;
class ShareSelectorWindow;
class SmileySelectorWindow;

// The user interface's side of one communication session: what the session's
// tab or window shows and what leaving the signed-in state must respect. The
// communications window manager makes one per session of the core library.
class CommsSessionUiData : public QObject
{
    Q_OBJECT

public:
    CommsSessionUiData(CommunicationSession *session, QObject *parent = nullptr);
    ~CommsSessionUiData() override;

    // The core session while it lives.
    CommunicationSession *session() const;

    // Whether the client may sign out or exit without asking the user first.
    // Always when the user switched the question off (stored setting 38);
    // otherwise not while a call of the session is being set up or runs.
    bool mayLeaveWithoutAsking() const;

    // The session's call-menu actions (never null; owned).
    CommunicationsWindowMenuActions *menuActions() const { return m_menuActions; }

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

signals:
    // The manager asks the session's tab or window to show (activate: bring
    // it forward).
    void showRequested(bool activate);

public slots:
    // The share windows follow the share's state: the panel opens while the
    // user's own share runs (5), the selector closes when selecting ends (7).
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
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The communications window that shows this session, or null.
    QWindow *hostWindow() const;

    QPointer<CommunicationSession> m_session;
    CommunicationsWindowMenuActions *m_menuActions = nullptr;
    bool m_shown = false;

    // Share windows and the smiley selector.
    QPointer<CommsSessionUiHelper> m_commsSessionUiHelper;
    QPointer<QObject> m_boundShare;
    QPointer<ShareControlPanelWindow> m_shareControlPanel;
    QPointer<ShareSelectorWindow> m_shareSelector;
    QPointer<SmileySelectorWindow> m_smileySelector;
    QPointer<QObject> m_smileyAnchor;
    bool m_shareDialogVisible = false;
};
