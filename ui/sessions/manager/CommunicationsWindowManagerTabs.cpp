// The web and settings tabs of the communications window manager, and the
// core view it holds for the menus.

#include "ui/sessions/manager/CommunicationsWindowManager.h"

#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/actions/CoreView.h"
#include "commscore/actions/CoreViewSource.h"
#include "commscore/settings/CoreConfiguration.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/text/WebAddress.h"
#include "ui/sessions/manager/CommsWindowHost.h"
#include "ui/sessions/manager/TabbedCommunicationsModel.h"
#include "ui/sessions/tabs/SettingsTabData.h"
#include "ui/sessions/tabs/WebTabData.h"

#include <QUuid>

#include <memory>

// Ids come in the model's row order, and rows that hold another kind of tab, such as settings, are
// passed over because the cast gives null for them.
QStringList CommunicationsWindowManager::webTabIds() const
{
    QStringList ids;
    for (int row = 0; row < m_tabsModel->count(); ++row) {
        if (auto *tab = qobject_cast<WebTabData *>(m_tabsModel->tabAt(row)))
            ids.append(tab->id());
    }
    return ids;
}

// The one place where a web tab is made, so openWebTab() and openWebTabWithTitle() share the same
// scheme check. Null means the address was refused, and then no tab exists and nothing has been
// reported.
WebTabData *CommunicationsWindowManager::addWebTab(const QUrl &url, const QString &title)
{
    if (!isWebAddress(url)) {
        // Anything but http and https could start a program or open a local
        // file inside the client.
        LOG(4) << "Web tab refused for an address of scheme" << url.scheme() << "and length"
               << url.toString().size();
        return nullptr;
    }
    auto *tab = new WebTabData(url.toString(QUrl::FullyEncoded), this);
    // Without a title of its own the tab is named by its page's host.
    tab->setTitle(url.host());
    // The title passed in goes in as an override beside the host name set above, so the two are
    // kept apart and the host stays as the tab's own title.
    tab->setTitleOverride(WebTabData::oneLineTitle(title));
    // Placed before it is listed: the model files it once.
    tab->setType(TabData::MainWindowTab);
    CHECKED_CONNECT(tab, &TabData::closeTab, this, &CommunicationsWindowManager::onWebTabCloseRequested);
    m_tabsModel->addTab(tab, 0);
    // Web addresses may carry credentials: only the host is logged.
    LOG(2) << "Web tab" << tab->id() << "for" << url.host();
    // Reported here, before the callers emit webTabOpened, so a listener to both signals hears of
    // the tab's existence first.
    emit tabReported(tab->id(), tab->title(), true);
    return tab;
}

WebTabData *CommunicationsWindowManager::openWebTab(const QString &url)
{
    // Blanks around the address are cut off first, since strict parsing does not tidy up malformed
    // input.
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    WebTabData *tab = addWebTab(address, QString());
    if (tab)
        emit webTabOpened(nullptr, tab->id(), address);
    return tab;
}

// The requester is only handed on with webTabOpened, so that a listener can tell whose request the
// new tab answers. The signal is sent only when a tab was made.
void CommunicationsWindowManager::openWebTabWithTitle(QObject *requester, const QUrl &url, const QString &title)
{
    LOG(1) << "Web tab asked for" << url.host() << "with a title of length" << title.size();
    if (WebTabData *tab = addWebTab(url, title))
        emit webTabOpened(requester, tab->id(), url);
}

WebTabData *CommunicationsWindowManager::findWebTab(const QString &id) const
{
    // Text that is no UUID parses to a null one, so it ends here without a search of the model.
    // The cast below also turns down tabs of another kind, which keeps updateWebTab() and
    // closeTab() from touching a settings tab by its id.
    const QUuid identifier(id);
    if (identifier.isNull())
        return nullptr;
    return qobject_cast<WebTabData *>(m_tabsModel->findTab(identifier));
}

// Points an existing web tab at another page; the tab keeps its id and its place in the model.
// Both checks come before the first change, so an unknown id or a refused address leaves the tabs
// as they were.
void CommunicationsWindowManager::updateWebTab(const QString &id, const QUrl &url, const QString &title)
{
    LOG(1) << "Web tab" << id << "asked to show" << url.host();
    WebTabData *tab = findWebTab(id);
    if (!tab) {
        LOG(2) << "No web tab" << id << "to update";
        return;
    }
    if (!isWebAddress(url)) {
        LOG(4) << "Web tab" << id << "not redirected to an address of scheme" << url.scheme();
        return;
    }
    tab->setUrl(url.toString(QUrl::FullyEncoded));
    tab->setTitle(url.host());
    tab->setTitleOverride(WebTabData::oneLineTitle(title));
    // The same report as for a new tab, with true for a tab that is there, so listeners must
    // expect it more than once for one id.
    emit tabReported(tab->id(), tab->title(), true);
}

void CommunicationsWindowManager::closeTab(const QString &id)
{
    LOG(1) << "Tab" << id << "asked to close";
    WebTabData *tab = findWebTab(id);
    if (!tab) {
        LOG(2) << "No web tab" << id << "to close";
        return;
    }
    // Removal from the model only unlists the tab; the object is still needed for the id in the
    // report that follows.
    m_tabsModel->removeTab(tab);
    emit tabReported(tab->id(), QString(), false);
    // Nothing reopens a closed web tab: it goes once its signals are done.
    tab->deleteLater();
}

