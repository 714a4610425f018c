/*
 * Carries a portal launch from the user's yes to a final status as a chain of asynchronous steps.
 * requestTicket() leads to onTicket(), which sends the description request; onReplyFinished()
 * passes its body to handleDescription(), which opens the window and starts the polling. m_state
 * tells the shared reply handlers which step a reply belongs to, and m_currentReply holds the one
 * request that counts. fail(), cancel() and the final statuses go through stopWaiting() before
 * they signal, so listeners find the launcher Idle. Address, credentials and header value are read
 * as each step needs them and must be set before the launch begins.
 */
#include "ui/mainwindow/web/WebPortalLauncher.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/signin/CoreClientIdentity.h"
#include "commscore/settings/CoreConfiguration.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/windows/BrowserWindow.h"

#include <QAuthenticator>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace {

// Client configuration values that name the portal to the ticket service.
constexpr int portalTicketFirstConfiguration = 396;
constexpr int portalTicketSecondConfiguration = 397;

// Keys of the portal description and of its status, and the portal's query
// item names.
const QString descriptionPortalKey = QStringLiteral("portalUrl");
const QString descriptionStatusKey = QStringLiteral("statusUrl");
const QString ticketKey = QStringLiteral("ticket");
const QString statusKey = QStringLiteral("status");
const QString userKey = QStringLiteral("user");

// Shared by all launchers of the process, not kept per instance.
bool s_loopbackHttpAllowed = false;

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Compares host names only; scheme and port may differ. Two addresses without a host do not match,
// so an unparsable address cannot equal another one.
bool sameHost(const QUrl &a, const QUrl &b)
{
    return !a.host().isEmpty() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0;
}

// Percent-encoded here, so that a delimiter in a value cannot add or change
// an item of the query.
void addEncodedQueryItem(QUrlQuery &query, const QString &key, const QString &value)
{
    // A value "a&ticket=x" goes in as "a%26ticket%3Dx" and stays one item. A "+" becomes "%2B",
    // which matters because QUrlQuery leaves a plain "+" as it is and many servers read that as a
    // space. The encoded text is pure ASCII, so fromLatin1() loses nothing.
    query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
}

} // namespace

WebPortalLauncher::WebPortalLauncher(CoreAccount *coreContext, QObject *parent)
    : QObject(parent)
    , m_coreContext(coreContext)
    , m_network(new QNetworkAccessManager(this))
{
    LOG(2) << "Web portal launcher created";
    // Never follow a redirect to plain http.
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    // Single-shot, because onReplyFinished() starts it again after each poll that was not final.
    // The pause is thus counted from the end of a reply, and a slow server never gets overlapping
    // polls.
    m_pollTimer.setSingleShot(true);
    m_pollTimer.setInterval(PollPauseMs);
    CHECKED_CONNECT(&m_pollTimer, &QTimer::timeout, this, &WebPortalLauncher::pollStatus);
    // Has to be a direct call: the network manager reads the authenticator as soon as the signal
    // returns, so a queued slot would fill it in too late.
    CHECKED_CONNECT(m_network, &QNetworkAccessManager::authenticationRequired, this,
                    &WebPortalLauncher::onAuthenticationRequired);
    CHECKED_CONNECT(m_network, &QNetworkAccessManager::sslErrors, this, &WebPortalLauncher::onSslErrors);
}

WebPortalLauncher::~WebPortalLauncher()
{
    LOG(2) << "Web portal launcher goes";
    // The service was given this object as its callback, so an open request must be withdrawn
    // before the object goes.
    if (m_coreContext) {
        if (CoreWebTicketService *service = CoreWebTicketService::forAccount(m_coreContext))
            service->cancelRequests(this);
    }
    m_pollTimer.stop();
    dropReply();
    // The box and the window are disconnected before they are closed or deleted. Otherwise the
    // box's finished signal could still request a ticket, and the window's destroyed signal would
    // run cancel(), which emits portalFailed while the state is not Idle.
    if (MessageBoxDialog *box = m_questionBox) {
        box->disconnect(this);
        box->closeBox();
    }
    if (BrowserWindow *window = m_browserWindow) {
        window->disconnect(this);
        delete window;
    }
}

void WebPortalLauncher::setRequestAddress(const QString &address)
{
    // An address of blanks only becomes empty here, which is what askToOpenPortal() tests for.
    m_requestAddress = address.trimmed();
}

