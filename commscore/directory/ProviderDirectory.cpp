#include "commscore/directory/ProviderDirectory.h"

#include "commscore/contacts/Contact.h"
#include "commscore/contacts/ContactProperties.h"
#include "commscore/CoreAddressFormat.h"
#include "commscore/directory/ProviderFileOutline.h"
#include "commscore/provider/ProviderCommands.h"
#include "platform/FileAccess.h"
#include "platform/FreedMemory.h"
#include "platform/Log.h"
#include "platform/OutsideText.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>
#include <QThreadPool>

#include <QUrl>

#include <algorithm>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <future>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

namespace {

constexpr int MaximumConfigurationId = 499;
// A step longer than a minute would only look like a hung sign-in.
constexpr int MaximumStepDelayMs = 60000;
constexpr int MaximumContextKey = 9999;

// The built-in file comes from the resources; any other is read only when it
// is a regular file of at most the size above.
bool readProviderFile(const QString &path, std::string *content, QString *error)
{
    if (path.startsWith(QLatin1Char(':'))) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot open the file (%1)").arg(file.errorString());
            return false;
        }
        *content = file.readAll().toStdString();
        return true;
    }
    int errorNumber = 0;
    const FileAccess::ReadResult result =
        FileAccess::readRegularFile(QFile::encodeName(path).toStdString(),
                                    std::size_t(ProviderDirectory::MaximumFileSize), *content, &errorNumber);
    if (result != FileAccess::ReadResult::Read) {
        *error = QStringLiteral("cannot read the file (%1)")
                     .arg(QString::fromStdString(FileAccess::describe(result, errorNumber)));
        if (result == FileAccess::ReadResult::TooLarge)
            *error += QStringLiteral(": a provider file holds at most %1 MiB")
                          .arg(ProviderDirectory::MaximumFileSize / (1024 * 1024));
        return false;
    }
    return true;
}

// The file's text as the outline's skimming read takes it, read a piece at a
// time: false when the file cannot be read or condensed.
bool condenseProviderFile(const QString &path, const QVector<QByteArray> &skimmed, QByteArray *text)
{
    ProviderFileCondenser condenser(skimmed);
    const FileAccess::ReadResult result = FileAccess::readRegularFileInPieces(
        QFile::encodeName(path).toStdString(), std::size_t(ProviderDirectory::MaximumFileSize),
        [&condenser](const char *data, std::size_t size) { return condenser.add(data, size); });
    return result == FileAccess::ReadResult::Read && condenser.finish(text);
}

// The file's text without a copy: a large file is read once and kept until
// its accounts have read their people. The string ends with a zero byte,
// which the outline relies on.
QByteArray viewOf(const std::string &text)
{
    return QByteArray::fromRawData(text.data(), int(text.size()));
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A phone number as the file may give one: an optional "+", a digit, then
// up to 63 digits, spaces and the signs ()*#.- (checked without a regular
// expression: a large directory checks one per contact).
bool isPhoneNumber(const QString &number)
{
    const int start = number.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (number.size() <= start || number.size() - start > 64 || !isAsciiDigit(number.at(start)))
        return false;
    for (int i = start + 1; i < number.size(); ++i) {
        const QChar c = number.at(i);
        if (!isAsciiDigit(c) && !QStringView(u" ()*#.-").contains(c))
            return false;
    }
    return true;
}

// A web address of the file: only http and https ones are kept.
QString webAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (text.isEmpty() || !url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        if (!text.isEmpty())
            LOG_CAT(3, "core") << "A provider web address that is no http or https address is left out";
        return QString();
    }
    return url.toString();
}

// A delay of the file in whole milliseconds from 0 to `maximum`; absent or
// out of range, the default (the latter with a log line).
int readDelay(const QJsonObject &root, const char *name, int defaultMs, int maximum)
{
    const QJsonValue value = root.value(QLatin1String(name));
    if (value.isUndefined())
        return defaultMs;
    const int delayMs = value.toInt(-1);
    if (delayMs < 0 || delayMs > maximum) {
        LOG_CAT(3, "core") << "Provider" << name << "is not a whole number of milliseconds from 0 to" << maximum
                           << "; the default" << defaultMs << "holds";
        return defaultMs;
    }
    return delayMs;
}

} // namespace

struct ProviderDirectory::PendingPeople
{
    std::mutex mutex;
    // readPeopleAhead reads the people off the GUI thread: a question
    // meanwhile waits for it rather than reading them again.
    bool beingRead = false;
    std::condition_variable readAhead;
    // Called on the reading thread once the read ends (whenPeopleRead).
    std::vector<std::function<void()>> whenRead;
    bool read = false;
    // Read, then let go of after sign-in: the next full question reads the
    // file again.
    bool released = false;
    // Left in the file when it was loaded: the first question (or
    // readPeopleAhead) reads and checks them.
    bool inFile = false;
    // The file and the account's place in it (also for the log).
    QString path;
    int index = 0;
    // Either the file's text (shared by its accounts until each has read its
    // people) and the account's people members in it, or the account's
    // entry when the file was parsed whole.
    std::shared_ptr<const std::string> text;
    QVector<ProviderFileOutline::Member> members;
    QJsonObject entry;
    People people;
};

void ProviderDirectory::releaseFreedMemory()
{
    // Reading a large file leaves most of the heap free but scattered
    // between the strings that stay; without this the process keeps it.
    FreedMemory::release();
}

QString ProviderDirectory::builtInPath()
{
    return QStringLiteral(":/commscore/provider.json");
}

bool ProviderDirectory::load(const QString &path, QString *error, PeopleCheck check)
{
    const bool loaded = read(path, error, check);
    releaseFreedMemory();
    return loaded;
}

