/*
 * Shows the questions of the login object and the prompt sources to the user and carries the
 * answers back. Proxy requests from both meet in onProxyAuthenticationRequired(), which runs one
 * modal prompt at a time, fills the request's authenticator and passes the credentials to the
 * attached sources through credentialsEntered. Login questions and the session notice use message
 * boxes whose signals reach the login object later. Since the adapter, its dialogs and the login
 * object can end at different times, pointers are checked again after each wait.
 */
#include "app/wiring/CorePromptAdapter.h"

#include "app/start/Application.h"
#include "commscore/account/signin/LoginFollowUp.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/CorePromptSource.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxDialog.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/dialogs/PromptDialog.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QDialog>
#include <QNetworkProxy>
#include <QPushButton>
#include <QVariant>

namespace {

// Overwrites a copy of a secret before it is let go.
void wipe(QString &secret)
{
    // clear() alone would let the buffer go with its characters in place. On a shared string
    // fill() detaches first, so other holders, such as an authenticator given the same password,
    // keep their text.
    if (!secret.isEmpty())
        secret.fill(QChar(u'\0'));
    secret.clear();
}

} // namespace

CorePromptAdapter::CorePromptAdapter(LoginHandler *loginObject, QObject *parent)
    : QObject(parent)
    , m_loginObject(loginObject)
{
    if (!loginObject) {
        LOG(2) << "Prompt adapter without a login object";
        return;
    }
    CHECKED_CONNECT(loginObject, &LoginHandler::questionRequested, this,
                    &CorePromptAdapter::onLoginQuestion);
    CHECKED_CONNECT(loginObject, &LoginHandler::proxyAuthenticationRequired, this,
                    &CorePromptAdapter::onProxyAuthenticationRequired);
}

CorePromptAdapter::~CorePromptAdapter()
{
    // The account's notice goes with the adapter; its answer no longer
    // reaches anyone.
    if (MessageBoxDialog *box = m_sessionNoticeBox) {
        // Disconnected before closing, so that close() cannot run onSessionNoticeFinished() and
        // continue a login from a dying adapter.
        disconnect(box, nullptr, this, nullptr);
        box->close();
    }
    // An open prompt's nested run ends with the adapter; its owner then
    // finds the adapter gone and leaves the authenticator empty.
    if (PromptDialog *dialog = m_promptDialog) {
        disconnect(dialog, nullptr, this, nullptr);
        dialog->rejectInner();
        dialog->close();
    }
}

void CorePromptAdapter::addPromptSource(CorePromptSource *source)
{
    if (!source) {
        LOG(4) << "No prompt source to attach";
        return;
    }
    // Attaching a source twice would open its requests twice and hand it the credentials twice.
    if (promptSources().contains(source))
        return;
    m_promptSources.append(source);
    CHECKED_CONNECT(source, &CorePromptSource::proxyAuthenticationRequired, this,
                    &CorePromptAdapter::onProxyAuthenticationRequired);
    CHECKED_CONNECT(this, &CorePromptAdapter::credentialsEntered, source,
                    &CorePromptSource::setProxyCredentials);
}

QString CorePromptAdapter::sessionNoticeText() const
{
    return tr("The connection to the server could not be set up while the network proxy was "
              "being detected. Check your network and proxy settings, then sign in again.");
}

LoginHandler *CorePromptAdapter::loginObject() const
{
    return m_loginObject;
}

PromptDialog *CorePromptAdapter::promptDialog() const
{
    return m_promptDialog;
}

MessageBoxDialog *CorePromptAdapter::questionBox() const
{
    return m_questionBox;
}

MessageBoxDialog *CorePromptAdapter::sessionNoticeBox() const
{
    return m_sessionNoticeBox;
}

QList<CorePromptSource *> CorePromptAdapter::promptSources() const
{
    QList<CorePromptSource *> sources;
    // Sources deleted since they were added read as null and are left out of the result; their
    // entries stay in the member list.
    for (const QPointer<CorePromptSource> &source : m_promptSources) {
        if (source)
            sources.append(source);
    }
    return sources;
}

