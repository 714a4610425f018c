/*
 * Keeps the outcome of one picture request, where the first call of setReady() or setFailed() wins
 * and later ones change and signal nothing.
 */
#include "commscore/capture/CaptureImageResult.h"

CaptureImageResult::CaptureImageResult(QObject *parent)
    : QObject(parent)
{
}

CaptureImageResult::~CaptureImageResult() = default;

int CaptureImageResult::state() const
{
    QMutexLocker locker(&m_lock);
    return m_state;
}

QImage CaptureImageResult::image() const
{
    QMutexLocker locker(&m_lock);
    return m_image;
}

void CaptureImageResult::setReady(const QImage &image)
{
    {
        QMutexLocker locker(&m_lock);
        if (m_state != Pending)
            return;
        m_image = image;
        m_state = Ready;
    }
    // The signals go out after the lock is released: the mutex is not recursive, so a directly
    // connected slot calling state() or image() would deadlock.
    emit stateChanged();
    emit ready();
}

void CaptureImageResult::setFailed()
{
    {
        QMutexLocker locker(&m_lock);
        if (m_state != Pending)
            return;
        m_state = Failed;
    }
    emit stateChanged();
    emit failed();
}
