#include "WebEngineStart.h"

#include "CommsCore.h"
#include "Log.h"

#include <QWebEngineCookieStore>
#include <QtWebEngine/QQuickWebEngineProfile>

namespace {

enum class State { NotAllowed, Allowed, Started };

State &state()
{
    static State current = State::NotAllowed;
    return current;
}

} // namespace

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
    QQuickWebEngineProfile *profile = QQuickWebEngineProfile::defaultProfile();
    if (!profile) {
        LOG(3) << "No default web profile";
        return;
    }
    LOG(2) << "Web engine started for the first web view";
    CommsCore::setWebProfileObject(profile->cookieStore());
}
