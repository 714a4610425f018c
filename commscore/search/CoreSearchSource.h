#pragma once

// The account's search source: it makes the queries of the client's search
// fields, tells whether the provider offers a directory to search, and runs
// the searches of the result groups by group kind: contacts (1, 2, 6, 7,
// 10), messages in spaces (9), spaces (11), messages (12) and files (13).
// The message search looks through every message of the account's chats,
// loaded or not, for words that begin with the searched text, and answers
// the newest MaximumMessageResults hits, newest first.
//
// The contact kinds answer directory results, in pages of ContactsPerPage,
// at most MaximumContactResults of them: the account's contacts whose name
// or address has a word that begins with the searched text (kinds 1, 2, 6
// and 10), matched off the GUI thread, and the directory's entries that
// hold the text (kind 7, while the provider offers a directory). Kind 2's
// initial load (an empty request) answers the account's contacts without a
// text. resultCount tells how many were found in all, once the search
// answers.

#include "commscore/chat/CoreChats.h"
#include "commscore/search/CoreSearchRequest.h"
#include "commscore/settings/CoreConfiguration.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

class CoreAccount;
class CoreContactMatcher;
class CoreSearchOperation;
class CoreSearchQuery;

class Contact;
class CoreContactDirectoryLookup;
class CoreSearchSource : public QObject
{
    Q_OBJECT

public:
    enum GroupKind {
        ContactsKind = 1,
        DefaultContactsKind = 2,
        SourceContactsKind = 6,
        DirectoryKind = 7,
        MoreContactsKind = 10,
        SpaceMessagesKind = 9,
        SpacesKind = 11,
        MessagesKind = 12,
        FilesKind = 13
    };
    static constexpr int MaximumMessageResults = 100;
    // Messages looked through in one step of a search.
    static constexpr int MessagesPerStep = 4000;
    // The provider file's search delay, unless it names none.
    static constexpr int DefaultResponseDelayMs = 120;
    static constexpr int MaximumContactResults = 200;
    static constexpr int ContactsPerPage = 50;

    explicit CoreSearchSource(QObject *parent = nullptr);
    ~CoreSearchSource() override;

    // A new query of a CoreSearchQuery::Kind; the caller owns it (through
    // parent).
    CoreSearchQuery *createQuery(int kind, QObject *parent);

    bool directoryAvailable() const { return m_directoryAvailable; }
    // A directory look-up for one contact (owned by the caller), or null
    // while the directory cannot be searched. attributes: the attribute ids
    // asked for, none for all.
    CoreContactDirectoryLookup *lookUpContact(Contact *contact, const QList<int> &attributes, QObject *parent) const;
    // How many searches ran on the source's queries.
    int runCount() const { return m_runCount; }

    // The four questions about a group kind: known to the source, switched
    // on for the account, ready, and answering now.
    bool supportsKind(int kind) const;
    bool isKindEnabled(int kind) const;
    bool isKindReady(int kind) const;
    bool isKindAnswering(int kind) const;
    // Starts a search of a group kind; null when the kind is not switched
    // on. The operation is the source's child.
    CoreSearchOperation *startSearch(int kind, const CoreSearchRequest &request);
    void cancelSearch(CoreSearchOperation *operation);
    // How many results the kind's last search found in all (contact kinds:
    // also those past MaximumContactResults; messages: once finished).
    int resultCount(int kind) const { return m_resultCounts.value(kind); }

    CoreConfiguration *configuration() const { return m_configuration.data(); }
    void setConfiguration(CoreConfiguration *configuration) { m_configuration = configuration; }
    void setChats(CoreChats *chats) { m_chats = chats; }
    // The account whose contacts the contact kinds search.
    void setAccount(CoreAccount *account);
    // Readies the account's contacts for the contact kinds' searches while
    // the event loop turns, ahead of the first search.
    void prepareContactSearch();
    // Whether they are ready (tests).
    bool isContactSearchPrepared() const;

    // Control API: the provider offers a directory (on unless switched off).
    void setDirectoryAvailable(bool available) { m_directoryAvailable = available; }
    // How long the provider takes before it answers a search: the provider
    // file's "searchDelayMs" from the start.
    void setResponseDelayMs(int delay) { m_responseDelayMs = qMax(0, delay); }
    int responseDelayMs() const { return m_responseDelayMs; }
    // Switches a group kind on or off (messages are on with chats; spaces,
    // files and a contact source of its own are not offered by this
    // provider).
    void setKindEnabled(int kind, bool enabled);
    // The next search of the kind fails with this error.
    void failNextSearch(int kind, int errorType, const QString &message);
    // How many searches of the kind started, and how many were cancelled.
    int startCount(int kind) const { return m_startCounts.value(kind); }
    int cancelCount() const { return m_cancelCount; }
    // The text the kind's last search asked for.
    QString lastSearchText(int kind) const { return m_lastTexts.value(kind); }

    // The people a session's search lists have their presence followed:
    // the search hands their identifiers over, each set replacing the one
    // before. Control API: the last set, in its order, and how many were
    // handed over.
    void subscribeToPresence(const QStringList &identifiers);
    QStringList presenceSubscriptions() const { return m_presenceSubscriptions; }
    int presenceSubscriptionCount() const { return m_presenceSubscriptionCount; }

private:
    friend class CoreSearchQuery;
    void countRun() { ++m_runCount; }
    CoreSearchOperation *startMessageSearch(const QString &text);
    CoreSearchOperation *startContactSearch(int kind, const CoreSearchRequest &request);

    struct Failure
    {
        int errorType = 0;
        QString message;
    };

    bool m_directoryAvailable = true;
    int m_runCount = 0;
    int m_responseDelayMs = DefaultResponseDelayMs;
    int m_cancelCount = 0;
    QPointer<CoreChats> m_chats;
    QPointer<CoreAccount> m_account;
    QPointer<CoreConfiguration> m_configuration;
    QSet<int> m_enabledKinds;
    QSet<int> m_disabledKinds;
    QHash<int, Failure> m_failures;
    QHash<int, int> m_resultCounts;
    QHash<int, int> m_startCounts;
    QHash<int, QString> m_lastTexts;
    QStringList m_presenceSubscriptions;
    int m_presenceSubscriptionCount = 0;
    CoreContactMatcher *m_matcher;
};
