#pragma once

// A top-level window that shows one communication session (a call, a chat, a
// meeting) outside the main window. Its page binds to the session's UI data
// (commsSessionUiData, also as tabData) and reads the session's state from
// the window (coreSession, sessionState, sessionStateText).
//
// The creator loads the page once (loadPage) and shows the window
// (showWindow). The window never owns the session's UI data or the core
// session: both may go first, and the window then shows the session as over.
// Where the window was and how large it is are stored when it goes; they are
// read back in the core's global mode only.

#include "CommsSessionUiData.h"
#include "QmlWindow.h"

#include <QPointer>
#include <QSize>
#include <QString>

class CommunicationSession;
class CoreAccount;
class UiController;

class CommunicationsWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QObject *coreSession READ coreSessionObject NOTIFY coreSessionChanged)
    Q_PROPERTY(int sessionState READ sessionState NOTIFY sessionStateChanged)
    Q_PROPERTY(QString sessionStateText READ sessionStateText NOTIFY sessionStateChanged)
    Q_PROPERTY(QString productName READ productName CONSTANT)
    Q_PROPERTY(bool canLeave READ canLeave NOTIFY sessionStateChanged)

public:
    // coreContext is the signed-in account (null without one); the window
    // publishes sessionUiData to its page. Nothing here is owned.
    CommunicationsWindow(CoreAccount *coreContext, CommsSessionUiData *sessionUiData,
                         UiController *uiController, bool alwaysOnTop, QWindow *parent = nullptr);
    ~CommunicationsWindow() override;

    static QString pageUrl();
    // The size of a window that has none stored.
    static QSize defaultSize();

    // Global stored settings of the window's place and size.
    enum GeometrySetting { SettingX = 13, SettingY = 14, SettingWidth = 15, SettingHeight = 16 };

    // The core session of the UI data; null once either is gone.
    CommunicationSession *coreSession() const;
    CommsSessionUiData *sessionUiData() const { return m_sessionUiData.data(); }

    // Loads the page and places the window; false, with the errors logged,
    // when the page cannot be made (the window then stays unplaced).
    bool loadPage();

    // The session's state (a CommunicationSession::State), Ended once the
    // session is gone, and its text as the page shows it.
    int sessionState() const;
    QString sessionStateText() const;
    QString productName() const;
    bool hasFocus() const { return m_hasFocus; }
    // Whether the page offers to leave: only a meeting's account can be left
    // from here, while its session runs and until the guest asked once.
    bool canLeave() const;

public slots:
    // Places a window that has no position yet, then shows, raises and
    // activates it.
    void showWindow();
    void setSessionTitle(const QString &title);
    // The guest leaves the meeting (the core ends the session, which closes
    // the window). Handed to the core on the next event-loop turn, because
    // the meeting's end may take this window and its page down at once.
    // False when there is nothing to leave.
    bool leave();

signals:
    void windowShownChanged(bool shown, QObject *window);
    void coreSessionChanged();
    void sessionStateChanged();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QObject *coreSessionObject() const;
    QString defaultTitle() const;
    void onCoreSessionDestroyed();
    void placeWindow();

    QPointer<CommsSessionUiData> m_sessionUiData;
    QPointer<CoreAccount> m_coreContext;
    QPointer<UiController> m_uiController;
    // Once the core session is gone the window shows the session as over.
    bool m_sessionGone = false;
    bool m_hasFocus = true;
    bool m_leaveRequested = false;
};
