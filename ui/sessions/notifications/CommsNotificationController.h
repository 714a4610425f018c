#pragma once

// The communications window manager's controller for what pops up outside
// the session windows. Bound to the signed-in account, it carries the
// account's requests to the user: a contact pick form (one dialog per
// request key), the confirmation of a step chosen from a short list (asked
// only while account setting 33 allows it), the password prompt after a
// result, and fixed notices. The answers go back to the account's
// user-request object through the controller's signals.
//
// Lives as long as the manager that owns it; bound once per sign-in.

#include "commscore/CoreHandle.h"
#include "commscore/CoreKey.h"
#include "commscore/session/CoreFormRecord.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class CommunicationSession;
class CommsSessionUiData;
class ContactPickDialog;
class CoreAccount;
class CoreRequestItem;
class CoreResourceHandleAlert;
class MessageBoxDialog;
class NotificationWindowTracker;
class CommsWindowHost;

class CommsNotificationController : public QObject
{
    Q_OBJECT

public:
    // The account setting that keeps the step confirmation coming.
    static constexpr int AskBeforeStepSetting = 33;
    // The client configuration that gives the pick form's participant limit.
    static constexpr int PickLimitConfiguration = 99;
    // The client configuration whose mode texts silence notifications.
    static constexpr int NotificationModeConfiguration = 6;
    // The client configuration whose mode texts silence new-content alerts.
    static constexpr int AlertModeConfiguration = 7;

    CommsNotificationController(NotificationWindowTracker *tracker, QObject *parent);
    ~CommsNotificationController() override;

    // Binds the controller to the signed-in account: the alert sound, the
    // core handle (kept when it names the same object), the account (held
    // guarded), the UI controller, and the links to and from the account's
    // user-request object.
    void setCoreObject(const CoreHandle &coreHandle, CoreAccount *coreContext, CommsWindowHost *uiController);

    // Builds the session's chat message model over its chat (with the
    // conversation's transfers, the session naming the participants) and
    // attaches it to the UI data; the chat's results and notice come to
    // this controller. False without a session or a chat.
    bool attachChatMessageModel(CommsSessionUiData *uiData);

    // Binds the session's record to the session's notification windows:
    // when the core closes the session's user interface through its record,
    // the windows that announce the session close with it (an announcement
    // of a session that is no longer shown would open nothing). A UI data
    // without core session or record is ignored. Binding twice adds nothing.
    bool prepareNotification(CommsSessionUiData *uiData);

    // Announces a new session that asks for the user's attention (an
    // incoming call, a chat); a session without its core session is
    // ignored. sessionAnnounced follows.
    void announceSession(CommsSessionUiData *uiData, int flags);

    // The kind of notification a session's chat side raises.
    static int notificationTypeFor(CommsSessionUiData *uiData);
    static bool isPlainChatNotification(CommsSessionUiData *uiData, int type);
    // Whether the account's mode (client configuration 6) silences
    // notifications and their sound.
    bool notificationsSuppressed() const;
    void playAlertSound();
    // Tells the user of new content (the alert sound), unless the account
    // holds alerts back now or its alert mode (client configuration 7) is
    // a quiet one.
    void signalAttention();
    // The chat side's notification window of a session (chat, file, share,
    // room invitation); with the main window on the current screen only
    // the sound (when alertWhenOnScreen) and no window.
    void showNotificationWindow(CommsSessionUiData *uiData, bool mainWindowOnScreen, bool alertWhenOnScreen);
    // A guest (contact, request key) asks to join the session.
    void showGuestNotification(CommsSessionUiData *uiData, QObject *contact, const CoreKey &key, bool isGuest,
                               bool suppress);

    // A guest asks to join the session: unless the user sees the session's
    // page already (seen), a question asks whether to let the guest in. One
    // question per request key; Admit lets the guest in, Refuse turns the
    // guest away, closing the question answers nothing.
    void showGuestRequest(CommsSessionUiData *uiData, const CoreKey &key, bool flag, bool seen);
    // The request ended (answered, or the guest gave up): its question
    // closes. An invalid key closes every question of the session.
    void closeGuestRequest(CommunicationSession *session, const CoreKey &key);
    // The open question of a guest request, or null.
    MessageBoxDialog *guestQuestion(const CoreKey &key) const;

    // The open pick dialog of a request key, or null.
    ContactPickDialog *contactPickDialog(const QString &key) const;
    // The alert sound made at binding; null before it.
    CoreResourceHandleAlert *alertSound() const { return m_alertSound; }
    NotificationWindowTracker *tracker() const { return m_tracker; }

signals:
    // The password prompt's answers: a password for a subject, or a decline.
    void resultDialogAnswered(const QString &subject, const QString &password);
    void resultDialogReplied(const QString &subject);
    // A pick dialog's filled-in form; contactPickFinished follows when the
    // answer ends the request.
    void contactsPicked(const QString &key, const CoreFormRecord &form);
    void contactPickFinished();
    // The user accepted a chat-side notification of the session: it is
    // to be shown.
    void showSessionRequested(CommunicationSession *session, bool activate = false);
    // A notification asks for the main window's home view.
    void showHomeViewRequested();
    // A new session that asks for the user's attention was announced, with
    // its content flags (CommunicationSession::ContentFlag).
    void sessionAnnounced(CommunicationSession *session, int flags);

public slots:
    void showContactPickDialog(const QString &key, const CoreFormRecord &form, CoreRequestItem *item);
    void fillContactPickDialog(const QString &key, const QStringList &contactIds);
    void forgetContactPickDialog(QObject *object);
    void relayContactPickResult(const QString &key, const CoreFormRecord &form, bool isFinal);
    void showSmallListDialog(const QString &text, const QString &data);
    void showResult(const QString &text, int code);
    void showRequestNoticeA();
    void showRequestNoticeB();
    void showRegistryListNotice(const QStringList &texts);
    void showChatNotice();
    // The core lists the members of a space's chat (names, plain text).
    void showMemberList(const QStringList &names);
    // The session manager's notification (CoreSessionControl's kinds): the
    // home-view kind asks for the main window's home view.
    void onSessionManagerNotification(int kind);
    void showRoomNotification(QObject *roomContact);
    void onNotificationAccepted();
    // The sender (a session's record) closes the session's user interface.
    void onRecordCloseRequested();

private:
    void connectUserRequests();
    bool boxesOnTop() const;
    // A box with Ok that closes when the controller goes.
    MessageBoxDialog *openNoticeClosingWithController(const QString &title, const QString &text);

    NotificationWindowTracker *m_tracker;
    // Held as plain objects: a dialog being destroyed is no dialog any more.
    QHash<QString, QPointer<QObject>> m_pickDialogs;
    // The step confirmations and password prompts opened (gone ones stay as
    // null entries until the controller goes).
    QList<QPointer<QObject>> m_requestDialogs;
    CoreHandle m_coreHandle;
    QPointer<CoreAccount> m_coreContext;
    CoreResourceHandleAlert *m_alertSound = nullptr;
    QPointer<CommsWindowHost> m_uiController;
    struct GuestQuestion
    {
        QPointer<MessageBoxDialog> box;
        QPointer<CommunicationSession> session;
    };
    QHash<CoreKey, GuestQuestion> m_guestQuestions;
};
