// The call services of the stand-in core: each request's course (busy, the
// announced state, idle, finished) for a success, a refusal and a time-out,
// requests that follow each other while one is under way, refreshes, changes
// made by the other side, and the provider file's "callServices".

#include "commscore/services/callservices/CallService.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/services/callservices/NoAnswerCallService.h"
#include "commscore/services/callservices/ProviderCallServices.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Drives call services through a manager that plays the provider, and compares what each service
// announces with what the provider then holds. Each test starts from a newly loaded manager with
// short delays; it makes a request on a service, lets the event loop deliver the answer or the
// time-out, and reads the order of signals from a Recorder. A request runs from busy through the
// announced values to idle and then finished, so waiting for requestFinished is enough to have the
// whole sequence. The last test reads provider data from JSON and loads it into a manager of its
// own.
const QString refusedNumber = QStringLiteral("+1 900 555 0199");

// Writes down what a service announces, in order.
class Recorder : public QObject
{
public:
    // The recorder is the context object of each connection, so the connections end when it is
    // destroyed and no lambda runs on a dead list. The bool goes through arg as a number, which is
    // why the expected lists say "active 1" and "active 0".
    explicit Recorder(CallService *service)
    {
        connect(service, &CallService::idleChanged, this,
                [this](bool idle) { events << (idle ? QStringLiteral("idle") : QStringLiteral("busy")); });
        connect(service, &CallService::activeChanged, this,
                [this](bool on) { events << QStringLiteral("active %1").arg(on); });
        connect(service, &CallService::forwardNumberChanged, this,
                [this](const QString &number) { events << QStringLiteral("number %1").arg(number); });
        connect(service, &CallService::numberOfRingsChanged, this,
                [this](int rings) { events << QStringLiteral("rings %1").arg(rings); });
        connect(service, &CallService::remoteOfficeNumberChanged, this,
                [this](const QString &number) { events << QStringLiteral("office %1").arg(number); });
        connect(service, &CallService::requestFinished, this,
                [this](int error) { events << QStringLiteral("finished %1").arg(error); });
    }
    QStringList events;
};

} // namespace

class TestCallServices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void requestCourse_data();
    void requestCourse();
    void requestsWhileBusyCombine();
    void refreshAnnouncesEverything();
    void otherSideChangesAService();
    void serviceGoneWhileWaiting();
    void providerFile_data();
    void providerFile();

private:
    std::unique_ptr<CallServiceManager> m_manager;
};

void TestCallServices::init()
{
    m_manager = std::make_unique<CallServiceManager>();
    ProviderCallServices data = ProviderCallServices::allOff();
    // Only this forward starts with a number, so it can be switched on without a number being set
    // first. The data must be filled in before load, which makes the services from it.
    data.services[CallService::ForwardBusy].forwardNumber = QStringLiteral("+1 555 0142");
    data.refusedNumbers << refusedNumber;
    m_manager->load(data);
    m_manager->setAnswerDelayMs(0);
    // With answers due after 0 ms, a limit of 20 ms is reached only when the provider does not
    // answer, and the time-out rows stay quick.
    m_manager->setRequestTimeoutMs(20);
}

