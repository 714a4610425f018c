/*
 * Mirrors a property of one object, and can copy it into a property of another, by property name
 * and meta-object alone. The change signal runs refresh(), which reads and converts the value,
 * stores it if it differs and then emits; an applier listens to valueChanged and writes what it
 * receives into its target.
 */
#include "commscore/CorePropertyWatcher.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QMetaMethod>
#include <QMetaProperty>

CorePropertyWatcher::CorePropertyWatcher(QObject *parent)
    : QObject(parent)
{
}

CorePropertyWatcher::CorePropertyWatcher(QObject *object, const QByteArray &propertyName, int valueType,
                                         QObject *owner)
    : QObject(owner)
    , m_object(object)
    , m_propertyName(propertyName)
    , m_valueType(valueType)
{
    if (!object) {
        LOG_CAT(4, "core") << "No object to watch property" << propertyName << "of";
        return;
    }
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfProperty(propertyName.constData());
    if (index < 0) {
        LOG_CAT(4, "core") << meta->className() << "has no property" << propertyName;
        return;
    }
    const QMetaProperty property = meta->property(index);
    if (property.hasNotifySignal()) {
        // The notify signal is known only at run time, so signal and slot are joined as
        // QMetaMethods. The slot is found by its signature text: renaming refresh() or giving it a
        // parameter breaks the lookup without a compile error.
        const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("refresh()"));
        if (!connect(object, property.notifySignal(), this, slot))
            LOG_CAT(4, "core") << "Change of property" << propertyName << "cannot be followed";
    }
    refresh();
}

CorePropertyWatcher::~CorePropertyWatcher() = default;

void CorePropertyWatcher::refresh()
{
    if (!m_object)
        return;
    QVariant value = m_object->property(m_propertyName.constData());
    // An unknown type means no conversion is wanted. When a conversion fails, the last good value
    // stays and nothing is emitted.
    if (m_valueType != QMetaType::UnknownType && value.isValid() && !value.convert(m_valueType)) {
        LOG_CAT(4, "core") << "Property" << m_propertyName << "is not of the type" << m_valueType;
        return;
    }
    if (value == m_value && value.isValid() == m_value.isValid())
        return;
    // Stored before the signals go out, so a receiver that calls value() already sees the new one.
    m_value = value;
    emit valueChanged(m_value);
    emit boolValueChanged(m_value.toBool());
}

CorePropertyApplier::CorePropertyApplier(QObject *target, const QByteArray &propertyName,
                                         CorePropertyWatcher *watcher)
    : QObject(watcher)
    , m_target(target)
    , m_propertyName(propertyName)
{
    if (!target || !watcher) {
        LOG_CAT(4, "core") << "Property" << propertyName << "forwarded without" << (target ? "watcher" : "target");
        return;
    }
    CHECKED_CONNECT(watcher, &CorePropertyWatcher::valueChanged, this, &CorePropertyApplier::apply);
    // The watcher read its first value in its own constructor, before this connection existed, so
    // that value is applied by hand.
    if (watcher->value().isValid())
        apply(watcher->value());
}

CorePropertyApplier::~CorePropertyApplier() = default;

void CorePropertyApplier::apply(const QVariant &value)
{
    if (!m_target)
        return;
    if (!m_target->setProperty(m_propertyName.constData(), value))
        LOG_CAT(4, "core") << "Property" << m_propertyName << "could not be written";
}
