/*
 * Keeps a property name and a value and writes them through Qt's property system each time
 * invoke() runs. The object is held by a QPointer, so its deletion turns later calls into a logged
 * false.
 */
#include "commscore/CorePropertySetter.h"

#include "platform/Log.h"

CorePropertySetter::CorePropertySetter(QObject *object, const QByteArray &propertyName, const QVariant &value,
                                       QObject *owner)
    : QObject(owner)
    , m_object(object)
    , m_propertyName(propertyName)
    , m_value(value)
{
    if (!object)
        LOG_CAT(4, "core") << "No object to set property" << propertyName << "of";
}

CorePropertySetter::~CorePropertySetter() = default;

bool CorePropertySetter::invoke()
{
    if (!m_object) {
        LOG_CAT(3, "core") << "Property" << m_propertyName << "not set: its object is gone";
        return false;
    }
    // The write goes by name at run time, so a misspelt property shows up here and not when
    // compiling.
    if (!m_object->setProperty(m_propertyName.constData(), m_value)) {
        LOG_CAT(4, "core") << m_object->metaObject()->className() << "refuses property" << m_propertyName;
        return false;
    }
    return true;
}
