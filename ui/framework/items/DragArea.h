#pragma once

// The mouse area of a list delegate of the main window: reports presses,
// clicks and hovering like a mouse area and starts a native drag of the
// selected contacts or communications when the pointer moves far enough.
// The drag itself is run by the application object, which receives the
// request queued, after the mouse event has been handled.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

class DragArea : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> contacts READ contacts WRITE setContacts NOTIFY contactsChanged)
    Q_PROPERTY(int dragType READ dragType WRITE setDragType NOTIFY dragTypeChanged)
    Q_PROPERTY(QByteArray data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(QString mimeType READ mimeType WRITE setMimeType NOTIFY mimeTypeChanged)
    Q_PROPERTY(QObject *source READ source NOTIFY sourceChanged)
    Q_PROPERTY(bool dragEnabled READ dragEnabled WRITE setDragEnabled NOTIFY dragEnabledChanged)
    Q_PROPERTY(int supportedActions READ supportedActions WRITE setSupportedActions NOTIFY supportedActionsChanged)
    Q_PROPERTY(int proposedAction READ proposedAction WRITE setProposedAction NOTIFY proposedActionChanged)
    Q_PROPERTY(int acceptedMouseButtons READ acceptedButtons WRITE setAcceptedButtons NOTIFY acceptedMouseButtonsChanged)
    Q_PROPERTY(bool containsMouse READ containsMouse NOTIFY containsMouseChanged)
    Q_PROPERTY(bool hoverEnabled READ hoverEnabled WRITE setHoverEnabled NOTIFY hoverEnabledChanged)

public:
    explicit DragArea(QQuickItem *parent = nullptr);
    ~DragArea() override;

    // The kept contacts that still exist.
    QList<QObject *> contacts() const;
    // Keeps the core contacts of the list, sorted by their sort names;
    // anything else in the list is dropped.
    void setContacts(const QList<QObject *> &contacts);
    int dragType() const { return m_dragType; }
    void setDragType(int dragType);
    QByteArray data() const { return m_data; }
    void setData(const QByteArray &data) { m_data = data; }
    QString mimeType() const { return m_mimeType; }
    void setMimeType(const QString &mimeType) { m_mimeType = mimeType; }
    QObject *source() const { return nullptr; }
    bool dragEnabled() const { return m_dragEnabled; }
    void setDragEnabled(bool enabled);
    int supportedActions() const { return m_supportedActions; }
    void setSupportedActions(int actions);
    int proposedAction() const { return m_proposedAction; }
    void setProposedAction(int action);
    int acceptedButtons() const { return int(acceptedMouseButtons()); }
    void setAcceptedButtons(int buttons) { setAcceptedMouseButtons(Qt::MouseButtons(buttons)); }
    bool containsMouse() const { return m_containsMouse; }
    bool hoverEnabled() const { return acceptHoverEvents(); }
    void setHoverEnabled(bool enabled);

    // The picture dragged along: one row per contact with its avatar and
    // display name in nameColor (the style's text colour), drawn at the
    // screen scale; null for no contacts.
    static QImage dragPicture(const QList<QObject *> &contacts, qreal scale, const QColor &nameColor);

signals:
    void startDrag(const QString &mimeType, const QByteArray &data, const QImage &picture);
    void contactsChanged();
    void dataChanged();
    void dragTypeChanged();
    void mimeTypeChanged();
    void sourceChanged();
    void dragEnabledChanged();
    void acceptedMouseButtonsChanged(int buttons);
    void supportedActionsChanged();
    void proposedActionChanged();
    void pressed(int button, int modifiers, const QPoint &position);
    void clicked(int button, int modifiers, const QPoint &position);
    void doubleClicked(int button, int modifiers, const QPoint &position);
    void containsMouseChanged();
    void hoverEnabledChanged(bool enabled);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    void connectToApplication();

    // Contacts may go between the press and the drag.
    QList<QPointer<QObject>> m_contacts;
    int m_dragType = 0;
    QString m_mimeType;
    QByteArray m_data;
    bool m_dragEnabled = true;
    int m_supportedActions = Qt::MoveAction;
    int m_proposedAction = Qt::MoveAction;
    bool m_dragStarted = false;
    QPointF m_pressPosition;
    bool m_containsMouse = false;
};
