#pragma once

// An action that opens a web page: it keeps a configured address template,
// resolves it to the address to open and tells QML and the core's web-page
// service how far it has got (state 0 idle, 1 triggered, 2 address
// resolved, 3 resolved for the core or page loaded). The configuration
// switches make one for the main window's banner link.
//
// Triggering and resolving need the core's web-page service; an action
// made without it stays idle with an empty address.

#include <QObject>
#include <QString>
#include <QUrl>

class UiAction : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url NOTIFY urlChanged)
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool enabled READ isEnabled)

public:
    enum State { Idle = 0, Triggered = 1, UrlResolved = 2, UrlResolvedForCore = 3 };
    Q_ENUM(State)

    // text is the address template.
    explicit UiAction(const QString &text, QObject *parent = nullptr);
    ~UiAction() override;

    QString text() const { return m_text; }
    QUrl url() const { return m_url; }
    int state() const { return m_state; }
    // A configured link is always offered; whether it may run is the
    // web-page service's answer.
    virtual bool isEnabled() const;

signals:
    void urlChanged(const QUrl &url);
    void stateChanged(int state);
    void pageReady();
    void coreActionDone();
    void coreActionChanged();

private:
    const QString m_text;
    QUrl m_url;
    int m_state = Idle;
};
