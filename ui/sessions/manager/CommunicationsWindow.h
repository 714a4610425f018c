#pragma once

// A top-level window that shows one communication session (a call, a chat, a
// meeting) outside the main window, or a detached creation tab. Its page
// binds to the session's UI data (commsSessionUiData, also as tabData) or to
// the creation tab (creationUiData, also as tabData), and reads the session's
// state from the window (coreSession, sessionState, sessionStateText).
//
// The creator loads the page once (loadPage, or loadPageAsynchronously where
// many windows may open at once) and shows the window (showWindow). The window never owns the session's UI data, the creation
// tab or the core session: each may go first. A session window then shows
// the session as over; a creation window closes when its tab goes.
// Where the window was and how large it is are stored when it goes; they are
// read back in the core's global mode only.
//
// Attention: a session that asks for attention while the window is inactive
// marks it pending; title changes are then held back until the window is
// activated (or the manager shows it), which also maximises the window when
// that was asked for and not withdrawn since.

#include "ui/framework/window/QmlWindow.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"

#include <QPointer>
#include <QSize>
#include <QString>

class CommsDragDropHandler;
class CommsSessionUiHelper;
class CommunicationSession;
class ConfigValueEntry;
class CoreAccount;
class CoreSessionControl;
class MenuBarItem;
class ShareBase;
class CreationUiData;
class TabbedCommunicationsModel;
class CommsWindowHost;
class MenuBarHandler;

class CommunicationsWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QObject *tabbedCommunicationsModel READ tabbedCommunicationsModelObject CONSTANT)
    Q_PROPERTY(bool isDarkModeEnabled READ isDarkModeEnabled NOTIFY isDarkModeEnabledChanged)
    Q_PROPERTY(QObject *configXml READ configXml CONSTANT)
    Q_PROPERTY(QString productName READ productName CONSTANT)
    Q_PROPERTY(QObject *coreSession READ coreSessionObject NOTIFY coreSessionChanged)
    Q_PROPERTY(int sessionState READ sessionState NOTIFY sessionStateChanged)
    Q_PROPERTY(QString sessionStateText READ sessionStateText NOTIFY sessionStateChanged)
    Q_PROPERTY(bool canLeave READ canLeave NOTIFY sessionStateChanged)
    Q_PROPERTY(bool canEndSession READ canEndSession NOTIFY sessionStateChanged)
    Q_PROPERTY(bool canAnswer READ canAnswer NOTIFY sessionStateChanged)
    Q_PROPERTY(bool canHold READ canHold NOTIFY sessionStateChanged)
    Q_PROPERTY(bool callHeld READ isCallHeld NOTIFY sessionStateChanged)
    Q_PROPERTY(bool isCreationWindow READ isCreationWindow CONSTANT)

public:
    // Exactly one of sessionUiData and creationData is set. coreContext is
    // the signed-in account (null without one). Nothing here is owned.
    CommunicationsWindow(CoreAccount *coreContext, CommsSessionUiData *sessionUiData, CreationUiData *creationData,
                         CommsWindowHost *uiController, bool alwaysOnTop, CommsSessionUiHelper *sessionUiHelper,
                         TabbedCommunicationsModel *tabbedCommunicationsModel, QWindow *parent = nullptr);
    ~CommunicationsWindow() override;

    static QString pageUrl();
    // The size of a window that has none stored.
    static QSize defaultSize();

    // Global stored settings of the window's place and size.
    enum GeometrySetting { SettingX = 13, SettingY = 14, SettingWidth = 15, SettingHeight = 16 };
    // Flags of requestAttention: 1 a taskbar hint, 4 maximises on the next
    // activation.
    enum AttentionFlag { TaskbarAttention = 0x1, MaximizeOnActivation = 0x4 };

    // The core session of the UI data; null once either is gone, and for a
    // creation window.
    CommunicationSession *coreSession() const;
    CommsSessionUiData *sessionUiData() const { return m_sessionUiData.data(); }
    CreationUiData *creationData() const;
    bool isCreationWindow() const { return m_isCreationWindow; }

    // Loads the page and places the window; false, with the errors logged,
    // when the page cannot be made (the window then stays unplaced).
    bool loadPage();
    // Starts making the page between the event loop's turns (pageLoaded
    // tells when it is made) and places the window once it is; false, with
    // the errors logged, when it cannot even start.
    bool loadPageAsynchronously();

    // The session's state (a CommunicationSession::State), Ended once the
    // session is gone, and its text as the page shows it.
    int sessionState() const;
    QString sessionStateText() const;
    QString productName() const;
    QObject *configXml() const;
    bool hasFocus() const { return m_hasFocus; }
    bool isDarkModeEnabled() const { return m_isDarkModeEnabled; }
    // Whether the page offers to leave: only a meeting's account can be left
    // from here, while its session runs and until the guest asked once.
    bool canLeave() const;
    // Whether the page offers to end the session: a running session that is
    // not a meeting's (a meeting is left instead).
    bool canEndSession() const;
    // Whether the page offers to answer or decline: the session's call is
    // an incoming one that rings, and the user has not declined it yet.
    bool canAnswer() const;
    // Whether the session's call can be held or resumed (it is connected),
    // and whether it is held now.
    bool canHold() const;
    bool isCallHeld() const;

    bool isAttentionPending() const { return m_attentionPending; }
    // Clearing shows the title held back while attention was pending.
    void setAttentionPending(bool pending);
    int pendingAttentionFlags() const { return m_pendingAttentionFlags; }
    // A window whose session alerts while it is inactive docks: it stays
    // where it is, marked, until undocked; undocking puts it back where
    // windows are placed (the stored rectangle in the core's global mode).
    bool isDocked() const { return m_docked; }
    void setDocked(bool docked);
    // Marks an inactive window as wanting attention (flags OR'ed in); an
    // active window ignores it.
    void requestAttention(int flags);

    // The title the window stands for: the held one while attention is
    // pending, else the shown one.
    QString windowTitleText() const;
    // The window's state in words, for assistive technology; empty without
    // a core session.
    QString stateText() const;

    // The session's call-menu action of an id (CommunicationsWindowMenuActions),
    // or null when the session offers none.
    Q_INVOKABLE QObject *callAction(int id) const;

