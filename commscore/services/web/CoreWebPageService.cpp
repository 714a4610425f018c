/*
 * Answers run and proceed from the refusal flags that the control API sets, and counts a request
 * whether or not it is refused. Availability is separate: it takes no part in those answers, and
 * only a real change of it emits changed.
 */
#include "commscore/services/web/CoreWebPageService.h"

#include "commscore/CoreAttachedPart.h"
#include "platform/Log.h"

CoreWebPageService *CoreWebPageService::forAccount(QObject *account)
{
    return attachedPart<CoreWebPageService>(account,
                                            [](QObject *owner) { return new CoreWebPageService(owner); });
}

CoreWebPageService::CoreWebPageService(QObject *parent)
    : QObject(parent)
{
}

CoreWebPageService::~CoreWebPageService() = default;

bool CoreWebPageService::run(int mode, bool enabled)
{
    ++m_runCount;
    m_lastRunEnabled = enabled;
    LOG_CAT(0, "core") << "Web page run in mode" << mode << "enabled" << enabled << "refused" << m_refusesRun;
    return !m_refusesRun;
}

bool CoreWebPageService::proceed(int mode, bool enabled)
{
    ++m_proceedCount;
    LOG_CAT(0, "core") << "Web page proceeds in mode" << mode << "enabled" << enabled << "refused"
                       << m_refusesProceed;
    return !m_refusesProceed;
}

void CoreWebPageService::setAvailable(bool available)
{
    if (available == m_available)
        return;
    m_available = available;
    emit changed();
}

void CoreWebPageService::onPageReady()
{
    ++m_pageReadyCount;
}

QString CoreWebPageService::expandText(const QString &text, const QString &language, const QString &value)
{
    QString expanded = text;
    expanded.replace(QLatin1String("%lang%"), language);
    // The language goes in first, so a %data% inside it would be expanded too, while the value is
    // not scanned again. With "en" and "7", "%lang%/%data%" becomes "en/7".
    expanded.replace(QLatin1String("%data%"), value);
    return expanded;
}
