/*
 * Turns mouse input on an item into either a click or a native drag. A press records the starting
 * point, a move beyond the platform's drag distance emits startDrag once, and a release emits
 * clicked only if no drag began. startDrag is tied at construction to a method of the application
 * object, found by name, and carries the data with a picture of the selected contacts. Those
 * contacts are held by guarded pointers, so they may be destroyed while the item lives.
 */
#include "ui/framework/items/DragArea.h"

#include "commscore/capture/Capture.h"
#include "commscore/contacts/Contact.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/style/UiStyle.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QFontMetrics>
#include <QLineF>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>

namespace {

// The drag picture's look, in device-independent pixels.
const char DragFontFamily[] = "Roboto";
constexpr int DragFontPixelSize = 13;
constexpr int DragRowHeight = 36;
constexpr int DragTextMargin = 60;
constexpr int DragMinimumWidth = 120;
constexpr int DragAvatarSize = 32;
constexpr int DragAvatarLeft = 2;
constexpr int DragNameLeft = 44;
constexpr int DragNameBaseline = 23;
const char DefaultAvatarResource[] = ":/images/avatars/defaultAvatar.svg";

// The method of the client's application object that runs a native drag.
const char NativeDragMethod[] = "startNativeDrag(QString,QByteArray,QImage)";

QPoint eventPosition(const QMouseEvent *event)
{
    return event->localPos().toPoint();
}

} // namespace

DragArea::DragArea(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
    // Presses of other buttons are not delivered here and can reach items below.
    setAcceptedMouseButtons(Qt::LeftButton);
    connectToApplication();
}

DragArea::~DragArea() = default;

void DragArea::connectToApplication()
{
    QCoreApplication *application = QCoreApplication::instance();
    // The lookup goes by the text of the signature, so the constant must stay in Qt's normalized
    // form, without spaces after the commas, and fit the arguments of startDrag. The result is -1
    // when there is no such method.
    const int method = application ? application->metaObject()->indexOfMethod(NativeDragMethod) : -1;
    if (method < 0) {
        LOG(4) << "The application object runs no native drags; drag areas start none";
        return;
    }
    // Queued, so the application's method runs from the event loop after mouseMoveEvent has
    // returned, not in the middle of mouse handling.
    CHECKED_CONNECT(this, QMetaMethod::fromSignal(&DragArea::startDrag), application,
                    application->metaObject()->method(method), Qt::QueuedConnection);
}

QList<QObject *> DragArea::contacts() const
{
    QList<QObject *> live;
    live.reserve(m_contacts.size());
    for (const QPointer<QObject> &contact : m_contacts) {
        // The guarded pointer turns null when its contact is destroyed; such entries are skipped
        // but stay in m_contacts.
        if (contact)
            live.append(contact.data());
    }
    return live;
}

void DragArea::setContacts(const QList<QObject *> &contacts)
{
    if (contacts != this->contacts()) {
        QList<QObject *> kept;
        kept.reserve(contacts.size());
        for (QObject *object : contacts) {
            // Drops null pointers and objects of other types, which is what makes the static_casts
            // in the sort below valid.
            if (qobject_cast<Contact *>(object))
                kept.append(object);
        }
        // Few contacts are selected at a time; a bubble sort keeps the
        // order of equal names.
        bool swapped = true;
        // Repeats until a pass makes no swap. C, A, B becomes A, B, C in the first pass, and the
        // second confirms it. Swapping only on a result above 0 also guarantees an end when names
        // are equal.
        while (swapped) {
            swapped = false;
            for (int i = 0; i + 1 < kept.size(); ++i) {
                const QString first = static_cast<Contact *>(kept.at(i))->sortName();
                const QString second = static_cast<Contact *>(kept.at(i + 1))->sortName();
                if (QString::localeAwareCompare(first, second) > 0) {
                    kept.swapItemsAt(i, i + 1);
                    swapped = true;
                }
            }
        }
        m_contacts.clear();
        m_contacts.reserve(kept.size());
        for (QObject *contact : qAsConst(kept))
            m_contacts.append(contact);
    }
    emit contactsChanged();
}

void DragArea::setDragType(int dragType)
{
    if (dragType == m_dragType)
        return;
    m_dragType = dragType;
    emit dragTypeChanged();
}

void DragArea::setDragEnabled(bool enabled)
{
    if (enabled == m_dragEnabled)
        return;
    m_dragEnabled = enabled;
    emit dragEnabledChanged();
}

void DragArea::setSupportedActions(int actions)
{
    if (actions == m_supportedActions)
        return;
    m_supportedActions = actions;
    emit supportedActionsChanged();
}

void DragArea::setProposedAction(int action)
{
    if (action == m_proposedAction)
        return;
    m_proposedAction = action;
    emit proposedActionChanged();
}