void WebPortalLauncher::setCredentials(const QString &userName, const QString &password)
{
    m_userName = userName;
    m_password = password;
}

void WebPortalLauncher::setFixedHeaderValue(const QString &value)
{
    m_fixedHeaderValue = value;
}

bool WebPortalLauncher::isAllowedAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return s_loopbackHttpAllowed && scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

void WebPortalLauncher::setLoopbackHttpAllowed(bool allowed)
{
    s_loopbackHttpAllowed = allowed;
}

QByteArray WebPortalLauncher::identificationHeader()
{
    return QByteArrayLiteral("X-Lumeris-Client");
}

QByteArray WebPortalLauncher::fixedHeader()
{
    return QByteArrayLiteral("X-Lumeris-Portal");
}

QString WebPortalLauncher::stateName() const
{
    return QString::fromLatin1(QMetaEnum::fromType<PortalState>().valueToKey(m_state));
}

void WebPortalLauncher::askToOpenPortal()
{
    LOG(2) << "Web portal offer";
    if (m_requestAddress.isEmpty()) {
        LOG(4) << "Web portal offer without a request address: nothing is asked";
        return;
    }
    // Whatever ran before ends quietly: the new offer starts over.
    stopWaiting();
    if (BrowserWindow *window = m_browserWindow) {
        window->disconnect(this);
        delete window;
    }
    if (MessageBoxDialog *box = m_questionBox) {
        box->disconnect(this);
        box->closeBox();
    }
    // Cleared here rather than left to the closed box's deletion: isAsking() would otherwise stay
    // true, and start() would refuse to run, if no new box can be opened below.
    m_questionBox = nullptr;
    m_state = Idle;

    MessageBoxDialog *box = openMessageBoxWithCheckBox(
        tr("Web portal"),
        tr("Your provider offers a web portal for your account. Do you want to open it now?"),
        false, QDialogButtonBox::Yes | QDialogButtonBox::No, false, true, nullptr);
    if (!box) {
        LOG(4) << "The web portal question could not be opened";
        return;
    }
    m_questionBox = box;
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, [this](bool accepted, bool) {
        // The answered box is let go before the ticket is requested, so that isAsking() is already
        // false during the launch and a second finished signal of the same box has no effect.
        if (MessageBoxDialog *answered = m_questionBox)
            answered->disconnect(this);
        m_questionBox = nullptr;
        if (accepted)
            requestTicket();
        else
            LOG(2) << "The user declined the web portal";
    });
}

void WebPortalLauncher::start()
{
    if (isAsking()) {
        LOG(4) << "The web portal question is still open: the portal does not start";
        return;
    }
    LOG(2) << "Web portal start";
    // A reply still running from an earlier launch is not dropped here. If it finishes now,
    // onReplyFinished() finds Idle and ignores its body; if it still runs when the ticket arrives,
    // send() aborts it. A poll timer still running fires into pollStatus(), which does nothing
    // outside Polling.
    m_state = Idle;
    requestTicket();
}

void WebPortalLauncher::requestTicket()
{
    CoreAccount *context = m_coreContext;
    const CoreWebTicketServiceRef serviceRef(CoreWebTicketService::forAccount(context));
    CoreWebTicketService *service = serviceRef.service();
    if (!service) {
        LOG(4) << "No web-ticket service: the web portal does not open";
        return;
    }
    CoreConfiguration *configuration = context->configuration();
    const QString first = configuration ? configuration->stringValue(portalTicketFirstConfiguration) : QString();
    const QString second = configuration ? configuration->stringValue(portalTicketSecondConfiguration) : QString();
    // At most one ticket request of this launcher stays open, so a late answer to an earlier one
    // cannot start a second launch.
    service->cancelRequests(this);
    // Set before the call: were the ticket delivered from inside requestTicket(), setting it
    // afterwards would mark an answered request as pending.
    m_ticketPending = true;
    service->requestTicket(this, first, second);
}

void WebPortalLauncher::onTicket(const QString &ticket)
{
    LOG(0) << "Web portal ticket arrived, length" << ticket.size();
    m_ticketPending = false;
    m_ticket = ticket;
    if (m_ticket.isEmpty()) {
        // The password never goes into an address: no ticket, no portal.
        LOG(4) << "No web portal ticket: the portal does not open";
        fail();
        return;
    }
    const QUrl address(m_requestAddress, QUrl::TolerantMode);
    if (!isAllowedAddress(address)) {
        LOG(4) << "The web portal request address is not an https address: refused";
        fail();
        return;
    }
    send(address, false);
    m_state = FetchingDescription;
}

