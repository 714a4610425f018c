#pragma once

// The simulated provider behind the core library: its accounts (with their
// passwords), the application mode and the client configuration, read from a
// JSON provider file. Internal to the core library.
//
// File layout (all members optional except the account's userName and
// password):
//   {
//     "applicationMode": 0,
//     "rememberPasswordAvailable": false,
//     "stepDelayMs": 250,                                 // each sign-in and sign-out step
//     "answerDelayMs": 1500,                              // until a called party answers
//     "searchDelayMs": 120,                               // until a search is answered
//     "configuration": { "<id>": value, ... },          // before sign-in
//     "accounts": [
//       { "userName": "...", "password": "...", "displayName": "...",
//         "configuration": { "<id>": value, ... },      // ids 0..499
//         "context": { "<key>": value, ... },           // account context values
//         "contacts": [ { "id": "...", "address": "...", "displayName": "...",
//                         "presence": 12,                // PresenceState value
//                         "busyLampLine": "...",         // a monitored line's pickup target
//                         "lineState": "busy",           // its line: "idle", "calling" or "busy"
//                         "answers": "busy" } ],         // a call to it: "answer" (the default),
//                                                        // "busy", "noAnswer" or "decline"
//         "pickupText": "...",                          // what a line pickup starts with
//         "spaces": true,                               // the provider offers spaces
//         "assistants": ["c-1005"],                     // contacts (ids) that assist the
//                                                        // executive whose calls the user takes
//         "presenceRequests": [ { "id": "...", "address": "...",
//                                 "displayName": "..." } ],
//         "history": [ ... ], "voiceMails": [ ... ],   // see ProviderTimeline
//         "chats": [ ... ],                            // see ProviderChatThreads
//         "rooms": [ { "name": "...", "address": "https://...",
//                      "dialInNumber": "...", "accessCode": "..." } ],
//                                                        // the first: the own room
//         "callServices": { ... },                     // see ProviderCallServices
//         "events": [ { "afterMs": 20000, "kind": "chat",  // after sign-in, a
//                       "contact": "...", "text": "..." } ] } // ProviderCommands command
//     ]
//   }
// Values are booleans, whole numbers or texts. The passwords and the rooms'
// access codes are data of the simulated provider: they never reach the log.

#include "commscore/chat/ProviderChatThreads.h"
#include "commscore/contacts/CoreAvatarBook.h"
#include "commscore/directory/ProviderFileOutline.h"
#include "commscore/model/CoreTextBlock.h"
#include "commscore/services/callservices/ProviderCallServices.h"
#include "commscore/services/CoreItemRowTable.h"
#include "commscore/timeline/CoreTimelineRecord.h"
#include "commscore/timeline/ProviderTimeline.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

class QJsonObject;
class QJsonValue;

class ProviderDirectory
{
public:
    // The provider file compiled into the library.
    static QString builtInPath();

    // When the people and history of the accounts are checked: with the
    // rest of the file, or when they are first asked for. Checked late, a
    // file whose people are damaged still loads; its accounts then sign in
    // without people, and the log says why.
    enum class PeopleCheck { AtLoad, WhenRead };

    // Reads the file at path. On success replaces the whole directory and
    // returns true; otherwise leaves it as it was, returns false and puts a
    // plain description (never file contents) into *error. Checked when
    // read, the people are not kept: they are read from the file again when
    // first asked for (or by readPeopleAhead).
    bool load(const QString &path, QString *error, PeopleCheck check = PeopleCheck::AtLoad);

    // Reads and checks the file's people and history for every account that
    // has not read them yet, and keeps them read until they are asked for,
    // so that the first question needs neither the file nor a parse; a
    // question meanwhile waits for it. Safe on any thread; a copy of the
    // directory shares what this reads.
    void readPeopleAhead() const;
    // The same in two steps: claims the accounts whose people are still in
    // the file now, and returns the work that reads them, to be run on any
    // thread (once); an empty function when there is none to read. A
    // question asked in between waits for that work.
    std::function<void()> readerOfPeople() const;
    // The same for the account's people let go of by releasePeople (a
    // sign-in after a sign-out): read from the file again by the work.
    std::function<void()> readerOfPeopleAgain(const QString &userName) const;
    // While the account's people are being read ahead: keeps ready, to be
    // called on the reading thread once the read ends (whether it read them
    // or left them to the first question), and answers true. Otherwise
    // answers false and never calls it: a question now needs no wait.
    bool whenPeopleRead(const QString &userName, std::function<void()> ready) const;

