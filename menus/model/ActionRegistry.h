#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class RegistryAction;

// The one process-wide collection of the client's native application
// actions. Menus, the tray icon, window controllers and QML take an action by
// id from here instead of making their own, so that text, check state,
// visibility and enabling live in one place.
class ActionRegistry : public QObject
{
    Q_OBJECT

public:
    // Ids of the registry's actions; QML reads them as "MenuActionId".
    enum MenuActionId {
        ActionAbout = 10000,
        ActionSettings = 10001,
        ActionServiceSettings = 10002,
        ActionIncomingCallSettings = 10003,
        ActionOutgoingCallSettings = 10004,
        ActionShowMainWindow = 10005,
        ActionAddContact = 10006,
        ActionCallFirst = 10007,
        ActionCallSecond = 10008,
        ActionCallThird = 10009,
        ActionOptionFirstValue = 10010,
        ActionOptionSecondValue = 10011,
        ActionShowOfflineContacts = 10012,
        ActionShowProfilePictures = 10013,
        ActionSignOut = 10014,
        ActionExit = 10015,
        ActionHelp = 10016,
        ActionWebPortal = 10017,
        ActionAlwaysOnTop = 10018,
        ActionStartMeeting = 10019,
        ActionCopyMeetingLink = 10020,
        ActionEmailMeetingLink = 10021,
        ActionCopyGuestInvitation = 10022,
        ActionEmailGuestInvitation = 10023,
        ActionResetGuestLink = 10024,
        ActionChatHistoryEntry1 = 10025,
        ActionChatHistoryEntry2 = 10026,
        ActionChatHistoryEntry3 = 10027,
        ActionChatHistoryEntry4 = 10028,
        ActionChatHistoryEntry5 = 10029,
        ActionChatHistoryEntry6 = 10030,
        ActionChatHistoryEntry7 = 10031,
        ActionRoomChoiceFirst = 10032,
        ActionRoomChoiceSecond = 10033,
        ActionRoomChoiceThird = 10034,
        ActionRoomConfirmedFirst = 10035,
        ActionRoomConfirmedSecond = 10036,
        ActionCheckVoiceMail = 10037
    };
    Q_ENUM(MenuActionId)

    static constexpr int FirstActionId = ActionAbout;
    static constexpr int LastActionId = ActionCheckVoiceMail;

    explicit ActionRegistry(QObject *parent);
    ~ActionRegistry() override;

    // The action registered under id, or null when there is none. Looking up
    // never creates anything; every caller copes with null.
    QAction *action(int id) const;

    // The translated text of an action; an id outside the registry's range is
    // logged and gives an empty text.
    QString actionText(int id) const;

    // Sets every action's text again, in id order (after a language change).
    void retranslateActions();

    // Text naming an action id in log records; the bare number stands in for
    // an id without a key.
    static QString actionIdName(int id);

private:
    void insertAction(int id, RegistryAction *action);

    QMap<int, QPointer<RegistryAction>> m_actions;
};

// Makes the application's action registry with all of its actions; owner
// becomes its parent.
ActionRegistry *createAppActionRegistry(QObject *owner);