bool ProviderDirectory::read(const QString &path, QString *error, PeopleCheck check)
{
    // The outline checks the whole file at once, so a damaged file is still
    // refused here; only the accounts' settings and the top level are parsed.
    // Left for later, the people are only passed over, which costs a
    // fraction of checking them, and a file that is not the built-in one is
    // then read a piece at a time and only what is kept is held: a file of
    // many people is never copied into memory whole, which alone would cost
    // the start more than everything else it reads.
    ProviderFileOutline outline;
    const bool peopleLater = check == PeopleCheck::WhenRead;
    auto file = std::make_shared<std::string>();
    bool outlined = false;
    if (peopleLater && !path.startsWith(QLatin1Char(':'))) {
        QByteArray condensed;
        if (condenseProviderFile(path, peopleMembers(), &condensed) && outline.read(condensed, peopleMembers())) {
            file->assign(condensed.constData(), std::size_t(condensed.size()));
            outlined = true;
        }
    }
    // Otherwise (or when the condensed text is refused) the whole text is
    // read and judged, so that an error names its place in the file.
    if (!outlined) {
        if (!readProviderFile(path, file.get(), error))
            return false;
        outlined = peopleLater ? outline.read(viewOf(*file), peopleMembers()) : outline.read(viewOf(*file));
    }
    const QByteArray content = viewOf(*file);
    QJsonObject root;
    if (outlined) {
        root = QJsonDocument::fromJson(ProviderFileOutline::objectOf(content, outline.members())).object();
    } else {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            *error = QStringLiteral("not valid JSON at offset %1 (%2)")
                         .arg(parseError.offset)
                         .arg(parseError.errorString());
            return false;
        }
        if (!document.isObject()) {
            *error = QStringLiteral("the top level is not an object");
            return false;
        }
        root = document.object();
    }

    const QJsonValue mode = root.value(QStringLiteral("applicationMode"));
    if (!mode.isUndefined() && !mode.isDouble()) {
        *error = QStringLiteral("\"applicationMode\" is not a number");
        return false;
    }
    // A fraction or a number beyond int would otherwise read as mode 0.
    if (!mode.isUndefined()
        && (std::floor(mode.toDouble()) != mode.toDouble() || mode.toDouble() < INT_MIN
            || mode.toDouble() > INT_MAX)) {
        *error = QStringLiteral("\"applicationMode\" is not a whole number");
        return false;
    }
    const QJsonValue stepDelay = root.value(QStringLiteral("stepDelayMs"));
    // toInt gives -1 for anything but a whole number.
    if (!stepDelay.isUndefined()
        && (stepDelay.toInt(-1) < 0 || stepDelay.toInt(-1) > MaximumStepDelayMs)) {
        *error = QStringLiteral("\"stepDelayMs\" is not a whole number of milliseconds from 0 to %1")
                     .arg(MaximumStepDelayMs);
        return false;
    }
    // A bad answer or search delay is no reason to refuse the whole file.
    const int answerDelayMs = readDelay(root, "answerDelayMs", DefaultAnswerDelayMs, MaximumAnswerDelayMs);
    const int searchDelayMs = readDelay(root, "searchDelayMs", DefaultSearchDelayMs, MaximumSearchDelayMs);
    const QJsonValue accountsValue = root.value(QStringLiteral("accounts"));
    if (!accountsValue.isUndefined() && !accountsValue.isArray()) {
        *error = QStringLiteral("\"accounts\" is not an array");
        return false;
    }

    QVector<Account> accounts;
    if (outlined) {
        const std::shared_ptr<const std::string> text = std::move(file);
        const QByteArray view = viewOf(*text);
        const QVector<ProviderFileOutline::Element> &elements = outline.accounts();
        for (int i = 0; i < elements.size(); ++i) {
            auto people = std::make_shared<PendingPeople>();
            people->index = i;
            people->path = path;
            QVector<ProviderFileOutline::Member> settings;
            for (const ProviderFileOutline::Member &member : elements.at(i).members) {
                if (isPeopleMember(ProviderFileOutline::key(view, member)))
                    people->members.append(member);
                else
                    settings.append(member);
            }
            if (!people->members.isEmpty()) {
                if (peopleLater) {
                    // The text goes with this read; the file holds them.
                    people->members.clear();
                    people->inFile = true;
                } else {
                    people->text = text;
                }
            }
            // An element that is no object reads as an empty one, as in a
            // parsed file.
            const QJsonObject entry =
                elements.at(i).isObject
                    ? QJsonDocument::fromJson(ProviderFileOutline::objectOf(view, settings)).object()
                    : QJsonObject();
            Account account;
            if (readAccount(entry, i, people, &account))
                accounts.append(account);
        }
    } else {
        const QJsonArray accountArray = accountsValue.toArray();
        for (int i = 0; i < accountArray.size(); ++i) {
            auto people = std::make_shared<PendingPeople>();
            people->index = i;
            people->path = path;
            people->entry = accountArray.at(i).toObject();
            Account account;
            if (readAccount(people->entry, i, people, &account))
                accounts.append(account);
        }
    }

    m_source = path;
    m_applicationMode = mode.toInt(0);
    m_rememberPasswordAvailable = root.value(QStringLiteral("rememberPasswordAvailable")).toBool(false);
    m_stepDelayMs = stepDelay.toInt(DefaultStepDelayMs);
    m_answerDelayMs = answerDelayMs;
    m_searchDelayMs = searchDelayMs;
    m_preLoginConfiguration = readValues(root.value(QStringLiteral("configuration")).toObject(),
                                         MaximumConfigurationId, QStringLiteral("configuration"));
    m_accounts = accounts;
    m_meetingParticipants = readMeetingParticipants(root.value(QStringLiteral("meetingParticipants")));
    return true;
}

