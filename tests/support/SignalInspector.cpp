#include "SignalInspector.h"

#include <QMetaMethod>
#include <QObject>

namespace {

// Names QObject's protected query through a derived class, which the language
// allows; the member pointer itself belongs to QObject.
struct ConnectionQuery : QObject
{
    static auto query() { return &ConnectionQuery::isSignalConnected; }
};

} // namespace

bool SignalInspector::isConnected(const QObject *sender, const char *signature)
{
    const QMetaObject *meta = sender->metaObject();
    const int index = meta->indexOfSignal(QMetaObject::normalizedSignature(signature).constData());
    if (index < 0)
        qFatal("%s has no signal %s", meta->className(), signature);
    return (sender->*ConnectionQuery::query())(meta->method(index));
}
