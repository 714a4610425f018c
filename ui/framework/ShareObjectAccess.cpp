/*
 * Casts plain QObject pointers to the core's session and share types and forwards to them, so
 * callers need not include those types. The namespace's functions check the cast first, so null or
 * a foreign object gives a fallback value instead of a crash.
 */
#include "ShareObjectAccess.h"

#include "CommunicationSession.h"
#include "ShareBase.h"

#include <QObject>

namespace {

const ShareBase *asShare(const QObject *share)
{
    return qobject_cast<const ShareBase *>(share);
}

} // namespace

namespace ShareObjectAccess {

QObject *shareOf(const QObject *session)
{
    const auto *communication = qobject_cast<const CommunicationSession *>(session);
    return communication ? communication->share() : nullptr;
}

int state(const QObject *share)
{
    const ShareBase *core = asShare(share);
    return core ? core->state() : -1;
}

bool isPreviewEnabled(const QObject *share)
{
    const ShareBase *core = asShare(share);
    return !core || core->isPreviewEnabled();
}

// True means that the call was passed on, not that sharing has begun.
bool start(QObject *share, bool on)
{
    auto *core = qobject_cast<ShareBase *>(share);
    if (!core)
        return false;
    core->start(on);
    return true;
}

QMetaMethod stateSignal(const QObject *share)
{
    return asShare(share) ? QMetaMethod::fromSignal(&ShareBase::stateChanged) : QMetaMethod();
}

QMetaMethod previewSignal(const QObject *share)
{
    return asShare(share) ? QMetaMethod::fromSignal(&ShareBase::previewEnabledChanged) : QMetaMethod();
}

} // namespace ShareObjectAccess