void TestCallServices::requestCourse_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("answering");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("detailNumber");
    // What the service announces between busy and idle.
    QTest::addColumn<QStringList>("announced");

    using S = CallService;
    const QStringList none;
    QTest::newRow("do not disturb on") << int(S::DoNotDisturb) << "active" << "1" << true << int(S::NoError) << 0
                                       << QStringList{"active 1"};
    // After a failure the service announces all four values it still holds, in a fixed order, and
    // not just the one asked for. A listener that already showed the requested value is thereby
    // put back to the kept one. Here -1 is the ring count of a service that has none.
    QTest::newRow("do not disturb, no answer")
        << int(S::DoNotDisturb) << "active" << "1" << false << int(S::ErrorTimedOut) << 0
        << QStringList{"active 0", "number ", "rings -1", "office "};
    QTest::newRow("forward always to a number") << int(S::ForwardAlways) << "number" << "+1 555 0100" << true
                                                << int(S::NoError) << 0 << QStringList{"number +1 555 0100"};
    // Forward always starts without a number, so switching it on is refused with 400; the same
    // request on forward when busy is granted below, because init gave that one a number.
    QTest::newRow("forward always on without a number")
        << int(S::ForwardAlways) << "active" << "1" << true << int(S::ErrorRefused) << 400
        << QStringList{"active 0", "number ", "rings -1", "office "};
    // The spaces and hyphens differ from the entry in the refused list, yet the request is
    // refused, so numbers are compared without regard to how they are spaced. The number announced
    // afterwards is the one from init.
    QTest::newRow("forward when busy to a refused number, written otherwise")
        << int(S::ForwardBusy) << "number" << " +1900-555-0199" << true << int(S::ErrorRefused) << 403
        << QStringList{"active 0", "number +1 555 0142", "rings -1", "office "};
    QTest::newRow("forward when busy on") << int(S::ForwardBusy) << "active" << "1" << true << int(S::NoError) << 0
                                          << QStringList{"active 1"};
    // This service already rings 4 times, so the request is granted without any announcement, but
    // it still goes through busy, idle and finished.
    QTest::newRow("no answer after 4 rings") << int(S::ForwardNoAnswer) << "rings" << "4" << true
                                             << int(S::NoError) << 0 << none;
    QTest::newRow("no answer after 2 rings") << int(S::ForwardNoAnswer) << "rings" << "2" << true
                                             << int(S::NoError) << 0 << QStringList{"rings 2"};
    // 11 rings is out of range and refused with 416; the service goes back to announcing its 4
    // rings.
    QTest::newRow("no answer after 11 rings")
        << int(S::ForwardNoAnswer) << "rings" << "11" << true << int(S::ErrorRefused) << 416
        << QStringList{"active 0", "number ", "rings 4", "office "};
    QTest::newRow("not reachable, no answer")
        << int(S::ForwardNotReachable) << "number" << "+1 555 0100" << false << int(S::ErrorTimedOut) << 0
        << QStringList{"active 0", "number ", "rings -1", "office "};
    QTest::newRow("remote office number") << int(S::RemoteOffice) << "office" << "+44 20 7946 0000" << true
                                          << int(S::NoError) << 0 << QStringList{"office +44 20 7946 0000"};
    QTest::newRow("remote office refused")
        << int(S::RemoteOffice) << "office" << refusedNumber << true << int(S::ErrorRefused) << 403
        << QStringList{"active 0", "number ", "rings -1", "office "};
    QTest::newRow("call waiting on") << int(S::CallWaiting) << "active" << "1" << true << int(S::NoError) << 0
                                     << QStringList{"active 1"};
    QTest::newRow("hidden numbers rejected, no answer")
        << int(S::AnonymousCallRejection) << "active" << "1" << false << int(S::ErrorTimedOut) << 0
        << QStringList{"active 0", "number ", "rings -1", "office "};
}

void TestCallServices::requestCourse()
{
    QFETCH(int, kind);
    QFETCH(QString, request);
    QFETCH(QString, argument);
    QFETCH(bool, answering);
    QFETCH(int, error);
    QFETCH(int, detailNumber);
    QFETCH(QStringList, announced);

    CallService *service = m_manager->service(kind);
    QVERIFY(service);
    // A copy taken before the request, to compare with once a refusal or a time-out must have left
    // the state as it was.
    const CallService::State before = service->state();
    m_manager->setAnswering(answering);
    Recorder recorder(service);
    QSignalSpy finished(service, &CallService::requestFinished);
    // Whoever hears an announcement reads the same in the requested state.
    QStringList misread;
    connect(service, &CallService::forwardNumberChanged, &recorder, [&misread, service](const QString &number) {
        if (service->requestedState().forwardNumber != number)
            misread << number;
    });
    connect(service, &CallService::remoteOfficeNumberChanged, &recorder, [&misread, service](const QString &number) {
        if (service->requestedState().remoteOfficeNumber != number)
            misread << number;
    });

    if (request == QLatin1String("active"))
        service->setActive(argument == QLatin1String("1"));
    else if (request == QLatin1String("number"))
        service->setForwardNumber(argument);
    else if (request == QLatin1String("rings"))
        service->setNumberOfRings(argument.toInt());
    else
        service->setRemoteOfficeNumber(argument);

    // The answer never comes within the call.
    QCOMPARE(recorder.events, QStringList{QStringLiteral("busy")});
    QVERIFY(!service->isIdle());
    // Runs the event loop until the answer or the time-out. Since finished is the last signal of
    // the course, the recorder's list is complete when this returns.
    QVERIFY(finished.wait());
    const QStringList expected = QStringList{QStringLiteral("busy")} + announced
        + QStringList{QStringLiteral("idle"), QStringLiteral("finished %1").arg(error)};
    QCOMPARE(recorder.events, expected);
    QCOMPARE(misread, QStringList());
    ErrorDetail detail;
    QCOMPARE(service->lastError(&detail), error);
    QCOMPARE(detail.number, detailNumber);
    // A detail text comes only with a provider's refusal; success and time-out both leave the
    // number at 0 and the text empty.
    QCOMPARE(detail.text.isEmpty(), detailNumber == 0);
    QVERIFY(service->isIdle());
    // The provider keeps what it granted and nothing else.
    if (error == CallService::NoError) {
        QCOMPARE(m_manager->providerState(kind), service->state());
        // A granted request must have changed the state, except where the row expects no
        // announcement, as with 4 rings asked of a service that has 4.
        QVERIFY(service->state() != before || announced.isEmpty());
    } else {
        QCOMPARE(service->state(), before);
        // Checked on both sides: neither the service nor the provider may keep any part of a
        // request that was refused or went unanswered.
        QCOMPARE(m_manager->providerState(kind), before);
    }
    // The provider notes a request once whatever becomes of it, so a refused or unanswered one
    // counts too and none is sent again.
    QCOMPARE(m_manager->requests(kind).size(), 1);
}

