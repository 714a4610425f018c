#pragma once

// The account's integration with the mail client: it must be prepared
// before it can be used, it is registered once the updater registered the
// client's plug-in with the mail client, and it is enabled or disabled for
// the account. Attached to its account (of). The control API makes
// preparing or enabling fail, as a broken mail-client installation does.

#include <QObject>

class CoreMailIntegration : public QObject
{
    Q_OBJECT

public:
    static CoreMailIntegration *of(QObject *account);
    ~CoreMailIntegration() override;

    bool isReady() const { return m_ready; }
    void prepare();
    // Whether the plug-in is registered with the mail client.
    bool isRegistered() const;
    bool isEnabled() const { return m_enabled; }
    // False, and the state kept, when the integration cannot be switched.
    bool enable(bool on);

    // Control API.
    void setPrepareFails(bool fails);
    void setEnableFails(bool fails) { m_enableFails = fails; }

private:
    explicit CoreMailIntegration(QObject *parent);

    bool m_ready = false;
    bool m_prepareFails = false;
    bool m_enableFails = false;
    bool m_enabled = false;
};
