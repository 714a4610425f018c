#include "ShareObjectAccess.h"

#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QVariant>

namespace {

QMetaProperty shareProperty(const QObject *object, const char *name)
{
    if (!object)
        return QMetaProperty();
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfProperty(name);
    return index < 0 ? QMetaProperty() : meta->property(index);
}

} // namespace

namespace ShareObjectAccess {

QObject *shareOf(const QObject *session)
{
    return session ? session->property("share").value<QObject *>() : nullptr;
}

int state(const QObject *share)
{
    const QVariant value = share ? share->property("state") : QVariant();
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : -1;
}

bool isPreviewEnabled(const QObject *share)
{
    const QVariant value = share ? share->property("previewEnabled") : QVariant();
    return !value.isValid() || value.toBool();
}

bool start(QObject *share, bool on)
{
    return share && QMetaObject::invokeMethod(share, "start", Qt::DirectConnection, Q_ARG(bool, on));
}

QMetaMethod stateSignal(const QObject *share)
{
    return shareProperty(share, "state").notifySignal();
}

QMetaMethod previewSignal(const QObject *share)
{
    return shareProperty(share, "previewEnabled").notifySignal();
}

} // namespace ShareObjectAccess
