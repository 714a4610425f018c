#pragma once

// An action that opens a web page: it keeps a configured address template,
// resolves it to the address to open and tells QML and the core's web-page
// service how far it has got (state 0 idle, 1 triggered, 2 address
// resolved, 3 resolved for the core or page loaded). The configuration
// switches make one for the main window's banner link.
//
// Triggering resolves the template to the address to open: only an http or
// https address is taken; anything else leaves the address empty.

#include <QObject>
#include <QString>
#include <QUrl>

class CoreAccount;

class UiAction : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url NOTIFY urlChanged)
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool enabled READ isEnabled)
    // The page opens in the hub (the main window's right side).
    Q_PROPERTY(bool hub READ isHub CONSTANT)

public:
    enum State { Idle = 0, Triggered = 1, UrlResolved = 2, UrlResolvedForCore = 3 };
    Q_ENUM(State)

    // text is the address template.
    explicit UiAction(const QString &text, QObject *parent = nullptr);
    // An action of the signed-in account (context may be null); hub tells
    // whether its page belongs in the hub.
    UiAction(const QString &text, bool hub, CoreAccount *context, QObject *owner);
    ~UiAction() override;

    QString text() const { return m_text; }
    QUrl url() const { return m_url; }
    int state() const { return m_state; }
    // A configured link is always offered; whether it may run is the
    // web-page service's answer.
    virtual bool isEnabled() const;
    bool isHub() const { return m_hub; }
    // How often the action ran.
    int triggerCount() const { return m_triggerCount; }

public slots:
    // Runs the action while it is enabled: resolves the address and moves
    // to UrlResolved (Triggered when no web address comes out of it).
    virtual void trigger();

signals:
    void urlChanged(const QUrl &url);
    void stateChanged(int state);
    void pageReady();
    void coreActionDone();
    void coreActionChanged();

protected:
    void setState(int state);

private:
    const QString m_text;
    QUrl m_url;
    int m_state = Idle;
    bool m_hub = false;
    int m_triggerCount = 0;
};
