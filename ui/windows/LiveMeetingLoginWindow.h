#pragma once

// The start-up window of the meeting-guest client: shows the joining
// progress, asks for the guest's name when the meeting wants one, and shows
// why the last meeting ended or could not be joined (closeCode, the core's
// LiveMeeting close codes). Closing it emits windowClosing, which asks the
// client to exit; the window then deletes itself.
//
// The application hands the core's live-meeting session over (setSession).
// When the session waits for the guest's name the window connects
// guestNameChanged to the session's setGuestName and emits askForGuestName,
// which opens the page's guest area; the page writes guestName, which is
// kept in local setting 38 for the next meeting and reaches the session.
//
// The guest's name is personal data: it is never logged.

#include "ui/framework/window/QmlWindow.h"

#include <QPointer>
#include <QSize>
#include <QString>

class LiveMeetingSession;
class MenuBarHandler;

class LiveMeetingLoginWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QObject *lmSession READ lmSession NOTIFY lmSessionChanged)
    Q_PROPERTY(QString guestName READ guestName WRITE setGuestName NOTIFY guestNameChanged)
    Q_PROPERTY(int closeCode READ closeCode NOTIFY closeCodeChanged)
    Q_PROPERTY(bool connectingAnimationVisibility READ connectingAnimationVisibility NOTIFY
                   connectingAnimationVisibilityChanged)

public:
    explicit LiveMeetingLoginWindow(QWindow *parent = nullptr);
    ~LiveMeetingLoginWindow() override;

    static QString pageUrl();
    static QSize defaultSize();
    // The local setting (global scope) that keeps the guest's name.
    static constexpr int guestNameSetting = 38;

    QObject *lmSession() const;
    QString guestName() const { return m_guestName; }
    // Stores the name, writes it to local setting 38 and emits
    // guestNameChanged, also when the name did not change (the session may
    // wait for it again).
    void setGuestName(const QString &name);
    int closeCode() const { return m_closeCode; }
    // The LiveMeeting close code to show; 0 shows none.
    void setCloseCode(int code);
    bool connectingAnimationVisibility() const { return m_connectingAnimationVisibility; }
    void setConnectingAnimationVisibility(bool visible);

    MenuBarHandler *menuBarHandler() const { return m_menuBarHandler; }

    // Opens a link of the page (Terms, Privacy Policy) in the system's
    // browser; only web addresses with a host are opened, anything else is
    // logged and ignored. True when handed to the system.
    Q_INVOKABLE bool openLink(const QString &link);

signals:
    void windowClosing();
    void askForGuestName();
    void lmSessionChanged(QObject *session);
    void guestNameChanged(const QString &name);
    void closeCodeChanged(int code);
    void connectingAnimationVisibilityChanged();

public slots:
    // Follows the session's state: while it waits for the guest's name the
    // window hands the name over (guestNameChanged, connected once per
    // session) and asks the page for it (askForGuestName).
    void onSessionStateChanged(QObject *session);
    // Takes the core's live-meeting session (null for none). Every
    // connection between the window and the old session is dropped; an
    // object that is not a live-meeting session counts as none. A session
    // that already waits for the guest's name is asked at once.
    void setSession(QObject *session);

protected:
    bool canClose() override;

private:
    void buildMenuBar();

    QPointer<LiveMeetingSession> m_lmSession;
    QString m_guestName;
    int m_closeCode = 0;
    bool m_connectingAnimationVisibility = true;
    MenuBarHandler *m_menuBarHandler = nullptr;
    // The session that guestNameChanged reaches, so that a second request
    // of the same session does not connect it twice.
    QPointer<LiveMeetingSession> m_guestNameTarget;
};