const QVector<QByteArray> &ProviderDirectory::peopleMembers()
{
    static const QVector<QByteArray> names{"contacts", "contactGroups", "assistants", "presenceRequests",
                                           "directory", "history", "voiceMails", "chats"};
    return names;
}

bool ProviderDirectory::isPeopleMember(const QByteArray &key)
{
    return peopleMembers().contains(key);
}

bool ProviderDirectory::readAccount(const QJsonObject &entry, int index, std::shared_ptr<PendingPeople> people,
                                    Account *account)
{
    account->userName = entry.value(QStringLiteral("userName")).toString().trimmed();
    account->password = entry.value(QStringLiteral("password")).toString();
    if (account->userName.isEmpty() || account->password.isEmpty()) {
        // Never say more about the entry than its place: it holds a password.
        LOG_CAT(3, "core") << "Provider account entry" << index << "lacks a user name or password and is skipped";
        return false;
    }
    account->displayName = entry.value(QStringLiteral("displayName")).toString();
    if (account->displayName.isEmpty())
        account->displayName = account->userName;
    account->displayName = OutsideText::name(account->displayName);
    account->configuration = readValues(entry.value(QStringLiteral("configuration")).toObject(),
                                        MaximumConfigurationId, QStringLiteral("configuration"));
    account->context = readValues(entry.value(QStringLiteral("context")).toObject(), MaximumContextKey,
                                  QStringLiteral("context"));
    account->pickupText = OutsideText::address(entry.value(QStringLiteral("pickupText")).toString().trimmed());
    account->serviceHomeHub = webAddress(entry.value(QStringLiteral("serviceHomeHub")).toString().trimmed());
    account->callRequests = entry.value(QStringLiteral("callRequests")).toBool();
    account->spaces = entry.value(QStringLiteral("spaces")).toBool();
    account->rooms = readRooms(entry.value(QStringLiteral("rooms")));
    account->events = readEvents(entry.value(QStringLiteral("events")));
    account->callServices = ProviderCallServices::read(entry.value(QStringLiteral("callServices")));
    account->people = std::move(people);
    return true;
}

ProviderDirectory::People ProviderDirectory::readPeopleOf(const QJsonObject &entry)
{
    People people;
    const QSet<QString> contactIds = readPeopleButTimeline(entry, &people);
    people.timeline = ProviderTimeline::read(entry.value(QStringLiteral("history")),
                                             entry.value(QStringLiteral("voiceMails")), contactIds);
    return people;
}

QSet<QString> ProviderDirectory::readPeopleButTimeline(const QJsonObject &entry, People *people)
{
    people->contacts = readPeople(entry.value(QStringLiteral("contacts")), QStringLiteral("contact"));
    // Filed here, off the GUI thread that files the contacts themselves.
    people->contactNames.reserve(people->contacts.size());
    for (const Person &contact : qAsConst(people->contacts)) {
        if (contact.texts.length(Person::AddressText) > 0)
            people->contactNames.add(CoreTextRef(contact.texts, Person::AddressText), contact.displayName,
                                     contact.addressHash);
    }
    // As the contacts' item ids go: from 1 up, in the contacts' order.
    people->itemRows.reserve(people->contacts.size());
    int itemId = 1;
    for (const Person &contact : qAsConst(people->contacts)) {
        people->itemRows.add(itemId++, contact.displayName, contact.texts, contact.texts.length(Person::AddressText) > 0,
                             contact.idHash, contact.addressHash, contact.addressNormal);
    }
    people->contactGroups = readContactGroups(entry.value(QStringLiteral("contactGroups")));
    people->presenceRequests = readPeople(entry.value(QStringLiteral("presenceRequests")),
                                          QStringLiteral("presence request"));
    people->directory = readPeople(entry.value(QStringLiteral("directory")), QStringLiteral("directory"));
    QSet<QString> contactIds;
    contactIds.reserve(people->contacts.size());
    for (const Person &contact : qAsConst(people->contacts))
        contactIds.insert(contact.id());
    people->chats = ProviderChatThreads::read(entry.value(QStringLiteral("chats")), contactIds);
    people->assistants = readAssistants(entry.value(QStringLiteral("assistants")), contactIds);
    for (const Person &contact : qAsConst(people->contacts)) {
        // The first contact of an id decides, as a search through the list did.
        if (contact.answers != Person::Answer && !people->answers.contains(contact.id()))
            people->answers.insert(contact.id(), contact.answers);
    }
    return contactIds;
}

ProviderDirectory::People ProviderDirectory::readPeopleOfText(const QByteArray &text,
                                                              const QVector<ProviderFileOutline::Member> &members,
                                                              int index)
{
    const auto parse = [&text, index](const QVector<ProviderFileOutline::Member> &part) {
        // The outline checked this text with the rest of the file.
        QJsonParseError parseError;
        QJsonObject entry = QJsonDocument::fromJson(ProviderFileOutline::objectOf(text, part), &parseError).object();
        if (parseError.error != QJsonParseError::NoError)
            LOG_CAT(4, "core") << "Provider account entry" << index
                               << "has people and history that cannot be read:" << parseError.errorString();
        return entry;
    };
    // A large account's history is about as much text as its contacts: its
    // text is parsed on a thread of its own while this one parses and reads
    // the contacts. What stays (the records and their texts) is made by this
    // thread: the history's thread's allocator would keep pages of its own
    // for them.
    QVector<ProviderFileOutline::Member> timelineMembers, otherMembers;
    for (const ProviderFileOutline::Member &member : members) {
        const QByteArray key = ProviderFileOutline::key(text, member);
        (key == "history" || key == "voiceMails" ? timelineMembers : otherMembers).append(member);
    }
    People people;
    std::future<QJsonObject> timelineEntry;
    if (!timelineMembers.isEmpty())
        timelineEntry = std::async(std::launch::async, [&parse, &timelineMembers] { return parse(timelineMembers); });
    const QSet<QString> contactIds = readPeopleButTimeline(parse(otherMembers), &people);
    if (timelineEntry.valid()) {
        const QJsonObject entry = timelineEntry.get();
        people.timeline = ProviderTimeline::read(entry.value(QStringLiteral("history")),
                                                 entry.value(QStringLiteral("voiceMails")), contactIds);
    }
    return people;
}