void CorePromptAdapter::onProxyAuthenticationRequired(const QNetworkProxy &proxy,
                                                      QAuthenticator *authenticator)
{
    // The running prompt has its own event loop, which can deliver a further request here. That
    // request only brings the open window forward, and its authenticator is not touched.
    if (PromptDialog *open = m_promptDialog) {
        LOG(2) << "Proxy prompt already open: raised";
        open->showDeferred();
        return;
    }
    if (!authenticator) {
        LOG(4) << "Proxy request without an authenticator ignored";
        return;
    }
    const QString host = proxy.hostName();
    LOG(2) << "Proxy" << host << proxy.port() << "asks for credentials";

    auto *dialog = new PromptDialog(
        tr("Proxy Sign-In"),
        tr("The proxy server %1 on port %2 needs a user name and password.")
            .arg(host)
            .arg(proxy.port()),
        QString(), QString(), true);
    // Recorded before the modal run, so that requests arriving during it, and the destructor, find
    // the dialog.
    m_promptDialog = dialog;
    CHECKED_CONNECT(this, &CorePromptAdapter::closePrompt, dialog, &PromptDialog::rejectInner);

    // The answer is taken while the prompt runs: the authenticator belongs
    // to the core's request, which lasts only as long as this call.
    QString user;
    QString password;
    bool answered = false;
    // The lambda writes to locals by reference, which holds because showModal() runs within this
    // call and the link is cut before the call returns, here or in the destructor. An empty user
    // name counts as no answer.
    CHECKED_CONNECT(dialog, &PromptDialog::promptFinished, this,
                    [&](const QString &first, const QString &second) {
                        answered = !first.isEmpty();
                        user = first;
                        password = second;
                    });

    // The adapter can be destroyed while the prompt runs. After that neither its members nor the
    // authenticator may be touched, so the early return below uses only locals.
    QPointer<CorePromptAdapter> guard(this);
    const int result = dialog->showModal();
    if (!guard) {
        wipe(password);
        return;
    }
    // closePrompt ends the run without an answer and leaves the window:
    // it goes now, without reporting anything.
    if (PromptDialog *still = m_promptDialog) {
        disconnect(still, nullptr, this, nullptr);
        disconnect(this, nullptr, still, nullptr);
        if (result != QDialog::Accepted)
            answered = false;
        still->close();
    }
    // With the pointer cleared, the next request opens a new prompt instead of raising this one.
    m_promptDialog.clear();

    if (answered && result == QDialog::Accepted) {
        // The authenticator serves the request at hand; the signal then gives the same credentials
        // to each attached source together with the proxy's host. The password is wiped only after
        // both have received it.
        authenticator->setUser(user);
        authenticator->setPassword(password);
        LOG(2) << "Proxy credentials entered for" << host;
        emit credentialsEntered(user, password, host);
    } else {
        LOG(2) << "Proxy prompt for" << host << "closed without credentials";
    }
    wipe(password);
    user.clear();
}

// Asks with two buttons when the login object holds a pending question, and otherwise shows the
// same text as a plain notice. The flag changes only the wording: true offers Sign In Here and
// Cancel, false offers Continue and Stop.
void CorePromptAdapter::onLoginQuestion(bool flag)
{
    const QString title = flag ? tr("Continue Signing In?") : tr("Sign-In Question");
    const QString text =
        flag ? tr("Another device is signed in with this account. Sign in here and end the "
                  "other sign-in?")
             : tr("The server asks you to confirm this sign-in before it continues.");
    LoginHandler *login = m_loginObject;
    if (login && login->hasPendingQuestion()) {
        // Opened without standard buttons, because the two added below carry their own labels and
        // are connected one by one.
        MessageBoxDialog *box = openMessageBoxWithCheckBox(
            title, text, true, QDialogButtonBox::NoButton, false, false);
        if (!box) {
            LOG(4) << "The login question could not be opened";
            return;
        }
        m_questionBox = box;
        QPushButton *yes = box->addButton(flag ? tr("Sign In Here") : tr("Continue"),
                                          QDialogButtonBox::AcceptRole, true);
        QPushButton *no = box->addButton(flag ? tr("Cancel") : tr("Stop"),
                                         QDialogButtonBox::RejectRole, false);
        // The login object is the connection's receiver, so the link ends with it and the captured
        // pointer is not used after its deletion.
        if (yes)
            CHECKED_CONNECT(yes, &QPushButton::clicked, login, [login]() { login->answerQuestion(0); });
        else
            LOG(4) << "The login question has no accept button";
        if (no)
            CHECKED_CONNECT(no, &QPushButton::clicked, login, &LoginHandler::declineQuestion);
        else
            LOG(4) << "The login question has no decline button";
        return;
    }
    // No question is pending, so OK has no answer to send and is left unconnected.
    m_questionBox = openMessageBox(title, text, true, QDialogButtonBox::Ok);
    if (!m_questionBox)
        LOG(4) << "The login notice could not be opened";
}

void CorePromptAdapter::showSessionNotice()
{
    LoginHandler *login = m_loginObject;
    const QString text =
        login && login->stateTest3()
            ? sessionNoticeText()
            : tr("The server needs your attention before this session can go on. Select OK to "
                 "continue.");
    const QString title = tr("Sign-In", "title of the account's notice");
    auto *application = qobject_cast<Application *>(QCoreApplication::instance());
    // If the running application object is not an Application, the cast gives null and the box
    // opens without staying on top.
    const bool onTop = application && application->isAlwaysOnTop();
    MessageBoxDialog *box =
        openTimedMessageBox(title, text, onTop, 0, QDialogButtonBox::Ok, false, false);
    if (!box) {
        LOG(4) << "The account's notice could not be opened";
        return;
    }
    m_sessionNoticeBox = box;
    // Closing the notice is what lets the login go on, through onSessionNoticeFinished().
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, this,
                    &CorePromptAdapter::onSessionNoticeFinished);
}

QString CorePromptAdapter::variantToString(const QVariant &value) const
{
    // A value with no string form gives an empty string.
    return value.toString();
}

void CorePromptAdapter::onSessionNoticeFinished()
{
    // Looked up again, because the login object may have gone or changed state while the notice
    // was open. Only a login that is signed out by then is continued, and only if it has a
    // follow-up object.
    LoginHandler *login = m_loginObject;
    if (!login || login->state() != LoginHandler::SignedOut)
        return;
    if (LoginFollowUp *followUp = login->followUpObject())
        followUp->continueLogin();
}
