// The web portal launcher against a small HTTP server on the loopback
// address: the portal address it opens, final and passing statuses, the
// pause between polls, a manual close, refused addresses, a missing ticket,
// a run of failed polls, the question holding start back, and a log that
// never holds the ticket, a body or the password.

#include "commscore/account/CoreAccount.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/services/web/CoreWebTicketService.h"
#include "platform/MemoryLogAppender.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/mainwindow/web/WebPortalLauncher.h"
#include "ui/windows/BrowserWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

namespace {

// These three strings are search markers: the ticket travels in the portal address, the password
// goes in through setCredentials(), and the body marker sits in the JSON replies.
// finalStatusClosesTheWindow() looks for each of them in the log, so their text must not occur in
// ordinary log messages.
const QString ticketText = QStringLiteral("T1CKET-secret-4711");
const QString passwordText = QStringLiteral("pa55word-never-logged");
const QByteArray bodyMarker = QByteArrayLiteral("body-marker-never-logged");

// Answers GET requests: the description at /description, then each status
// request with the next of `statuses` (the last one repeats); a status of
// -1 answers HTTP 500.
class PortalServer : public QObject
{
public:
    // One request as it arrived: the path without its query, the raw head including the request
    // line, and the arrival time on the server's own clock.
    struct Request
    {
        QByteArray path;
        QByteArray headers;
        qint64 atMs;
    };

    // listen() gets no port, so the system picks a free one. Addresses can therefore only be built
    // from base() once the constructor has run.
    PortalServer()
    {
        m_clock.start();
        m_server.listen(QHostAddress::LocalHost);
        // One newConnection signal can stand for several waiting connections, hence the loop until
        // none is left.
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // The QTcpServer would own the socket otherwise. As a child of this object it
                // lives until the server object goes, so a pointer used as a key in m_buffers is
                // not reused during a test.
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            }
        });
    }

    // The host is written as a number on purpose: the refusal test uses "localhost" as a different
    // host from this one.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    // Has to be filled before the launcher asks for it; init() does so after construction, because
    // the text contains the port.
    QByteArray description;
    QList<int> statuses{0};
    // A path answered with a JSON text that never ends, without a length.
    QByteArray endlessPath;
    // Counts bytes when they are handed to the socket, not when the client reads them.
    qint64 streamed = 0;
    // Connections of the endless answer the client has not closed yet.
    int endlessOpen = 0;
    QList<Request> requests;

    int count(const QByteArray &path) const
    {
        int n = 0;
        for (const Request &request : requests)
            n += request.path == path ? 1 : 0;
        return n;
    }

private:
    // readyRead may bring only part of a request, so the pieces collect per socket until the blank
    // line that ends an HTTP head. Only then is the request recorded and answered.
    void serve(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        // For "GET /status?x=1 HTTP/1.1" the first split gives "/status?x=1" and the second
        // "/status".
        const QByteArray path = buffer.split(' ').value(1).split('?').value(0);
        // Recorded before the answer is chosen, because the status index below counts this request
        // too.
        requests.append({path, buffer, m_clock.elapsed()});
        buffer.clear();
        if (path == endlessPath) {
            // With no length given, the client can only learn the end from the closing connection,
            // and the JSON string opened here is never closed either.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n"
                          "{\"status\": 2, \"note\": \"");
            ++endlessOpen;
            QObject::connect(socket, &QTcpSocket::disconnected, this, [this] { --endlessOpen; });
            auto *pump = new QTimer(socket);
            QObject::connect(pump, &QTimer::timeout, socket, [this, socket] {
                // Stops feeding once 256 KiB wait unsent, so a client that reads slowly or not at
                // all does not make the send buffer grow for as long as the test runs.
                if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > 256 * 1024)
                    return;
                const QByteArray piece(16 * 1024, 'a');
                socket->write(piece);
                streamed += piece.size();
            });
            pump->start(2);
            return;
        }
        QByteArray status = "200 OK";
        QByteArray body;
        if (path == "/description") {
            body = description;
        } else if (path == "/status") {
            // With statuses {2, 2, 0} the first poll has count 1 and takes index 0, the third
            // takes index 2, and a fourth is held at index 2 and gets 0 again.
            const int index = qMin(count("/status") - 1, statuses.size() - 1);
            const int value = statuses.value(index);
            if (value < 0)
                status = "500 Internal Server Error";
            else
                body = "{\"status\": " + QByteArray::number(value) + ", \"note\": \"" + bodyMarker + "\"}";
        } else {
            status = "404 Not Found";
        }
        // The length is sent for empty bodies as well, so the 404 and 500 answers are complete
        // replies and not broken ones.
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // disconnectFromHost() first sends what is still queued; an abort here could cut the reply
        // short.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QElapsedTimer m_clock;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// Builds the description by joining text, without JSON escaping, so the addresses passed in must