ProviderDirectory::People ProviderDirectory::peopleOf(const Account &account)
{
    PendingPeople &pending = *account.people;
    std::unique_lock<std::mutex> lock(pending.mutex);
    pending.readAhead.wait(lock, [&pending] { return !pending.beingRead; });
    if (!pending.read) {
        pending.read = true;
        if (pending.released || pending.inFile) {
            pending.released = false;
            pending.inFile = false;
            pending.entry = QJsonObject();
            pending.people = readPeopleAgain(pending.path, pending.index, account.userName);
        } else if (pending.text) {
            pending.entry = QJsonObject();
            pending.people = readPeopleOfText(viewOf(*pending.text), pending.members, pending.index);
            pending.text.reset();
            pending.members.clear();
        } else {
            const QJsonObject entry = std::exchange(pending.entry, QJsonObject());
            pending.people = readPeopleOf(entry);
        }
        releaseFreedMemory();
    }
    return pending.people;
}

ProviderDirectory::People ProviderDirectory::keptPeopleOf(const Account &account)
{
    {
        PendingPeople &pending = *account.people;
        const std::lock_guard<std::mutex> lock(pending.mutex);
        if (pending.read || pending.released)
            return pending.people;
    }
    return peopleOf(account);
}

void ProviderDirectory::releasePeople(const QString &userName) const
{
    // A large account's people and history are hundreds of thousands of
    // small allocations: they are freed, and the heap's free pages handed
    // back, on a worker, not in the signed-in window's first turns.
    auto released = std::make_shared<People>();
    if (const Account *account = findAccount(userName)) {
        PendingPeople &pending = *account->people;
        const std::lock_guard<std::mutex> lock(pending.mutex);
        if (pending.read) {
            People kept;
            kept.contactGroups = pending.people.contactGroups;
            kept.assistants = pending.people.assistants;
            kept.presenceRequests = pending.people.presenceRequests;
            kept.answers = pending.people.answers;
            *released = std::exchange(pending.people, std::move(kept));
            pending.read = false;
            pending.released = true;
        }
    }
    QThreadPool::globalInstance()->start([released]() mutable {
        released.reset();
        releaseFreedMemory();
    });
}

void ProviderDirectory::readPeopleAhead() const
{
    if (const std::function<void()> reader = readerOfPeople())
        reader();
}

bool ProviderDirectory::whenPeopleRead(const QString &userName, std::function<void()> ready) const
{
    const Account *account = findAccount(userName);
    if (!account)
        return false;
    PendingPeople &pending = *account->people;
    const std::lock_guard<std::mutex> lock(pending.mutex);
    if (!pending.beingRead)
        return false;
    pending.whenRead.push_back(std::move(ready));
    return true;
}

std::function<void()> ProviderDirectory::readerOfPeople() const
{
    return claimPeople(nullptr, [](const PendingPeople &pending) { return pending.inFile; });
}

std::function<void()> ProviderDirectory::readerOfPeopleAgain(const QString &userName) const
{
    const Account *account = findAccount(userName);
    if (!account)
        return {};
    return claimPeople(account, [](const PendingPeople &pending) { return pending.released; });
}

std::function<void()> ProviderDirectory::claimPeople(const Account *only,
                                                     bool (*wanted)(const PendingPeople &pending)) const
{
    // The accounts are claimed here, on the caller's thread, so that a
    // question asked before the reader runs waits for it instead of reading
    // the people a second time. The reader holds its own copy of the
    // directory, which shares the accounts' people.
    QVector<int> waiting;
    for (int i = 0; i < m_accounts.size(); ++i) {
        if (only && &m_accounts.at(i) != only)
            continue;
        PendingPeople &pending = *m_accounts.at(i).people;
        const std::lock_guard<std::mutex> lock(pending.mutex);
        if (wanted(pending) && !pending.beingRead) {
            pending.beingRead = true;
            waiting.append(i);
        }
    }
    if (waiting.isEmpty())
        return {};
    return [directory = *this, waiting] { directory.readClaimedPeople(waiting); };
}

