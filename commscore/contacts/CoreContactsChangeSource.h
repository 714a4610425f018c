#pragma once

// Tells that the account's contact data changed: a contact joined
// (ContactAdded) or was deleted (ContactDeleted), or the provider reported
// another change (CoreControl::announceContactsChange).

#include <QObject>

class CoreContactsChangeSource : public QObject
{
    Q_OBJECT

public:
    enum Change { OtherChange = 0, ContactAdded = 1, ContactDeleted = 2 };

    explicit CoreContactsChangeSource(QObject *parent = nullptr);
    ~CoreContactsChangeSource() override;

    // The core's side.
    void announce(int change);

signals:
    void contactsChanged(int change);
};
