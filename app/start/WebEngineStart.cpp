/*
 * Starts the web engine in steps through functions looked up by name in a separately loaded
 * module. The process-wide state moves from NotAllowed to Allowed to Started and never back, so
 * beforeWebView does its work at most once, and only after allow.
 */
#include "app/start/WebEngineStart.h"

#include "app/start/ProgramModule.h"
#include "commscore/CommsCore.h"
#include "platform/Log.h"

namespace {

enum class State { NotAllowed, Allowed, Started };

State &state()
{
    static State current = State::NotAllowed;
    return current;
}

#ifndef LUMERIS_WEBENGINE_MODULE_BUILD_PATH
#define LUMERIS_WEBENGINE_MODULE_BUILD_PATH ""
#endif

// Loaded once and kept for the life of the process: the engine cannot be
// unloaded once it ran.
ProgramModule &webEngineModule()
{
    static ProgramModule engineModule("liblumeris_webengine.so", LUMERIS_WEBENGINE_MODULE_BUILD_PATH);
    return engineModule;
}

QFunctionPointer moduleFunction(const char *name)
{
    return webEngineModule().function(name);
}

} // namespace

QString WebEngineStart::modulePath()
{
    return webEngineModule().path();
}

void WebEngineStart::initializeBeforeApplication()
{
    using Initialize = void (*)();
    if (auto initialize = reinterpret_cast<Initialize>(moduleFunction("lumerisWebEngineInitialize")))
        initialize();
}

void WebEngineStart::allow()
{
    // A repeated call must not turn Started back into Allowed, or the next web view would start
    // the engine again.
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
    // Set before the lookup, so a missing function or profile is logged once and not tried again
    // for each later web view.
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