void ProviderDirectory::readClaimedPeople(const QVector<int> &claimed) const
{
    QVector<const Account *> waiting;
    for (const int index : claimed)
        waiting.append(&m_accounts.at(index));
    // Each account's question waits from here until its people are read or
    // left to it.
    const auto finish = [](PendingPeople &pending, People *read) {
        std::vector<std::function<void()>> whenRead;
        {
            const std::lock_guard<std::mutex> lock(pending.mutex);
            pending.beingRead = false;
            if (read && (pending.inFile || pending.released)) {
                pending.inFile = false;
                pending.released = false;
                pending.read = true;
                pending.people = std::move(*read);
            }
            whenRead.swap(pending.whenRead);
        }
        pending.readAhead.notify_all();
        for (const std::function<void()> &ready : whenRead)
            ready();
    };
    auto file = std::make_shared<std::string>();
    QString error;
    ProviderFileOutline outline;
    // A file that cannot be read or outlined now is left to the first
    // question, which says what is wrong with it.
    if (!readProviderFile(m_source, file.get(), &error) || !outline.read(viewOf(*file))) {
        for (const Account *account : qAsConst(waiting))
            finish(*account->people, nullptr);
        return;
    }
    const std::shared_ptr<const std::string> text = std::move(file);
    const QByteArray view = viewOf(*text);
    for (const Account *account : qAsConst(waiting)) {
        PendingPeople &pending = *account->people;
        if (pending.index >= outline.accounts().size() || !outline.accounts().at(pending.index).isObject) {
            finish(pending, nullptr);
            continue;
        }
        QVector<ProviderFileOutline::Member> people, name;
        for (const ProviderFileOutline::Member &member : outline.accounts().at(pending.index).members) {
            const QByteArray key = ProviderFileOutline::key(view, member);
            if (isPeopleMember(key))
                people.append(member);
            else if (key == "userName")
                name.append(member);
        }
        // The file may have changed since it was loaded: another account's
        // people must never become this one's.
        const QString userName = QJsonDocument::fromJson(ProviderFileOutline::objectOf(view, name))
                                     .object()
                                     .value(QStringLiteral("userName"))
                                     .toString()
                                     .trimmed();
        if (userName.compare(account->userName, Qt::CaseInsensitive) != 0) {
            finish(pending, nullptr);
            continue;
        }
        // Parsed and read here, so that signing in takes the records as they
        // are; the parsed text goes once they are read. Their texts stay in
        // this thread's heap pages, among those the parse left free: at
        // 100,000 contacts that keeps about 2% more memory after sign-in,
        // and spares the GUI thread more than half of its sign-in work.
        People read = readPeopleOfText(view, people, pending.index);
        finish(pending, &read);
    }
    releaseFreedMemory();
}

ProviderDirectory::People ProviderDirectory::readPeopleAgain(const QString &path, int index, const QString &userName)
{
    // The file may have changed since it was read: another account's people
    // must never become this one's.
    const auto isTheAccount = [&userName](const QJsonObject &entry) {
        return entry.value(QStringLiteral("userName")).toString().trimmed().compare(userName, Qt::CaseInsensitive)
               == 0;
    };
    std::string text;
    QString error;
    if (readProviderFile(path, &text, &error)) {
        const QByteArray content = viewOf(text);
        ProviderFileOutline outline;
        if (outline.read(content)) {
            if (index < outline.accounts().size() && outline.accounts().at(index).isObject) {
                QVector<ProviderFileOutline::Member> people, name;
                for (const ProviderFileOutline::Member &member : outline.accounts().at(index).members) {
                    const QByteArray key = ProviderFileOutline::key(content, member);
                    if (isPeopleMember(key))
                        people.append(member);
                    else if (key == "userName")
                        name.append(member);
                }
                if (isTheAccount(QJsonDocument::fromJson(ProviderFileOutline::objectOf(content, name)).object()))
                    return readPeopleOfText(content, people, index);
            }
        } else {
            QJsonParseError parseError;
            const QJsonObject entry = QJsonDocument::fromJson(content, &parseError)
                                          .object()
                                          .value(QStringLiteral("accounts"))
                                          .toArray()
                                          .at(index)
                                          .toObject();
            if (parseError.error != QJsonParseError::NoError)
                error = QStringLiteral("not valid JSON at offset %1 (%2)")
                            .arg(parseError.offset)
                            .arg(parseError.errorString());
            else if (isTheAccount(entry))
                return readPeopleOf(entry);
        }
    }
    if (error.isEmpty())
        LOG_CAT(3, "core") << "Provider account entry" << index
                           << "cannot be read again; its people and history stay empty";
    else
        LOG_CAT(3, "core") << "Provider account entry" << index
                           << "cannot be read again; its people and history stay empty:" << error;
    return People();
}

QHash<int, QVariant> ProviderDirectory::readValues(const QJsonObject &object, int maximumId,
                                                   const QString &what)
{
    QHash<int, QVariant> values;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        bool ok = false;
        const int id = it.key().toInt(&ok);
        if (!ok || id < 0 || id > maximumId) {
            LOG_CAT(3, "core") << "Provider" << what << "id" << it.key() << "is out of range";
            continue;
        }
        const QJsonValue value = it.value();
        if (value.isBool()) {
            values.insert(id, value.toBool());
        } else if (value.isString()) {
            values.insert(id, OutsideText::text(value.toString()));
        } else if (value.isDouble()) {
            const double number = value.toDouble();
            if (std::floor(number) != number || number < INT_MIN || number > INT_MAX) {
                LOG_CAT(3, "core") << "Provider" << what << "value" << id << "is not a whole number";
                continue;
            }
            values.insert(id, static_cast<int>(number));
        } else if (value.isArray()) {
            // A list of texts, such as the voice-mail numbers by language
            // (language, number, language, number, ...).
            QVariantList texts;
            const QJsonArray array = value.toArray();
            for (const QJsonValue &text : array) {
                if (!text.isString())
                    break;
                texts.append(OutsideText::text(text.toString()));
            }
            if (texts.size() == array.size())
                values.insert(id, texts);
            else
                LOG_CAT(3, "core") << "Provider" << what << "value" << id << "is a list that holds more than texts";
        } else {
            LOG_CAT(3, "core") << "Provider" << what << "value" << id
                               << "is neither a boolean, a number, a text nor a list of texts";
        }
    }
    return values;
}

