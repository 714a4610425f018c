#pragma once

// Delivers the UI language change to the client's objects that are not
// widgets: registered objects get the framework's language-change event in
// their own event(), then registered callbacks run. Process-wide; made on
// first use, destroyed at process exit (or by release()). GUI thread only.

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class LanguageEventCatcher;
class QEvent;

class LanguageChangeNotifier : public QObject
{
    Q_OBJECT

public:
    ~LanguageChangeNotifier() override;

    // The live notifier, made when there is none; null only when no
    // application object exists to make it for.
    static LanguageChangeNotifier *instance();
    // Destroys the notifier now; the next call of instance() makes a new one.
    static void release();

    // An object registered here gets every language-change event once.
    static void addObject(QObject *object);
    // Runs the callback now and after every language change, while context
    // lives.
    static void addCallback(const std::function<void()> &callback, QObject *context);

    // The objects registered now, in registration order.
    QList<QObject *> objects() const;

    // Hands the event to every registered object, then emits languageChanged.
    void deliver(QEvent *event);

signals:
    void languageChanged();

public slots:
    void removeObject(QObject *object);

private:
    LanguageChangeNotifier();

    QList<QObject *> m_objects;
    std::unique_ptr<LanguageEventCatcher> m_eventCatcher;
};
