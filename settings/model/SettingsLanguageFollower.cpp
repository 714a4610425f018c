/*
 * Passes the application's language change on to registered objects. addObject makes the one
 * follower on first use, and its filter on the application object sends every object still alive
 * an event of its own.
 */
#include "settings/model/SettingsLanguageFollower.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// The application owns the follower; this pointer turns null when it is deleted, so instance()
// never returns a dangling one.
QPointer<SettingsLanguageFollower> s_follower;

} // namespace

SettingsLanguageFollower::SettingsLanguageFollower()
    : QObject(QCoreApplication::instance())
{
    QCoreApplication::instance()->installEventFilter(this);
}

SettingsLanguageFollower::~SettingsLanguageFollower() = default;

SettingsLanguageFollower *SettingsLanguageFollower::instance()
{
    if (!s_follower && QCoreApplication::instance())
        s_follower = new SettingsLanguageFollower();
    return s_follower.data();
}

void SettingsLanguageFollower::addObject(QObject *object)
{
    SettingsLanguageFollower *follower = instance();
    if (!follower || !object) {
        LOG(4) << "A settings object cannot follow the language: no application or no object";
        return;
    }
    follower->m_objects.insert(object);
    // destroyed comes from the base destructor, so forget may use the pointer only as a key.
    CHECKED_CONNECT(object, &QObject::destroyed, follower, &SettingsLanguageFollower::forget);
}

void SettingsLanguageFollower::forget(QObject *object)
{
    m_objects.remove(object);
}

bool SettingsLanguageFollower::eventFilter(QObject *watched, QEvent *event)
{
    // An application-wide filter sees the events of other objects too; without the test on
    // watched, each of their language changes would start another round.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
        // A copy: an object may go away while it handles the event.
        QList<QPointer<QObject>> objects;
        objects.reserve(m_objects.size());
        for (QObject *object : qAsConst(m_objects))
            objects.append(object);
        for (const QPointer<QObject> &object : qAsConst(objects)) {
            if (object) {
                QEvent change(QEvent::LanguageChange);
                QCoreApplication::sendEvent(object, &change);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