QNetworkRequest WebPortalLauncher::makeRequest(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setRawHeader(identificationHeader(), CommsCore::clientIdentification());
    request.setRawHeader(fixedHeader(), m_fixedHeaderValue.toUtf8());
    // A cached status reply would show every poll the same old value.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    return request;
}

void WebPortalLauncher::send(const QUrl &url, bool withProgress)
{
    if (m_currentReply) {
        LOG(4) << "A web portal request is still running: it is aborted";
        dropReply();
    }
    // Both belong to a single reply. Without the reset, the text of the previous poll would
    // precede the new one, and handleStatusBody() would take the new reply for already parsed.
    m_statusBody.clear();
    m_statusParsed = false;
    QNetworkReply *reply = m_network->get(makeRequest(url));
    m_currentReply = reply;
    CHECKED_CONNECT(reply, &QNetworkReply::finished, this, &WebPortalLauncher::onReplyFinished);
    CHECKED_CONNECT(reply, &QNetworkReply::errorOccurred, this, &WebPortalLauncher::onReplyError);
    if (withProgress) {
        CHECKED_CONNECT(reply, &QNetworkReply::downloadProgress, this, &WebPortalLauncher::onDownloadProgress);
    } else {
        // The description stays in the reply until it is complete; only its
        // size is watched meanwhile.
        CHECKED_CONNECT(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
            // Reaching the limit in here ends in dropReply() while the reply is still emitting
            // this signal, which is why replies are released with deleteLater() and not deleted at
            // once.
            if (reply == m_currentReply)
                withinReplySize(received, total);
        });
    }
}

// A reply announced or grown past the limit ends the portal: a server that
// streams without end must not fill the memory.
bool WebPortalLauncher::withinReplySize(qint64 received, qint64 total)
{
    // A total of -1 means that the length is unknown and passes; then only the received size
    // counts. The limit itself is allowed: 65536 bytes pass, 65537 end the portal.
    if (received <= MaximumReplySize && total <= MaximumReplySize)
        return true;
    LOG(4) << "A web portal reply is larger than" << MaximumReplySize << "bytes (" << qMax(received, total)
           << "): giving up";
    fail();
    return false;
}

