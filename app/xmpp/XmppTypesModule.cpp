// The only code of the client that links the XMPP client library. It is a
// module of its own, loaded after the first window has drawn (see
// registerLateQmlTypes): the library and the media framework it brings are
// mapped and relocated at every start otherwise.

#include <QQmlEngine>
#include <QString>

#include <QXmppLogger.h>

extern "C" {

// The library's logger, for the XMPP debug console page.
Q_DECL_EXPORT void lumerisRegisterXmppTypes(const char *uri, int majorVersion, int minorVersion,
                                            const QString &uncreatableReason)
{
    qmlRegisterUncreatableType<QXmppLogger>(uri, majorVersion, minorVersion, "QXmppLogger",
                                            uncreatableReason);
}

} // extern "C"
