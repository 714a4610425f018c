#pragma once

// One of the account's two call features that the call menu's dual-state
// entry switches: a feature that is on (its current entry) or has been
// asked for and waits (its pending entry). The user's request goes to
// activate(); the feature announces the request with activated() and every
// change of its state with stateChanged().

#include <QObject>

class CoreCallFeature : public QObject
{
    Q_OBJECT

public:
    explicit CoreCallFeature(QObject *parent = nullptr);
    ~CoreCallFeature() override;

    // The account's first and second call feature, or null when it has
    // none. Control API: setForAccount makes the features the account's
    // (the account takes them over; null leaves that one out).
    static CoreCallFeature *firstOf(const QObject *account);
    static CoreCallFeature *secondOf(const QObject *account);
    static void setForAccount(QObject *account, CoreCallFeature *first, CoreCallFeature *second);

    bool isActive() const { return m_active; }
    bool isPending() const { return m_pending; }
    // How often the user asked for the feature.
    int activationCount() const { return m_activations; }

    // Control API: the provider's side switches the feature.
    void setActive(bool active);
    void setPending(bool pending);

public slots:
    // The user asks for the feature: a feature that is off waits for the
    // provider (pending); one that is on goes off.
    void activate();

signals:
    void stateChanged();
    void activated();

private:
    bool m_active = false;
    bool m_pending = false;
    int m_activations = 0;
};
