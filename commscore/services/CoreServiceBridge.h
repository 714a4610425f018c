#pragma once

// The account's link to the messaging service's own client: it opens the
// service's conversations and items there, opens the user's own room there
// (cross-launch) and knows the number last dialled through the service.
// Owned by the account (CoreAccount::serviceBridge). The simulated provider
// opens nothing: it records the requests for the control API.

#include "commscore/CoreItemRef.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QWindow;

class CoreServiceBridge : public QObject
{
    Q_OBJECT

public:
    explicit CoreServiceBridge(QObject *parent = nullptr);
    ~CoreServiceBridge() override;

    // Empty until the control API sets one.
    QString lastDialedNumber() const { return m_lastDialedNumber; }
    // The address of the service's home hub page (an http or https address
    // from the provider); empty when the provider offers none.
    QString homeHubAddress() const { return m_homeHubAddress; }
    // The provider sets the address at sign-in, or changes it (control API);
    // anything but an http or https address counts as none.
    void setHomeHubAddress(const QString &address);

    void openConversation(const QString &conversationId, const QString &messageId, int flags);
    void openItem(const QString &first, const QString &second);
    void crossLaunch(const CoreItemRef &ownContact);
    // The client hands its main window back after an alert that brought it
    // forward: the core puts it back out of the way (recorded as
    // "restoreAfterAlert"). The simulated provider does not know whether the
    // window was hidden or minimised before, and minimises it, so that it
    // stays within reach. A null window is recorded and left alone.
    void restoreAfterAlert(QWindow *window);

    // Control API and what the client asked for, oldest first: one entry
    // per request ("conversation", "item", "crossLaunch", "restoreAfterAlert").
    // The texts of a request stay out of the log.
    void setLastDialedNumber(const QString &number) { m_lastDialedNumber = number; }
    QStringList requests() const { return m_requests; }
    QStringList lastRequestArguments() const { return m_lastArguments; }

signals:
    void requested(const QString &kind);
    void homeHubAddressChanged();

private:
    void record(const QString &kind, const QStringList &arguments);

    QString m_lastDialedNumber;
    QString m_homeHubAddress;
    QStringList m_requests;
    QStringList m_lastArguments;
};
