#pragma once

// Base of the client's add-in host: the core side of the add-ins. The core
// loads no add-ins of its own; it records that the host was started, which
// pages were requested and which signed-in account the add-ins work for, so
// a subclass may rely on the calls being safe. It is also the core object
// that takes the values the signed-in settings pages report.

#include "commscore/CoreHandle.h"
#include "commscore/settings/CoreSettingsReport.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

class CoreAccount;
class CoreConfiguration;

class CoreAddinHostBase : public CoreSettingsReport
{
    Q_OBJECT

public:
    explicit CoreAddinHostBase(QObject *parent = nullptr);
    ~CoreAddinHostBase() override;

    // Starts the add-in host; a second call changes nothing.
    virtual void startAddinHost();
    bool isAddinHostStarted() const { return m_started; }

    // The last page handed to onPageRequested, while it lives.
    QObject *lastRequestedPage() const { return m_lastPage.data(); }

    // The add-ins work for the signed-in account from now on. False, and
    // nothing attached, before the host started, without an account, or
    // while the core refuses add-ins (CoreControl::setAddinAttachRefused).
    bool attachAccount(const CoreHandle &context, CoreAccount *account,
                       CoreConfiguration *configuration);
    // The add-ins let go of the account; nothing happens without one.
    virtual void detachAccount();
    CoreAccount *attachedAccount() const;
    int attachCount() const { return m_attachCount; }

    // The add-ins that reported themselves on this computer, as a list model
    // (CoreAddinConnectors); there from the start, before any sign-in.
    QAbstractItemModel *connectorModel() const;

    // The add-in object the user works with now; the simulated provider runs
    // no add-ins, so there is none.
    QObject *currentAddinObject() const { return nullptr; }
    // The add-ins translate their texts again after a language change, or
    // take the diagnostic settings again; each counts its calls.
    void retranslate() { ++m_retranslateCount; }
    int retranslateCount() const { return m_retranslateCount; }
    void applyDiagnostics() { ++m_diagnosticsCount; }
    int diagnosticsCount() const { return m_diagnosticsCount; }

    // Control API: an add-in asks the client to open one of its links (an
    // outside address or the hub view).
    void requestLink(const QString &link) { emit linkRequested(link); }
    // Control API: an add-in gives the user's own contact a text, or
    // withdraws it.
    void sendContactText(const QString &text) { emit contactSignalA(text); }
    void withdrawContactText() { emit contactSignalB(); }
    // Control API: an add-in asks for content of a kind (1 to 5; the fifth
    // carries the flag); other kinds are ignored.
    void requestContent(int kind, bool flag = false);

    // Control API: an add-in asks the client for a web tab with a title,
    // redirects one of its tabs, or closes it. Requests before the client
    // answers are the client's to refuse.
    void requestWebTab(const QUrl &url, const QString &title) { emit webTabOpenRequested(this, url, title); }
    void redirectWebTab(const QString &id, const QUrl &url, const QString &title)
    {
        emit webTabUpdateRequested(id, url, title);
    }
    void closeWebTab(const QString &id) { emit webTabCloseRequested(id); }

    // What the client reported of its tabs: how many reports came, the id
    // of the web tab opened last (empty before one), the tabs open now.
    int tabReportCount() const { return m_tabReportCount; }
    QString lastOpenedWebTab() const { return m_lastOpenedWebTab; }
    QStringList openTabs() const { return m_openTabs; }

    // The add-in host attached to an account now, or null.
    static CoreAddinHostBase *attachedHost();

signals:
    // Web tabs of the add-ins.
    void webTabOpenRequested(QObject *requester, const QUrl &url, const QString &title);
    void webTabUpdateRequested(const QString &id, const QUrl &url, const QString &title);
    void webTabCloseRequested(const QString &id);
    void linkRequested(const QString &link);
    // The add-ins' text for the user's own contact, and its withdrawal;
    // the client links them to the own contact's extension.
    void contactSignalA(const QString &text);
    void contactSignalB();
    // The add-ins' content requests; the client links them to the
    // account's content control.
    void contentSignal1();
    void contentSignal2();
    void contentSignal3();
    void contentSignal4();
    void contentSignal5(bool flag);

public slots:
    virtual void onPageRequested(QObject *page);
    // The client opened or closed a tab, or gave it another title.
    void onTabReport(const QString &id, const QString &title, bool open);
    // The web tab an add-in asked for is open: the add-ins learn its id.
    void onWebTabOpened(QObject *requester, const QString &tabId, const QUrl &url);

private:
    bool m_started = false;
    QPointer<QObject> m_lastPage;
    QPointer<CoreAccount> m_account;
    CoreHandle m_context;
    QPointer<CoreConfiguration> m_configuration;
    int m_attachCount = 0;
    int m_retranslateCount = 0;
    int m_diagnosticsCount = 0;
    int m_tabReportCount = 0;
    QString m_lastOpenedWebTab;
    QStringList m_openTabs;
};
