#include "WebEngineStart.h"

#include "CommsCore.h"
#include "Log.h"

#include <QFileInfo>
#include <QLibrary>

namespace {

enum class State { NotAllowed, Allowed, Started };

State &state()
{
    static State current = State::NotAllowed;
    return current;
}

const char moduleName[] = "liblumeris_webengine.so";

// Loaded once and kept for the life of the process: the engine cannot be
// unloaded once it ran.
QFunctionPointer moduleFunction(const char *name)
{
    static QLibrary *module = nullptr;
    if (!module) {
        module = new QLibrary(WebEngineStart::modulePath());
        module->setLoadHints(QLibrary::PreventUnloadHint);
        if (!module->load())
            LOG(3) << "The web engine module did not load:" << module->errorString();
    }
    return module->isLoaded() ? module->resolve(name) : nullptr;
}

} // namespace

QString WebEngineStart::modulePath()
{
    // The application object may not exist yet, so the program's folder is
    // read from the process itself.
    const QString besideProgram =
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path()
        + QLatin1Char('/') + QLatin1String(moduleName);
#ifdef LUMERIS_WEBENGINE_MODULE_BUILD_PATH
    // Tests run from their own folders of the build tree.
    if (!QFileInfo::exists(besideProgram))
        return QStringLiteral(LUMERIS_WEBENGINE_MODULE_BUILD_PATH);
#endif
    return besideProgram;
}

void WebEngineStart::initializeBeforeApplication()
{
    using Initialize = void (*)();
    if (auto initialize = reinterpret_cast<Initialize>(moduleFunction("lumerisWebEngineInitialize")))
        initialize();
}

void WebEngineStart::allow()
{
    if (state() == State::NotAllowed)
        state() = State::Allowed;
}

bool WebEngineStart::isAllowed()
{
    return state() != State::NotAllowed;
}

void WebEngineStart::beforeWebView()
{
    if (state() != State::Allowed)
        return;
    state() = State::Started;
    using CookieStore = QObject *(*)();
    auto cookieStore =
        reinterpret_cast<CookieStore>(moduleFunction("lumerisWebEngineDefaultCookieStore"));
    QObject *store = cookieStore ? cookieStore() : nullptr;
    if (!store) {
        LOG(3) << "No default web profile";
        return;
    }
    LOG(2) << "Web engine started for the first web view";
    CommsCore::setWebProfileObject(store);
}
