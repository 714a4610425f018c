/*
 * Holds the state of a call control: the calls it made, the call level it follows, the sessions it
 * took and the client's settings and texts. Configuration, level, calls and sessions are kept
 * through QPointer, so a deleted one reads as null or drops out of its list. A change of level is
 * announced with levelChanged, while an alert goes out as a signal whose receiver answers through
 * a pointer.
 */
#include "commscore/control/CoreCallControl.h"

#include "commscore/actions/CoreCallLevel.h"
#include "commscore/session/calls/Call.h"
#include "commscore/settings/CoreConfiguration.h"
#include "platform/Log.h"

CoreCallControl::CoreCallControl(QObject *parent)
    : QObject(parent)
{
}

CoreCallControl::~CoreCallControl() = default;

void CoreCallControl::useStringMap(const QMap<QString, QString> *strings)
{
    m_strings = strings;
}

void CoreCallControl::setConfiguration(CoreConfiguration *configuration)
{
    m_configuration = configuration;
}

CoreConfiguration *CoreCallControl::configuration() const
{
    return m_configuration.data();
}

void CoreCallControl::setCallMode(int mode)
{
    if (mode == m_callMode)
        return;
    m_callMode = mode;
    LOG_CAT(1, "core") << "Call mode" << mode;
}

bool CoreCallControl::requestAlert(int sessionId)
{
    bool raised = false;
    // The receiver writes its answer into this local, so it has to be connected directly; without
    // a receiver the answer stays false.
    emit alertRequested(sessionId, &raised);
    return raised;
}

Call *CoreCallControl::createCall(const QString &target, int mode, int flags)
{
    if (target.isEmpty())
        return nullptr;
    LOG_CAT(1, "core") << "Call made with mode" << mode << "and flags" << flags;
    auto *call = new Call(this);
    m_calls.append(call);
    return call;
}

QList<Call *> CoreCallControl::createdCalls() const
{
    QList<Call *> calls;
    for (const QPointer<Call> &call : m_calls) {
        if (call)
            calls.append(call.data());
    }
    return calls;
}

CoreCallLevel *CoreCallControl::level() const
{
    return m_level.data();
}

void CoreCallControl::setLevel(CoreCallLevel *level)
{
    if (level == m_level)
        return;
    // Without this, the old level's later deletion would still announce levelChanged(false)
    // although a new level is followed.
    if (m_level)
        disconnect(m_level.data(), nullptr, this, nullptr);
    m_level = level;
    // A level that goes leaves the control with none.
    if (level)
        connect(level, &QObject::destroyed, this, [this] { emit levelChanged(false); });
    emit levelChanged(level != nullptr);
}

void CoreCallControl::toggle()
{
    // Counts each request, also while no level is followed.
    ++m_toggles;
    if (m_level)
        m_level->setOn(!m_level->isOn());
}

void CoreCallControl::takeSession(QObject *session)
{
    if (!session)
        return;
    LOG_CAT(1, "core") << "The core's calls follow a session's media";
    // A session taken twice is listed twice.
    m_takenSessions.append(session);
}

QList<QObject *> CoreCallControl::takenSessions() const
{
    QList<QObject *> sessions;
    for (const QPointer<QObject> &session : m_takenSessions) {
        if (session)
            sessions.append(session.data());
    }
    return sessions;
}
