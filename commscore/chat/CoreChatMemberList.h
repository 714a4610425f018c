#pragma once

// What shows the members of a space's chat: the client hands it the
// members' contact keys (decimal, joined with ","), and the core lists
// their names for the user (membersListed). Owned by the account.

#include <QObject>
#include <QString>
#include <QStringList>

class CoreChatMemberList : public QObject
{
    Q_OBJECT

public:
    explicit CoreChatMemberList(QObject *account);
    ~CoreChatMemberList() override;

    // The keys of the last list shown (control API).
    QString lastContactKeys() const { return m_lastContactKeys; }

public slots:
    // Keys that name no contact of the account are left out; nothing is
    // listed when none is left.
    virtual void showMembers(const QString &contactKeys);

signals:
    // The names of the members, in the order of the keys.
    void membersListed(const QStringList &names);

private:
    QString m_lastContactKeys;
};
