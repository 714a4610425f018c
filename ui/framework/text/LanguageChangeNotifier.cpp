/*
 * Passes a language change on to registered objects and callbacks through one process-wide
 * notifier. Both registration functions fetch it through instance(), which makes it on first use.
 * deliver() sends the event to the objects first and then emits languageChanged, to which the
 * callbacks are connected. The registrations belong to the notifier, so after release() a new one
 * starts with none.
 */
#include "ui/framework/text/LanguageChangeNotifier.h"

#include "ui/framework/text/LanguageEventCatcher.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QApplication>

#include <mutex>

namespace {

// The QPointer turns null when the notifier is deleted, which is how instance() knows to make
// another.
QPointer<LanguageChangeNotifier> &liveNotifier()
{
    static QPointer<LanguageChangeNotifier> notifier;
    return notifier;
}

void destroyNotifierAtExit()
{
    LanguageChangeNotifier::release();
}

} // namespace

LanguageChangeNotifier::LanguageChangeNotifier()
    : m_eventCatcher(new LanguageEventCatcher(this))
{
}

LanguageChangeNotifier::~LanguageChangeNotifier() = default;

LanguageChangeNotifier *LanguageChangeNotifier::instance()
{
    if (!liveNotifier()) {
        // The hidden widget needs the widget application.
        if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
            LOG(4) << "No widget application: no language change notifier";
            return nullptr;
        }
        // One registration is enough, because the routine deletes whichever notifier is live then,
        // even one made after a release().
        static std::once_flag exitHandler;
        // The widget must go before the application does.
        std::call_once(exitHandler, [] { qAddPostRoutine(destroyNotifierAtExit); });
        liveNotifier() = new LanguageChangeNotifier;
    }
    return liveNotifier().data();
}

void LanguageChangeNotifier::release()
{
    delete liveNotifier().data();
}

void LanguageChangeNotifier::addObject(QObject *object)
{
    LanguageChangeNotifier *notifier = instance();
    if (!notifier || !object) {
        LOG(4) << "Object not registered for language changes";
        return;
    }
    // A second entry in the list would hand the object the same event twice.
    if (notifier->m_objects.contains(object))
        return;
    notifier->m_objects.append(object);
    CHECKED_CONNECT(object, &QObject::destroyed, notifier, &LanguageChangeNotifier::removeObject);
}

void LanguageChangeNotifier::addCallback(const std::function<void()> &callback, QObject *context)
{
    if (!context || !callback) {
        LOG(4) << "Language change callback without context or function not registered";
        return;
    }
    LanguageChangeNotifier *notifier = instance();
    if (!notifier) {
        LOG(4) << "Language change callback not registered";
    } else {
        const std::function<void()> copy = callback;
        if (!connect(notifier, &LanguageChangeNotifier::languageChanged, context, copy))
            LOG(4) << "Language change callback could not be connected";
    }
    // Runs even when no notifier exists or the connection failed, so the caller's texts are set at
    // least once.
    callback();
}

QList<QObject *> LanguageChangeNotifier::objects() const
{
    return m_objects;
}

void LanguageChangeNotifier::deliver(QEvent *event)
{
    // A copy: handlers may register or remove objects.
    const QList<QObject *> objects = m_objects;
    QList<QPointer<QObject>> guarded;
    for (QObject *object : objects)
        guarded.append(object);
    for (const QPointer<QObject> &object : qAsConst(guarded)) {
        // An object that a handler destroyed during this pass is skipped.
        if (object)
            object->event(event);
    }
    emit languageChanged();
}

void LanguageChangeNotifier::removeObject(QObject *object)
{
    // Compares the pointer only: when destroyed is emitted, the object's derived parts are already
    // gone.
    m_objects.removeAll(object);
}
