#pragma once

// Fills a call window's Transfer to and Join with lists: one entry per
// other communication session of the user, titled with that session's
// title, shown while the window's session can be handed to it (transfer
// list) or joined with it, and asking the session control to do so when
// picked. The entries follow the sessions as they come, change and go; the
// session control's pending operation, while one is being put together
// only its members join; and whether the window's call is an executive's,
// whose transfer goes to the executive's assistants instead. A child of
// the list's model.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class Call;
class CommunicationSession;
class CoreSessionControl;
class MenuBarItem;
class MenuModel;
class SessionUiDirectory;

class OtherSessionListProvider : public QObject
{
    Q_OBJECT

public:
    // Action codes of the session control's session operation.
    enum SessionAction { ConferenceAction = 33, TransferAction = 34, JoinPendingAction = 42 };

    // transferList: the Transfer to list (else Join with); conferenceText:
    // the user's own identity, which the join test leaves out.
    OtherSessionListProvider(MenuModel *menuModel, bool transferList, const QString &conferenceText,
                             SessionUiDirectory *windowManager, CoreSessionControl *sessionManager,
                             CommunicationSession *ownSession, QObject *parent);
    ~OtherSessionListProvider() override;

    // The entry of a session, or null.
    MenuBarItem *itemFor(CommunicationSession *session) const;
    // Whether the pair joins the pending operation rather than forming a
    // plain conference or transfer.
    bool isJoinCase(CommunicationSession *other) const;

public slots:
    void addSession(CommunicationSession *session);
    void removeSession(CommunicationSession *session);
    // Null: the sender.
    void updateSession(CommunicationSession *session = nullptr);
    void onManagerFlagChanged(bool flag);

private slots:
    void onSessionUiDataAdded(QObject *uiData);

private:
    void watchSession(CommunicationSession *session);
    // The transfer list follows whether the own call is an executive's.
    void watchOwnCall();
    void createEntry(CommunicationSession *session);
    void refreshEntry(CommunicationSession *session);
    void trigger(CommunicationSession *other);
    int insertRow() const;

    QHash<CommunicationSession *, QPointer<MenuBarItem>> m_items;
    QPointer<MenuModel> m_menuModel;
    QPointer<CommunicationSession> m_ownSession;
    QPointer<Call> m_ownCall;
    QPointer<CoreSessionControl> m_sessionManager;
    QPointer<SessionUiDirectory> m_windowManager;
    const bool m_transferList;
    const QString m_conferenceText;
    bool m_managerFlag = false;
};
