// The web portal offer of the signed-in account and the Web Portal action.

#include "app/start/Application.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/settings/CoreConfiguration.h"
#include "menus/model/ActionRegistry.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/text/WebAddress.h"
#include "ui/mainwindow/web/WebPortalLauncher.h"

#include <QAction>
#include <QDesktopServices>
#include <QUrl>

namespace {

// Client configuration: the portal address; the offer at once, on the
// account's request, and whether a portal is available.
constexpr int webPortalConfiguration = 477;
constexpr int webPortalOfferAtOnceConfiguration = 475;
constexpr int webPortalOfferConfiguration = 476;
constexpr int webPortalAvailableConfiguration = 478;
// The value of the portal requests' fixed client header.
constexpr int webPortalHeaderConfiguration = 398;

} // namespace

void Application::setUpWebPortal()
{
    delete m_webPortalLauncher.data();
    m_webPortalLauncher = nullptr;

    CoreAccount *account = m_primaryCoreObject;
    CoreConfiguration *configuration = account ? account->configuration() : nullptr;
    if (!configuration) {
        LOG(2) << "No signed-in account: no web portal offer";
        updateWebPortalAction();
        return;
    }
    const bool offerAtOnce = configuration->boolValue(webPortalOfferAtOnceConfiguration);
    const bool available = configuration->boolValue(webPortalAvailableConfiguration);
    const bool offer = offerAtOnce || configuration->boolValue(webPortalOfferConfiguration);
    if (!offer || !available) {
        LOG(1) << "No web portal offer for this account";
        updateWebPortalAction();
        return;
    }

    auto *launcher = new WebPortalLauncher(account, this);
    m_webPortalLauncher = launcher;
    launcher->setRequestAddress(configuration->stringValue(webPortalConfiguration));
    // The core signs the user in with a ticket; no password travels.
    launcher->setCredentials(account->userName(), QString());
    launcher->setFixedHeaderValue(configuration->stringValue(webPortalHeaderConfiguration));

    if (offerAtOnce) {
        m_portalOpenedByUser = false;
        launcher->askToOpenPortal();
    }
    CHECKED_CONNECT(account, &CoreAccount::portalOfferRequested, launcher,
                    &WebPortalLauncher::askToOpenPortal);
    CHECKED_CONNECT(launcher, &WebPortalLauncher::portalFailed, this, &Application::onWebPortalFinished);
    updateWebPortalAction();
}

void Application::updateWebPortalAction()
{
    QAction *action = registryAction(ActionRegistry::ActionWebPortal);
    if (!action)
        return;
    // The entry is offered only when there is a portal to open: both the
    // launcher and the plain opening need the provider's web address of it.
    CoreAccount *account = m_primaryCoreObject;
    CoreConfiguration *configuration = account ? account->configuration() : nullptr;
    action->setEnabled(configuration
                       && isWebAddress(QUrl(configuration->stringValue(webPortalConfiguration).trimmed(),
                                            QUrl::StrictMode)));
}

void Application::openWebPortal()
{
    if (WebPortalLauncher *launcher = m_webPortalLauncher) {
        LOG(2) << "Web portal requested: the portal launcher starts";
        m_portalOpenedByUser = true;
        launcher->start();
        return;
    }
    CoreAccount *account = m_primaryCoreObject;
    CoreConfiguration *configuration = account ? account->configuration() : nullptr;
    if (!configuration) {
        LOG(2) << "Web portal requested without a signed-in account: nothing to open";
        return;
    }
    // Only a web address of the provider's configuration is opened: no other
    // scheme may start a program or open a local file.
    const QUrl address(configuration->stringValue(webPortalConfiguration).trimmed(),
                       QUrl::StrictMode);
    if (!isWebAddress(address)) {
        LOG(3) << "Web portal requested: the configured address is not a web address";
        return;
    }
    LOG(2) << "Web portal requested: opening" << address;
    if (!QDesktopServices::openUrl(address))
        LOG(4) << "The web portal address could not be opened";
}

void Application::onWebPortalFinished()
{
    if (m_portalOpenedByUser)
        return;
    LOG(2) << "The web portal offer ended without the portal: signing out";
    if (QAction *signOut = registryAction(ActionRegistry::ActionSignOut))
        signOut->activate(QAction::Trigger);
    else
        LOG(4) << "No sign-out action to leave through";
}

WebPortalLauncher *Application::webPortalLauncher() const
{
    return m_webPortalLauncher;
}
