#pragma once

// The account's web-page service: the core's side of the client's actions
// that open a web page (the hub, the session pages, the banner link). It
// decides whether an action may run and proceed, asks actions to run again
// (triggerRequested), hears when their page is ready (onPageReady) and
// reports when it is done with it (done). It also offers the adapters that
// complete a link's address later (allowsAdapter).
//
// Made on first use for an account (forAccount) and owned by it.

#include <QObject>
#include <QString>

class CoreWebPageService : public QObject
{
    Q_OBJECT

public:
    // The account's service; null for a null account.
    static CoreWebPageService *forAccount(QObject *account);
    ~CoreWebPageService() override;

    // Whether the service can open pages now.
    bool isAvailable() const { return m_available; }
    // An action asks to run in a mode; enabled tells whether the client
    // lets it. False when the service refuses (the action stays as it is).
    bool run(int mode, bool enabled);
    // A running action asks to go on to its address; false when refused.
    bool proceed(int mode, bool enabled);
    // Whether actions may get an adapter that completes their address.
    bool allowsAdapter() const { return m_allowsAdapter; }

    // The core's expansion of an address template: %lang% becomes the UI
    // language (the client's stored language) and %data% the value, both
    // put in as given (the caller encodes them).
    static QString expandText(const QString &text, const QString &language, const QString &value);

    // Control API.
    void setAvailable(bool available);
    void setRefusesRun(bool refuses) { m_refusesRun = refuses; }
    void setRefusesProceed(bool refuses) { m_refusesProceed = refuses; }
    void setAllowsAdapter(bool allows) { m_allowsAdapter = allows; }
    // Asks every action to run again.
    void requestTrigger() { emit triggerRequested(); }
    // The core is done with the pages it was told of.
    void reportDone() { emit done(); }
    int runCount() const { return m_runCount; }
    int proceedCount() const { return m_proceedCount; }
    // The enabled flag of the last run request.
    bool lastRunEnabled() const { return m_lastRunEnabled; }
    int pageReadyCount() const { return m_pageReadyCount; }

public slots:
    // An action's page is ready.
    void onPageReady();

signals:
    void changed();
    void triggerRequested();
    void done();

private:
    explicit CoreWebPageService(QObject *parent);

    bool m_available = true;
    bool m_refusesRun = false;
    bool m_refusesProceed = false;
    bool m_allowsAdapter = true;
    bool m_lastRunEnabled = false;
    int m_runCount = 0;
    int m_proceedCount = 0;
    int m_pageReadyCount = 0;
};
