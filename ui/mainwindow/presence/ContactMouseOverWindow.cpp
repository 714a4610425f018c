/*
 * Shows a card beside the pointer for a contact or a group conversation and hides it once the
 * pointer is elsewhere. setContact and setGroup store a new subject, clear the other kind and
 * rebind the actions; both end in showCard, which signals what changed, places the window and
 * starts the hide timer. That timer and the travel timer, started when the pointer leaves the
 * card, both end in hideIfMouseOutside. followContentSize places the card again from the stored
 * anchor when its page changes size.
 */
#include "ui/mainwindow/presence/ContactMouseOverWindow.h"

#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/contacts/Contact.h"
#include "commscore/session/CommsSessionParticipant.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "platform/OutsideText.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/presence/PresenceHelper.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>
#include <QVariantList>
#include <QtMath>

ContactMouseOverWindow::ContactMouseOverWindow(UiController *uiController, QWindow *parent)
    : QmlWindow(false, false, true, parent)
    , m_uiController(uiController)
{
    // The card takes the size of its page, and never the keyboard focus.
    setResizeMode(QQuickView::SizeViewToRootObject);
    setFlags(flags() | Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);

    // Single shot: each start leads to one check by hideIfMouseOutside, and starting a running
    // timer begins its delay anew.
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(HideDelayMs);
    CHECKED_CONNECT(&m_hideTimer, &QTimer::timeout, this, &ContactMouseOverWindow::hideIfMouseOutside);
    m_travelTimer.setSingleShot(true);
    m_travelTimer.setInterval(TravelDelayMs);
    CHECKED_CONNECT(&m_travelTimer, &QTimer::timeout, this, &ContactMouseOverWindow::hideIfMouseOutside);

    if (m_uiController) {
        // Chat, call, video call, the other call, join room, contact details.
        const QVariantList offered{CoreAction::Chat,     CoreAction::Call,     CoreAction::VideoCall,
                                   CoreAction::OcpCall,  CoreAction::JoinRoom, CoreAction::ContactDetails};
        m_actionsProvider = m_uiController->createActionsProvider(this, true, offered);
    }
    if (!m_actionsProvider)
        LOG(3) << "The hover card has no actions provider; it shows no actions";
}

ContactMouseOverWindow::~ContactMouseOverWindow() = default;

QString ContactMouseOverWindow::pageUrl()
{
    return QStringLiteral("qrc:/windows/MainWindow/ContactMouseOver.qml");
}

bool ContactMouseOverWindow::loadPage()
{
    if (!m_uiController) {
        LOG(4) << "The hover card has no UI controller; its page is not loaded";
        return false;
    }
    // Set before the page loads, so that its bindings find the name on their first evaluation.
    setContextProperty(QStringLiteral("presenceHelper"), m_uiController->presenceHelper());
    return QmlWindow::loadPage(pageUrl());
}

QObject *ContactMouseOverWindow::actionsProviderObject() const
{
    return m_actionsProvider;
}

void ContactMouseOverWindow::setContact(QObject *object, bool isParticipant, const QString &chatMessage,
                                        const QString &timestamp, bool isArchivedConversation, bool isMyRoom)
{
    // The object is compared as handed over; a participant stands for its
    // contact only in what the card shows.
    QObject *shown = object;
    if (isParticipant) {
        auto *participant = qobject_cast<CommsSessionParticipant *>(object);
        shown = participant ? participant->contact() : nullptr;
    }
    Contact *contact = qobject_cast<Contact *>(shown);
    // isMyRoom is part of the subject: the same contact with the other flag counts as another one
    // and is bound and signalled again.
    const bool another = contact != m_contact.data() || isMyRoom != m_isMyRoom;
    if (another) {
        m_conversation.clear();
        m_isConferaSpace = true;
        emit conversationChanged();
        if (m_actionsProvider)
            m_actionsProvider->bindItem(isParticipant ? object : contact);
        m_contact = contact;
        m_isMyRoom = isMyRoom;
        emit contactChanged();
    }
    showCard(chatMessage, timestamp, isArchivedConversation, another);
}

