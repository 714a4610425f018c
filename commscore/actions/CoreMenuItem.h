#pragma once

// An item of a core-built menu (a menu of the core's own, or one entry of
// it): a context object, a name and a kind, and optionally the item it
// belongs under. The core calls two operations as the item's state is
// needed: modelRefresh when the menu around the item is rebuilt, and
// itemRefresh when the item itself is asked for its state. Both may be
// overridden; the core's own versions count the calls and report them.

#include <QObject>
#include <QPointer>
#include <QString>

class CoreMenuItem : public QObject
{
    Q_OBJECT

public:
    CoreMenuItem(QObject *contextObject, const QString &name, int kind);
    CoreMenuItem(QObject *contextObject, const QString &name, int kind, CoreMenuItem *parentItem);
    ~CoreMenuItem() override;

    QObject *contextObject() const { return m_contextObject.data(); }
    QString name() const { return m_name; }
    int kind() const { return m_kind; }
    CoreMenuItem *parentItem() const { return m_parentItem.data(); }

    virtual void modelRefresh();
    virtual void itemRefresh();

    int modelRefreshCount() const { return m_modelRefreshCount; }
    int itemRefreshCount() const { return m_itemRefreshCount; }

signals:
    void modelRefreshed();
    void itemRefreshed();

private:
    QPointer<QObject> m_contextObject;
    const QString m_name;
    const int m_kind;
    QPointer<CoreMenuItem> m_parentItem;
    int m_modelRefreshCount = 0;
    int m_itemRefreshCount = 0;
};
