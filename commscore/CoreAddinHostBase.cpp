/*
 * Records that the add-in host was started and which page was requested last.
 */
#include "CoreAddinHostBase.h"

#include "Log.h"

CoreAddinHostBase::CoreAddinHostBase(QObject *parent)
    : QObject(parent)
{
}

CoreAddinHostBase::~CoreAddinHostBase() = default;

void CoreAddinHostBase::startAddinHost()
{
    // The flag is never reset here, so the start is logged once.
    if (m_started)
        return;
    m_started = true;
    LOG_CAT(2, "core") << "Add-in host started";
}

void CoreAddinHostBase::onPageRequested(QObject *page)
{
    // A null page is accepted and replaces the earlier one.
    m_lastPage = page;
    LOG_CAT(1, "core") << "Add-in host received a page request"
                       << (page ? page->metaObject()->className() : "(none)");
}
