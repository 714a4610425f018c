#pragma once

// The core library's process-wide services object. It counts the core's
// active items (calls, transfers and the like); the client waits for the
// count to reach 0 before it quits. It belongs to the core process state:
// it goes with CoreProcessGuard, and instance() then makes a new one, so
// hold it in a QPointer.

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class CoreServices : public QObject
{
    Q_OBJECT

public:
    ~CoreServices() override;

    static CoreServices *instance();

    bool hasItems() const { return m_itemCount > 0; }
    int itemCount() const { return m_itemCount; }

    // Switches one of the core's optional features on (numbers are the
    // provider's feature numbers); switching it twice changes nothing.
    void enableFeature(int feature);
    bool isFeatureEnabled(int feature) const { return m_features.contains(feature); }

    // The client has wired a signed-in account and its services may run;
    // resetAccountState undoes it once the account is given back, and also
    // forgets the features the account switched on.
    void activate();
    void resetAccountState();
    bool isActive() const { return m_active; }

    // The UI language code the core's services follow; empty until set.
    void setLanguage(const QString &code);
    QString language() const { return m_language; }

    // Meeting-guest mode: the client wired a meeting. Flag A lets the core
    // serve a guest without a signed-in user, flag B keeps the core to the
    // one meeting session; both go with resetAccountState.
    void setFlagA(bool on) { m_flagA = on; }
    void setFlagB(bool on) { m_flagB = on; }
    bool flagA() const { return m_flagA; }
    bool flagB() const { return m_flagB; }

    // A usage event of the client (a short fixed text); kept in order for
    // the control side.
    void reportEvent(const QString &text);
    QStringList reportedEvents() const { return m_reportedEvents; }

signals:
    void itemsChanged();

private:
    friend class CoreControl;
    friend class CoreProcessState;

    CoreServices();
    void setItemCount(int count);

    int m_itemCount = 0;
    QSet<int> m_features;
    bool m_active = false;
    QString m_language;
    bool m_flagA = false;
    bool m_flagB = false;
    QStringList m_reportedEvents;
};
