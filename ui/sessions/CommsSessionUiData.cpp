#include "CommsSessionUiData.h"

#include "CommunicationSession.h"
#include "CommunicationsWindowMenuActions.h"
#include "CoreSettingsStore.h"

namespace {

// Global stored setting: ask before leaving while a call runs.
constexpr int askBeforeLeavingSetting = 38;

} // namespace

CommsSessionUiData::CommsSessionUiData(CommunicationSession *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_menuActions(new CommunicationsWindowMenuActions(this))
{
}

CommsSessionUiData::~CommsSessionUiData() = default;

CommunicationSession *CommsSessionUiData::session() const
{
    return m_session.data();
}

bool CommsSessionUiData::mayLeaveWithoutAsking() const
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    if (!scope.read(scope.makeKey(askBeforeLeavingSetting), true).toBool())
        return true;
    return !m_session || !m_session->hasActiveCall();
}
