/*
 * Follows a chain from session to participants source to conference control and reports a change
 * at any level through one signal, changed. When a link is replaced, the watcher moves its
 * connections to the new object and then down the chain. Most notifications are queued and merged;
 * the end of the session is reported at once.
 */
#include "menus/handler/ConferenceStateWatcher.h"

#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CoreConferenceControl.h"
#include "commscore/session/CoreParticipantsSource.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

ConferenceStateWatcher::ConferenceStateWatcher(CommunicationSession *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
{
    // Without a session nothing is connected, so changed is never emitted from here and session()
    // returns null.
    if (!session) {
        LOG(4) << "No session for the participant commands to follow";
        return;
    }
    CHECKED_CONNECT(session, &CommunicationSession::participantsSourceChanged, this, [this] {
        // Moves to the new source first, so that its signals are already followed when changed
        // goes out.
        followSource();
        scheduleChange();
    });
    CHECKED_CONNECT(session, &CommunicationSession::liveMeetingChanged, this, &ConferenceStateWatcher::scheduleChange);
    // The session's own pointer reads null by now: the commands see it gone.
    CHECKED_CONNECT(session, &QObject::destroyed, this, &ConferenceStateWatcher::changed);
    followSource();
}

ConferenceStateWatcher::~ConferenceStateWatcher() = default;

void ConferenceStateWatcher::scheduleChange()
{
    // Several signals before the event loop runs again give one changed: the first queues the
    // call, the rest return here.
    if (m_changePending)
        return;
    m_changePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the emit, so a change that a listener causes queues a further signal
            // instead of being lost.
            m_changePending = false;
            emit changed();
        },
        Qt::QueuedConnection);
}

CommunicationSession *ConferenceStateWatcher::session() const
{
    return m_session.data();
}

void ConferenceStateWatcher::followSource()
{
    CoreParticipantsSource *source = m_session ? m_session->participantsSource() : nullptr;
    if (source == m_source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source) {
        CHECKED_CONNECT(source, &CoreParticipantsSource::listChanged, this, &ConferenceStateWatcher::scheduleChange);
        CHECKED_CONNECT(source, &CoreParticipantsSource::controlObjectChanged, this, [this] {
            followControl();
            scheduleChange();
        });
    }
    // Runs for a null source too, which drops the old control's connections.
    followControl();
}

void ConferenceStateWatcher::followControl()
{
    CoreConferenceControl *control = m_source ? m_source->controlObject() : nullptr;
    if (control == m_control)
        return;
    if (m_control)
        disconnect(m_control, nullptr, this, nullptr);
    m_control = control;
    if (control)
        CHECKED_CONNECT(control, &CoreConferenceControl::lockedChanged, this, &ConferenceStateWatcher::scheduleChange);
}