void DragArea::setHoverEnabled(bool enabled)
{
    // The flag lives in QQuickItem itself, so there is no member to keep in step with it.
    if (enabled == acceptHoverEvents())
        return;
    setAcceptHoverEvents(enabled);
    emit hoverEnabledChanged(enabled);
}

// The base handler is not called: it would ignore the event, and the item would then get neither
// the moves nor the release.
void DragArea::mousePressEvent(QMouseEvent *event)
{
    // An enclosing list or flickable must not take the press over.
    setKeepMouseGrab(true);
    m_dragStarted = false;
    // Screen coordinates keep the measured distance right even if the item itself moves under the
    // pointer.
    m_pressPosition = event->screenPos();
    emit pressed(int(event->button()), int(event->modifiers()), eventPosition(event));
}

void DragArea::mouseReleaseEvent(QMouseEvent *event)
{
    setKeepMouseGrab(false);
    ungrabMouse();
    // A press that turned into a drag must not also count as a click.
    if (!m_dragStarted)
        emit clicked(int(event->button()), int(event->modifiers()), eventPosition(event));
}

// The release that follows still emits clicked, so receivers get that signal as well as
// doubleClicked.
void DragArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClicked(int(event->button()), int(event->modifiers()), eventPosition(event));
}

void DragArea::hoverEnterEvent(QHoverEvent *event)
{
    m_containsMouse = true;
    emit containsMouseChanged();
    event->accept();
}

void DragArea::hoverLeaveEvent(QHoverEvent *event)
{
    m_containsMouse = false;
    emit containsMouseChanged();
    event->accept();
}

// Starts at most one drag per press, as m_dragStarted is cleared only by the next press. While
// dragging is disabled the flag stays false, so the release remains a click.
void DragArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragEnabled || m_dragStarted)
        return;
    // The straight-line distance counts: with a drag distance of 10, a move by 6 across and 8 down
    // has length 10 and starts the drag.
    if (QLineF(event->screenPos(), m_pressPosition).length() < QGuiApplication::styleHints()->startDragDistance())
        return;
    m_dragStarted = true;

    QImage picture;
    const QList<QObject *> shown = contacts();
    // Without live contacts the picture stays null, but the drag still starts with its data.
    if (!shown.isEmpty()) {
        const QQuickWindow *itemWindow = window();
        const UiStyle *style = UiStyle::instance();
        picture = dragPicture(shown, Capture::screenScale(itemWindow ? itemWindow->screen() : nullptr),
                              style ? style->getColor(QStringLiteral("PrimaryText")) : QColor(Qt::transparent));
    }
    emit startDrag(m_mimeType, m_data, picture);
}

// Draws one row per contact, avatar on the left and name beside it, in a picture sized for the
// given screen scale. The first loop measures the names to find the width, the second paints.
QImage DragArea::dragPicture(const QList<QObject *> &contacts, qreal scale, const QColor &nameColor)
{
    if (contacts.isEmpty())
        return QImage();

    QFont font(QString::fromLatin1(DragFontFamily));
    font.setPixelSize(qRound(DragFontPixelSize * scale));
    font.setWeight(QFont::Medium);
    const int rowHeight = int(DragRowHeight * scale);
    const QFontMetrics metrics(font);
    int textWidth = 0;
    for (QObject *object : contacts) {
        if (const auto *contact = qobject_cast<Contact *>(object))
            textWidth = qMax(textWidth, metrics.horizontalAdvance(contact->displayName()));
    }

    // The text was measured in the scaled font, so only the margin is multiplied here. At scale
    // 1.5 a text width of 100 gives 100 + 90 = 190, above the minimum of 180; two contacts make
    // the height 2 * 54 = 108.
    const int width = qMax(int(textWidth + DragTextMargin * scale), int(DragMinimumWidth * scale));
    QImage picture(width, contacts.size() * rowHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting.
    picture.fill(Qt::transparent);

    QPainter painter(&picture);
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setFont(font);
    painter.setPen(nameColor);
    const int avatarSize = int(DragAvatarSize * scale);
    int top = 0;
    for (QObject *object : contacts) {
        const auto *contact = qobject_cast<Contact *>(object);
        // An object that is no contact takes no row: top does not advance, and the unused height
        // stays transparent at the bottom.
        if (!contact)
            continue;
        QImage avatar = contact->avatarImage();
        if (avatar.isNull())
            avatar = QImage(QString::fromLatin1(DefaultAvatarResource));
        if (!avatar.isNull()) {
            // The proportions are kept, so at scale 1 an avatar of 100 by 50 becomes 32 by 16.
            avatar = avatar.scaled(avatarSize, avatarSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            painter.drawImage(QPoint(DragAvatarLeft, top + 1), avatar);
        }
        // The y given to drawText is the text's baseline, not its top. At scale 2 the second row
        // starts at 72 and its baseline lies at 72 + 46 = 118.
        painter.drawText(QPointF(DragNameLeft * scale, top + DragNameBaseline * scale), contact->displayName());
        top += rowHeight;
    }
    return picture;
}