int ProviderDirectory::readLineState(const QJsonValue &value, const QString &what, int index)
{
    if (value.isUndefined() || value.isNull())
        return 0;
    // A ringing line needs its caller: the control API starts one.
    const QString name = value.toString().trimmed().toLower();
    if (name == QLatin1String("idle"))
        return Contact::LineIdle;
    if (name == QLatin1String("calling"))
        return Contact::LineOutgoing;
    if (name == QLatin1String("busy"))
        return Contact::LineBusy;
    LOG_CAT(3, "core") << "Provider" << what << "entry" << index << "names an unknown line state";
    return 0;
}

ProviderDirectory::Person::Answers ProviderDirectory::readAnswers(const QJsonValue &value, const QString &what,
                                                                  int index)
{
    if (value.isUndefined() || value.isNull())
        return Person::Answer;
    const QString name = value.toString().trimmed();
    if (name == QLatin1String("answer"))
        return Person::Answer;
    if (name == QLatin1String("busy"))
        return Person::Busy;
    if (name == QLatin1String("noAnswer"))
        return Person::NoAnswer;
    if (name == QLatin1String("decline"))
        return Person::Decline;
    LOG_CAT(3, "core") << "Provider" << what << "entry" << index << "names an unknown answer; it answers";
    return Person::Answer;
}

QVector<QPair<int, QString>> ProviderDirectory::Person::phones() const
{
    QVector<QPair<int, QString>> numbers;
    if (texts.length(WorkPhoneText) > 0)
        numbers.append({ContactProperties::WorkPhone, workPhone()});
    if (!mobilePhone.isEmpty())
        numbers.append({ContactProperties::MobilePhone, mobilePhone});
    if (!homePhone.isEmpty())
        numbers.append({ContactProperties::PersonalPhone, homePhone});
    return numbers;
}

QVector<ProviderDirectory::Person> ProviderDirectory::readPeople(const QJsonValue &value,
                                                                const QString &what)
{
    QVector<Person> people;
    const QJsonArray entries = value.toArray();
    // The people stay for the session: no room to spare.
    people.reserve(entries.size());
    // The members a person may have, in this order; any other is ignored.
    static const QLatin1String memberNames[] = {
        QLatin1String("id"),        QLatin1String("address"),   QLatin1String("displayName"),
        QLatin1String("email"),     QLatin1String("presence"),  QLatin1String("busyLampLine"),
        QLatin1String("lineState"), QLatin1String("answers"),   QLatin1String("groups"),
        QLatin1String("workPhone"), QLatin1String("mobilePhone"), QLatin1String("homePhone")};
    enum Member { IdMember, AddressMember, DisplayNameMember, EmailMember, PresenceMember, BusyLampLineMember,
                  LineStateMember, AnswersMember, GroupsMember, WorkPhoneMember, MobilePhoneMember, HomePhoneMember,
                  MemberCount };
    for (int i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        // One pass over the entry's members: a look-up by name searches the
        // entry once for each name, present or not, for every one of a
        // large directory's people. An absent member stays undefined, as a
        // look-up answers.
        QJsonValue members[MemberCount];
        std::fill(std::begin(members), std::end(members), QJsonValue(QJsonValue::Undefined));
        for (auto member = entry.constBegin(); member != entry.constEnd(); ++member) {
            const QString name = member.key();
            const auto known = std::find(std::begin(memberNames), std::end(memberNames), name);
            if (known != std::end(memberNames))
                members[known - std::begin(memberNames)] = member.value();
        }
        Person person;
        const QString id = OutsideText::address(members[IdMember].toString().trimmed());
        const QString address = OutsideText::address(members[AddressMember].toString().trimmed());
        person.displayName = OutsideText::name(members[DisplayNameMember].toString());
        const QString email = OutsideText::address(members[EmailMember].toString().trimmed());
        person.presence = members[PresenceMember].toInt(0);
        person.busyLampLine = OutsideText::address(members[BusyLampLineMember].toString().trimmed());
        person.lineState = readLineState(members[LineStateMember], what, i);
        person.answers = readAnswers(members[AnswersMember], what, i);
        for (const QJsonValue &group : members[GroupsMember].toArray()) {
            if (group.isDouble() && group.toInt(0) > 0)
                person.groupIds.append(group.toInt());
        }
        QString workPhone;
        const struct
        {
            const char *name;
            Member member;
            QString *number;
        } phoneKinds[] = {{"workPhone", WorkPhoneMember, &workPhone},
                          {"mobilePhone", MobilePhoneMember, &person.mobilePhone},
                          {"homePhone", HomePhoneMember, &person.homePhone}};
        for (const auto &kind : phoneKinds) {
            const QString number = members[kind.member].toString().trimmed();
            if (number.isEmpty())
                continue;
            if (isPhoneNumber(number))
                *kind.number = number;
            else
                LOG_CAT(3, "core") << "Provider" << what << "entry" << i << "has a" << kind.name
                                   << "that is no phone number; it is left out";
        }
        if (id.isEmpty()) {
            LOG_CAT(3, "core") << "Provider" << what << "entry" << i << "has no id and is skipped";
            continue;
        }
        // An empty mail address or work phone is none.
        person.texts = CoreTextBlock{id, address, email.isEmpty() ? QString() : email,
                                     workPhone.isEmpty() ? QString() : workPhone};
        person.idHash = person.texts.view(Person::IdText).hash();
        const CoreTextView filedAddress = person.texts.view(Person::AddressText);
        person.addressHash = filedAddress.hash();
        person.addressNormal = filedAddress.isLatin1() && CommsCore::isPlainNormalAddress(filedAddress.latin1());
        if (person.displayName.isEmpty())
            person.displayName = address.isEmpty() ? id : address;
        people.append(person);
    }
    return people;
}

