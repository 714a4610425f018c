#pragma once

// Writes one value into a named property of an object when invoked: a menu
// entry connects its trigger to invoke() and so sets a flag of a page's
// object without knowing its class. The object may go first: invoking then
// writes nothing.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QVariant>

class CorePropertySetter : public QObject
{
    Q_OBJECT

public:
    // owner becomes the setter's parent.
    CorePropertySetter(QObject *object, const QByteArray &propertyName, const QVariant &value, QObject *owner);
    ~CorePropertySetter() override;

    QByteArray propertyName() const { return m_propertyName; }

public slots:
    // Writes the value; false (logged) when the object is gone or refuses it.
    bool invoke();

private:
    QPointer<QObject> m_object;
    QByteArray m_propertyName;
    QVariant m_value;
};
