/*
 * Keeps one text for its owner and emits changed on each setData, even when the text is the same,
 * so that repeated data still reaches the followers.
 */
#include "commscore/services/web/CoreWebPopSource.h"

#include "commscore/CoreAttachedPart.h"
#include "platform/Log.h"

CoreWebPopSource *CoreWebPopSource::of(QObject *owner)
{
    return attachedPart<CoreWebPopSource>(owner, [](QObject *owner) { return new CoreWebPopSource(owner); });
}

CoreWebPopSource::CoreWebPopSource(QObject *parent)
    : QObject(parent)
{
}

CoreWebPopSource::~CoreWebPopSource() = default;

void CoreWebPopSource::setData(const QString &data)
{
    LOG_CAT(1, "core") << "Web-pop data of length" << data.size();
    m_data = data;
    emit changed();
}
