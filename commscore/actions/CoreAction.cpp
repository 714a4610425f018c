/*
 * Holds an action's kind and maps kinds to translated menu texts. The table follows the order of
 * the Kind enum, so a new kind needs its text at the matching place.
 */
#include "commscore/actions/CoreAction.h"

CoreAction::CoreAction(QObject *parent)
    : QObject(parent)
{
}

CoreAction::CoreAction(int id, QObject *parent)
    : QObject(parent)
    , m_id(id)
{
}

CoreAction::~CoreAction() = default;

QString CoreAction::menuText(int id)
{
    // Indexed by kind, from BlfPickup (1) on.
    static const char *const texts[] = {
        QT_TR_NOOP("Pick Up"),
        QT_TR_NOOP("Barge In"),
        QT_TR_NOOP("Chat"),
        QT_TR_NOOP("Call"),
        QT_TR_NOOP("Call from Desk Phone"),
        QT_TR_NOOP("Video Call"),
        QT_TR_NOOP("Share Screen"),
        QT_TR_NOOP("Join Room"),
        QT_TR_NOOP("Invite to My Room"),
        QT_TR_NOOP("Send File"),
        QT_TR_NOOP("Open Contact Page"),
        QT_TR_NOOP("Send Email"),
        QT_TR_NOOP("Show Presence"),
        QT_TR_NOOP("Show Profile"),
        QT_TR_NOOP("Remove from History"),
        QT_TR_NOOP("Add to Favourites"),
        QT_TR_NOOP("Remove from Favourites"),
        QT_TR_NOOP("Contact Details"),
        QT_TR_NOOP("Edit Contact"),
        QT_TR_NOOP("Add Contact"),
        QT_TR_NOOP("Block Contact"),
        QT_TR_NOOP("Unblock Contact"),
        QT_TR_NOOP("Copy Address"),
        QT_TR_NOOP("Delete Contact"),
        QT_TR_NOOP("Park Call"),
        QT_TR_NOOP("Transfer Call"),
        QT_TR_NOOP("Conference Call"),
        QT_TR_NOOP("Set Custom Presence"),
        QT_TR_NOOP("Answer"),
        QT_TR_NOOP("Decline"),
        QT_TR_NOOP("End Call"),
        QT_TR_NOOP("Hold"),
        QT_TR_NOOP("Resume"),
        QT_TR_NOOP("Dial-in Number"),
        QT_TR_NOOP("Chat in Space"),
        QT_TR_NOOP("Instant Message"),
        QT_TR_NOOP("Join Space"),
        QT_TR_NOOP("Leave Space"),
        QT_TR_NOOP("Share File"),
        QT_TR_NOOP("Call Back"),
        QT_TR_NOOP("Open Web Page"),
    };
    constexpr int count = int(sizeof(texts) / sizeof(texts[0]));
    // Stops the build when the number of texts and the last kind differ. It cannot notice two
    // texts in the wrong order.
    static_assert(count == WebPop, "one text for every kind");
    // Rejects None, negative ids and ids above 41 before the table is read.
    if (id < BlfPickup || id > count)
        return QString();
    // Kinds start at 1 and the array at 0: Chat (3) reads texts[2]. The table holds the source
    // texts marked for translation, and tr() translates at each call, so the result follows the
    // translator installed at that time.
    return tr(texts[id - 1]);
}
