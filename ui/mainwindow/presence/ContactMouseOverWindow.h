#pragma once

// The hover card: a small frameless card that pops up next to the mouse
// pointer when it rests on a contact, a chat preview or a conversation of
// the main window (or on a participant of a communication). It shows the
// picture, name and presence, the call and chat actions of its own actions
// provider and, for chat previews, the message and its time; with Ctrl held
// when it is shown, the extended card (the address and every action).
//
// The card never takes the keyboard focus, opens on the screen under the
// pointer and hides itself a while after it was shown unless the pointer is
// on it. Its owner keeps it for reuse and deletes it.

#include "ui/framework/window/QmlWindow.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>

class CoreActionsProvider;
class UiController;

class ContactMouseOverWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QObject *actionsProvider READ actionsProviderObject CONSTANT)
    Q_PROPERTY(QObject *contact READ contact WRITE setContactObject NOTIFY contactChanged)
    Q_PROPERTY(QObject *conversation READ conversation WRITE setConversationObject NOTIFY conversationChanged)
    Q_PROPERTY(bool isExtended READ isExtended NOTIFY isExtendedChanged)
    Q_PROPERTY(bool isArchivedConversation READ isArchivedConversation NOTIFY isArchivedConversationChanged)
    Q_PROPERTY(bool isMyRoom READ isMyRoom NOTIFY contactChanged)
    Q_PROPERTY(bool isConferaSpace READ isConferaSpace NOTIFY conversationChanged)
    Q_PROPERTY(QString chatMessage READ chatMessage NOTIFY chatMessageChanged)
    Q_PROPERTY(QString chatMessageTimestamp READ chatMessageTimestamp NOTIFY chatMessageChanged)
    Q_PROPERTY(int defaultCallActionId READ defaultCallActionId NOTIFY defaultCallActionIdChanged)

public:
    // How long a shown card stays when the pointer is not on it.
    static constexpr int HideDelayMs = 5000;
    // The gap between the pointer and the card.
    static constexpr int PointerGap = 16;
    // How long the card waits for the pointer that left its row to arrive
    // on it before it goes.
    static constexpr int TravelDelayMs = 400;

    explicit ContactMouseOverWindow(UiController *uiController, QWindow *parent = nullptr);
    ~ContactMouseOverWindow() override;

    static QString pageUrl();

    // Publishes the presence helper and loads the page; false without a UI
    // controller or when the page does not load.
    bool loadPage();

    // Shows the card for a contact. With isParticipant the object is a
    // communication's participant, whose contact is shown.
    void setContact(QObject *object, bool isParticipant, const QString &chatMessage,
                    const QString &timestamp, bool isArchivedConversation, bool isMyRoom);
    // Shows the card for a conversation (a space or a chat history entry).
    void setGroup(QObject *group, const QString &chatMessage, const QString &timestamp,
                  bool isArchivedConversation, bool isConferaSpace);
    // The main window's call mode: the action the card's call button takes.
    void setDefaultCallActionId(int actionId);
    // The next card opens beside this point of the screen instead of the
    // pointer (the keyboard asks for the card of a row).
    void showNextAt(const QPoint &globalPoint);
    // Shows the extended card of a contact (its address and every action),
    // as Ctrl held over a row does: the contact's details.
    void showDetails(QObject *contact);
    // The pointer left the row the card belongs to: the card goes unless
    // the pointer reaches it within TravelDelayMs.
    void hideAfterTravel();
    bool isTravelPending() const { return m_travelTimer.isActive(); }

    // Where the card's top-left corner goes for a pointer at `pointer` on a
    // screen whose rectangle is `screen`: beside the pointer, inside the
    // screen at its right and bottom edges.
    static QPoint placement(const QPoint &pointer, const QSize &card, const QRect &screen);

    CoreActionsProvider *actionsProvider() const { return m_actionsProvider; }
    QObject *contact() const { return m_contact.data(); }
    QObject *conversation() const { return m_conversation.data(); }
    bool isExtended() const { return m_isExtended; }
    bool isArchivedConversation() const { return m_isArchivedConversation; }
    bool isMyRoom() const { return m_isMyRoom; }
    bool isConferaSpace() const { return m_isConferaSpace; }
    QString chatMessage() const { return m_chatMessage; }
    QString chatMessageTimestamp() const { return m_chatMessageTimestamp; }
    int defaultCallActionId() const { return m_defaultCallActionId; }

    // The style colour name of a presence state's mark, as the main
    // window's lists show it.
    Q_INVOKABLE QString stateColorName(int state) const;
    // The initials of the card's picture (OutsideText::initials).
    Q_INVOKABLE QString initialsOf(const QString &name) const;

    // The hide timer's interval (HideDelayMs unless a test shortens it).
    void setHideDelay(int milliseconds) { m_hideTimer.setInterval(milliseconds); }
    bool isHidePending() const { return m_hideTimer.isActive(); }

signals:
    void defaultCallActionIdChanged();
    void chatMessageChanged();
    void isArchivedConversationChanged();
    void contactChanged();
    void conversationChanged();
    void isExtendedChanged();

public slots:
    // Hides the card unless the mouse pointer is on it.
    Q_INVOKABLE void hideIfMouseOutside();

protected:
    // The pointer leaving the card lets it go, after the travel delay.
    bool event(QEvent *event) override;
    // Where the mouse pointer is, and which modifier keys are held now.
    virtual QPoint pointerPosition() const;
    virtual Qt::KeyboardModifiers heldModifiers() const;

private:
    QObject *actionsProviderObject() const;
    // What QML writes to `contact` and `conversation`.
    void setContactObject(QObject *object);
    void setConversationObject(QObject *object);
    // anotherSubject: the card is to show another contact or conversation
    // than it did.
    void showCard(const QString &chatMessage, const QString &timestamp, bool isArchivedConversation,
                  bool anotherSubject);
    // The card's content changed its size after it was placed (the extended
    // card lays out its address and actions later): size and place it again
    // at the same point, so that it stays on the screen.
    void followContentSize();

    QPointer<QObject> m_contact;
    QPointer<QObject> m_conversation;
    UiController *m_uiController = nullptr;
    bool m_isExtended = false;
    // The next card shows extended whatever keys are held.
    bool m_detailsWanted = false;
    bool m_isArchivedConversation = false;
    bool m_isMyRoom = false;
    bool m_isConferaSpace = false;
    int m_defaultCallActionId = 0;
    QString m_chatMessage;
    QString m_chatMessageTimestamp;
    QTimer m_hideTimer;
    QTimer m_travelTimer;
    // Where the next card opens when set; the pointer otherwise.
    QPoint m_nextAnchor;
    bool m_hasNextAnchor = false;
    // Where the shown card was placed from, and the screen area it keeps to.
    QPoint m_placedAt;
    QRect m_placedArea;
    CoreActionsProvider *m_actionsProvider = nullptr;
};
