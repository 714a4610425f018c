/*
 * Holds a room's descriptive data and counts what the client asks of it. start() and confirm()
 * only count, log and signal; whoever listens does the work.
 */
#include "commscore/session/meetings/CoreRoom.h"

#include "platform/Log.h"

namespace {
// One value for the whole process: switching it affects every room of every account.
bool g_roomGuestLobbyEnabled = false;
} // namespace

CoreRoom::CoreRoom(const QString &name, const QString &address, const QString &dialInNumber,
                   const QString &accessCode, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_address(address)
    , m_dialInNumber(dialInNumber)
    , m_accessCode(accessCode)
{
}

CoreRoom::~CoreRoom() = default;

bool CoreRoom::guestLobbyEnabled()
{
    return g_roomGuestLobbyEnabled;
}

void CoreRoom::setGuestLobbyEnabled(bool on)
{
    g_roomGuestLobbyEnabled = on;
}

void CoreRoom::start(const QString &meetingId)
{
    ++m_startCount;
    // Logs only whether an id was given, not the id itself; started() does not carry it either.
    LOG_CAT(2, "core") << "The own room starts" << (meetingId.isEmpty() ? "its own meeting" : "a given meeting");
    emit started();
}

void CoreRoom::confirm()
{
    ++m_confirmCount;
    LOG_CAT(2, "core") << "The own room's notice was confirmed";
    emit confirmed();
}

void CoreRoom::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged(active);
}