    // Where the current data came from; empty before the first load.
    QString source() const { return m_source; }

    int applicationMode() const { return m_applicationMode; }
    // Who else takes part in the meeting a meeting-guest client joins
    // ("meetingParticipants": a list of {"name", "organiser"}), in the
    // file's order; at most MaximumMeetingParticipants.
    struct MeetingParticipant
    {
        QString name;
        bool organiser = false;
    };
    static constexpr int MaximumMeetingParticipants = 1000;
    QVector<MeetingParticipant> meetingParticipants() const { return m_meetingParticipants; }
    bool rememberPasswordAvailable() const { return m_rememberPasswordAvailable; }
    // How long each simulated sign-in and sign-out step lasts.
    int stepDelayMs() const { return m_stepDelayMs; }
    static constexpr int DefaultStepDelayMs = 250;
    // How long a called party lets the call ring before it answers or
    // declines; a value outside 0..MaximumAnswerDelayMs counts as the default.
    int answerDelayMs() const { return m_answerDelayMs; }
    static constexpr int DefaultAnswerDelayMs = 1500;
    static constexpr int MaximumAnswerDelayMs = 60000;
    // How long the provider takes before it answers a search (its own
    // matching aside); a value outside 0..MaximumSearchDelayMs counts as
    // the default.
    int searchDelayMs() const { return m_searchDelayMs; }
    static constexpr int DefaultSearchDelayMs = 120;
    static constexpr int MaximumSearchDelayMs = 60000;
    // The largest provider file read: room for an account of 100,000
    // contacts and as many history entries, with a margin.
    static constexpr qint64 MaximumFileSize = 96 * 1024 * 1024;
    QHash<int, QVariant> preLoginConfiguration() const { return m_preLoginConfiguration; }

    // Whether the user name and password match an account. User names
    // compare without regard to letter case; the password compares in
    // constant time, and an unknown user costs the same comparison, so the
    // answer does not tell which user names exist. On success
    // *canonicalUserName receives the user name as the provider spells it.
    bool checkCredentials(const QString &userName, const QString &password,
                          QString *canonicalUserName) const;

    // A person of the provider: a contact of an account, or someone who asks
    // to see the account's presence.
    struct Person
    {
        // The person's id, address, e-mail address ("email" in the file)
        // and work phone (see below) in one allocation, in this order (a
        // contact's, Contact::TextBlockIndex): a directory's contact keeps
        // the block as it is, and the directory's tables share it.
        enum Text { IdText, AddressText, EmailText, WorkPhoneText, TextCount };
        CoreTextBlock texts;
        QString id() const { return texts.text(IdText); }
        QString address() const { return texts.text(AddressText); }
        QString email() const { return texts.text(EmailText); }
        QString displayName;
        int presence = 0;
        // What the indexes that file the person by id and address take from
        // the texts above, worked out by the reader (off the GUI thread,
        // which files a large directory's people at sign-in): their hashes
        // (CoreTextView::hash), and whether the address is in the core's
        // normal form already (CommsCore::isPlainNormalAddress), so that it
        // is filed as it is and folds to itself.
        uint idHash = 0;
        uint addressHash = 0;
        bool addressNormal = false;
        // The pickup target of the contact's line when the account monitors
        // it (busy-lamp field); empty otherwise.
        QString busyLampLine;
        // The state of that line (a Contact::LineState value); 0 when the
        // provider names none.
        int lineState = 0;
        // How the contact takes a call to it.
        enum Answers { Answer, Busy, NoAnswer, Decline };
        Answers answers = Answer;
        // The contact's phone numbers ("workPhone", "mobilePhone",
        // "homePhone" in the file); empty when the file gives none, or a
        // text that is no phone number. Held in place, not as a list: a list
        // would cost a large directory an allocation per person, left behind
        // among the texts that stay once the people are released.
        QString workPhone() const { return texts.text(WorkPhoneText); }
        QString mobilePhone;
        QString homePhone;
        // Those numbers by ContactProperties kind, in that order; the empty
        // ones are left out.
        QVector<QPair<int, QString>> phones() const;
        // The ids of the account's contact groups the contact is in.
        QVector<int> groupIds;
    };

