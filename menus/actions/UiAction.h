#pragma once

// An action that opens a web page: it keeps a configured address template,
// resolves it to the address to open and tells QML and the core's web-page
// service how far it has got (state 0 idle, 1 triggered, 2 address
// resolved, 3 resolved for the core or page loaded). The configuration
// switches make one for the main window's banner link; WebPopAction builds
// on it for the provider's web-pop pages.
//
// The template may carry the placeholder %value%, which the account's
// portal value fills. Every value put into the address is percent-encoded,
// so that no value can change the address's structure, and only an http or
// https address comes out of the resolution: anything else leaves the
// address empty and is logged.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class CoreAccount;
class CoreConfiguration;
class CoreWebPageAdapter;
class CoreWebPageService;
class CoreWebPortalSource;

class UiAction : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url NOTIFY urlChanged)
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool enabled READ isEnabled)

public:
    enum State { Idle = 0, Triggered = 1, UrlResolved = 2, UrlResolvedForCore = 3 };
    Q_ENUM(State)

    // text: the address template; fillPlaceholder: fill the placeholder from
    // placeholderSource now; adapterSource: the core's offer of an adapter
    // that completes the address later (null: none); service: the core's
    // web-page service (may be null). Any of the core objects may be null.
    UiAction(const QString &text, bool fillPlaceholder, CoreConfiguration *configuration,
             CoreWebPageService *adapterSource, CoreWebPortalSource *placeholderSource,
             CoreWebPageService *service, QObject *parent);
    // A configured link of the signed-in account (account may be null): the
    // core objects come from the account, and the service's trigger
    // requests run the action.
    UiAction(const QString &text, bool fillPlaceholder, CoreAccount *account, QObject *owner);
    ~UiAction() override;

    // The placeholder a template may carry.
    static QString placeholder();

    QString text() const { return m_text; }
    QUrl url() const { return m_url; }
    int state() const { return m_state; }
    QString placeholderValue() const { return m_placeholderValue; }
    bool fillsPlaceholder() const { return m_fillPlaceholder; }
    // A configured link is always offered; whether it may run is the
    // web-page service's answer.
    virtual bool isEnabled() const;
    // How often the service let the action run.
    int triggerCount() const { return m_triggerCount; }
    CoreWebPageAdapter *adapter() const { return m_adapter; }

public slots:
    // The QML call: asks the service to run; on the first run the action
    // goes to Triggered and resolves its address (onTriggered).
    void trigger();
    void onCoreActionDone();
    // A value for the address arrived: resolves it (flag: the core opens
    // the page itself, state 3; else state 2).
    void refreshUrl(const QString &value, bool flag);
    // The page shows: state 3; with an address the service hears of it.
    void onPageLoaded();

signals:
    void urlChanged(const QUrl &url);
    void stateChanged(int state);
    void pageReady();
    void coreActionDone();
    void coreActionChanged();

protected:
    // The address for a value (flag: none, the core opens it itself).
    virtual QUrl resolveUrl(const QString &value, bool flag) const;
    virtual void onTriggered();

    // The template with the core's values and the placeholder filled in;
    // encodedValue is put in as it stands.
    QString resolveTemplate(const QString &encodedValue) const;
    // The address of a resolved template, or an empty one (logged) when it
    // is not an http or https address.
    static QUrl checkedAddress(const QString &address);
    // What of an address may be logged: its scheme and host, and the size of
    // the rest (which may carry personal data).
    static QString loggable(const QUrl &url);

    void setUrl(const QUrl &url, bool force);
    void setState(int state);
    CoreWebPageService *service() const;
    CoreConfiguration *configuration() const;
    // The mode the service runs the action in: 1 with an adapter.
    int mode() const { return m_adapter ? 1 : 0; }

private:
    const QString m_text;
    QUrl m_url;
    QString m_placeholderValue;
    int m_state = Idle;
    bool m_fillPlaceholder = false;
    CoreWebPageAdapter *m_adapter = nullptr;
    QPointer<CoreConfiguration> m_configuration;
    QPointer<CoreWebPageService> m_service;
    QMetaObject::Connection m_doneConnection;
    int m_triggerCount = 0;
};
