#pragma once

// The account's location publisher: once the client has handed the user's
// location to the core (CoreOwnPresence::publishLocation), publish() puts
// its main text on the user's own contact, where the contact lists and the
// add-ins read it (OwnContactValues::LocationText). The core may also ask
// the client to publish a location it found (publishRequested), which the
// client takes as the user's location. Made on first use and owned by the
// account (CoreAccount::locationPublisherSource). GUI thread.

#include "commscore/presence/AdvancedPresenceRecord.h"

#include <QObject>

class CoreAccount;

class CoreLocationPublisher : public QObject
{
    Q_OBJECT

public:
    static CoreLocationPublisher *forAccount(CoreAccount *account);
    ~CoreLocationPublisher() override;

    // Whether the core may ask the client to publish locations it found.
    bool canPublish() const { return m_canPublish; }

    // How often a location reached the own contact (control side).
    int publishedCount() const { return m_publishedCount; }

    // Control API: the core found a location and asks the client to
    // publish it.
    void requestPublish(const AdvancedPresenceRecord &location);
    // Control API: the core finds no locations of its own (false).
    void setCanPublish(bool can) { m_canPublish = can; }

public slots:
    // Puts the current location's main text on the own contact (an empty
    // text when the user shares none).
    void publish();

signals:
    void publishRequested(const AdvancedPresenceRecord &location);

private:
    explicit CoreLocationPublisher(CoreAccount *account);

    CoreAccount *m_account;
    int m_publishedCount = 0;
    bool m_canPublish = true;
};