void TestCallServices::requestsWhileBusyCombine()
{
    CallService *service = m_manager->service(CallService::ForwardAlways);
    Recorder recorder(service);
    QSignalSpy finished(service, &CallService::requestFinished);
    // The number and then the switch, before the first answer: the second
    // request carries the number as well, and is granted.
    service->setForwardNumber(QStringLiteral("+1 555 0100"));
    // Had this request carried the switch alone, it would have been refused with 400 for want of a
    // number, as in the requestCourse row for the same service.
    service->setActive(true);
    QTRY_COMPARE(finished.count(), 2);
    // The service stays busy across both requests: the first answer brings its number and its own
    // finished, but idle waits until the second answer is in. There is one finished for each
    // request, and only one pair of busy and idle.
    QCOMPARE(recorder.events, (QStringList{"busy", "number +1 555 0100", "finished 0", "active 1", "idle",
                                           "finished 0"}));
    QVERIFY(service->isActive());
    QCOMPARE(service->forwardNumber(), QStringLiteral("+1 555 0100"));
}

void TestCallServices::refreshAnnouncesEverything()
{
    CallService *service = m_manager->service(CallService::ForwardNoAnswer);
    Recorder recorder(service);
    QSignalSpy finished(service, &CallService::requestFinished);
    m_manager->refreshAll();
    QVERIFY(finished.wait());
    // A refresh announces all four values even though none of them changed, unlike a granted
    // request, which announces only what is new.
    QCOMPARE(recorder.events,
             (QStringList{"busy", "active 0", "number ", "rings 4", "office ", "idle", "finished 0"}));
    QCOMPARE(m_manager->refreshCount(CallService::ForwardNoAnswer), 1);
    // Refreshes are counted apart from requests, so reading the state does not show up as an
    // attempt to change it.
    QVERIFY(m_manager->requests(CallService::ForwardNoAnswer).isEmpty());

    // A refresh the provider leaves unanswered times out like a request.
    m_manager->setAnswering(false);
    m_manager->refreshService(CallService::ForwardNoAnswer);
    QVERIFY(finished.wait());
    QCOMPARE(finished.last().at(0).toInt(), int(CallService::ErrorTimedOut));
}

void TestCallServices::otherSideChangesAService()
{
    CallService *service = m_manager->service(CallService::DoNotDisturb);
    QSignalSpy active(service, &CallService::activeChanged);
    QSignalSpy idle(service, &CallService::idleChanged);
    QVERIFY(m_manager->setProviderActive(CallService::DoNotDisturb, true));
    // The change is announced within the call itself, with no turn of the event loop. It is no
    // request of this side, so the service does not become busy and nothing is added to the
    // requests.
    QCOMPARE(active.count(), 1);
    QVERIFY(service->isActive());
    QCOMPARE(idle.count(), 0);
    QVERIFY(m_manager->requests(CallService::DoNotDisturb).isEmpty());
    // No service has the kind 99, so the call answers false.
    QVERIFY(!m_manager->setProviderActive(99, true));
}

