#pragma once

// The account's calls: the calls of the communication sessions under way,
// oldest first, and whether one of them is in progress (set up, running or
// held: any state but idle and ended). changed follows every session added
// or removed and every change of a session's call or of its state. Made by
// the account on first use (CoreAccount::callList); GUI thread.

#include <QList>
#include <QObject>
#include <QPointer>

class Call;
class CommunicationSession;
class CoreCommunicationsManager;

class CoreCallList : public QObject
{
    Q_OBJECT

public:
    // manager may be null: the list then stays empty.
    CoreCallList(CoreCommunicationsManager *manager, QObject *parent = nullptr);
    ~CoreCallList() override;

    QList<Call *> calls() const;
    static bool isInProgress(const Call *call);
    bool hasCallInProgress() const;

signals:
    void changed();

private:
    void watch(CommunicationSession *session);

    QPointer<CoreCommunicationsManager> m_manager;
};
