#pragma once

// One action that the core library offers on a contact, a history entry or
// a session (call, chat, share a file and so on). Actions providers hand
// these objects to pages, which ask for them by kind:
// actionsProvider.getActionById(Action.VideoCall).
//
// The kinds are the core's action ids; menu definitions, the call-mode menu
// and the context menus name them by number.

#include <QObject>

class CoreAction : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)

public:
    enum Kind {
        None = 0,
        BlfPickup = 1,
        BlfBargeIn = 2,
        Chat = 3,
        Call = 4,
        OcpCall = 5,
        VideoCall = 6,
        ShareScreen = 7,
        JoinRoom = 8,
        InviteToMyRoom = 9,
        Filetransfer = 10,
        ShowContactUrl = 11,
        SendEmail = 12,
        ShowPresence = 13,
        ShowProfile = 14,
        RemoveFromHistory = 15,
        AddToFavourites = 16,
        RemoveFromFavourites = 17,
        ContactDetails = 18,
        EditContact = 19,
        AddContact = 20,
        BlockContact = 21,
        UnblockContact = 22,
        CopyAddress = 23,
        DeleteContact = 24,
        CallPark = 25,
        TransferCall = 26,
        ConferenceCall = 27,
        SetCustomPresence = 28,
        AnswerCall = 29,
        DeclineCall = 30,
        EndCall = 31,
        HoldCall = 32,
        ResumeCall = 33,
        DialInNumber = 34,
        ChatConfera = 35,
        ChatXmpp = 36,
        JoinConferaSpace = 37,
        LeaveConferaSpace = 38,
        ShareFile = 39,
        CallBack = 40,
        WebPop = 41
    };
    Q_ENUM(Kind)

    explicit CoreAction(QObject *parent = nullptr);
    CoreAction(int id, QObject *parent);
    ~CoreAction() override;

    // The action's kind (Kind); None for an action made without one.
    int id() const { return m_id; }

    // The translated text of the core's menu row for an action kind; empty
    // for None and for ids the core does not know.
    static QString menuText(int id);

private:
    int m_id = None;
};