void ContactMouseOverWindow::setGroup(QObject *group, const QString &chatMessage, const QString &timestamp,
                                      bool isArchivedConversation, bool isConferaSpace)
{
    const bool another = group != m_conversation.data();
    if (another) {
        m_contact.clear();
        m_isMyRoom = false;
        // Without this the actions of the last contact would remain bound while the card shows a
        // group.
        if (m_actionsProvider)
            m_actionsProvider->bindItem(nullptr);
        emit contactChanged();
        m_conversation = group;
        m_isConferaSpace = isConferaSpace;
        emit conversationChanged();
    }
    showCard(chatMessage, timestamp, isArchivedConversation, another);
}

void ContactMouseOverWindow::setContactObject(QObject *object)
{
    // The empty texts also clear a chat message left from an earlier card, and the call shows the
    // card.
    setContact(object, false, QString(), QString(), false, false);
}

void ContactMouseOverWindow::setConversationObject(QObject *object)
{
    setGroup(object, QString(), QString(), false, true);
}

void ContactMouseOverWindow::setDefaultCallActionId(int actionId)
{
    if (actionId == m_defaultCallActionId)
        return;
    m_defaultCallActionId = actionId;
    emit defaultCallActionIdChanged();
}

// The point serves one showCard call, which places the card by it even if nothing else changed,
// and then drops it.
void ContactMouseOverWindow::showNextAt(const QPoint &globalPoint)
{
    m_nextAnchor = globalPoint;
    m_hasNextAnchor = true;
}

void ContactMouseOverWindow::showDetails(QObject *contact)
{
    // The flag need only last for this call, since setContact reaches showCard before it returns.
    // It makes the card extended without Ctrl held.
    m_detailsWanted = true;
    setContact(contact, false, QString(), QString(), false, false);
    m_detailsWanted = false;
}

void ContactMouseOverWindow::hideAfterTravel()
{
    if (isVisible())
        m_travelTimer.start();
}

void ContactMouseOverWindow::showCard(const QString &chatMessage, const QString &timestamp,
                                      bool isArchivedConversation, bool anotherSubject)
{
    bool contentChanged = chatMessage != m_chatMessage || timestamp != m_chatMessageTimestamp
        || isArchivedConversation != m_isArchivedConversation;
    if (chatMessage != m_chatMessage || timestamp != m_chatMessageTimestamp) {
        m_chatMessage = chatMessage;
        m_chatMessageTimestamp = timestamp;
        emit chatMessageChanged();
    }
    if (isArchivedConversation != m_isArchivedConversation) {
        m_isArchivedConversation = isArchivedConversation;
        emit isArchivedConversationChanged();
    }
    const bool extended = m_detailsWanted || heldModifiers().testFlag(Qt::ControlModifier);
    contentChanged = contentChanged || extended != m_isExtended;
    if (extended != m_isExtended) {
        m_isExtended = extended;
        emit isExtendedChanged();
    }

    // A hide still pending from leaving the card must not strike the one shown now.
    m_travelTimer.stop();
    // The pointer resting again on the row of the card that shows (on its
    // way to the card, say) keeps the card where it is: placed anew beside
    // the pointer, it would move away from it. Only another row, other
    // content or a point the keyboard names places it again.
    // Details asked for on the card that shows them stay where they are,
    // under the pointer that asked: the card only grows.
    const bool samePlace = !contentChanged || m_detailsWanted;
    if (!anotherSubject && samePlace && !m_hasNextAnchor && isVisible()) {
        m_hideTimer.start();
        return;
    }
    const QPoint pointer = m_hasNextAnchor ? m_nextAnchor : pointerPosition();
    m_hasNextAnchor = false;
    QScreen *screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen && screen != this->screen())
        setScreen(screen);

    // Not QmlWindow::show: the card must not take the activation.
    QWindow::show();
    raise();
    if (QQuickItem *root = rootObject()) {
        // Sized before placement, which works from the width and height. Rounding up keeps
        // fractions of the page visible, 240.2 becoming 241, and an empty page still gives a
        // window of 1 by 1.
        resize(qMax(1, qCeil(root->width())), qMax(1, qCeil(root->height())));
        // The same root comes by at each show; the unique connection keeps one size change from
        // calling the slot several times.
        connect(root, &QQuickItem::heightChanged, this, &ContactMouseOverWindow::followContentSize,
                Qt::UniqueConnection);
        connect(root, &QQuickItem::widthChanged, this, &ContactMouseOverWindow::followContentSize,
                Qt::UniqueConnection);
    }

    // followContentSize uses this point and area again, so a growing card stays with its anchor
    // even if the pointer has moved on.
    m_placedAt = pointer;
    m_placedArea = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size());
    setPosition(placement(pointer, size(), m_placedArea));
    m_hideTimer.start();
}

