#pragma once

// The own room's details on the clipboard, for the main window's my-room
// commands, and the text of the my-room button's tooltip. Every copy puts
// plain text on the clipboard and tells the account through
// detailsCopied; a copy without an own room leaves the clipboard alone.
//
// The room's access code is a secret: it goes to the clipboard when the
// user asks for it, never to the log.

#include <QObject>
#include <QPointer>
#include <QString>

class CoreAccount;
class CoreRoom;

class ClipboardHelper : public QObject
{
    Q_OBJECT

public:
    // What a copy put on the clipboard (detailsCopied's argument).
    enum CopyKind {
        RoomDetails = 0,
        RoomLink = 1,
        LinkMessage = 2,
        GuestInvitation = 3,
        InvitationMessage = 4
    };
    Q_ENUM(CopyKind)

    // coreContext may be null: there is no own room then.
    ClipboardHelper(CoreAccount *coreContext, QObject *parent);
    ~ClipboardHelper() override;

    // The my-room tooltip: the room's name on the first line, then its
    // address when withAddress, then its dial-in number when withDialIn.
    // False (and *out untouched) when out is null or the contact has no
    // room.
    static bool buildMyRoomText(QString *out, QObject *ownContact, bool withAddress, bool withDialIn);

    // The copy texts of a room (each empty for a null room).
    static QString roomDetailsText(const CoreRoom *room);
    static QString linkMessageText(const CoreRoom *room);
    static QString guestInvitationText(const CoreRoom *room);
    static QString invitationMessageText(const CoreRoom *room);

public slots:
    // The room's name, address, dial-in number and access code.
    bool copyRoomDetails();
    // The room's address alone.
    bool copyRoomLink();
    // A line asking to join, with the address, ready for a mail.
    bool copyLinkMessage();
    // The invitation for guests: how to join by link and by phone.
    bool copyGuestInvitation();
    // The invitation for guests with a greeting, ready for a mail.
    bool copyInvitationMessage();

signals:
    void detailsCopied(int kind);

private:
    CoreRoom *ownRoom() const;
    bool copy(int kind, const QString &text);

    QPointer<CoreAccount> m_coreContext;
};
