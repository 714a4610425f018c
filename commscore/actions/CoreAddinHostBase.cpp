/*
 * Tracks which account the add-ins serve and passes their requests on as signals. startAddinHost
 * must come before attachAccount, which stores the account with its context and configuration and
 * registers this host in the process state, where attachedHost finds it. detachAccount undoes both
 * steps. The tab slots work the other way, recording what the client reports about its tabs.
 */
#include "commscore/actions/CoreAddinHostBase.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/actions/CoreAddinConnectors.h"
#include "commscore/CoreProcessState.h"
#include "commscore/settings/CoreConfiguration.h"
#include "platform/Log.h"

CoreAddinHostBase::CoreAddinHostBase(QObject *parent)
    : CoreSettingsReport(parent)
{
}

CoreAddinHostBase::~CoreAddinHostBase() = default;

void CoreAddinHostBase::startAddinHost()
{
    if (m_started)
        return;
    m_started = true;
    LOG_CAT(2, "core") << "Add-in host started";
}

QAbstractItemModel *CoreAddinHostBase::connectorModel() const
{
    // The model belongs to the process state, so it does not depend on this host or on an attached
    // account.
    return CoreProcessState::instance()->addinConnectors();
}

void CoreAddinHostBase::requestContent(int kind, bool flag)
{
    switch (kind) {
    case 1:
        emit contentSignal1();
        break;
    case 2:
        emit contentSignal2();
        break;
    case 3:
        emit contentSignal3();
        break;
    case 4:
        emit contentSignal4();
        break;
    case 5:
        emit contentSignal5(flag);
        break;
    default:
        LOG_CAT(3, "core") << "No add-in content request of kind" << kind;
        break;
    }
}

void CoreAddinHostBase::onTabReport(const QString &id, const QString &title, bool open)
{
    Q_UNUSED(title)
    ++m_tabReportCount;
    // Removing the id first keeps it in the list at most once, however often the tab is reported.
    // An open tab reported again moves to the end: with a and b open, another open report for a
    // gives b, a.
    m_openTabs.removeAll(id);
    if (open)
        m_openTabs.append(id);
    LOG_CAT(1, "core") << "Add-ins told of tab" << id << (open ? "open" : "closed");
}

void CoreAddinHostBase::onWebTabOpened(QObject *requester, const QString &tabId, const QUrl &url)
{
    // Web addresses may carry credentials: only the host is logged.
    LOG_CAT(1, "core") << "Add-ins told of web tab" << tabId << "for" << url.host() << "asked by"
                       << (requester ? requester->metaObject()->className() : "no requester");
    m_lastOpenedWebTab = tabId;
}

CoreAddinHostBase *CoreAddinHostBase::attachedHost()
{
    return CoreProcessState::instance()->attachedAddinHost.data();
}

void CoreAddinHostBase::onPageRequested(QObject *page)
{
    // The pointer is guarded: it turns null when the page is destroyed. A null page clears the
    // record.
    m_lastPage = page;
    LOG_CAT(1, "core") << "Add-in host received a page request"
                       << (page ? page->metaObject()->className() : "(none)");
}

bool CoreAddinHostBase::attachAccount(const CoreHandle &context, CoreAccount *account,
                                      CoreConfiguration *configuration)
{
    if (!m_started || !account) {
        LOG_CAT(3, "core") << "Add-ins not attached: host started" << m_started << "account"
                           << (account != nullptr);
        return false;
    }
    // Both refusals come before any member is written, so a failed call leaves an earlier
    // attachment as it was.
    if (CoreProcessState::instance()->addinAttachRefused) {
        LOG_CAT(3, "core") << "Add-ins not attached: the core refuses them";
        return false;
    }
    // A second attach without a detach replaces the stored values and counts again.
    m_account = account;
    m_context = context;
    m_configuration = configuration;
    ++m_attachCount;
    CoreProcessState::instance()->attachedAddinHost = this;
    LOG_CAT(2, "core") << "Add-ins attached to the account";
    return true;
}

void CoreAddinHostBase::detachAccount()
{
    // The account pointer clears itself if the account is destroyed first, so the context is
    // tested too; otherwise it would never be released in that case.
    if (!m_account && m_context.isNull())
        return;
    m_account.clear();
    m_context.release();
    m_configuration.clear();
    // Another host may have attached since; its registration must not be cleared by this one.
    if (CoreProcessState::instance()->attachedAddinHost == this)
        CoreProcessState::instance()->attachedAddinHost.clear();
    LOG_CAT(2, "core") << "Add-ins detached from the account";
}

CoreAccount *CoreAddinHostBase::attachedAccount() const
{
    return m_account.data();
}