    // One of the account's contact groups, in the account's order.
    struct ContactGroup
    {
        int id = 0;
        QString name;
    };

    // A scripted event of an account: a provider command some time after
    // sign-in.
    struct ScriptedEvent
    {
        int afterMs = 0;
        QString kind;
        QStringList arguments;
    };
    // The most events an account's script holds, and the latest one.
    static constexpr int MaximumEvents = 1000;
    static constexpr int MaximumEventDelayMs = 24 * 60 * 60 * 1000;

    // A meeting room of an account; a room needs a name.
    struct Room
    {
        QString name;
        QString address;
        QString dialInNumber;
        QString accessCode;
    };

    bool hasAccount(const QString &userName) const;
    QVector<Room> rooms(const QString &userName) const;
    QVector<ScriptedEvent> events(const QString &userName) const;
    QVector<Person> contacts(const QString &userName) const;
    // The account's contacts' names by address as an avatar book files them
    // (CoreAvatarBook::addName in the contacts' order), filed as they were
    // read; handed over once (empty afterwards, and until read again).
    CoreAvatarBook::Names takeContactNames(const QString &userName) const;
    // The account's contacts as rows of the user's list (for
    // CoreService::addItemRows): the contact at place i in contacts() is the
    // row of item i + 1, with the presence source when it has an address;
    // made as they were read, and handed over once like the names above.
    CoreItemRowTable takeItemRows(const QString &userName) const;
    QVector<ContactGroup> contactGroups(const QString &userName) const;
    // How the account's contact with this id takes a call (Answer for an
    // unknown one).
    Person::Answers answersOf(const QString &userName, const QString &contactId) const;
    QVector<Person> presenceRequests(const QString &userName) const;
    // The people of the provider's directory that the account searches.
    QVector<Person> directoryEntries(const QString &userName) const;
    QString displayName(const QString &userName) const;
    // The text a busy-lamp-field pickup starts with; empty when none.
    QString pickupText(const QString &userName) const;
    // The address of the messaging service's home hub page of the account;
    // empty when the provider offers none (or no http or https one).
    QString serviceHomeHub(const QString &userName) const;
    // Whether the provider calls the user on request ("callRequests";
    // false when the entry does not say).
    bool offersCallRequests(const QString &userName) const;
    // Whether the provider offers the account spaces ("spaces": true).
    bool offersSpaces(const QString &userName) const;
    // The ids of the account's contacts that assist the executive whose
    // calls the user takes, in the file's order; an id that names no
    // contact of the account, or repeats, is left out.
    QStringList assistants(const QString &userName) const;
    QHash<int, QVariant> accountConfiguration(const QString &userName) const;
    QHash<int, QVariant> accountContext(const QString &userName) const;
    // The account's call history, chats and voice mails, with times given
    // as minutes before now made times before now.
    QVector<CoreTimelineRecord> timeline(const QString &userName, const QDateTime &now) const;
    // The account's message threads ("chats", see ProviderChatThreads),
    // times made as for the timeline.
    QVector<ProviderChatThreads::Thread> chatThreads(const QString &userName, const QDateTime &now) const;
    // The account's call services ("callServices", see ProviderCallServices).
    ProviderCallServices callServices(const QString &userName) const;

    // Compares two secrets in time that depends only on their lengths.
    static bool secretsEqual(const QByteArray &a, const QByteArray &b);

    // Hands the heap's free pages back to the system, after work that made
    // and dropped many small objects (reading a file, signing in).
    static void releaseFreedMemory();

    // Lets go of the account's people and history once the signed-in
    // account holds its own copy: a real provider's data is not in the
    // client's memory. How each contact takes a call, the presence requests,
    // the groups and the assistants stay; anything else asked for later (a
    // sign-in after a sign-out) is read from the file again. What goes is
    // freed on a worker thread, which then hands the heap's free pages back
    // (releaseFreedMemory), whether the account had people to let go or not.
    void releasePeople(const QString &userName) const;

private:
    bool read(const QString &path, QString *error, PeopleCheck check);
    // The reading step of the readers, for the accounts claimed (by their
    // place in m_accounts).
    void readClaimedPeople(const QVector<int> &claimed) const;

