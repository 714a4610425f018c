#include "commscore/CoreProcessState.h"

#include "commscore/CoreListener.h"
#include "commscore/CoreNetwork.h"
#include "commscore/CoreNotices.h"
#include "commscore/actions/CoreAddinConnectors.h"
#include "commscore/services/CoreServices.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/Log.h"

#include <QDir>
#include <QMutexLocker>
#include <QThreadPool>

// Resources of a static library are registered only when someone asks; the
// core does it itself so that callers need not know.
static void initialiseCoreResources()
{
    Q_INIT_RESOURCE(commscore);
}

namespace {

CoreProcessState *g_current = nullptr;
bool g_currentIsDefault = false;

// Owns the default state so that it goes at process end.
std::unique_ptr<CoreProcessState> &defaultStateHolder()
{
    static std::unique_ptr<CoreProcessState> holder;
    return holder;
}

} // namespace

CoreProcessState::CoreProcessState()
{
    initialiseCoreResources();
}

CoreProcessState::~CoreProcessState()
{
    // No setting is lost with the state: held changes reach their files.
    flushSettingsFiles();
    // Configurations outlive no state: they only unregister from it.
    configurations.clear();
    listeners.clear();
}

CoreProcessState *CoreProcessState::instance()
{
    // The settings store may be reached from another thread first.
    static QBasicMutex creation;
    QMutexLocker locker(&creation);
    if (!g_current) {
        defaultStateHolder() = std::make_unique<CoreProcessState>();
        g_current = defaultStateHolder().get();
        g_currentIsDefault = true;
    }
    return g_current;
}

CoreProcessState *CoreProcessState::existing()
{
    return g_current;
}

void CoreProcessState::installGuardState(CoreProcessState *state)
{
    if (g_current && !g_currentIsDefault) {
        LOG_CAT(4, "core") << "A second core process guard replaces the first one's state";
    }
    g_current = state;
    g_currentIsDefault = false;
    defaultStateHolder().reset();
}

void CoreProcessState::removeGuardState(CoreProcessState *state)
{
    if (g_current == state) {
        g_current = nullptr;
        g_currentIsDefault = false;
    }
}

const ProviderDirectory &CoreProcessState::provider()
{
    if (!m_providerLoaded)
        loadProvider(QString(), ProviderDirectory::PeopleCheck::WhenRead);
    return m_provider;
}

void CoreProcessState::readProviderPeopleAhead()
{
    if (!m_providerLoaded)
        return;
    // Claimed here, read there: a sign-in from now on waits for this read.
    if (std::function<void()> reader = m_provider.readerOfPeople())
        QThreadPool::globalInstance()->start(std::move(reader));
}

bool CoreProcessState::loadProvider(const QString &path)
{
    return loadProvider(path, ProviderDirectory::PeopleCheck::AtLoad);
}

bool CoreProcessState::loadProvider(const QString &path, ProviderDirectory::PeopleCheck check)
{
    m_providerLoaded = true;
    QString wanted = path;
    if (wanted.isEmpty())
        wanted = qEnvironmentVariable("LUMERIS_PROVIDER_FILE");

    QString error;
    m_providerError.clear();
    if (!wanted.isEmpty()) {
        if (m_provider.load(wanted, &error, check)) {
            LOG_CAT(2, "core") << "Provider file" << QDir::toNativeSeparators(wanted) << "loaded";
            return true;
        }
        // The built-in provider's demo account must not stand in for the
        // accounts the named file was meant to hold.
        LOG_CAT(4, "core") << "Provider file" << QDir::toNativeSeparators(wanted)
                           << "cannot be used:" << error;
        m_providerError = QDir::toNativeSeparators(wanted) + QStringLiteral(": ") + error;
        m_provider = ProviderDirectory();
        return false;
    }
    if (!m_provider.load(ProviderDirectory::builtInPath(), &error, check)) {
        LOG_CAT(5, "core") << "The built-in provider file cannot be read:" << error;
        m_providerError = ProviderDirectory::builtInPath() + QStringLiteral(": ") + error;
        m_provider = ProviderDirectory();
        return false;
    }
    return true;
}

int CoreProcessState::stepInterval()
{
    return stepIntervalOverride.value_or(provider().stepDelayMs());
}

CoreServices *CoreProcessState::services()
{
    if (!m_services)
        m_services.reset(new CoreServices);
    return m_services.get();
}

CoreNotices *CoreProcessState::notices()
{
    if (!m_notices)
        m_notices.reset(new CoreNotices);
    return m_notices.get();
}

CoreAddinConnectors *CoreProcessState::addinConnectors()
{
    if (!m_addinConnectors)
        m_addinConnectors.reset(new CoreAddinConnectors);
    return m_addinConnectors.get();
}

CoreNetwork *CoreProcessState::network()
{
    if (!m_network)
        m_network.reset(new CoreNetwork);
    return m_network.get();
}

void CoreProcessState::notifyListeners(int event, const QString &detail)
{
    // A listener may unregister another one (or itself) while it is called.
    const QList<CoreListener *> snapshot = listeners;
    for (CoreListener *listener : snapshot) {
        if (listeners.contains(listener))
            listener->onCoreEvent(event, detail);
    }
}

CoreSettingsFile &CoreProcessState::settingsFile(const QString &path)
{
    auto it = m_settingsFiles.find(path);
    if (it == m_settingsFiles.end()) {
        it = m_settingsFiles.insert(path, CoreSettingsFile(path, CoreSettingsStore::formerFilePath(path)));
        it->load();
    }
    return *it;
}

int CoreProcessState::settingsFileWriteCount(const QString &path)
{
    QMutexLocker locker(&settingsMutex);
    const auto it = m_settingsFiles.constFind(path);
    return it == m_settingsFiles.constEnd() ? 0 : it->writeCount();
}

bool CoreProcessState::flushSettingsFiles()
{
    QMutexLocker locker(&settingsMutex);
    bool written = true;
    for (CoreSettingsFile &file : m_settingsFiles) {
        if (!file.flush())
            written = false;
    }
    return written;
}

void CoreProcessState::discardSettingsFiles()
{
    QMutexLocker locker(&settingsMutex);
    for (CoreSettingsFile &file : m_settingsFiles)
        file.flush();
    m_settingsFiles.clear();
}