// not contain quotes or backslashes. The ticket is the same one init() gives to the ticket
// service.
QByteArray descriptionFor(const QString &portal, const QString &status)
{
    return "{\"portalUrl\": \"" + portal.toUtf8() + "\", \"statusUrl\": \"" + status.toUtf8()
        + "\", \"ticket\": \"" + ticketText.toUtf8() + "\", \"note\": \"" + bodyMarker + "\"}";
}

} // namespace

// Each test gets a new PortalServer and account from init(), sets the server's answers, then
// builds one launcher with makeLauncher() and calls start() or askToOpenPortal(). Results are read
// from two sides: the launcher's signals, state and window, and the list of requests the server
// recorded. cleanup() takes all of it down again, including the static loopback switch.
class tst_WebPortalLauncher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void finalStatusClosesTheWindow_data();
    void finalStatusClosesTheWindow();
    void passingStatusKeepsPollingWithAPause();
    void manualCloseWhilePollingFails();
    void secondStartWhileAskingDoesNothing();
    void refusedAddresses_data();
    void refusedAddresses();
    void noTicketNoPortal();
    void failedPollsEndInFailure();
    void endlessReplyEndsInFailure_data();
    void endlessReplyEndsInFailure();
    void allowedAddress_data();
    void allowedAddress();

private:
    WebPortalLauncher *makeLauncher();

    // One guard serves the whole run, while the server, account and launcher below are made anew
    // for each test.
    std::unique_ptr<CoreProcessGuard> m_core;
    std::unique_ptr<PortalServer> m_server;
    CoreAccount *m_account = nullptr;
    WebPortalLauncher *m_launcher = nullptr;
};

void tst_WebPortalLauncher::initTestCase()
{
    m_core = std::make_unique<CoreProcessGuard>();
    // No web engine in unit tests: the portal window is built without its page.
    BrowserWindow::setLoadOnConstruction(false);
}

void tst_WebPortalLauncher::cleanupTestCase()
{
    m_core.reset();
}

void tst_WebPortalLauncher::init()
{
    WebPortalLauncher::setLoopbackHttpAllowed(true);
    m_server = std::make_unique<PortalServer>();
    // The portal address already has a query, so a test can see that adding the user and the
    // ticket keeps "lang=en".
    m_server->description = descriptionFor(m_server->base() + QStringLiteral("/portal?lang=en"),
                                           m_server->base() + QStringLiteral("/status"));
    m_account = new CoreAccount(QStringLiteral("tester@lumeris.test"), QStringLiteral("Test User"), {}, {});
    // noTicketNoPortal() overwrites this with an empty ticket before it starts the launcher.
    CoreWebTicketService::forAccount(m_account)->setNextTicket(ticketText);
}

// Takes things down in reverse order of use: the launcher first, since it was built on the account
// and talks to the server, then message boxes left open, then the account and the server.
void tst_WebPortalLauncher::cleanup()
{
    delete m_launcher;
    m_launcher = nullptr;
    // secondStartWhileAskingDoesNothing() ends with its question unanswered; a box left open would
    // otherwise carry over into the next test.
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (qobject_cast<MessageBoxDialog *>(widget))
            delete widget;
    }
    delete m_account;
    m_account = nullptr;
    m_server.reset();
    WebPortalLauncher::setLoopbackHttpAllowed(false);
}

// Call it once per test: m_launcher is the only pointer cleanup() deletes, and a second call would
// overwrite it.
WebPortalLauncher *tst_WebPortalLauncher::makeLauncher()
{
    m_launcher = new WebPortalLauncher(m_account);
    m_launcher->setRequestAddress(m_server->base() + QStringLiteral("/description"));
    m_launcher->setCredentials(QStringLiteral("tester@lumeris.test"), passwordText);
    m_launcher->setFixedHeaderValue(QStringLiteral("portal-client-7"));
    return m_launcher;
}