void WebPortalLauncher::dropReply()
{
    // The order matters: abort() emits the reply's error and finished signals at once. With the
    // reply still connected and m_currentReply already cleared, onReplyFinished() would take the
    // missing reply for a failure and emit portalFailed.
    QNetworkReply *reply = m_currentReply;
    m_currentReply = nullptr;
    if (!reply)
        return;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void WebPortalLauncher::pollStatus()
{
    // The timer may fire after the state has moved on, for instance when start() began a new
    // launch during the pause.
    if (m_state != Polling)
        return;
    LOG(2) << "Web portal status request";
    send(m_statusAddress, true);
}

void WebPortalLauncher::onReplyFinished()
{
    LOG(2) << "Web portal reply finished";
    QNetworkReply *reply = m_currentReply;
    // Dropped replies are disconnected and do not get here, so having no current reply counts as a
    // failure of the portal.
    if (!reply) {
        emit portalFailed();
        return;
    }
    // A reply that is no longer the current one has nothing to say.
    if (sender() && sender() != reply)
        return;

    const QByteArray body = reply->readAll();
    const int statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool failed = reply->error() != QNetworkReply::NoError;
    LOG(2) << "Web portal reply: HTTP status" << statusCode << "body size" << body.size() << "state"
           << stateName();
    // Released before the state is handled, because handleDescription() sends the first poll from
    // within this call, and send() would otherwise treat the finished reply as a running request
    // and abort it.
    m_currentReply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();

    switch (m_state) {
    case FetchingDescription:
        if (failed) {
            m_state = Idle;
            return;
        }
        if (!withinReplySize(body.size(), -1))
            return;
        handleDescription(body);
        break;
    case Polling:
        if (failed) {
            // Only failures in a row count, as a good reply resets the counter. With a limit of 5,
            // four failures each lead to another poll after the pause and the fifth ends the
            // portal.
            if (++m_pollErrors >= MaxPollErrors) {
                LOG(4) << "The web portal status failed" << m_pollErrors << "times in a row: giving up";
                fail();
                return;
            }
        } else {
            m_pollErrors = 0;
            // The body holds only what onDownloadProgress() has not yet taken, so the two parts
            // are measured together: 60000 bytes collected plus 6000 left over make 66000, above
            // the limit of 65536.
            if (m_statusBody.size() + qint64(body.size()) > MaximumReplySize) {
                withinReplySize(m_statusBody.size() + qint64(body.size()), -1);
                return;
            }
            m_statusBody += body;
            // Does nothing if the progress handler has already parsed the complete reply.
            handleStatusBody();
            // A final status has passed through stopWaiting() and left Idle; starting the timer
            // now would poll a portal that is done.
            if (m_state != Polling)
                return;
        }
        m_pollTimer.start();
        break;
    case Idle:
    case Finished:
        break;
    // Set by onReplyError() for an unknown protocol, where trying again is pointless. The error
    // signal comes before finished, so the launch is ended here.
    case Failed:
        fail();
        break;
    }
}

void WebPortalLauncher::handleDescription(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        LOG(4) << "The web portal description is no JSON object";
        fail();
        return;
    }
    const QJsonObject description = document.object();
    const QUrl request(m_requestAddress, QUrl::TolerantMode);
    QUrl portal(description.value(descriptionPortalKey).toString(), QUrl::TolerantMode);
    const QUrl status(description.value(descriptionStatusKey).toString(), QUrl::TolerantMode);
    LOG(2) << "Web portal description: portal address of size" << portal.toString().size()
           << "status address of size" << status.toString().size() << "ticket field of size"
           << description.value(ticketKey).toString().size();

    // A missing key or a value that is no string reads as an empty address, which has no host and
    // is refused here too.
    if (!isAllowedAddress(portal) || !isAllowedAddress(status)) {
        LOG(4) << "The web portal description names an address that is not https: refused";
        fail();
        return;
    }
    // Status requests may be answered with the user's password, so the description cannot move
    // them to a host other than the configured one. The portal address may be on another host; it
    // gets the user name and the ticket, not the password.
    if (!sameHost(status, request)) {
        LOG(4) << "The web portal status address is on another host than the request: refused";
        fail();
        return;
    }
    m_statusAddress = status;

    // Starts from the portal address's own query, so items the provider put there are kept and
    // user and ticket are added after them.
    QUrlQuery query(portal);
    addEncodedQueryItem(query, userKey, m_userName);
    addEncodedQueryItem(query, ticketKey, m_ticket);
    portal.setQuery(query);

    if (BrowserWindow *old = m_browserWindow) {
        LOG(4) << "A web portal window is still open: it is replaced";
        // Disconnected first, or the deletion would run cancel(), which would end the launch now
        // under way and emit portalFailed.
        old->disconnect(this);
        delete old;
    }
    if (!m_coreContext)
        LOG(4) << "The account is gone: the web portal opens without it";

    // Off the record: nothing of the signed-in portal stays on disk.
    auto *window = new BrowserWindow(QString(), portal, nullptr);
    m_browserWindow = window;
    // If the window goes while the portal is still polling, nobody can finish the sign-in, so the
    // launch is cancelled. After a final status the state is already Idle, and cancel() does
    // nothing when the window is deleted as a result of that.
    CHECKED_CONNECT(window, &QObject::destroyed, this, &WebPortalLauncher::cancel);
    CHECKED_CONNECT(this, &WebPortalLauncher::portalFailed, window, &QObject::deleteLater);
    CHECKED_CONNECT(this, &WebPortalLauncher::portalCompleted, window, &QObject::deleteLater);
    // A new offer from the account takes the window of the earlier launch away.
    if (CoreAccount *context = m_coreContext)
        CHECKED_CONNECT(context, &CoreAccount::portalOfferRequested, window, &QObject::deleteLater);
    // Must come before show(): Qt does not apply a change of modality to a window that is already
    // visible.
    window->setModality(Qt::ApplicationModal);
    window->show();

    m_pollErrors = 0;
    // Set before the call, since pollStatus() sends nothing in any other state. The first poll
    // goes out at once, without the pause.
    m_state = Polling;
    pollStatus();
}

