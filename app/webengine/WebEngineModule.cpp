// The only code of the client that links the web engine. It is a module of
// its own, loaded when the engine is first needed (see WebEngineStart), so
// that a start that shows no web page never maps and relocates the engine's
// libraries: together they are larger than the rest of the client.

#include <QObject>
#include <QWebEngineCookieStore>
#include <QtWebEngine/QQuickWebEngineProfile>
#include <QtWebEngine/qtwebengineglobal.h>

extern "C" {

Q_DECL_EXPORT void lumerisWebEngineInitialize()
{
    QtWebEngine::initialize();
}

// The cookie store of the default profile, made by this call on first use;
// null when the engine offers no profile.
Q_DECL_EXPORT QObject *lumerisWebEngineDefaultCookieStore()
{
    QQuickWebEngineProfile *profile = QQuickWebEngineProfile::defaultProfile();
    return profile ? profile->cookieStore() : nullptr;
}

} // extern "C"
