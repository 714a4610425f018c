/*
 * Takes the own room's meeting through idle, starting and in use. open() marks it as starting and
 * schedules startMeeting(), which creates the session and moves on to in use; onSessionEnded()
 * leads back to idle. While a meeting runs, open() brings its session forward instead of making a
 * second one.
 */
#include "commscore/session/meetings/CoreRoomService.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/control/CoreSessionControl.h"
#include "commscore/CoreProcessState.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/meetings/CoreRoom.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QTimer>

CoreRoomService::CoreRoomService(CoreAccount *account)
    : QObject(account)
    , m_account(account)
{
}

CoreRoomService::~CoreRoomService() = default;

int CoreRoomService::sessionId() const
{
    return m_session ? m_session->sessionId() : 0;
}

void CoreRoomService::setStarting(bool starting)
{
    if (m_starting == starting)
        return;
    m_starting = starting;
    emit startingChanged(starting);
}

void CoreRoomService::setInUse(bool inUse)
{
    if (m_inUse == inUse)
        return;
    m_inUse = inUse;
    emit inUseChanged(inUse);
}

bool CoreRoomService::open()
{
    if (m_starting) {
        LOG_CAT(2, "core") << "The own room is being set up already";
        return false;
    }
    if (m_inUse) {
        CoreSessionControl *control = m_account ? m_account->sessionControl() : nullptr;
        LOG_CAT(2, "core") << "The own room's meeting runs already: it comes forward";
        // True only if the session still exists and the control accepts the activation.
        return control && m_session && control->requestActivation(m_session->sessionId());
    }
    if (!m_account || !m_account->myRoom() || !m_account->sessionControl()) {
        LOG_CAT(4, "core") << "The account has no own room, or no sessions, to open it in";
        return false;
    }
    LOG_CAT(2, "core") << "The own room is being set up";
    // Set before the wait, so a second open() in the meantime is turned away above.
    setStarting(true);
    // The provider sets the meeting up as a sign-in step takes.
    QTimer::singleShot(qMax(0, CoreProcessState::instance()->stepInterval()), this, &CoreRoomService::startMeeting);
    return true;
}

void CoreRoomService::startMeeting()
{
    // Read anew, because the account, its control or its room may have gone during the wait.
    CoreSessionControl *control = m_account ? m_account->sessionControl() : nullptr;
    CoreRoom *room = m_account ? m_account->myRoom() : nullptr;
    if (!m_starting) {
        // The provider called the set-up off meanwhile.
        return;
    }
    if (!control || !room) {
        LOG_CAT(4, "core") << "The own room went before its meeting started";
        setStarting(false);
        return;
    }
    // Connects once for the life of the service; connecting at every start would run
    // onSessionEnded() several times for one ended session.
    if (!m_followsSessions)
        m_followsSessions = CHECKED_CONNECT(control, &CoreSessionControl::sessionEnded, this,
                                            &CoreRoomService::onSessionEnded);
    // Shared by all instances and raised before use, so the first meeting of the process gets
    // "5201" and the next "5202".
    static int meetingNumber = 5200;
    const int id = control->startOwnRoomMeeting(room->title(), QString::number(++meetingNumber));
    m_session = control->session(id);
    setStarting(false);
    // If the control finds no session for the id, the service is idle again and open() can be
    // retried.
    setInUse(m_session != nullptr);
}

void CoreRoomService::onSessionEnded(CommunicationSession *session)
{
    // The control reports the end of other sessions too; only the room's own counts.
    if (!session || session != m_session)
        return;
    LOG_CAT(2, "core") << "The own room's meeting ended";
    // Cleared before the signal, so sessionId() already gives 0 to receivers of inUseChanged.
    m_session = nullptr;
    setInUse(false);
}
