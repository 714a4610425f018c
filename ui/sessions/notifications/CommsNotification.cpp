/*
 * Builds the pop-up window, picks its page by type and answers what the page asks about the other
 * party. The constructor only sets up the window; loadPageForType has to be called afterwards to
 * bring in a page. Name and picture key are worked out on each read from guarded pointers, so a
 * contact that goes away gives way to the next source. Closing, through close() or the window
 * system, ends in one deferred deletion guarded by m_closing.
 */
#include "ui/sessions/notifications/CommsNotification.h"

#include "commscore/contacts/Contact.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "platform/Log.h"
#include "platform/OutsideText.h"
#include "ui/sessions/notifications/NotificationWindowTracker.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"

#include <QCursor>
#include <QEvent>

namespace {

// Tool window, frameless, above other windows; it never takes the focus
// when it shows.
constexpr Qt::WindowFlags notificationFlags =
    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;

} // namespace

CommsNotification::CommsNotification(const Setup &setup)
    : QmlWindow(false, false, true, setup.parent)
    , m_uiData(setup.uiData)
    , m_session(setup.session)
    , m_type(setup.type)
    , m_roomContact(setup.roomContact)
    , m_roomKey(setup.roomKey)
    , m_uiHelper(setup.uiHelper)
    , m_extraValue(setup.extraValue)
    , m_sharedPayload(setup.sharedPayload)
    , m_weakPayload(setup.sharedPayload)
    , m_tracker(setup.tracker)
{
    setFlags(notificationFlags);
    setResizeMode(QQuickView::SizeViewToRootObject);
    // Set before a page is loaded, so the page's bindings find the name from the start.
    setContextProperty(QStringLiteral("commsSessionUiData"), m_uiData.data());
    LOG(2) << "Notification window of type" << m_type << "made";
}

CommsNotification::~CommsNotification()
{
    // Called while the members the page reads still exist; they are destroyed once this body ends.
    abandonPage();
    LOG(2) << "Notification window of type" << m_type << "goes";
}

QString CommsNotification::pageForType(int type)
{
    switch (type) {
    case CallNotification:
        return QStringLiteral("qrc:/windows/Notifications/CallAnswerNotification.qml");
    case ChatNotification:
    case FiletransferNotification:
    case ShareNotification:
        return QStringLiteral("qrc:/windows/Notifications/ChatNotification.qml");
    case GuestNotification:
        return QStringLiteral("qrc:/windows/Notifications/GuestNotification.qml");
    case MyRoomNotification:
        return QStringLiteral("qrc:/windows/Notifications/MyRoomNotification.qml");
    default:
        return QString();
    }
}

bool CommsNotification::loadPageForType()
{
    const QString page = pageForType(m_type);
    if (page.isEmpty()) {
        LOG(4) << "No page for notification type" << m_type << "; the window stays empty";
        return false;
    }
    return loadPageAsynchronously(page);
}

CommunicationSession *CommsNotification::session() const
{
    // Live UI data decides alone, even when its session is null; m_session counts only without it.
    return m_uiData ? m_uiData->session() : m_session.data();
}

CommsSessionUiData *CommsNotification::sessionUiData() const
{
    return m_uiData.data();
}

QObject *CommsNotification::sessionObject() const
{
    return session();
}

QPoint CommsNotification::cursorPosition() const
{
    return mapFromGlobal(QCursor::pos());
}

QObject *CommsNotification::commsSessionUiHelperObject() const
{
    return m_uiHelper.data();
}

QObject *CommsNotification::notificationTrackerObject() const
{
    return m_tracker.data();
}

bool CommsNotification::singleClickMode() const
{
    return m_tracker && m_tracker->singleClickMode();
}

// The first source that exists wins: the window's own contact, the room's contact, the session's
// contact, the call's display text, then the remote party. A contact with an empty name still ends
// the search.
QString CommsNotification::partyName() const
{
    if (auto *contact = qobject_cast<Contact *>(m_contact.data()))
        return contact->displayName();
    if (auto *room = qobject_cast<Contact *>(m_roomContact.data()))
        return room->displayName();
    // A guest is nobody of the session: without a contact of its own it
    // has no name here (the page says "A guest").
    const CommunicationSession *current = m_type == GuestNotification ? nullptr : session();
    if (!current)
        return QString();
    if (const Contact *contact = current->contact())
        return contact->displayName();
    // The caller's name as the client found it in the directory.
    if (const Call *call = current->call()) {
        if (!call->displayText().isEmpty())
            return call->displayText();
    }
    return current->remoteParty();
}

QString CommsNotification::avatarKey() const
{
    // Same order as partyName, but only contacts have a key: a caller known just by number gives
    // an empty string.
    const Contact *contact = qobject_cast<Contact *>(m_contact.data());
    if (!contact)
        contact = qobject_cast<Contact *>(m_roomContact.data());
    if (!contact && m_type != GuestNotification && session())
        contact = session()->contact();
    return contact ? contact->address() : QString();
}

QString CommsNotification::initials() const
{
    // A number has none.
    return OutsideText::initials(partyName());
}

void CommsNotification::setPreviewText(const QString &text)
{
    // The first line only: the window is small, and the chat shows the rest.
    const QString firstLine = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    // Texts that share their first line cause one signal; a text that starts with a line break
    // gives an empty preview.
    if (firstLine == m_previewText)
        return;
    m_previewText = firstLine;
    emit previewChanged();
}

void CommsNotification::setGuestContact(QObject *contact, const CoreKey &key, bool isGuest)
{
    if (contact != m_contact.data())
        m_contact = contact;
    m_contactKey = key;
    m_isGuest = isGuest;
    // Both signals are needed: contact, isGuest and sourceKeyNumber notify through contactChanged,
    // while partyName, avatarKey and initials notify through previewChanged.
    emit contactChanged();
    emit previewChanged();
}

CoreKey CommsNotification::sourceIdentity() const
{
    // A room invitation is known by its room's key, the other types by the key given to
    // setGuestContact.
    return m_type == MyRoomNotification ? m_roomKey : m_contactKey;
}

bool CommsNotification::close()
{
    if (m_closing)
        return true;
    m_closing = true;
    hide();
    // A page's handler may be on the stack: the window goes afterwards.
    deleteLater();
    return true;
}

bool CommsNotification::event(QEvent *event)
{
    // The base class goes first, since whether a close is accepted is known only after it has
    // handled the event; a refused close keeps the window.
    const bool handled = QmlWindow::event(event);
    // Closed by the window system: the window goes as when the page closes it.
    if (event->type() == QEvent::Close && event->isAccepted() && !m_closing) {
        m_closing = true;
        deleteLater();
    }
    return handled;
}
