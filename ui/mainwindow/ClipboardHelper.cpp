/*
 * Builds plain texts from a room's name, address, dial-in number and access code, and puts them on
 * the clipboard. The static builders work on whatever room they are given; the copy slots feed
 * them the account's own room and pass the result to copy, which alone touches the clipboard and
 * announces success. An empty text is the sign, all the way through, that there is nothing to
 * copy.
 */
#include "ClipboardHelper.h"

#include "CoreAccount.h"
#include "CoreItem.h"
#include "CoreRoom.h"
#include "Log.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>

namespace {

// The lines that tell how to join a room: its address, then its number
// with the access code. Parts the room lacks are left out.
QStringList joiningLines(const CoreRoom *room)
{
    // A room with only an access code gives a single line; one with none of the three gives an
    // empty list, which adds nothing to the caller's text.
    QStringList lines;
    if (!room->address().isEmpty())
        lines << room->address();
    if (!room->dialInNumber().isEmpty())
        lines << ClipboardHelper::tr("Dial in: %1").arg(room->dialInNumber());
    if (!room->accessCode().isEmpty())
        lines << ClipboardHelper::tr("Access code: %1").arg(room->accessCode());
    return lines;
}

} // namespace

ClipboardHelper::ClipboardHelper(CoreAccount *coreContext, QObject *parent)
    : QObject(parent)
    , m_coreContext(coreContext)
{
}

ClipboardHelper::~ClipboardHelper() = default;

bool ClipboardHelper::buildMyRoomText(QString *out, QObject *ownContact, bool withAddress, bool withDialIn)
{
    auto *contact = qobject_cast<CoreItem *>(ownContact);
    // A null contact and an object that is not a CoreItem both end up as a null room here, so one
    // test refuses them all before *out is written.
    const CoreRoom *room = contact ? contact->roomObject() : nullptr;
    if (!out || !room)
        return false;
    // The access code is left out of this text on purpose of the format: only name, address and
    // dial-in number can appear.
    QStringList lines{room->name()};
    if (withAddress && !room->address().isEmpty())
        lines << room->address();
    if (withDialIn && !room->dialInNumber().isEmpty())
        lines << tr("Dial in: %1").arg(room->dialInNumber());
    *out = lines.join(QLatin1Char('\n'));
    return true;
}

QString ClipboardHelper::roomDetailsText(const CoreRoom *room)
{
    if (!room)
        return QString();
    // The name takes the first line even when it is empty; only the joining lines are dropped when
    // blank.
    return (QStringList{room->name()} + joiningLines(room)).join(QLatin1Char('\n'));
}

QString ClipboardHelper::linkMessageText(const CoreRoom *room)
{
    if (!room)
        return QString();
    return tr("Join my meeting: %1").arg(room->address());
}

QString ClipboardHelper::guestInvitationText(const CoreRoom *room)
{
    if (!room)
        return QString();
    return (QStringList{tr("You are invited to %1.").arg(room->name())} + joiningLines(room))
        .join(QLatin1Char('\n'));
}

QString ClipboardHelper::invitationMessageText(const CoreRoom *room)
{
    if (!room)
        return QString();
    // The null test above is needed because the greeting alone would make the text non-empty, and
    // copy would then accept it.
    return tr("Hello,") + QLatin1String("\n\n") + guestInvitationText(room);
}

bool ClipboardHelper::copyRoomDetails()
{
    return copy(RoomDetails, roomDetailsText(ownRoom()));
}

bool ClipboardHelper::copyRoomLink()
{
    const CoreRoom *room = ownRoom();
    // No room and a room without an address both give an empty text, which copy refuses.
    return copy(RoomLink, room ? room->address() : QString());
}

bool ClipboardHelper::copyLinkMessage()
{
    return copy(LinkMessage, linkMessageText(ownRoom()));
}

bool ClipboardHelper::copyGuestInvitation()
{
    return copy(GuestInvitation, guestInvitationText(ownRoom()));
}

bool ClipboardHelper::copyInvitationMessage()
{
    return copy(InvitationMessage, invitationMessageText(ownRoom()));
}

CoreRoom *ClipboardHelper::ownRoom() const
{
    // The QPointer turns null when the account is destroyed, so the slots then fail instead of
    // using a dead object.
    return m_coreContext ? m_coreContext->myRoom() : nullptr;
}

bool ClipboardHelper::copy(int kind, const QString &text)
{
    if (text.isEmpty()) {
        LOG(3) << "No own room details of kind" << kind << "to copy";
        return false;
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        LOG(4) << "No clipboard for the own room's details";
        return false;
    }
    clipboard->setText(text);
    // The text may hold the access code: only its length is logged.
    LOG(1) << "Copied own room details of kind" << kind << "(" << text.size() << "characters)";
    // Sent after the text is set, so a receiver that looks at the clipboard finds the new content.
    emit detailsCopied(kind);
    return true;
}
