/*
 * Holds one extension's switch state and details, and signals followers to read them again.
 */
#include "commscore/extensions/CoreExtension.h"

#include "platform/Log.h"

CoreExtension::CoreExtension(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{
}

CoreExtension::~CoreExtension() = default;

void CoreExtension::setState(int state)
{
    // setState(0) or setState(3) ends here: logged, state kept, no signal.
    if (state != On && state != Off) {
        LOG_CAT(3, "core") << "An extension has no state" << state;
        return;
    }
    // A locked or unchanged state is not stored, yet stateChanged still fires below, so a switch
    // already flipped on screen can fall back.
    if (!m_locked && state != m_state) {
        m_state = state;
        LOG_CAT(1, "core") << "An extension was switched" << (state == On ? "on" : "off");
    }
    emit stateChanged();
}

void CoreExtension::setDetails(bool startsWithClient, const QString &version, const QString &publisher,
                               const QString &fileName)
{
    m_startsWithClient = startsWithClient;
    m_version = version;
    m_publisher = publisher;
    m_fileName = fileName;
    emit detailsChanged();
}