void WebPortalLauncher::onDownloadProgress(qint64 received, qint64 total)
{
    QNetworkReply *reply = m_currentReply;
    if (!reply || sender() != reply || reply->bytesAvailable() <= 0)
        return;
    LOG(2) << "Web portal status progress:" << received << "of" << total << "bytes";
    // Reading the reply empties it, so what was collected before is added to what waits now. The
    // check comes before readAll(), so that m_statusBody does not grow past the limit.
    if (!withinReplySize(qMax<qint64>(received, m_statusBody.size() + reply->bytesAvailable()), total))
        return;
    // With an announced length of 40 bytes, a first piece of 25 is only stored; once 15 more
    // arrive, the 40 are parsed without waiting for the finished signal. A final status then drops
    // the reply, and onReplyFinished() does not run for it.
    m_statusBody += reply->readAll();
    // Parsed once the announced length is all there; without a length, when
    // the reply finishes.
    if (total > 0 && m_statusBody.size() >= total)
        handleStatusBody();
}

void WebPortalLauncher::handleStatusBody()
{
    if (m_statusParsed)
        return;
    m_statusParsed = true;
    const QJsonDocument document = QJsonDocument::fromJson(m_statusBody);
    if (document.isObject())
        handleStatus(document.object().value(statusKey).toVariant().toInt());
}

void WebPortalLauncher::handleStatus(int status)
{
    LOG(2) << "Web portal status" << status;
    switch (status) {
    case 0:
        // This value does not last: stopWaiting() sets Idle, which keeps the window's deletion
        // after the signal from reporting a failure through cancel().
        m_state = Finished;
        stopWaiting();
        emit portalCompleted();
        break;
    case 1:
    case 3:
    case 5:
    case 30:
        m_state = Finished;
        stopWaiting();
        emit portalFailed();
        break;
    // Any other number means that the portal is still in use; the state stays Polling and
    // onReplyFinished() starts the next pause.
    default:
        break;
    }
}

void WebPortalLauncher::onReplyError(QNetworkReply::NetworkError code)
{
    if (sender() && sender() != m_currentReply)
        return;
    LOG(4) << "Web portal request error" << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code)
           << int(code);
    LOG(2) << "Web portal state" << stateName();
    if (m_state == FetchingDescription) {
        // Runs before onReplyFinished(), which then acts on the state chosen here. Errors not
        // named for Polling leave the state alone, so that the run of failed polls is counted
        // there.
        m_state = Idle;
    } else if (m_state == Polling) {
        if (code == QNetworkReply::OperationCanceledError)
            m_state = Idle;
        else if (code == QNetworkReply::ProtocolUnknownError)
            m_state = Failed;
    }
}

void WebPortalLauncher::onAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    LOG(2) << "Web portal authentication asked";
    const QUrl request(m_requestAddress, QUrl::TolerantMode);
    // The reply's own address is tested, not the one first asked for, because it names the host
    // reached after a redirect. An authenticator left unfilled makes the request fail with an
    // authentication error.
    if (!reply || !authenticator || !isAllowedAddress(reply->url()) || !sameHost(reply->url(), request)) {
        LOG(3) << "Authentication asked by another host than the portal's: not answered";
        return;
    }
    authenticator->setUser(m_userName);
    authenticator->setPassword(m_password);
}

void WebPortalLauncher::onSslErrors(QNetworkReply *, const QList<QSslError> &errors)
{
    // Never ignored: a certificate error ends the request.
    for (const QSslError &error : errors)
        LOG(4) << "Web portal TLS error" << int(error.error()) << error.errorString();
}

// Ends what is under way without a signal and leaves an open portal window and question box alone;
// callers that want the window closed emit portalFailed or portalCompleted afterwards.
void WebPortalLauncher::stopWaiting()
{
    LOG(2) << "Web portal stops waiting";
    m_pollTimer.stop();
    if (m_ticketPending && m_coreContext) {
        if (CoreWebTicketService *service = CoreWebTicketService::forAccount(m_coreContext))
            service->cancelRequests(this);
    }
    m_ticketPending = false;
    dropReply();
    m_state = Idle;
}

void WebPortalLauncher::cancel()
{
    // Idle means that no description or status is awaited, so there is nothing to report. A ticket
    // request alone also counts as Idle and is not withdrawn here.
    if (m_state == Idle)
        return;
    stopWaiting();
    emit portalFailed();
}

void WebPortalLauncher::fail()
{
    // Comes before the signal, so that a listener may start a new launch from its slot without
    // having it stopped again here.
    stopWaiting();
    emit portalFailed();
}
