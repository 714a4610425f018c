#pragma once

// Reports a press that lands outside a given item of the same window, and
// the window losing activation, so that pop-ups can close themselves when
// the user clicks elsewhere. It never consumes a press: the click that closes
// a pop-up still reaches the control under the pointer.

#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

class OutsideItemPressArea : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY itemChanged)

public:
    explicit OutsideItemPressArea(QQuickItem *parent = nullptr);
    ~OutsideItemPressArea() override;

    // The watched item, or null when it has gone. Not owned.
    QQuickItem *item() const { return m_item; }
    void setItem(QQuickItem *item);

signals:
    void pressOutsideItem(const QPointF &position);
    void windowDeactivated();
    void itemChanged(QQuickItem *item);

public slots:
    void onWindowActiveChanged();
    void onWindowChanged(QQuickWindow *window);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPointer<QQuickItem> m_item;
};
