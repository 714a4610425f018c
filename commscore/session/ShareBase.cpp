#include "commscore/session/ShareBase.h"

#include <QtGlobal>

ShareBase::ShareBase(QObject *parent)
    : QObject(parent)
{
}

ShareBase::~ShareBase() = default;

void ShareBase::setViewWidth(double width)
{
    if (width == m_viewWidth)
        return;
    m_viewWidth = width;
    updatePlacement();
}

void ShareBase::setViewHeight(double height)
{
    if (height == m_viewHeight)
        return;
    m_viewHeight = height;
    updatePlacement();
}

void ShareBase::start()
{
    ++m_startCount;
}

void ShareBase::deliverFrame(const QImage &frame)
{
    m_previewImage = frame;
    if (!frame.isNull())
        setContentSize(frame.size());
    emit frameReceived(frame);
}

void ShareBase::setState(int state)
{
    if (state == m_state)
        return;
    const bool wasPresenting = m_state == OwnShareRunningState;
    m_state = state;
    emit stateChanged(state);
    if (wasPresenting)
        emit presentingEnded();
}

void ShareBase::setTranslation(double x, double y)
{
    m_fitToView = false;
    m_translationX = x;
    m_translationY = y;
    emit repaintRequested();
}

void ShareBase::setZoomFactor(double zoom)
{
    if (!(zoom > 0.0))
        return;
    m_fitToView = false;
    m_zoomFactor = zoom;
    emit repaintRequested();
}

void ShareBase::fitToView()
{
    m_fitToView = true;
    updatePlacement();
}

void ShareBase::setContentSize(const QSizeF &size)
{
    if (size == m_contentSize)
        return;
    m_contentSize = size;
    updatePlacement();
}

void ShareBase::updatePlacement()
{
    if (m_fitToView && m_contentSize.width() > 0 && m_contentSize.height() > 0 && m_viewWidth > 0
        && m_viewHeight > 0) {
        m_zoomFactor = qMin(m_viewWidth / m_contentSize.width(), m_viewHeight / m_contentSize.height());
        m_translationX = (m_viewWidth - m_contentSize.width() * m_zoomFactor) / 2.0;
        m_translationY = (m_viewHeight - m_contentSize.height() * m_zoomFactor) / 2.0;
    }
    emit repaintRequested();
}

void ShareBase::start(bool on)
{
    setState(on ? OwnShareRunningState : IdleState);
}

void ShareBase::setPreviewEnabled(bool enabled)
{
    if (enabled == m_previewEnabled)
        return;
    m_previewEnabled = enabled;
    emit previewEnabledChanged(enabled);
}
