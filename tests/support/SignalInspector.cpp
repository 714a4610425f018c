#include "tests/support/SignalInspector.h"

#include <QMetaMethod>
#include <QObject>

namespace {

// Names QObject's protected query through a derived class, which the language
// allows; the member pointer itself belongs to QObject.
struct ConnectionQuery : QObject
{
    static auto query() { return &ConnectionQuery::isSignalConnected; }
    static auto count() { return &ConnectionQuery::receivers; }
};

} // namespace

namespace {

QByteArray checkedSignature(const QObject *sender, const char *signature)
{
    const QMetaObject *meta = sender->metaObject();
    const QByteArray normalized = QMetaObject::normalizedSignature(signature);
    if (meta->indexOfSignal(normalized.constData()) < 0)
        qFatal("%s has no signal %s", meta->className(), signature);
    return normalized;
}

} // namespace

bool SignalInspector::isConnected(const QObject *sender, const char *signature)
{
    const QMetaObject *meta = sender->metaObject();
    const int index = meta->indexOfSignal(checkedSignature(sender, signature).constData());
    return (sender->*ConnectionQuery::query())(meta->method(index));
}

int SignalInspector::receiverCount(const QObject *sender, const char *signature)
{
    // receivers() takes the form SIGNAL() makes: the code 2, then the name.
    const QByteArray coded = QByteArray::number(QSIGNAL_CODE) + checkedSignature(sender, signature);
    return (sender->*ConnectionQuery::count())(coded.constData());
}
