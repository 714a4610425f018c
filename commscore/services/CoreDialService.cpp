/*
 * Makes a details object for a line's item and fills it later: createCallDetails() returns first,
 * then a zero timer calls complete(), which stores the values and the target before it emits
 * ready(). The caller can thus connect to ready() in between.
 */
#include "commscore/services/CoreDialService.h"

#include "commscore/CoreItem.h"

#include <QTimer>

CoreCallDetailsTarget::CoreCallDetailsTarget(QObject *parent)
    : QObject(parent)
{
}

CoreCallDetailsTarget::~CoreCallDetailsTarget() = default;

CoreCallDetails::CoreCallDetails(QObject *parent)
    : QObject(parent)
{
}

CoreCallDetails::~CoreCallDetails() = default;

void CoreCallDetails::complete(const QVariantMap &values, CoreCallDetailsTarget *target)
{
    m_values = values;
    m_target = target;
    emit ready();
}

CoreDialService::CoreDialService(QObject *parent)
    : QObject(parent)
    , m_target(new CoreCallDetailsTarget(this))
{
}

CoreDialService::~CoreDialService() = default;

CoreCallDetails *CoreDialService::createCallDetails(CoreItem *item, const QString &number, QObject *parent)
{
    Q_UNUSED(number)
    if (!item)
        return nullptr;
    ++m_made;
    auto *details = new CoreCallDetails(parent ? parent : this);
    // The texts are read now and captured by value, so the timer does not touch the item.
    const QVariantMap values{{QString::number(CoreCallDetails::CallerNameKey), item->displayName()},
                             {QString::number(CoreCallDetails::CallerNumberKey), item->address()}};
    // Details with a parent of their own can outlive the service and its target; the guarded
    // pointer is then null and they complete without a target.
    QPointer<CoreCallDetailsTarget> target = m_target;
    QTimer::singleShot(0, details, [details, values, target] { details->complete(values, target); });
    return details;
}