    // What an account's people and history hold once read. They are the
    // bulk of a large file, and a core receives them with the sign-in, so
    // they stay as text until the first question about them.
    struct People
    {
        QVector<Person> contacts;
        QVector<ContactGroup> contactGroups;
        QStringList assistants;
        QVector<Person> presenceRequests;
        QVector<Person> directory;
        ProviderTimeline timeline;
        ProviderChatThreads chats;
        // How the contacts that do not simply answer take a call, by id.
        QHash<QString, Person::Answers> answers;
        // The contacts' names by address, filed for an avatar book as the
        // reader reads them (takeContactNames).
        CoreAvatarBook::Names contactNames;
        // The contacts' rows of the user's list, made by the reader as well
        // (takeItemRows).
        CoreItemRowTable itemRows;
    };
    // An account's people, as text or read (defined in the .cpp); copies of
    // the directory share it.
    struct PendingPeople;

    struct Account
    {
        QString userName;
        QString password;
        QString displayName;
        QHash<int, QVariant> configuration;
        QHash<int, QVariant> context;
        QString pickupText;
        QString serviceHomeHub;
        bool callRequests = false;
        bool spaces = false;
        QVector<Room> rooms;
        QVector<ScriptedEvent> events;
        ProviderCallServices callServices;
        std::shared_ptr<PendingPeople> people;
    };

    // The account's people, read from their text on the first call (and
    // from the file again after releasePeople).
    static People peopleOf(const Account &account);
    // Hands over one part the reader filed with the people, once they are
    // read (empty before, and after it was taken).
    template<typename Part>
    Part takeFromPeopleRead(const QString &userName, Part People::*part) const;
    // Claims the accounts (only that one, when given) whose people are
    // wanted and not being read, for the work returned.
    std::function<void()> claimPeople(const Account *only, bool (*wanted)(const PendingPeople &pending)) const;
    // What releasePeople keeps, without reading the people again.
    static People keptPeopleOf(const Account &account);
    static People readPeopleOf(const QJsonObject &entry);
    // The same from the account's people members in the file's text.
    static People readPeopleOfText(const QByteArray &text, const QVector<ProviderFileOutline::Member> &members,
                                   int index);
    // All of an entry's people but its history and voice mails; returns
    // the ids of its contacts.
    static QSet<QString> readPeopleButTimeline(const QJsonObject &entry, People *people);
    // The people of the account's entry (the index-th of the file) read
    // from the file again; none when the file no longer holds that account
    // there.
    static People readPeopleAgain(const QString &path, int index, const QString &userName);
    // An account from its entry's settings (all but its people);
    // people: where its people come from. False: the entry is skipped.
    static bool readAccount(const QJsonObject &entry, int index, std::shared_ptr<PendingPeople> people,
                            Account *account);
    // The account members that make its people, and whether a key is one.
    static const QVector<QByteArray> &peopleMembers();
    static bool isPeopleMember(const QByteArray &key);

    static QVector<Person> readPeople(const QJsonValue &value, const QString &what);
    static int readLineState(const QJsonValue &value, const QString &what, int index);
    static Person::Answers readAnswers(const QJsonValue &value, const QString &what, int index);
    static QVector<Room> readRooms(const QJsonValue &value);
    static QVector<MeetingParticipant> readMeetingParticipants(const QJsonValue &value);
    static QStringList readAssistants(const QJsonValue &value, const QSet<QString> &contactIds);
    static QVector<ContactGroup> readContactGroups(const QJsonValue &value);
    static QVector<ScriptedEvent> readEvents(const QJsonValue &value);

    const Account *findAccount(const QString &userName) const;
    static QHash<int, QVariant> readValues(const QJsonObject &object, int maximumId,
                                           const QString &what);

    QString m_source;
    int m_applicationMode = 0;
    bool m_rememberPasswordAvailable = false;
    int m_stepDelayMs = DefaultStepDelayMs;
    int m_answerDelayMs = DefaultAnswerDelayMs;
    int m_searchDelayMs = DefaultSearchDelayMs;
    QHash<int, QVariant> m_preLoginConfiguration;
    QVector<Account> m_accounts;
    QVector<MeetingParticipant> m_meetingParticipants;
};
