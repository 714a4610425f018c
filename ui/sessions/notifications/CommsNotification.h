#pragma once

// The small pop-up near the corner of the screen that announces something
// for a session the user is not looking at: an incoming call, chat
// activity, a file or screen share on offer, a guest at the user's room, a
// room invitation. Only the notification window tracker makes these
// windows; it places, stacks and closes them. The page shown depends on
// the notification type; closing the window destroys it.

#include "commscore/CoreKey.h"
#include "ui/framework/window/QmlWindow.h"

#include <QPoint>
#include <QPointer>
#include <QSharedPointer>

class CommsSessionUiData;
class CommsSessionUiHelper;
class CommunicationSession;
class NotificationWindowTracker;

class CommsNotification : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QObject *session READ sessionObject CONSTANT)
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(QPoint cursorPosition READ cursorPosition)
    Q_PROPERTY(QObject *contact READ contactObject NOTIFY contactChanged)
    Q_PROPERTY(QObject *uCaaSMyRoomContact READ roomContactObject CONSTANT)
    Q_PROPERTY(QObject *commsSessionUiHelper READ commsSessionUiHelperObject CONSTANT)
    Q_PROPERTY(bool isGuest READ isGuest NOTIFY contactChanged)
    Q_PROPERTY(int sourceKeyNumber READ sourceKeyNumber NOTIFY contactChanged)
    Q_PROPERTY(int extraValue READ extraValue CONSTANT)
    Q_PROPERTY(QObject *notificationTracker READ notificationTrackerObject CONSTANT)
    Q_PROPERTY(bool singleClickMode READ singleClickMode CONSTANT)
    // What the pages show of the party: its name, the key of its picture
    // and its initials (plain text from outside), and the first line of
    // what it wrote.
    Q_PROPERTY(QString partyName READ partyName NOTIFY previewChanged)
    Q_PROPERTY(QString avatarKey READ avatarKey NOTIFY previewChanged)
    Q_PROPERTY(QString initials READ initials NOTIFY previewChanged)
    Q_PROPERTY(QString previewText READ previewText NOTIFY previewChanged)

public:
    enum NotificationType {
        CallNotification = 0,
        ChatNotification = 1,
        FiletransferNotification = 2,
        GuestNotification = 3,
        MyRoomNotification = 4,
        ShareNotification = 5
    };
    Q_ENUM(NotificationType)

    // What the tracker builds a window from.
    struct Setup
    {
        CommsSessionUiData *uiData = nullptr;
        // The core session of a window without UI data.
        CommunicationSession *session = nullptr;
        int type = ChatNotification;
        CommsSessionUiHelper *uiHelper = nullptr;
        NotificationWindowTracker *tracker = nullptr;
        // The room's contact and key for a room invitation raised by key.
        QObject *roomContact = nullptr;
        CoreKey roomKey;
        int extraValue = 0;
        QSharedPointer<QObject> sharedPayload;
        QWindow *parent = nullptr;
    };

    explicit CommsNotification(const Setup &setup);
    ~CommsNotification() override;

    // The page of a type; empty for a type outside the known ones.
    static QString pageForType(int type);
    // Starts making the page of the window's type (pageLoaded tells when it
    // is made); false (logged) when it cannot even start.
    bool loadPageForType();

    int type() const { return m_type; }
    // The core session the notification speaks for, or null.
    CommunicationSession *session() const;
    QObject *sessionObject() const;
    CommsSessionUiData *sessionUiData() const;
    QPoint cursorPosition() const;
    QObject *contactObject() const { return m_contact.data(); }
    QObject *roomContactObject() const { return m_roomContact.data(); }
    QObject *commsSessionUiHelperObject() const;
    bool isGuest() const { return m_isGuest; }
    int extraValue() const { return m_extraValue; }
    QObject *notificationTrackerObject() const;
    bool singleClickMode() const;
    QString partyName() const;
    QString avatarKey() const;
    QString initials() const;
    QString previewText() const { return m_previewText; }
    void setPreviewText(const QString &text);

    // The guest (its contact object and request key) a guest window is for.
    void setGuestContact(QObject *contact, const CoreKey &key, bool isGuest);
    // The key of the guest request or the room invitation the window is for.
    CoreKey sourceIdentity() const;
    int sourceKeyNumber() const { return sourceIdentity().number; }

public slots:
    // Closes and destroys the window (deferred).
    bool close();

signals:
    void contactChanged();
    void uCaaSMyRoomNotificationAccepted(QObject *contact);
    void chatNotificationAccepted();
    void previewChanged();

protected:
    bool event(QEvent *event) override;

private:
    QPointer<CommsSessionUiData> m_uiData;
    QPointer<CommunicationSession> m_session;
    const int m_type;
    QPointer<QObject> m_contact;
    CoreKey m_contactKey;
    QPointer<QObject> m_roomContact;
    CoreKey m_roomKey;
    QPointer<CommsSessionUiHelper> m_uiHelper;
    bool m_isGuest = true;
    const int m_extraValue;
    QSharedPointer<QObject> m_sharedPayload;
    QWeakPointer<QObject> m_weakPayload;
    QPointer<NotificationWindowTracker> m_tracker;
    QString m_previewText;
    bool m_closing = false;
};
