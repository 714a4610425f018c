/*
 * Passes full-screen requests from a page item to a separate window and the window's answer back,
 * signal to signal, so the page deals with this item alone. The entry is kept by the window; the
 * item holds no copy.
 */
#include "ui/windows/FullScreenVideo.h"

#include "commscore/timeline/TimelineEntryVoiceMail.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/windows/VoicemailVideoWindow.h"

FullScreenVideo::FullScreenVideo(QQuickItem *parent)
    : QQuickItem(parent)
    , m_window(new VoicemailVideoWindow)
{
    if (!m_window) {
        LOG(4) << "No full-screen video window";
        return;
    }
    CHECKED_CONNECT(this, &FullScreenVideo::enterFullScreen, m_window.data(), &VoicemailVideoWindow::enterFullScreen);
    CHECKED_CONNECT(m_window.data(), &VoicemailVideoWindow::exitFullScreen, this, &FullScreenVideo::exitFullScreen);
}

FullScreenVideo::~FullScreenVideo()
{
    // No parent was given to the window, so it is deleted here; if it went first, the guarded
    // pointer is null and nothing happens.
    delete m_window.data();
}

VoicemailVideoWindow *FullScreenVideo::videoWindow() const
{
    return m_window.data();
}

QObject *FullScreenVideo::entry() const
{
    return m_window ? m_window->entry() : nullptr;
}

void FullScreenVideo::setEntry(QObject *object)
{
    auto *entry = qobject_cast<TimelineEntryVoiceMail *>(object);
    if (!m_window || entry == m_window->entry())
        return;
    m_window->setEntry(entry);
    emit entryChanged(entry);
}