public slots:
    void setSessionTitle(const QString &title);
    void setDarkModeEnabled(bool enabled);
    // False withdraws a pending maximise-on-activation.
    void updateMaximizeOnActivation(bool maximize);
    // Places a window that has no position yet, then shows, raises and
    // activates it.
    void showWindow();
    // The core's request to bring the session forward: only a third value
    // that is set and not below the second, for an inactive window and
    // without the flag, raises and activates it.
    void onSessionActivation(int first, int second, int third, bool flag);
    // To the foreground, also from another application.
    void bringToFront();
    void requestMaximizeOnActivation();
    // The guest leaves the meeting (the core ends the session, which closes
    // the window). Handed to the core on the next event-loop turn, because
    // the meeting's end may take this window and its page down at once.
    // False when there is nothing to leave.
    bool leave();
    // The user ends the session (its call): the session control removes it
    // on the next event-loop turn, which closes the window. False when
    // there is nothing to end.
    bool endSession();
    // The user answers the incoming call that rings; false when there is
    // none to answer.
    bool answerCall();
    // The user declines the incoming call that rings: the core ends it on
    // the next event-loop turn, which closes the window. False when there
    // is none to decline.
    bool declineCall();
    // The user holds or resumes the connected call; false when the call
    // cannot go into that state now.
    bool setCallHeld(bool held);

signals:
    void windowShownChanged(bool shown, QObject *window);
    void showLMSessionDebugWindow();
    void openThread();
    void isDarkModeEnabledChanged(bool enabled);
    void coreSessionChanged();
    void sessionStateChanged();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool canClose() override;

private:
    QObject *coreSessionObject() const;
    QObject *tabbedCommunicationsModelObject() const;
    QString defaultTitle() const;
    QString currentTabTitle() const;
    void connectSession(CommsSessionUiData *sessionUiData);
    // The window's menu bar (window type 4, or 8 in the core's global
    // mode), filtered by the account's configuration; published to the
    // page as menuBarHandler.
    void createMenuBar(CoreAccount *coreContext);
    // Makes the menu bar once: a session window's when its page is loaded
    // or made, any other window's at once.
    void ensureMenuBar();
    // The meeting menu's entries the window answers: the video preview and
    // ending the meeting.
    void wireMeetingMenu();
    void wireAudioCallToggle(MenuBarItem *toggle);
    void registerShortcuts();
    // Raises the window when the session's current share asks for it.
    void followShare(ShareBase *share);
    void onCoreSessionDestroyed();
    void placeWindow();
    void clearAttention();
    // The session control that runs the window's session, or null.
    CoreSessionControl *sessionControl() const;

    QPointer<CommsSessionUiData> m_sessionUiData;
    QPointer<CreationUiData> m_creationData;
    QPointer<CoreAccount> m_coreContext;
    QPointer<CommsWindowHost> m_uiController;
    QPointer<CommsSessionUiHelper> m_sessionUiHelper;
    QPointer<TabbedCommunicationsModel> m_tabbedCommunicationsModel;
    CommsDragDropHandler *m_dragDropHandler = nullptr;
    QPointer<MenuBarHandler> m_menuBarHandler;
    ConfigValueEntry *m_darkModeSetting = nullptr;
    QString m_heldTitle;
    int m_pendingAttentionFlags = 0;
    bool m_attentionPending = false;
    bool m_docked = false;
    bool m_hasFocus = true;
    bool m_isDarkModeEnabled = false;
    const bool m_isCreationWindow;
    // Made for a session (which may go before the menu bar is made).
    const bool m_hadSession;
    bool m_menuBarRequested = false;
    // Once the core session is gone the window shows the session as over.
    bool m_sessionGone = false;
    QMetaObject::Connection m_shareRaiseConnection;
    bool m_leaveRequested = false;
};
