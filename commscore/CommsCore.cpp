#include "CommsCore.h"

#include "CoreListener.h"
#include "CoreProcessState.h"
#include "KnownFolders.h"
#include "Log.h"

#include <QObject>

namespace {

// The stand-in's own version; the client has its own.
const char CoreVersion[] = "1.0.0";

CoreProcessState *state()
{
    return CoreProcessState::instance();
}

} // namespace

namespace CommsCore {

void beginCoreStart(int kind)
{
    state()->startKind = kind;
    LOG_CAT(2, "core") << "Core start begins, kind" << kind;
    state()->notifyListeners(CoreListener::StartBegun, QString::number(kind));
}

int coreStartKind()
{
    return state()->startKind;
}

void set2dRendererEnabled(bool enabled)
{
    state()->renderer2dEnabled = enabled;
}

bool is2dRendererEnabled()
{
    return state()->renderer2dEnabled;
}

void setFlyEnabled(bool enabled)
{
    state()->flyEnabled = enabled;
}

bool isFlyEnabled()
{
    return state()->flyEnabled;
}

int applicationMode()
{
    CoreProcessState *s = state();
    if (s->applicationModeOverride)
        return *s->applicationModeOverride;
    return s->provider().applicationMode();
}

void onPrimaryInstance()
{
    state()->primaryInstance = true;
    state()->notifyListeners(CoreListener::PrimaryInstance, QString());
}

bool isPrimaryInstance()
{
    return state()->primaryInstance;
}

void setWebProfileObject(QObject *profileObject)
{
    state()->webProfileObject = profileObject;
}

QObject *webProfileObject()
{
    return state()->webProfileObject.data();
}

bool isGlobalMode()
{
    return state()->globalMode;
}

QString dataDirectory()
{
    const std::string roaming = KnownFolders::roamingAppDataPath();
    if (roaming.empty()) {
        LOG_CAT(4, "core") << "No application data folder is available";
        return QString();
    }
    return QString::fromStdString(roaming) + QStringLiteral("/Kestrana/Lumeris");
}

QString tempDirectory()
{
    const std::string temporary = KnownFolders::userTempPath();
    if (temporary.empty()) {
        LOG_CAT(4, "core") << "No private temporary folder is available";
        return QString();
    }
    return QString::fromStdString(temporary) + QStringLiteral("/Lumeris");
}

void reloadLogConfiguration()
{
    LOG_CAT(1, "core") << "Core log configuration reloaded";
    state()->notifyListeners(CoreListener::LogConfigurationReloaded, QString());
}

void registerCoreListener(CoreListener *listener)
{
    if (!listener) {
        LOG_CAT(3, "core") << "Refused to register a null core listener";
        return;
    }
    if (!state()->listeners.contains(listener))
        state()->listeners.append(listener);
}

void unregisterCoreListener(CoreListener *listener)
{
    if (CoreProcessState *s = CoreProcessState::existing())
        s->listeners.removeAll(listener);
}

void coreUiShutdown()
{
    if (state()->uiShutDown)
        return;
    state()->uiShutDown = true;
    LOG_CAT(2, "core") << "Core user interface shut down";
    state()->notifyListeners(CoreListener::UiShutdown, QString());
}

void coreClientShutdown()
{
    if (state()->clientShutDown)
        return;
    state()->clientShutDown = true;
    LOG_CAT(2, "core") << "Core client shut down";
    state()->notifyListeners(CoreListener::ClientShutdown, QString());
}

bool isUiShutDown()
{
    return state()->uiShutDown;
}

bool isClientShutDown()
{
    return state()->clientShutDown;
}

QString coreBuildInfo()
{
    return QStringLiteral("CommsCore %1 (built %2)")
        .arg(QLatin1String(CoreVersion), QLatin1String(__DATE__));
}

QString errorCodeText(int code)
{
    return QStringLiteral("core error %1").arg(code);
}

QString errorDetailText(int detail)
{
    return QStringLiteral("detail %1").arg(detail);
}

} // namespace CommsCore
