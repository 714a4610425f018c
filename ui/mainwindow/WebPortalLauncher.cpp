/*
 * Asks the user whether to open a web portal and, on Yes, hands its address to the system browser.
 * The owner first fills in the address and the two query values, then calls askToOpenPortal; the
 * answer comes back through onQuestionFinished, which either runs start or emits aborted. The
 * pointer to the open question box is the shared state: start refuses to run while it is set, so
 * each path that ends a question clears it first. portalAddress builds the final address and keeps
 * no state.
 */
#include "WebPortalLauncher.h"

#include "CheckedConnect.h"
#include "CoreAccount.h"
#include "Log.h"
#include "MessageBoxFunctions.h"
#include "WebAddress.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace {

// The query item names the portal reads the account's values from.
const QString firstQueryKey = QStringLiteral("user");
const QString secondQueryKey = QStringLiteral("ticket");

// Appends one item and leaves items already in the query alone. For the key "user", the value
// "a&b" is added as user=a%26b, while an empty value adds nothing, not even the key.
void addQueryValue(QUrlQuery &query, const QString &key, const QString &value)
{
    if (value.isEmpty())
        return;
    // Encoded here so that a delimiter in a value cannot add or change an
    // item of the query.
    query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
}

} // namespace

WebPortalLauncher::WebPortalLauncher(CoreAccount *account, QObject *parent)
    : QObject(parent)
    , m_account(account)
{
    LOG(2) << "Web portal launcher created";
}

WebPortalLauncher::~WebPortalLauncher()
{
    // A question still open must not outlive the launcher, because the launcher's slot is what
    // handles the answer.
    closeQuestion();
}

void WebPortalLauncher::setRequestValue(const QString &text)
{
    // Trimmed on entry so that a text of blanks counts as no address in askToOpenPortal.
    m_requestValue = text.trimmed();
}

void WebPortalLauncher::setQueryValues(const QString &first, const QString &second)
{
    m_firstQueryValue = first;
    m_secondQueryValue = second;
}

bool WebPortalLauncher::isAsking() const
{
    return !m_questionBox.isNull();
}

QUrl WebPortalLauncher::portalAddress(const QString &requestValue, const QString &firstQueryValue,
                                      const QString &secondQueryValue)
{
    QUrl url(requestValue.trimmed(), QUrl::TolerantMode);
    if (!isWebAddress(url))
        return QUrl();
    // Starting from the address's own query keeps its configured items: lang=en with the user "x"
    // and no ticket becomes lang=en&user=x.
    QUrlQuery query(url);
    addQueryValue(query, firstQueryKey, firstQueryValue);
    addQueryValue(query, secondQueryKey, secondQueryValue);
    url.setQuery(query);
    return url;
}

void WebPortalLauncher::askToOpenPortal()
{
    LOG(2) << "Web portal offer";
    if (m_requestValue.isEmpty()) {
        LOG(4) << "Web portal offer without a portal address: nothing is asked";
        return;
    }
    // The test portalAddress makes later is made here first, so the user is not asked about an
    // address that start would then turn down.
    if (!isWebAddress(QUrl(m_requestValue, QUrl::TolerantMode))) {
        LOG(4) << "Web portal offer: the configured address is not a web address; nothing is asked";
        return;
    }
    closeQuestion();
    MessageBoxDialog *box = openMessageBoxWithCheckBox(
        tr("Web portal"),
        tr("Your provider offers a web portal for your account. Do you want to open it now?"),
        false, QDialogButtonBox::Yes | QDialogButtonBox::No, false, true, nullptr);
    if (!box) {
        LOG(4) << "The web portal question could not be opened";
        return;
    }
    m_questionBox = box;
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, this, &WebPortalLauncher::onQuestionFinished);
}

void WebPortalLauncher::onQuestionFinished(bool accepted)
{
    // The box closes itself; it no longer holds the launcher back.
    if (MessageBoxDialog *box = m_questionBox)
        box->disconnect(this);
    // Cleared before start runs, since start gives up while isAsking is true.
    m_questionBox = nullptr;
    if (accepted) {
        start();
        return;
    }
    LOG(2) << "The user declined the web portal";
    emit aborted();
}

void WebPortalLauncher::start()
{
    if (isAsking()) {
        LOG(4) << "The web portal question is still open: the portal does not start";
        return;
    }
    LOG(2) << "Web portal start";
    // The account is held by a QPointer, so one destroyed while the question was open reads as
    // null here.
    if (!m_account) {
        LOG(3) << "Web portal start without a signed-in account: nothing to open";
        return;
    }
    const QUrl address = portalAddress(m_requestValue, m_firstQueryValue, m_secondQueryValue);
    if (address.isEmpty()) {
        LOG(4) << "Web portal start: the configured address is not a web address";
        emit aborted();
        return;
    }
    // The query carries the account's ticket: only the host is logged.
    LOG(2) << "Opening the web portal at" << address.host();
    // True means that the system took the request, not that the page loaded; portalOpened promises
    // no more than that.
    if (!QDesktopServices::openUrl(address)) {
        LOG(4) << "The system browser refused the web portal at" << address.host();
        emit aborted();
        return;
    }
    emit portalOpened();
}

void WebPortalLauncher::closeQuestion()
{
    MessageBoxDialog *box = m_questionBox;
    m_questionBox = nullptr;
    if (!box)
        return;
    // Disconnected before closing, so that closing the box does not arrive as an answer in
    // onQuestionFinished and emit aborted for a question that was merely replaced.
    box->disconnect(this);
    box->closeBox();
}
