#pragma once

// Offers the provider's web portal to the signed-in user: asks first, then
// opens the portal address of the provider's configuration (the request
// value) with the account's two query values in the system browser.
//
// Only http and https addresses are opened, so a configured value can never
// start a program or open a local file. The query values carry the user's
// name and a one-time ticket: the address is logged by its host only.
//
// aborted is emitted when the user declines the question or the browser
// cannot be started; the owner decides what giving up means.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class CoreAccount;
class MessageBoxDialog;

class WebPortalLauncher : public QObject
{
    Q_OBJECT

public:
    WebPortalLauncher(CoreAccount *account, QObject *parent = nullptr);
    ~WebPortalLauncher() override;

    // The portal address from the provider's configuration.
    void setRequestValue(const QString &text);
    QString requestValue() const { return m_requestValue; }
    // The account's values that the portal address carries (empty values
    // are left out).
    void setQueryValues(const QString &first, const QString &second);

    // Whether the question box is open.
    bool isAsking() const;

    // The address to open: `requestValue` when it is an http or https
    // address with a host, with the two values added to its query; an empty
    // URL otherwise.
    static QUrl portalAddress(const QString &requestValue, const QString &firstQueryValue,
                              const QString &secondQueryValue);

signals:
    // The offer ended without a portal: declined, or the browser refused.
    void aborted();
    // The portal address went to the system browser.
    void portalOpened();

public slots:
    // Asks the user whether to open the portal; Yes starts the request. A
    // question still open is replaced by the new one. Nothing is asked
    // without a usable portal address.
    void askToOpenPortal();
    // Opens the portal at once, unless the question is still open.
    void start();

private slots:
    void onQuestionFinished(bool accepted);

private:
    void closeQuestion();

    QPointer<CoreAccount> m_account;
    QString m_requestValue;
    QString m_firstQueryValue;
    QString m_secondQueryValue;
    QPointer<MessageBoxDialog> m_questionBox;
};
