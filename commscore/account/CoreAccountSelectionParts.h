#pragma once

// The account's parts that the main window's calls and selection use: the
// call-as identity, the messaging error, the contacts' change source and the
// search consumer. Made by the account on first use and owned by it;
// CoreAccount's getters hand these out.

#include <QObject>

class CoreAccount;
class CoreCallAs;
class CoreContactsChangeSource;
class CoreMessagingError;
class CoreSearchConsumer;

class CoreAccountSelectionParts : public QObject
{
    Q_OBJECT

public:
    explicit CoreAccountSelectionParts(CoreAccount *account);
    ~CoreAccountSelectionParts() override;

    CoreCallAs *callAs;
    CoreMessagingError *messagingError;
    CoreContactsChangeSource *contactsChangeSource;
    CoreSearchConsumer *searchConsumer;
};