void tst_WebPortalLauncher::finalStatusClosesTheWindow_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("completed");

    QTest::newRow("0 completes") << 0 << true;
    QTest::newRow("1 fails") << 1 << false;
    QTest::newRow("30 fails") << 30 << false;
}

// Follows one complete run: the window opens with the right address, the final status closes it,
// and exactly one of the two result signals comes. Headers and log are checked last, when all
// traffic is over.
void tst_WebPortalLauncher::finalStatusClosesTheWindow()
{
    QFETCH(int, status);
    QFETCH(bool, completed);

    // Made before the launcher, so that messages from its setup are searched as well.
    MemoryLogAppender log;
    // A passing status first keeps the window open for one poll pause, so
    // the test sees it before the final status closes it; a fast answer to
    // the first poll could close it between two looks.
    m_server->statuses = {2, status};
    WebPortalLauncher *launcher = makeLauncher();
    QSignalSpy completes(launcher, &WebPortalLauncher::portalCompleted);
    QSignalSpy failures(launcher, &WebPortalLauncher::portalFailed);

    launcher->start();
    QTRY_VERIFY(launcher->browserWindow());
    // The QPointer turns null when the window is deleted, which is how the later check sees that
    // it has really gone and is not just hidden.
    QPointer<BrowserWindow> window = launcher->browserWindow();
    const QUrlQuery query(window->url());
    QCOMPARE(window->url().path(), QStringLiteral("/portal"));
    QCOMPARE(query.queryItemValue(QStringLiteral("lang")), QStringLiteral("en"));
    // The "@" may be percent-encoded in the address, so the value is compared fully decoded.
    QCOMPARE(query.queryItemValue(QStringLiteral("user"), QUrl::FullyDecoded), QStringLiteral("tester@lumeris.test"));
    QCOMPARE(query.queryItemValue(QStringLiteral("ticket"), QUrl::FullyDecoded), ticketText);
    QVERIFY(!window->url().toString().contains(passwordText));
    QVERIFY(window->webCachePath().isEmpty());
    QCOMPARE(window->modality(), Qt::ApplicationModal);

    // Waiting for the sum of both signals ends the wait on a wrong result too; the next line then
    // tells which of them came.
    QTRY_COMPARE_WITH_TIMEOUT(completes.count() + failures.count(), 1, 10000);
    QCOMPARE(completes.count(), completed ? 1 : 0);
    QTRY_VERIFY(!window);
    QCOMPARE(launcher->state(), WebPortalLauncher::Idle);

    // Both requests carried the client's headers.
    QCOMPARE(m_server->count("/description"), 1);
    for (const PortalServer::Request &request : qAsConst(m_server->requests)) {
        QVERIFY(request.headers.contains(WebPortalLauncher::identificationHeader() + ": Lumeris/"));
        QVERIFY(request.headers.contains(WebPortalLauncher::fixedHeader() + ": portal-client-7"));
    }
    // Nothing secret, and no body, reached the log.
    for (const QString &secret : {ticketText, passwordText, QString::fromLatin1(bodyMarker)})
        QVERIFY2(!log.contains(secret), qPrintable(secret));
}

void tst_WebPortalLauncher::passingStatusKeepsPollingWithAPause()
{
    m_server->statuses = {2, 2, 0};
    WebPortalLauncher *launcher = makeLauncher();
    QSignalSpy completes(launcher, &WebPortalLauncher::portalCompleted);
    launcher->start();
    // The second request reaching the server shows that the first answer, 2, neither closed the
    // window nor ended the polling.
    QTRY_COMPARE(m_server->count("/status"), 2);
    QVERIFY(launcher->browserWindow());
    QCOMPARE(launcher->state(), WebPortalLauncher::Polling);
    QTRY_COMPARE_WITH_TIMEOUT(completes.count(), 1, 10000);
    QCOMPARE(m_server->count("/status"), 3);

    QList<qint64> polls;
    for (const PortalServer::Request &request : qAsConst(m_server->requests)) {
        if (request.path == "/status")
            polls.append(request.atMs);
    }
    // Three polls give two gaps. The times are taken on arrival at the server, so a late first
    // request can make a gap look shorter than the real pause; 50 ms are allowed for that.
    for (int i = 1; i < polls.size(); ++i)
        QVERIFY2(polls.at(i) - polls.at(i - 1) >= WebPortalLauncher::PollPauseMs - 50,
                 qPrintable(QString::number(polls.at(i) - polls.at(i - 1))));
}

