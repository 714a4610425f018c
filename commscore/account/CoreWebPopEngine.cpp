/*
 * Holds the web-pop flags of an account. Setting one stores the value and emits no signal, so a
 * reader has to ask again to see a change.
 */
#include "commscore/account/CoreWebPopEngine.h"

#include "commscore/CoreAttachedPart.h"
#include "platform/Log.h"

CoreWebPopEngine *CoreWebPopEngine::of(QObject *account)
{
    return attachedPart<CoreWebPopEngine>(account, [](QObject *owner) { return new CoreWebPopEngine(owner); });
}

CoreWebPopEngine::CoreWebPopEngine(QObject *parent)
    : QObject(parent)
{
}

CoreWebPopEngine::~CoreWebPopEngine() = default;

void CoreWebPopEngine::setOption(bool option)
{
    m_option = option;
}

void CoreWebPopEngine::setSwitchedOn(bool on)
{
    if (m_on == on)
        return;
    m_on = on;
    LOG_CAT(2, "core") << "Web pops" << (on ? "on" : "off");
}