void CommunicationsWindowManager::onWebTabCloseRequested()
{
    auto *tab = qobject_cast<WebTabData *>(sender());
    // A tab waiting for its deferred deletion can still send closeTab. Once it has left the model
    // its row is negative, so a second request neither removes nor reports it again.
    if (!tab || m_tabsModel->rowOf(tab) < 0)
        return;
    LOG(1) << "Web tab" << tab->id() << "closed by the user";
    m_tabsModel->removeTab(tab);
    emit tabReported(tab->id(), QString(), false);
    // The tab is the sender of the signal being handled, so deleting it at once would destroy it
    // in the middle of its own emit.
    tab->deleteLater();
}

// Makes a new tab on each call. Closing goes straight to the model's closeSettingsTab, so unlike
// web tabs no tabReported is sent from here, on opening or on closing.
SettingsTabData *CommunicationsWindowManager::openSettingsTab()
{
    auto *tab = new SettingsTabData(this);
    tab->setType(TabData::MainWindowTab);
    CHECKED_CONNECT(tab, &TabData::closeTab, m_tabsModel, &TabbedCommunicationsModel::closeSettingsTab);
    m_tabsModel->addTab(tab, 0);
    LOG(2) << "Settings tab" << tab->id() << "opened";
    return tab;
}

// Null until setUpCoreView() has got a provider, so callers have to test it.
CoreActionsProvider *CommunicationsWindowManager::coreActionsProvider() const
{
    return m_coreActionsProvider.data();
}

// The same provider as a plain QObject; actionsSourceChanged tells when to read it again.
QObject *CommunicationsWindowManager::actionsSource() const
{
    return m_coreActionsProvider.data();
}

// May run several times: with a view in place it returns at once, and while the core has no text
// yet it connects itself to viewTextChanged and waits for the next run.
void CommunicationsWindowManager::setUpCoreView()
{
    if (m_coreView)
        return;
    CoreViewSource *source = m_coreContext ? m_coreContext->viewSource() : nullptr;
    if (!source) {
        LOG(2) << "No core view source: the menus get no core view";
        return;
    }
    // Drops what earlier runs connected from the source to this object. Without it, each run that
    // finds the text still empty would add one more connection, and a single change would start
    // the set-up several times.
    disconnect(source, nullptr, this, nullptr);
    const QString text = source->viewText();
    if (text.isEmpty()) {
        // The core hands its text over later; the set-up runs again then.
        if (!CHECKED_CONNECT(source, &CoreViewSource::viewTextChanged, this,
                             &CommunicationsWindowManager::setUpCoreView))
            LOG(4) << "The core view's text cannot be followed";
        return;
    }
    auto *context = m_coreInterface.as<AccountContext>();
    // The unique_ptr owns the new object until it has proved to be a CoreView; an object of
    // another type is deleted on the early return below.
    std::unique_ptr<QObject> made(context ? context->createObject(-1) : nullptr);
    auto *view = qobject_cast<CoreView *>(made.get());
    if (!view) {
        LOG(4) << "The core made no view for the menus";
        return;
    }
    // From here the manager owns the view as its QObject parent; keeping the unique_ptr's hold as
    // well would delete it twice.
    made.release();
    view->setParent(this);
    if (view != m_coreView) {
        QObject *previous = m_coreView.data();
        m_coreView = view;
        delete previous;
    }
    view->setSwitchedOn(true);
    view->setViewProperty(CoreView::TextKey, text);
    m_coreActionsProvider = m_uiController ? m_uiController->createActionsProvider(this, true, QVariant()) : nullptr;
    if (!m_coreActionsProvider) {
        LOG(4) << "No actions provider for the core view";
        return;
    }
    m_coreActionsProvider->setView(view);
    // The core says what the view's actions act on, and may change it.
    m_coreActionsProvider->bindItem(source->subject());
    // The provider is the connection's context object, so Qt drops the connection when either the
    // provider or the source is destroyed, and the two captured pointers are not used after that.
    if (!connect(source, &CoreViewSource::subjectChanged, m_coreActionsProvider.data(),
                 [provider = m_coreActionsProvider.data(), source] { provider->bindItem(source->subject()); }))
        LOG(4) << "The core view's actions do not follow what they act on";
    LOG(2) << "The core view for the menus is made";
    // Sent last, so that whoever reads actionsSource() in answer finds a provider that already has
    // its view and its subject.
    emit actionsSourceChanged();
}

void CommunicationsWindowManager::applyCoreViewMode()
{
    if (!m_coreActionsProvider)
        return;
    // Mode 6 holds unless configuration value 124 is on. With it on, the mode is 5 if the provider
    // has action 5 and it is enabled, otherwise 4; a present but disabled action 5 therefore gives
    // 4.
    int mode = 6;
    CoreConfiguration *configuration = m_coreContext ? m_coreContext->configuration() : nullptr;
    if (configuration && configuration->value(124).toBool())
        mode = m_coreActionsProvider->hasAction(5) && m_coreActionsProvider->isActionEnabled(5) ? 5 : 4;
    LOG(1) << "The core view's actions show in mode" << mode;
    m_coreActionsProvider->setMode(mode);
}