// The server answers 2 to every poll, so the portal would not end by itself and the single failure
// must come from closing the window.
void tst_WebPortalLauncher::manualCloseWhilePollingFails()
{
    m_server->statuses = {2};
    WebPortalLauncher *launcher = makeLauncher();
    QSignalSpy failures(launcher, &WebPortalLauncher::portalFailed);
    launcher->start();
    QTRY_COMPARE(m_server->count("/status"), 1);

    launcher->browserWindow()->close();

    QTRY_COMPARE(failures.count(), 1);
    QCOMPARE(launcher->state(), WebPortalLauncher::Idle);
    // No status request is left to come.
    const int polls = m_server->count("/status");
    // Checked before events run, so a poll still scheduled shows here without waiting out a whole
    // pause.
    QVERIFY(!launcher->isPollPending());
    QCoreApplication::processEvents();
    QCOMPARE(m_server->count("/status"), polls);
    QCOMPARE(failures.count(), 1);
}

// While the question is open, start() must leave both the ticket service and the network alone.
// The question itself is never answered here.
void tst_WebPortalLauncher::secondStartWhileAskingDoesNothing()
{
    WebPortalLauncher *launcher = makeLauncher();
    launcher->askToOpenPortal();
    QVERIFY(launcher->isAsking());
    launcher->start();
    // Gives an unwanted ticket request or connection time to show up; checking at once could pass
    // too early.
    QTest::qWait(50);
    QCOMPARE(CoreWebTicketService::forAccount(m_account)->requestCount(), 0);
    QVERIFY(m_server->requests.isEmpty());
}

// The last column tells at which stage the refusal comes: 0 when the description address itself is
// refused, 1 when the description was read and an address in it is refused.
void tst_WebPortalLauncher::refusedAddresses_data()
{
    QTest::addColumn<bool>("loopbackAllowed");
    QTest::addColumn<QString>("portalPath");
    QTest::addColumn<QString>("statusAddress"); // "" for the server's own
    QTest::addColumn<int>("descriptionRequests");

    QTest::newRow("plain http request") << false << "/portal" << "" << 0;
    QTest::newRow("status on another host") << true << "/portal" << "http://localhost:1/status" << 1;
    // An https address passes isAllowedAddress() by itself, so this row fails for its host, which
    // differs from the one the description came from.
    QTest::newRow("status over https elsewhere") << true << "/portal" << "https://evil.example/status" << 1;
    QTest::newRow("portal with a file address") << true << "file:///etc/passwd" << "" << 1;
}

void tst_WebPortalLauncher::refusedAddresses()
{
    QFETCH(bool, loopbackAllowed);
    QFETCH(QString, portalPath);
    QFETCH(QString, statusAddress);
    QFETCH(int, descriptionRequests);

    // A value starting with "/" is placed on the test server; anything else, such as the file
    // address, is used whole.
    const QString portal = portalPath.startsWith(QLatin1Char('/')) ? m_server->base() + portalPath : portalPath;
    m_server->description = descriptionFor(
        portal, statusAddress.isEmpty() ? m_server->base() + QStringLiteral("/status") : statusAddress);
    // init() has switched loopback http on; the row's own value must be in place before start().
    WebPortalLauncher::setLoopbackHttpAllowed(loopbackAllowed);
    WebPortalLauncher *launcher = makeLauncher();
    QSignalSpy failures(launcher, &WebPortalLauncher::portalFailed);
    launcher->start();
    QTRY_COMPARE(failures.count(), 1);
    QVERIFY(!launcher->browserWindow());
    QCOMPARE(m_server->count("/description"), descriptionRequests);
    QCOMPARE(m_server->count("/status"), 0);
    QCOMPARE(launcher->state(), WebPortalLauncher::Idle);
}

