/*
 * Holds a share's last frame, its placement in the view, its state and its pause flags. Frame and
 * view sizes feed updatePlacement, which fits the content while m_fitToView is set; a fixed
 * translation or zoom clears that flag until fitToView sets it again. State changes run through
 * setState, apart from the one in startSelectedTarget.
 */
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
    // Image and content size are stored before frameReceived, so a viewer drawing in its slot
    // finds a placement that matches. A null frame clears the preview but keeps the last content
    // size.
    m_previewImage = frame;
    if (!frame.isNull())
        setContentSize(frame.size());
    emit frameReceived(frame);
}

void ShareBase::setState(int state)
{
    if (state == m_state)
        return;
    // Choosing a new target keeps the own share presenting.
    const auto presenting = [](int value) { return value == OwnShareRunningState || value == TargetSwitchState; };
    // The old state is judged before it is overwritten: going from 5 to 6 still presents, while 5
    // or 6 to 0 emits presentingEnded after stateChanged.
    const bool wasPresenting = presenting(m_state);
    m_state = state;
    emit stateChanged(state);
    if (wasPresenting && !presenting(state))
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
    // The negated comparison refuses NaN as well as zero and negative values.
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
        // The smaller ratio keeps the whole content visible, and half the space left over centres
        // it: 1600 x 900 in a view of 800 x 600 gives zoom 0.5 and translations 0 and 75.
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

void ShareBase::prepareSelection()
{
    ++m_selectionPreparations;
}

void ShareBase::refreshTargets()
{
    // The stand-in's targets are the screens the selector lists itself.
}

void ShareBase::enterSelectionMode()
{
    if (m_state == OwnShareRunningState)
        setState(TargetSwitchState);
}

void ShareBase::endSelection()
{
    if (m_state == TargetSwitchState)
        setState(OwnShareRunningState);
    else if (m_state == SelectionState)
        setState(IdleState);
    else
        return;
    emit selectionEnded();
}

void ShareBase::startSelectedTarget()
{
    if (m_state != TargetSwitchState)
        return;
    ++m_targetSwitches;
    // The share runs on with the new target; it never stopped presenting.
    m_state = OwnShareRunningState;
    emit stateChanged(m_state);
}

void ShareBase::pause()
{
    setPauseFlags(true, m_pausedBySharer);
}

void ShareBase::resume()
{
    setPauseFlags(false, m_pausedBySharer);
}

void ShareBase::setPausedBySharer(bool paused)
{
    setPauseFlags(m_pausedHere, paused);
}

void ShareBase::setPauseFlags(bool pausedHere, bool pausedBySharer)
{
    const bool before = isPaused();
    m_pausedHere = pausedHere;
    m_pausedBySharer = pausedBySharer;
    // Compares the combined result, not the single flags: if both sides paused, resuming one side
    // leaves the share paused and emits nothing.
    if (isPaused() != before)
        emit pausedChanged(isPaused());
}

void ShareBase::setScale(int percent)
{
    if (percent != ScaleHalf && percent != ScaleFull && percent != ScaleDouble)
        return;
    applyZoom(percent / 100.0);
}

// One zoom step, and the smallest and largest zoom the steps reach.
constexpr double shareZoomStep = 1.25;
constexpr double smallestShareZoom = 0.25;
constexpr double largestShareZoom = 4.0;

void ShareBase::zoomIn()
{
    // Steps multiply the current zoom, so 1.0 becomes 1.25 and then 1.5625, while 3.5 would reach
    // 4.375 and is held at 4.0.
    applyZoom(qMin(m_zoomFactor * shareZoomStep, largestShareZoom));
}

void ShareBase::zoomOut()
{
    applyZoom(qMax(m_zoomFactor / shareZoomStep, smallestShareZoom));
}

void ShareBase::applyZoom(double zoom)
{
    m_fitToView = false;
    m_zoomFactor = zoom;
    // Content larger than the view gets a negative translation and stays centred: width 1000 at
    // zoom 2.0 in a view of 800 gives -600.
    m_translationX = (m_viewWidth - m_contentSize.width() * zoom) / 2.0;
    m_translationY = (m_viewHeight - m_contentSize.height() * zoom) / 2.0;
    emit repaintRequested();
}

void ShareBase::stopParticipantShare()
{
    // Set before the state changes, so a stateChanged slot can already tell a real end from a
    // pause on the far side. ended follows even if the state was StoppedState before.
    m_stopped = true;
    setState(StoppedState);
    emit ended();
}

void ShareBase::setShowApplication(bool show)
{
    if (show == m_showsApplication)
        return;
    m_showsApplication = show;
    emit showsApplicationChanged(show);
}