QVector<ProviderDirectory::Room> ProviderDirectory::readRooms(const QJsonValue &value)
{
    QVector<Room> rooms;
    const QJsonArray entries = value.toArray();
    for (int i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        Room room;
        room.name = OutsideText::name(entry.value(QStringLiteral("name")).toString().trimmed());
        room.address = OutsideText::address(entry.value(QStringLiteral("address")).toString().trimmed());
        room.dialInNumber = OutsideText::address(entry.value(QStringLiteral("dialInNumber")).toString().trimmed());
        room.accessCode = OutsideText::address(entry.value(QStringLiteral("accessCode")).toString().trimmed());
        if (room.name.isEmpty()) {
            // Only the place: the entry holds an access code.
            LOG_CAT(3, "core") << "Provider room entry" << i << "has no name and is skipped";
            continue;
        }
        rooms.append(room);
    }
    return rooms;
}

QVector<ProviderDirectory::MeetingParticipant> ProviderDirectory::readMeetingParticipants(const QJsonValue &value)
{
    QVector<MeetingParticipant> participants;
    if (value.isUndefined())
        return participants;
    if (!value.isArray()) {
        LOG_CAT(3, "core") << "Provider \"meetingParticipants\" is not a list; the meeting has nobody else";
        return participants;
    }
    const QJsonArray entries = value.toArray();
    if (entries.size() > MaximumMeetingParticipants)
        LOG_CAT(3, "core") << "Provider \"meetingParticipants\" has" << entries.size() << "entries; the first"
                           << MaximumMeetingParticipants << "take part";
    for (int i = 0; i < entries.size() && participants.size() < MaximumMeetingParticipants; ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        MeetingParticipant participant;
        participant.name = OutsideText::name(entry.value(QStringLiteral("name")).toString().trimmed());
        participant.organiser = entry.value(QStringLiteral("organiser")).toBool(false);
        if (participant.name.isEmpty()) {
            LOG_CAT(3, "core") << "Provider meeting participant" << i << "has no name and is skipped";
            continue;
        }
        participants.append(participant);
    }
    return participants;
}

QVector<ProviderDirectory::ScriptedEvent> ProviderDirectory::readEvents(const QJsonValue &value)
{
    QVector<ScriptedEvent> events;
    if (value.isUndefined())
        return events;
    if (!value.isArray()) {
        LOG_CAT(3, "core") << "Provider \"events\" is not a list; the account has no script";
        return events;
    }
    const QJsonArray entries = value.toArray();
    // Texts and names of events are personal data: a skipped event is named
    // by its place and the reason only.
    for (int i = 0; i < entries.size(); ++i) {
        if (events.size() == MaximumEvents) {
            LOG_CAT(3, "core") << "Provider events after the first" << MaximumEvents << "are skipped";
            break;
        }
        const QJsonObject entry = entries.at(i).toObject();
        ScriptedEvent event;
        event.afterMs = entry.value(QStringLiteral("afterMs")).toInt(-1);
        event.kind = entry.value(QStringLiteral("kind")).toString();
        QString problem;
        if (!entries.at(i).isObject())
            problem = QStringLiteral("is not an object");
        else if (event.afterMs < 0 || event.afterMs > MaximumEventDelayMs)
            problem = QStringLiteral("has no \"afterMs\" from 0 to %1").arg(MaximumEventDelayMs);
        else if (!ProviderCommands::argumentsOf(event.kind, entry.toVariantMap(), &event.arguments, &problem))
            problem.prepend(QStringLiteral("has "));
        else
            problem = ProviderCommands::check(event.kind, event.arguments);
        if (!problem.isEmpty()) {
            LOG_CAT(3, "core") << "Provider event" << i << problem << "and is skipped";
            continue;
        }
        events.append(event);
    }
    return events;
}

QVector<ProviderDirectory::ScriptedEvent> ProviderDirectory::events(const QString &userName) const
{
    const Account *account = findAccount(userName);
    return account ? account->events : QVector<ScriptedEvent>();
}

QVector<ProviderDirectory::Room> ProviderDirectory::rooms(const QString &userName) const
{
    const Account *account = findAccount(userName);
    return account ? account->rooms : QVector<Room>();
}

QString ProviderDirectory::pickupText(const QString &userName) const
{
    const Account *account = findAccount(userName);
    return account ? account->pickupText : QString();
}

QString ProviderDirectory::serviceHomeHub(const QString &userName) const
{
    const Account *account = findAccount(userName);
    return account ? account->serviceHomeHub : QString();
}

bool ProviderDirectory::offersCallRequests(const QString &userName) const
{
    const Account *account = findAccount(userName);
    return account && account->callRequests;
}

bool ProviderDirectory::offersSpaces(const QString &userName) const
{
    const Account *account = findAccount(userName);
    return account && account->spaces;
}

QStringList ProviderDirectory::assistants(const QString &userName) const
{
    const Account *account = findAccount(userName);
    return account ? keptPeopleOf(*account).assistants : QStringList();
}

QStringList ProviderDirectory::readAssistants(const QJsonValue &value, const QSet<QString> &contactIds)
{
    QStringList ids;
    const QJsonArray entries = value.toArray();
    for (int index = 0; index < entries.size(); ++index) {
        const QString id = entries.at(index).toString();
        if (!contactIds.contains(id) || ids.contains(id)) {
            LOG_CAT(3, "core") << "Provider file: assistant" << index << "names no contact of the account; skipped";
            continue;
        }
        ids.append(id);
    }
    return ids;
}

