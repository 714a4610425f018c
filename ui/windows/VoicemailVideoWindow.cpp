#include "ui/windows/VoicemailVideoWindow.h"

#include "commscore/timeline/TimelineEntryVoiceMail.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

VoicemailVideoWindow::VoicemailVideoWindow()
    : QmlWindow(true, false, true, nullptr)
{
    loadPage(QStringLiteral("qrc:/windows/MainWindow/History/VoiceMailFullScreenVideo.qml"));
}

VoicemailVideoWindow::~VoicemailVideoWindow() = default;

TimelineEntryVoiceMail *VoicemailVideoWindow::entry() const
{
    return m_entry.data();
}

void VoicemailVideoWindow::setEntry(TimelineEntryVoiceMail *entry)
{
    if (entry == m_entry.data())
        return;
    if (m_entry)
        disconnect(m_entry.data(), nullptr, this, nullptr);
    m_entry = entry;
    if (entry) {
        CHECKED_CONNECT(entry, &TimelineEntryVoiceMail::mediaLocationChanged, this,
                        &VoicemailVideoWindow::refreshMediaSource);
        CHECKED_CONNECT(entry, &TimelineEntryVoiceMail::mediaPositionChanged, this,
                        &VoicemailVideoWindow::mediaPositionChanged);
    }
    emit mediaSourceChanged(mediaSource());
    emit mediaPositionChanged(mediaPosition());
}

QUrl VoicemailVideoWindow::mediaSource() const
{
    return m_entry ? QUrl(m_entry->mediaLocation()) : QUrl();
}

qint64 VoicemailVideoWindow::mediaPosition() const
{
    return m_entry ? m_entry->mediaPosition() : 0;
}

bool VoicemailVideoWindow::canClose()
{
    // The window lives as long as its item: closing it (the desktop's close
    // or the close-all shortcut) leaves full screen the page's own way, so
    // the position goes back to the entry and the player gets its video
    // back; the window stays for the next time.
    if (isVisible() && !QMetaObject::invokeMethod(rootObject(), "leave")) {
        LOG(4) << "The full-screen video page could not be left; hiding the window";
        exitFullScreenAndHide(false, false);
    }
    return false;
}

QSize VoicemailVideoWindow::minimumSize() const
{
    return QSize(300, 200);
}

void VoicemailVideoWindow::enterFullScreen(bool continuePlayback)
{
    emit mediaSourceChanged(mediaSource());
    emit mediaPositionChanged(mediaPosition());
    // On the screen under the pointer, covering it even where no window
    // manager applies the full-screen state.
    if (QScreen *target = QGuiApplication::screenAt(QCursor::pos()))
        setScreen(target);
    if (screen())
        setGeometry(screen()->geometry());
    showFullScreenNow();
    if (continuePlayback)
        QTimer::singleShot(PlayDelayMs, Qt::CoarseTimer, this, &VoicemailVideoWindow::playMedia);
}

void VoicemailVideoWindow::exitFullScreenAndHide(bool continuePlayback, bool mediaAtEnd)
{
    emit exitFullScreen(continuePlayback, mediaAtEnd);
    forgetFullScreenRequest();
    hide();
}

void VoicemailVideoWindow::setMediaPosition(qint64 position)
{
    if (m_entry)
        m_entry->setMediaPosition(position);
}

void VoicemailVideoWindow::refreshMediaSource()
{
    emit mediaSourceChanged(mediaSource());
}
