#pragma once

// What the simulated provider keeps of one account between sign-ins, as a
// provider keeps what its subscriber set: the call services (do not disturb,
// the forwardings, the remote office, hiding the own number, ...), the voice
// mail and its options, the forwarding by presence, the agent state, the work
// mode, the history the account made (calls, voice mails and chats that came
// after the provider file's) and the presence requests it answered.
//
// What stays the provider's is read from the provider file at every sign-in:
// the contacts, the directory, the rooms, the configuration, the numbers it
// refuses, its own history and the requests it sends. A kept service the
// provider no longer offers is dropped; a kept history entry whose contact
// the provider no longer has is skipped.
//
// One JSON file per account and provider file, "<data folder>/provider/
// <SHA-256 of the provider file's path and the user name>.json": no name from
// outside reaches the path. It holds no password or other secret. Written
// whole and atomically (FileAccess) shortly after each change and at
// sign-out; a damaged file is set aside with a log record and the account
// starts from its provider file. Owned by the account; GUI thread.

#include "commscore/services/callservices/ProviderCallServices.h"
#include "commscore/timeline/CoreTimelineRecord.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QVector>

class CoreAccount;

class ProviderAccountState : public QObject
{
    Q_OBJECT

public:
    // The most history entries kept, newest first.
    static constexpr int MaximumKeptEntries = 2000;
    static constexpr qint64 MaximumFileSize = 8 * 1024 * 1024;

    // Reads what the provider keeps of the account (nothing when it keeps
    // nothing or its file is damaged).
    ProviderAccountState(const QString &providerSource, const QString &userName, CoreAccount *account);
    ~ProviderAccountState() override;
    // The account's kept state; null for an account made outside a core
    // session.
    static ProviderAccountState *of(const CoreAccount *account);

    // The folder of the kept states, and the file of one account.
    static QString folder();
    static QString filePath(const QString &providerSource, const QString &userName);
    QString filePath() const { return m_path; }
    bool keepsAnything() const { return !m_kept.isEmpty(); }

    // At sign-in, before follow(): the provider's call services with the
    // kept states of those it still offers, the kept history, and whether
    // a request of that address was answered.
    ProviderCallServices callServices(const ProviderCallServices &provider) const;
    QVector<CoreTimelineRecord> history() const;
    bool wasAnswered(const QString &address) const;

    // Applies the rest of what is kept to the account's services and from
    // then on keeps their changes.
    void follow();

    // Writes what the account holds now; false when the file could not be
    // written (logged). A change is written on the next event-loop turn;
    // flush writes a change that waits at once (sign-out).
    bool save();
    bool flush();
    // Forgets what is kept (removes the file) and sets the account back to
    // its provider file: the services as the file (or the provider's
    // defaults) give them, the history without the entries the account
    // made, the presence requests asked again.
    bool resetToProviderFile();

    // Removes every kept state (the control API's reset); answers how many.
    static int forgetAll();

private:
    void read();
    void scheduleSave();
    QJsonObject snapshot() const;
    void applyVoiceMail(const QJsonObject &kept);
    void applyForwardingRules(const QJsonArray &kept);
    void applyAgent(const QJsonObject &kept);
    void applyWorkMode(const QJsonObject &kept);

    QPointer<CoreAccount> m_account;
    QString m_source;
    QString m_userName;
    QString m_path;
    QJsonObject m_kept;
    // The history entries the account made (kept ones and new ones).
    QSet<QString> m_madeEntries;
    QSet<QString> m_answeredRequests;
    QTimer m_saveTimer;
    bool m_following = false;
};
