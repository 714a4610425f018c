#pragma once

// The signed-in account: the core session's primary object. The core session
// makes it when a sign-in succeeds, hands it over with accountReady and gives
// it back with accountReleased; it is deleted on a later event-loop turn, so
// hold it in a QPointer.
//
// Parts of the account that nothing uses yet answer null.

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

class AccountContext;
class CoreConfiguration;
class CoreNotifier;
class CoreUpdateService;

class CoreAccount : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString userName READ userName CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    // The user's own presence, a PresenceState::State; Available after sign-in.
    Q_PROPERTY(int presenceState READ presenceState NOTIFY presenceStateChanged)

public:
    // Makes the account's configuration and context from the provider's
    // values for it.
    CoreAccount(const QString &userName, const QString &displayName,
                const QHash<int, QVariant> &configurationValues,
                const QHash<int, QVariant> &contextValues, QObject *parent = nullptr);
    ~CoreAccount() override;

    QString userName() const { return m_userName; }
    QString displayName() const { return m_displayName; }

    // Owned by the account.
    AccountContext *contextHandle() const { return m_context; }
    CoreConfiguration *configuration() const { return m_configuration; }
    CoreNotifier *notifier() const { return m_notifier; }

    // The account's update service; owned by the account, never null.
    CoreUpdateService *updateService() const { return m_updateService; }

    int presenceState() const { return m_presenceState; }

    // Whether the account runs without a visible main window (decided when
    // the account is made, see CoreControl::setAccountsHeadless).
    bool isHeadless() const { return m_headless; }

    // Parts of a provider account that the simulated provider does not offer
    // yet; callers skip their step when a part is null.
    QObject *statusSource() const { return nullptr; }
    QObject *callControl() const { return nullptr; }
    QObject *pendingCommandTarget() const { return nullptr; }
    QObject *sessionControl() const { return nullptr; }
    QObject *notificationPart() const { return nullptr; }
    QObject *viewService() const { return nullptr; }
    QObject *busyLampSource() const { return nullptr; }
    QObject *propertySource() const { return nullptr; }

signals:
    void presenceStateChanged();

private:
    friend class CoreControl;
    // Used by the control API; values outside PresenceState are refused.
    bool setPresenceState(int state);

    QString m_userName;
    QString m_displayName;
    CoreConfiguration *m_configuration;
    AccountContext *m_context;
    CoreNotifier *m_notifier;
    CoreUpdateService *m_updateService;
    int m_presenceState;
    bool m_headless;
};
