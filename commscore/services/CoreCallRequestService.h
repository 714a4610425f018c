#pragma once

// Asks the provider to call the user: the provider then rings the user's
// line from its call-back number. Owned by the account
// (CoreAccount::callRequestService); offered where the provider file says
// so ("callRequests"), and offered or withdrawn through the control API.

#include <QObject>
#include <QPointer>
#include <QString>

class CoreAccount;

class CoreCallRequestService : public QObject
{
    Q_OBJECT

public:
    // The number the provider rings the user from.
    static constexpr const char *callBackNumber = "+1 555 0150";

    explicit CoreCallRequestService(CoreAccount *account);
    ~CoreCallRequestService() override;

    bool isOffered() const { return m_offered; }
    // Control API; announces only a change.
    void setOffered(bool offered);

    // Asks for a call to the user's address (never logged); false, logged,
    // while the service is not offered or for an empty address. The call
    // rings one sign-in step later.
    bool requestCall(const QString &ownAddress);
    // How often the client asked, for the control API.
    int requestCount() const { return m_requestCount; }

signals:
    void offeredChanged(bool offered);

private:
    void ringBack();

    QPointer<CoreAccount> m_account;
    bool m_offered = false;
    int m_requestCount = 0;
};