// Without a ticket the launcher fails before it asks for the description, which the empty request
// list shows.
void tst_WebPortalLauncher::noTicketNoPortal()
{
    CoreWebTicketService::forAccount(m_account)->setNextTicket(QString());
    WebPortalLauncher *launcher = makeLauncher();
    QSignalSpy failures(launcher, &WebPortalLauncher::portalFailed);
    launcher->start();
    QTRY_COMPARE(failures.count(), 1);
    QVERIFY(m_server->requests.isEmpty());
    QVERIFY(!launcher->browserWindow());
}

void tst_WebPortalLauncher::failedPollsEndInFailure()
{
    m_server->statuses = {-1};
    WebPortalLauncher *launcher = makeLauncher();
    QSignalSpy failures(launcher, &WebPortalLauncher::portalFailed);
    launcher->start();
    // A run of N failed polls has N - 1 pauses between them, so two extra pauses leave room for
    // the description request and slow replies.
    QTRY_COMPARE_WITH_TIMEOUT(failures.count(), 1, (WebPortalLauncher::MaxPollErrors + 2) * WebPortalLauncher::PollPauseMs);
    QCOMPARE(m_server->count("/status"), WebPortalLauncher::MaxPollErrors);
    QTRY_VERIFY(!launcher->browserWindow());
}

void tst_WebPortalLauncher::endlessReplyEndsInFailure_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("windowOpened");

    QTest::newRow("description") << QByteArray("/description") << false;
    QTest::newRow("status") << QByteArray("/status") << true;
}

// The reply has to be given up while it is still arriving, as its end never comes. For the
// description this happens before a window exists, for the status while the window is open.
void tst_WebPortalLauncher::endlessReplyEndsInFailure()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, windowOpened);

    m_server->endlessPath = path;
    WebPortalLauncher *launcher = makeLauncher();
    QSignalSpy failures(launcher, &WebPortalLauncher::portalFailed);
    QSignalSpy completions(launcher, &WebPortalLauncher::portalCompleted);
    launcher->start();
    if (windowOpened)
        QTRY_VERIFY(launcher->browserWindow());
    QTRY_COMPARE_WITH_TIMEOUT(failures.count(), 1, 10000);
    QCOMPARE(completions.count(), 0);
    QCOMPARE(launcher->state(), WebPortalLauncher::Idle);
    QTRY_VERIFY(!launcher->browserWindow());
    // The endless reply is dropped and nothing more is asked.
    const int requests = m_server->requests.size();
    const qint64 streamed = m_server->streamed;
    // The count drops only when the server sees the connection close, so this shows that the
    // client hung up and did not merely stop reading.
    QTRY_COMPARE(m_server->endlessOpen, 0);
    QVERIFY(!launcher->isPollPending());
    QCOMPARE(m_server->requests.size(), requests);
    // The server may queue some more pieces before it notices the close; at 16 KiB each, 2 MiB
    // leaves room for fewer than 128.
    QVERIFY(m_server->streamed - streamed < 2 * 1024 * 1024);
}

// The switch opens plain http for the loopback address alone: the rows with it on still refuse
// another http host and a scheme that is neither http nor https.
void tst_WebPortalLauncher::allowedAddress_data()
{
    QTest::addColumn<bool>("loopbackAllowed");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("https") << false << "https://portal.lumeris.test/x" << true;
    QTest::newRow("HTTPS") << false << "HTTPS://portal.lumeris.test/x" << true;
    QTest::newRow("http") << false << "http://portal.lumeris.test/x" << false;
    QTest::newRow("loopback http, switch off") << false << "http://127.0.0.1:8080/x" << false;
    QTest::newRow("loopback http, switch on") << true << "http://127.0.0.1:8080/x" << true;
    QTest::newRow("other http, switch on") << true << "http://portal.lumeris.test/x" << false;
    QTest::newRow("no host") << false << "https://" << false;
    QTest::newRow("javascript") << true << "javascript:alert(1)" << false;
}

void tst_WebPortalLauncher::allowedAddress()
{
    QFETCH(bool, loopbackAllowed);
    QFETCH(QString, address);
    QFETCH(bool, allowed);
    WebPortalLauncher::setLoopbackHttpAllowed(loopbackAllowed);
    QCOMPARE(WebPortalLauncher::isAllowedAddress(QUrl(address, QUrl::TolerantMode)), allowed);
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(tst_WebPortalLauncher)
#include "tst_webportallauncher.moc"
