#pragma once

// The signed-in account's relay source: it hands out the account's folder
// consumer and item source, whose settings the client keeps in step with the
// user's stored choices.

#include <QObject>

class CoreFolderConsumer;
class CoreItemSource;

class CoreRelaySource : public QObject
{
    Q_OBJECT

public:
    // account: the account whose objects the source hands out; also the parent.
    explicit CoreRelaySource(QObject *account);
    ~CoreRelaySource() override;

    // The account's objects, made on first use; null once the account is gone.
    CoreFolderConsumer *folderConsumer() const;
    CoreItemSource *itemSource() const;
};
