#pragma once

// An item of a core-built menu (a menu of the core's own, or one entry of
// it): a context object, a name and a kind, and optionally the item it
// belongs under. The core calls two operations as the item's state is
// needed: modelRefresh when the menu around the item is rebuilt, and
// itemRefresh when the item itself is asked for its state. Both may be
// overridden; the core's own versions count the calls and report them.
//
// An item of the object kind (ObjectKind) stands for the object that its
// context object holds in the property of its name: that object is the
// item's actions source, and actionsSourceChanged follows the property. An
// item may be given a condition (a watcher of a boolean property) that
// decides its state; without one the item is on.

#include <QObject>
#include <QPointer>
#include <QString>

class CorePropertyWatcher;

class CoreMenuItem : public QObject
{
    Q_OBJECT

public:
    // The kind of an item that stands for an object property (the
    // meta-type number of an object pointer).
    static constexpr int ObjectKind = 39;

    CoreMenuItem(QObject *contextObject, const QString &name, int kind);
    CoreMenuItem(QObject *contextObject, const QString &name, int kind, CoreMenuItem *parentItem);
    ~CoreMenuItem() override;

    QObject *contextObject() const { return m_contextObject.data(); }
    QString name() const { return m_name; }
    int kind() const { return m_kind; }
    CoreMenuItem *parentItem() const { return m_parentItem.data(); }

    virtual void modelRefresh();
    virtual void itemRefresh();

    // The object the context object holds in the item's property (object
    // kind only; null otherwise, or when the context object is gone).
    QObject *actionsSource() const;
    // The item's state follows the condition's boolean value from now on
    // (not owned; null: the item is on).
    void setCondition(CorePropertyWatcher *condition);
    bool state() const;

    int modelRefreshCount() const { return m_modelRefreshCount; }
    int itemRefreshCount() const { return m_itemRefreshCount; }

signals:
    void modelRefreshed();
    void itemRefreshed();
    void actionsSourceChanged(QObject *source);
    void stateChanged(bool state);

private:
    void followSource();
    void followCondition();

    QPointer<QObject> m_contextObject;
    const QString m_name;
    const int m_kind;
    QPointer<CoreMenuItem> m_parentItem;
    int m_modelRefreshCount = 0;
    int m_itemRefreshCount = 0;
    CorePropertyWatcher *m_sourceWatcher = nullptr;
    QPointer<QObject> m_source;
    QPointer<CorePropertyWatcher> m_condition;
    bool m_conditionGiven = false;
    bool m_state = true;
};