QVector<ProviderDirectory::ContactGroup> ProviderDirectory::readContactGroups(const QJsonValue &value)
{
    QVector<ContactGroup> groups;
    const QJsonArray entries = value.toArray();
    for (int i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        ContactGroup group;
        group.id = entry.value(QStringLiteral("id")).toInt(0);
        group.name = OutsideText::name(entry.value(QStringLiteral("name")).toString());
        if (group.id <= 0 || group.name.isEmpty()) {
            LOG_CAT(3, "core") << "Provider contact group" << i << "lacks an id or a name and is skipped";
            continue;
        }
        groups.append(group);
    }
    return groups;
}

QVector<ProviderDirectory::ContactGroup> ProviderDirectory::contactGroups(const QString &userName) const
{
    const Account *account = findAccount(userName);
    return account ? keptPeopleOf(*account).contactGroups : QVector<ContactGroup>();
}

QVector<ProviderDirectory::Person> ProviderDirectory::contacts(const QString &userName) const
{
    const Account *account = findAccount(userName);
    return account ? peopleOf(*account).contacts : QVector<Person>();
}

template<typename Part>
Part ProviderDirectory::takeFromPeopleRead(const QString &userName, Part People::*part) const
{
    const Account *account = findAccount(userName);
    if (!account)
        return {};
    PendingPeople &pending = *account->people;
    const std::lock_guard<std::mutex> lock(pending.mutex);
    if (!pending.read)
        return {};
    return std::exchange(pending.people.*part, Part());
}

CoreAvatarBook::Names ProviderDirectory::takeContactNames(const QString &userName) const
{
    return takeFromPeopleRead(userName, &People::contactNames);
}

CoreItemRowTable ProviderDirectory::takeItemRows(const QString &userName) const
{
    return takeFromPeopleRead(userName, &People::itemRows);
}

ProviderDirectory::Person::Answers ProviderDirectory::answersOf(const QString &userName,
                                                               const QString &contactId) const
{
    const Account *account = findAccount(userName);
    return account ? keptPeopleOf(*account).answers.value(contactId, Person::Answer) : Person::Answer;
}

QVector<ProviderDirectory::Person> ProviderDirectory::presenceRequests(const QString &userName) const
{
    const Account *account = findAccount(userName);
    return account ? keptPeopleOf(*account).presenceRequests : QVector<Person>();
}

QVector<ProviderDirectory::Person> ProviderDirectory::directoryEntries(const QString &userName) const
{
    const Account *account = findAccount(userName);
    return account ? peopleOf(*account).directory : QVector<Person>();
}

const ProviderDirectory::Account *ProviderDirectory::findAccount(const QString &userName) const
{
    const QString wanted = userName.trimmed();
    for (const Account &account : m_accounts) {
        if (account.userName.compare(wanted, Qt::CaseInsensitive) == 0)
            return &account;
    }
    return nullptr;
}

QVector<CoreTimelineRecord> ProviderDirectory::timeline(const QString &userName, const QDateTime &now) const
{
    const Account *account = findAccount(userName);
    return account ? peopleOf(*account).timeline.records(now) : QVector<CoreTimelineRecord>();
}

bool ProviderDirectory::secretsEqual(const QByteArray &a, const QByteArray &b)
{
    // Every byte of the longer input is visited whatever the contents are.
    const int length = qMax(a.size(), b.size());
    unsigned int difference = static_cast<unsigned int>(a.size() ^ b.size());
    for (int i = 0; i < length; ++i) {
        const unsigned char x = i < a.size() ? static_cast<unsigned char>(a.at(i)) : 0;
        const unsigned char y = i < b.size() ? static_cast<unsigned char>(b.at(i)) : 0;
        difference |= static_cast<unsigned int>(x ^ y);
    }
    return difference == 0;
}

bool ProviderDirectory::checkCredentials(const QString &userName, const QString &password,
                                         QString *canonicalUserName) const
{
    const Account *account = findAccount(userName);
    QByteArray entered = password.toUtf8();
    // An unknown user is compared with a stand-in of the same length, so the
    // time taken does not reveal that the user name does not exist.
    QByteArray expected = account ? account->password.toUtf8() : QByteArray(entered.size(), '\x01');
    const bool same = secretsEqual(entered, expected);
    entered.fill('\0');
    expected.fill('\0');
    if (!account || !same)
        return false;
    if (canonicalUserName)
        *canonicalUserName = account->userName;
    return true;
}

bool ProviderDirectory::hasAccount(const QString &userName) const
{
    return findAccount(userName) != nullptr;
}

QString ProviderDirectory::displayName(const QString &userName) const
{
    const Account *account = findAccount(userName);
    return account ? account->displayName : QString();
}

QHash<int, QVariant> ProviderDirectory::accountConfiguration(const QString &userName) const
{
    const Account *account = findAccount(userName);
    return account ? account->configuration : QHash<int, QVariant>();
}

QHash<int, QVariant> ProviderDirectory::accountContext(const QString &userName) const
{
    const Account *account = findAccount(userName);
    return account ? account->context : QHash<int, QVariant>();
}

QVector<ProviderChatThreads::Thread> ProviderDirectory::chatThreads(const QString &userName,
                                                                   const QDateTime &now) const
{
    const Account *account = findAccount(userName);
    return account ? peopleOf(*account).chats.threads(now) : QVector<ProviderChatThreads::Thread>();
}

ProviderCallServices ProviderDirectory::callServices(const QString &userName) const
{
    const Account *account = findAccount(userName);
    return account ? account->callServices : ProviderCallServices();
}
