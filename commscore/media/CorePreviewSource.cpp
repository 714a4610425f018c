/*
 * Maps ids to shares it does not own, through QPointers that turn null when a share is deleted,
 * and records each id asked for, found or not.
 */
#include "commscore/media/CorePreviewSource.h"

#include "commscore/session/ShareBase.h"

CorePreviewSource::CorePreviewSource(QObject *parent)
    : QObject(parent)
{
}

CorePreviewSource::~CorePreviewSource() = default;

ShareBase *CorePreviewSource::findShare(const QString &shareId) const
{
    m_lookedUp.append(shareId);
    return m_shares.value(shareId);
}

void CorePreviewSource::addShare(const QString &shareId, ShareBase *share)
{
    m_shares.insert(shareId, share);
}