void TestCallServices::serviceGoneWhileWaiting()
{
    QPointer<CallService> service = m_manager->service(CallService::DoNotDisturb);
    // The delay keeps the answer outstanding while load replaces the services; with 0 ms there
    // would be less certainty about what is being tested.
    m_manager->setAnswerDelayMs(10);
    service->setActive(true);
    // A new sign-in's services replace the old ones; the answer of the old
    // one must not arrive anywhere.
    m_manager->load(ProviderCallServices::allOff());
    // The event loop has not run since load, so load itself destroys the old services. Pointers
    // taken from service() must not be kept across a load.
    QVERIFY(!service);
    // 30 ms is longer than both the answer delay of 10 ms and the time-out of 20 ms, so whatever
    // was still pending has had its turn.
    QTest::qWait(30);
    QVERIFY(!m_manager->service(CallService::DoNotDisturb)->isActive());
}

void TestCallServices::providerFile_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<int>("rings");
    QTest::addColumn<QStringList>("refused");

    // Without a callServices entry every service is there, and forward when not answered gets its
    // 4 rings. This differs from an entry of the wrong type, which gives none.
    QTest::newRow("none named: every service") << QByteArray("{}") << QList<int>{1, 2, 3, 4, 5, 6, 9, 10, 11, 12} << 4
                                                << QStringList();
    QTest::newRow("call waiting and hidden-number rejection")
        << QByteArray(R"({"callServices": {"callWaiting": {"active": true}, "anonymousCallRejection": {}}})")
        << QList<int>{10, 11} << -1 << QStringList();
    // Of the refused numbers only "+1 900" is kept: 7 is not a string and " " is blank.
    QTest::newRow("two named")
        << QByteArray(R"({"callServices": {"doNotDisturb": {"active": true},
                          "forwardNoAnswer": {"number": "+1 555 0100", "rings": 6},
                          "refusedNumbers": ["+1 900", 7, " "]}})")
        << QList<int>{1, 5} << 6 << QStringList{"+1 900"};
    // A ring count of 50 is replaced by 4, and the service itself is kept.
    QTest::newRow("rings out of range") << QByteArray(R"({"callServices": {"forwardNoAnswer": {"rings": 50}}})")
                                        << QList<int>{5} << 4 << QStringList();
    QTest::newRow("not an object") << QByteArray(R"({"callServices": [1]})") << QList<int>() << -1
                                   << QStringList();
    // The entry with a bare true is dropped, while an empty object is enough to name a service, so
    // remote office stays.
    QTest::newRow("a service of the wrong type")
        << QByteArray(R"({"callServices": {"doNotDisturb": true, "remoteOffice": {}}})") << QList<int>{6} << -1
        << QStringList();
}

void TestCallServices::providerFile()
{
    QFETCH(QByteArray, json);
    QFETCH(QList<int>, kinds);
    QFETCH(int, rings);
    QFETCH(QStringList, refused);

    const QJsonObject entry = QJsonDocument::fromJson(json).object();
    const ProviderCallServices data = ProviderCallServices::read(entry.value(QStringLiteral("callServices")));
    QCOMPARE(data.services.keys(), kinds);
    // Where the file does not name this service, the lookup falls back to a default State, whose
    // ring count is -1; that is the -1 in the rows without it.
    QCOMPARE(data.services.value(CallService::ForwardNoAnswer, CallService::State()).numberOfRings, rings);
    QCOMPARE(data.refusedNumbers, refused);

    CallServiceManager manager;
    QSignalSpy ready(&manager, &CallServiceManager::ready);
    manager.load(data);
    // ready comes once and within load, so the spy has to be attached before the call. It comes
    // even when the data holds no service at all, as in the row with an array.
    QCOMPARE(ready.count(), 1);
    QVERIFY(manager.isReady());
    QCOMPARE(manager.services().size(), kinds.size());
    // The manager makes this kind as its own subclass; the check is skipped for rows that do not
    // have the service.
    if (kinds.contains(CallService::ForwardNoAnswer))
        QVERIFY(qobject_cast<NoAnswerCallService *>(manager.service(CallService::ForwardNoAnswer)));
}

QTEST_GUILESS_MAIN(TestCallServices)
#include "tst_callservices.moc"
