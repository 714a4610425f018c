#pragma once

// The call-menu actions of one communication session (end, mute, hold,
// transfer, conference, park, record, window commands ...): the same
// native actions serve the QML call menus, the context menus and the menu
// bar of the session's window. Pages name them by id
// (CommunicationsWindowMenuActions.ActionTransferCallNew).
//
// Which actions exist follows the session; the session's UI data creates
// them as it binds to its core session, so a new object holds none.

#include <QMap>
#include <QObject>
#include <QPointer>

class QAction;

class CommunicationsWindowMenuActions : public QObject
{
    Q_OBJECT

public:
    enum ActionId {
        ActionEndCommunication = 0,
        ActionSpaceMembers = 1,
        ActionMute = 2,
        ActionHold = 3,
        ActionTransferCall = 4,
        ActionTransferCallNew = 5,
        ActionAddParticipants = 6,
        ActionAddParticipantsNew = 7,
        ActionCallPark = 8,
        ActionCallRecordSubmenu = 9,
        ActionCallRecordStart = 10,
        ActionCallRecordStop = 11,
        ActionClearChatHistory = 12,
        ActionGroupChat = 13,
        // Mirrors of the core actions offered for the session's contact.
        ActionContactFirst = 14,
        ActionContactSecond = 15,
        ActionContactThird = 16,
        ActionContactFourth = 17,
        ActionContactFifth = 18,
        ActionContactSixth = 19,
        ActionShowWindow = 20,
        ActionCloseUi = 21,
        ActionHideWindow = 22,
        ActionAlwaysOnTop = 23,
        ActionWebPop = 24
    };
    Q_ENUM(ActionId)

    explicit CommunicationsWindowMenuActions(QObject *parent = nullptr);
    ~CommunicationsWindowMenuActions() override;

    // The action registered under the id, or null when the session has none.
    QAction *action(int id) const;
    // Registers the session's action for an id (replacing an earlier one;
    // null removes it). The object does not take the action over.
    void setAction(int id, QAction *action);
    // The dynamic property of an action that names its icon for the pages.
    static const char *iconSourceProperty() { return "lumerisIconSource"; }

private:
    QMap<int, QPointer<QAction>> m_actions;
};
