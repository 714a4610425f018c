// The language change notifier: registered objects get the language-change
// event once each, in registration order and before the callbacks; destroyed
// objects and callback contexts drop out.

#include "ui/framework/text/LanguageChangeNotifier.h"

#include <QApplication>
#include <QEvent>
#include <QTranslator>
#include <QTest>

namespace {

// Shared log of who was notified, in order. Listeners append their object name, and a test
// callback can append its own entry.
QStringList deliveries;

class Listener : public QObject
{
public:
    explicit Listener(const QString &name)
    {
        setObjectName(name);
    }
    bool event(QEvent *event) override
    {
        // Other event types also pass through here and must not be logged. The base class still
        // handles all of them.
        if (event->type() == QEvent::LanguageChange)
            deliveries.append(objectName());
        return QObject::event(event);
    }
};

// A translator the framework takes for a real one (an empty one is
// installed without any event).
class NonEmptyTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
};

// What the framework does when a translator is installed: every top-level
// widget gets a language-change event.
void changeLanguage()
{
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(qApp, &event);
    // A null receiver means all receivers: language-change events that were posted rather than
    // sent are delivered before this returns, so tests can check the result at once without an
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace

class tst_LanguageChangeNotifier : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void objectsThenCallbacks();
    void objectRegisteredTwiceGetsOneEvent();
    void destroyedObjectIsDropped();
    void callbackEndsWithItsContext();
    void callbackWithoutContextOrFunction();
    void realTranslatorInstallReachesObjects();
    void releaseMakesAFreshNotifier();
};

void tst_LanguageChangeNotifier::init()
{
    deliveries.clear();
}

void tst_LanguageChangeNotifier::cleanup()
{
    // Runs after the test's local objects are gone. Dropping the notifier keeps one test's
    // registrations out of the next.
    LanguageChangeNotifier::release();
}

void tst_LanguageChangeNotifier::objectsThenCallbacks()
{
    Listener first(QStringLiteral("first"));
    Listener second(QStringLiteral("second"));
    QObject context;
    int calls = 0;
    LanguageChangeNotifier::addObject(&first);
    // Registered between the two objects on purpose: the expected order below still has it last,
    // which shows that objects go before callbacks whatever the order of registration.
    LanguageChangeNotifier::addCallback([&] { ++calls; deliveries.append(QStringLiteral("callback")); }, &context);
    LanguageChangeNotifier::addObject(&second);
    QCOMPARE(calls, 1); // run once at registration
    // Removes the "callback" entry that the run at registration has just logged.
    deliveries.clear();

    changeLanguage();
    QCOMPARE(deliveries, QStringList({"first", "second", "callback"}));
    QCOMPARE(calls, 2);
}

void tst_LanguageChangeNotifier::objectRegisteredTwiceGetsOneEvent()
{
    Listener listener(QStringLiteral("twice"));
    LanguageChangeNotifier::addObject(&listener);
    LanguageChangeNotifier::addObject(&listener);
    QCOMPARE(LanguageChangeNotifier::instance()->objects().size(), 1);
    changeLanguage();
    QCOMPARE(deliveries, QStringList({"twice"}));
}

void tst_LanguageChangeNotifier::destroyedObjectIsDropped()
{
    auto *gone = new Listener(QStringLiteral("gone"));
    Listener kept(QStringLiteral("kept"));
    LanguageChangeNotifier::addObject(gone);
    LanguageChangeNotifier::addObject(&kept);
    delete gone;
    // Checked before any language change, so the object must leave the list on destruction and not
    // at the next event.
    QCOMPARE(LanguageChangeNotifier::instance()->objects(), QList<QObject *>({&kept}));
    changeLanguage();
    QCOMPARE(deliveries, QStringList({"kept"}));
}

void tst_LanguageChangeNotifier::callbackEndsWithItsContext()
{
    auto *context = new QObject;
    int calls = 0;
    LanguageChangeNotifier::addCallback([&] { ++calls; }, context);
    changeLanguage();
    // One run at registration and one for the change. After the context is deleted the count must
    // stay at 2.
    QCOMPARE(calls, 2);
    delete context;
    changeLanguage();
    QCOMPARE(calls, 2);
}

void tst_LanguageChangeNotifier::callbackWithoutContextOrFunction()
{
    int calls = 0;
    // Without a context the callback is dropped altogether and does not even get its first run.
    // The empty function below must be ignored too, since calling it would throw
    // std::bad_function_call.
    LanguageChangeNotifier::addCallback([&] { ++calls; }, nullptr);
    QObject context;
    LanguageChangeNotifier::addCallback(std::function<void()>(), &context);
    changeLanguage();
    QCOMPARE(calls, 0);
}

void tst_LanguageChangeNotifier::realTranslatorInstallReachesObjects()
{
    Listener listener(QStringLiteral("listener"));
    LanguageChangeNotifier::addObject(&listener);
    NonEmptyTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Retries while processing events, because changeLanguage is not used here to flush posted
    // ones. The translator is removed only afterwards, as removal is a language change too.
    QTRY_COMPARE(deliveries, QStringList({"listener"}));
    QCoreApplication::removeTranslator(&translator);
}

void tst_LanguageChangeNotifier::releaseMakesAFreshNotifier()
{
    Listener listener(QStringLiteral("old"));
    LanguageChangeNotifier::addObject(&listener);
    // QPointer becomes null when its object is deleted, so the check after release() shows that
    // the deletion is immediate.
    QPointer<LanguageChangeNotifier> first = LanguageChangeNotifier::instance();
    LanguageChangeNotifier::release();
    QVERIFY(first.isNull());
    QVERIFY(LanguageChangeNotifier::instance());
    QVERIFY(LanguageChangeNotifier::instance()->objects().isEmpty());
    // The old listener is still alive but hears nothing, because its registration went with the
    // old notifier.
    changeLanguage();
    QVERIFY(deliveries.isEmpty());
}

QTEST_MAIN(tst_LanguageChangeNotifier)
#include "tst_languagechangenotifier.moc"
