#pragma once

// The core library's handler of one configured web button of the left pane:
// it knows the button's address and how it is opened. The address and the
// tooltip come from the account's context (keys UrlKeyBase and
// TooltipKeyBase plus the button's index); a button without an http or
// https address is not ready and reports an error text. A true value under
// TabKeyBase plus the index opens the button's page as a tab of the main
// window instead of in the left pane.
//
// The texts may name a language: "{lang}" in the address is replaced by the
// active language (the default language until one is set).
//
// An address that carries "{loginToken}" needs a login token of the
// signed-in account: requestLoginToken() answers on a later turn of the
// event loop with loginTokenReady (or loginTokenRefused while the provider
// refuses tokens), and resolveAddress() puts the token in its place.

#include "commscore/services/CoreServiceRef.h"

#include <QObject>
#include <QPointer>
#include <QString>

class CoreAccount;
class CoreConfiguration;
class QAbstractItemModel;

class WebButtonLink : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString configUrl READ configUrl NOTIFY changed)
    Q_PROPERTY(bool direct READ direct CONSTANT)
    Q_PROPERTY(bool targetMain READ targetMain CONSTANT)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool isReady READ isReady NOTIFY changed)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel *model READ model CONSTANT)
    Q_PROPERTY(QString activeLang READ activeLang WRITE setActiveLang NOTIFY activeLangChanged)
    Q_PROPERTY(QString defaultLang READ defaultLang CONSTANT)

public:
    static constexpr int UrlKeyBase = 700;
    static constexpr int TooltipKeyBase = 710;
    static constexpr int TabKeyBase = 720;

    explicit WebButtonLink(QObject *parent = nullptr);
    WebButtonLink(CoreAccount *context, CoreConfiguration *configuration, const CoreServiceRef &service,
                  const QString &defaultLang, int index, QObject *parent = nullptr);
    ~WebButtonLink() override;

    int index() const { return m_index; }
    QString configUrl() const;
    // The page opens in the left pane (direct) of the main window
    // (targetMain); the simulated provider opens every button so.
    bool direct() const { return true; }
    bool targetMain() const { return true; }
    // The page opens as a tab of the main window.
    bool opensInTab() const;
    QString error() const;
    bool isReady() const;
    QString tooltip() const;
    // The button's menu entries; the simulated provider offers none.
    QAbstractItemModel *model() const { return nullptr; }
    QString activeLang() const { return m_activeLang.isEmpty() ? m_defaultLang : m_activeLang; }
    void setActiveLang(const QString &lang);
    QString defaultLang() const { return m_defaultLang; }

    // The button still belongs to a signed-in account.
    bool isActive() const;
    // The button's page opens in the client's own view (direct and in the
    // main window).
    bool opensEmbedded() const { return direct() && targetMain(); }
    bool isLoginTokenRequired(const QString &address) const;
    // Asks for a login token; the answer names the returned request id.
    int requestLoginToken();
    // Completes the address in place with the token (an empty token leaves
    // the token's place empty).
    void resolveAddress(QString &address, const QString &token) const;

signals:
    void changed();
    void activeLangChanged();
    void loginTokenReady(int requestId, const QString &token);
    void loginTokenRefused(int requestId);

private:
    QString rawUrl() const;

    QPointer<CoreAccount> m_context;
    QPointer<CoreConfiguration> m_configuration;
    CoreServiceRef m_service;
    QString m_defaultLang;
    QString m_activeLang;
    int m_index = -1;
    int m_lastTokenRequest = 0;
};
