#pragma once

// Follows one named property of an object and reports its current value,
// converted to the type it was asked for, whenever the property's change
// signal fires. Menu code and pages use watchers to follow state without
// knowing the object's class; a CorePropertyApplier writes what a watcher
// reports into a property of another object.
//
// A property without a change signal is read once; a property the object
// does not have is logged and reports an invalid value. The watched object
// may go first: the watcher then keeps its last value.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QVariant>

class CorePropertyWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value NOTIFY valueChanged)
    Q_PROPERTY(bool boolValue READ boolValue NOTIFY valueChanged)

public:
    explicit CorePropertyWatcher(QObject *parent = nullptr);
    // valueType: the meta-type id the value is converted to (QMetaType::Bool,
    // QMetaType::QString, ...). owner becomes the watcher's parent.
    CorePropertyWatcher(QObject *object, const QByteArray &propertyName, int valueType, QObject *owner);
    ~CorePropertyWatcher() override;

    QVariant value() const { return m_value; }
    bool boolValue() const { return m_value.toBool(); }
    QByteArray propertyName() const { return m_propertyName; }

signals:
    void valueChanged(const QVariant &value);
    void boolValueChanged(bool value);

private slots:
    void refresh();

private:
    QPointer<QObject> m_object;
    QByteArray m_propertyName;
    int m_valueType = QMetaType::UnknownType;
    QVariant m_value;
};

// Writes a watcher's value into a named property of a target object, now and
// on every change. A child of the watcher; the target may go first.
class CorePropertyApplier : public QObject
{
    Q_OBJECT

public:
    CorePropertyApplier(QObject *target, const QByteArray &propertyName, CorePropertyWatcher *watcher);
    ~CorePropertyApplier() override;

private slots:
    void apply(const QVariant &value);

private:
    QPointer<QObject> m_target;
    QByteArray m_propertyName;
};