void ContactMouseOverWindow::followContentSize()
{
    const QQuickItem *root = rootObject();
    if (!root || !isVisible())
        return;
    const QSize wanted(qMax(1, qCeil(root->width())), qMax(1, qCeil(root->height())));
    if (wanted == size())
        return;
    resize(wanted);
    setPosition(placement(m_placedAt, wanted, m_placedArea));
}

// Puts the card right of the pointer and vertically centred on it where there is room. As an
// example take PointerGap as 10, a 300 by 200 card and a 1920 by 1080 area at (0, 0). Pointer
// (1000, 500) gives (1010, 400). Pointer (1800, 1050) is too near both edges: 1800 + 310 exceeds
// 1920 and 1050 + 100 exceeds 1080, so the card goes to (1490, 850), left of and above the
// pointer.
QPoint ContactMouseOverWindow::placement(const QPoint &pointer, const QSize &card, const QRect &screen)
{
    // Relative to the screen's corner; the pointer is on that screen, its
    // left and top edges included.
    const QPoint relative = pointer - screen.topLeft();
    const int width = card.width();
    const int height = card.height();

    int dx = PointerGap;
    if (relative.x() + width + PointerGap > screen.width()) {
        // The second gap keeps the card off the area's left edge. If it fits on neither side, its
        // left edge is set one gap from the area's, whatever the pointer's x.
        if (relative.x() - width - 2 * PointerGap >= 0)
            dx = -width - PointerGap;
        else
            dx = PointerGap - relative.x();
    }
    const int half = height >> 1;
    int dy = -half;
    if (relative.y() + height - half > screen.height())
        dy = -height;
    return pointer + QPoint(dx, dy);
}

void ContactMouseOverWindow::hideIfMouseOutside()
{
    m_travelTimer.stop();
    if (!isVisible())
        return;
    // A card under the pointer stays, and no timer is started again here; when the pointer leaves
    // it, event starts the travel timer and this check comes again.
    if (geometry().contains(pointerPosition()))
        return;
    hide();
}

bool ContactMouseOverWindow::event(QEvent *event)
{
    if (event->type() == QEvent::Leave)
        hideAfterTravel();
    return QmlWindow::event(event);
}

QString ContactMouseOverWindow::stateColorName(int state) const
{
    return MainWindowController::presenceColorName(state);
}

QString ContactMouseOverWindow::initialsOf(const QString &name) const
{
    return OutsideText::initials(name);
}

QPoint ContactMouseOverWindow::pointerPosition() const
{
    return QCursor::pos();
}

Qt::KeyboardModifiers ContactMouseOverWindow::heldModifiers() const
{
    // Asks the system for the keys held now. The card takes no keyboard focus, so the state known
    // from key events could be out of date.
    return QGuiApplication::queryKeyboardModifiers();
}
