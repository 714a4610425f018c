/*
 * Keeps what an account changed on the provider's side in one JSON file per provider source and
 * user name, and brings it back when the account is made again. The constructor reads the file
 * into m_kept, from which callServices, history and wasAnswered answer. follow then applies the
 * remaining parts to the account's services and connects to their change signals. Those signals
 * start a zero-length timer, and its save replaces m_kept with a fresh snapshot and writes it.
 * Before follow has run, save writes nothing. resetToProviderFile takes the services back to the
 * provider's values and removes the file.
 */
#include "commscore/provider/ProviderAccountState.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/CoreModeService.h"
#include "commscore/CommsCore.h"
#include "commscore/CoreProcessState.h"
#include "commscore/presence/CorePresenceRequestModel.h"
#include "commscore/services/callservices/AgentStateService.h"
#include "commscore/services/callservices/CallServiceManager.h"
#include "commscore/services/callservices/PresenceRuleStore.h"
#include "commscore/services/callservices/VoiceMailService.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "commscore/timeline/ProviderTimeline.h"
#include "commscore/timeline/TimelineEntry.h"
#include "platform/CheckedConnect.h"
#include "platform/FileAccess.h"
#include "platform/Log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMetaEnum>

#include <algorithm>
#include <cstring>

namespace {

// read() refuses a file with any other number, and a file without one reads as 0 and is refused
// too. Raising it therefore makes the files kept so far count as damaged.
constexpr int FileFormat = 1;
// Damaged files are kept for a look, up to this many.
constexpr int MaximumDamagedCopies = 5;

const QString formatKey = QStringLiteral("format");
const QString callServicesKey = QStringLiteral("callServices");
const QString voiceMailKey = QStringLiteral("voiceMail");
const QString forwardingKey = QStringLiteral("forwardingByPresence");
const QString agentKey = QStringLiteral("agent");
const QString workModeKey = QStringLiteral("workMode");
const QString historyKey = QStringLiteral("history");
const QString voiceMailsKey = QStringLiteral("voiceMails");
const QString answeredKey = QStringLiteral("answeredRequests");

// Requests are told apart by their address, in any letter case.
QString requestKey(const QString &address)
{
    return address.trimmed().toLower();
}

// The presence requests the provider file sends the account.
void askAgain(CoreAccount *account, const QSet<QString> &answered)
{
    auto *requests = qobject_cast<CorePresenceRequestModel *>(account->listModel(CorePresenceRequestModel::ModelId));
    if (!requests)
        return;
    // Requests still listed are collected first, so that one the account has not answered yet, or
    // that came in again, is not added a second time.
    QSet<QString> pending;
    for (int row = 0; row < requests->rowCount(); ++row)
        pending.insert(requestKey(requests->data(requests->index(row), CorePresenceRequestModel::AddressRole).toString()));
    const ProviderDirectory &provider = CoreProcessState::instance()->provider();
    for (const ProviderDirectory::Person &person : provider.presenceRequests(account->userName())) {
        // Only requests that were answered and are no longer listed come back. With a, b and c in
        // the provider file, a and b answered and b listed again, just a is added.
        const QString key = requestKey(person.address());
        if (answered.contains(key) && !pending.contains(key))
            requests->addRequest(person.id(), person.address(), person.displayName);
    }
}

} // namespace

ProviderAccountState::ProviderAccountState(const QString &providerSource, const QString &userName,
                                           CoreAccount *account)
    : QObject(account)
    , m_account(account)
    , m_source(providerSource)
    , m_userName(userName)
    , m_path(filePath(providerSource, userName))
{
    // Single shot with an interval of 0: save runs once when control is back in the event loop, so
    // a burst of changes in one go ends in one write.
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(0);
    CHECKED_CONNECT(&m_saveTimer, &QTimer::timeout, this, &ProviderAccountState::save);
    // Only loads the file; the services are left alone until follow(), and callServices() and
    // history() can be asked before that.
    read();
}

ProviderAccountState::~ProviderAccountState() = default;

ProviderAccountState *ProviderAccountState::of(const CoreAccount *account)
{
    // Relies on the constructor making the state a direct child of its account. The search is kept
    // to direct children, so a state deeper in the object tree is not found; the result is null
    // when the account is null or has no state.
    return account ? account->findChild<ProviderAccountState *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QString ProviderAccountState::folder()
{
    // Without a data directory the folder is empty, which leaves m_path empty too: read() and
    // save() then do nothing, and the state lives in memory only.
    const QString data = CommsCore::dataDirectory();
    return data.isEmpty() ? QString() : data + QStringLiteral("/provider");
}

QString ProviderAccountState::filePath(const QString &providerSource, const QString &userName)
{
    const QString base = folder();
    if (base.isEmpty())
        return QString();
    // User names compare without regard to letter case at the provider.
    const QByteArray key = providerSource.toUtf8() + '\n' + userName.toLower().toUtf8();
    // The hash gives a name of 64 hex digits whatever characters the source or the user name
    // holds, so neither can add a path separator. The line break in the key keeps the two parts
    // apart: "ab" with "c" and "a" with "bc" give different files. forgetAll() finds the files by
    // the .json ending.
    return base + QLatin1Char('/')
        + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex())
        + QStringLiteral(".json");
}

void ProviderAccountState::read()
{
    if (m_path.isEmpty())
        return;
    const std::string nativePath = QFile::encodeName(m_path).toStdString();
    FileAccess::removeStaleTemporaries(nativePath);
    std::string content;
    int error = 0;
    const FileAccess::ReadResult result = FileAccess::readRegularFile(nativePath, MaximumFileSize, content, &error);
    // No file is the normal case of an account that has changed nothing yet, so it is not logged
    // as a problem.
    if (result == FileAccess::ReadResult::Missing)
        return;
    QString problem;
    if (result != FileAccess::ReadResult::Read) {
        problem = QString::fromStdString(FileAccess::describe(result, error));
    } else {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(content), &parseError);
        // The parse error is looked at first because its text says more than "unexpected layout".
        // m_kept is only filled when both checks pass, so after a problem it stays empty and the
        // provider file's values hold.
        if (parseError.error != QJsonParseError::NoError)
            problem = parseError.errorString();
        else if (!document.isObject() || document.object().value(formatKey).toInt() != FileFormat)
            problem = QStringLiteral("unexpected layout");
        else
            m_kept = document.object();
    }
    if (problem.isEmpty()) {
        // Taken over here rather than in follow(), so that wasAnswered() is right as soon as the
        // object exists. The keys are formed again, which also covers addresses written in another
        // letter case.
        for (const QJsonValue &address : m_kept.value(answeredKey).toArray())
            m_answeredRequests.insert(requestKey(address.toString()));
        LOG_CAT(2, "core") << "The provider keeps what the account changed before";
        return;
    }
    // The account starts from its provider file; the file is kept for a look
    // unless it cannot even be read.
    if (result == FileAccess::ReadResult::Read || result == FileAccess::ReadResult::TooLarge) {
        // Moving the file away matters because the next save writes to the same path and would
        // replace the damaged content. A file that could not be read for another reason stays
        // where it is.
        const std::string aside = FileAccess::setAside(nativePath, MaximumDamagedCopies, &error);
        LOG_CAT(4, "core") << "The provider's kept state of the account is damaged (" << problem << ")"
                           << (aside.empty() ? QStringLiteral("and cannot be set aside")
                                             : QStringLiteral("- kept as ") + QFile::decodeName(aside.c_str()))
                           << "- the account starts from its provider file";
    } else {
        LOG_CAT(4, "core") << "The provider's kept state of the account cannot be read (" << problem
                           << ") - the account starts from its provider file";
    }
}

ProviderCallServices ProviderAccountState::callServices(const ProviderCallServices &provider) const
{
    // The provider's set decides which services exist; the kept file only changes their states.
    // With 1 and 2 in the provider file and 2 and 7 kept, the result has 1 as the provider says
    // and 2 as kept, and 7 is dropped.
    ProviderCallServices merged = provider;
    if (!m_kept.contains(callServicesKey))
        return merged;
    const ProviderCallServices kept = ProviderCallServices::read(m_kept.value(callServicesKey));
    for (auto it = kept.services.cbegin(); it != kept.services.cend(); ++it) {
        if (merged.services.contains(it.key()))
            merged.services.insert(it.key(), it.value());
    }
    return merged;
}

QVector<CoreTimelineRecord> ProviderAccountState::history() const
{
    if (!m_account || (m_kept.value(historyKey).toArray().isEmpty() && m_kept.value(voiceMailsKey).toArray().isEmpty()))
        return {};
    // The ids of the user's present contacts go along with the kept entries, taken from the
    // provider's directory as it is now and not from the time the entries were saved.
    QSet<QString> contactIds;
    for (const ProviderDirectory::Person &person : CoreProcessState::instance()->provider().contacts(m_userName))
        contactIds.insert(person.id());
    const ProviderTimeline kept =
        ProviderTimeline::read(m_kept.value(historyKey), m_kept.value(voiceMailsKey), contactIds);
    return kept.records(QDateTime::currentDateTimeUtc());
}

bool ProviderAccountState::wasAnswered(const QString &address) const
{
    return m_answeredRequests.contains(requestKey(address));
}

void ProviderAccountState::follow()
{
    CoreAccount *account = m_account;
    // A second call would connect the signals again and apply the old values over newer ones, so
    // only the first one does anything.
    if (!account || m_following)
        return;
    m_following = true;
    // The kept values are applied before the connections below are made; the other way round,
    // restoring them would count as a change and cause a save at each start.
    applyVoiceMail(m_kept.value(voiceMailKey).toObject());
    applyForwardingRules(m_kept.value(forwardingKey).toArray());
    applyAgent(m_kept.value(agentKey).toObject());
    applyWorkMode(m_kept.value(workModeKey).toObject());
    // Entries from earlier runs count as made by the account again. Without their ids the next
    // snapshot would leave them out and the file would lose them.
    for (const QString &key : {historyKey, voiceMailsKey}) {
        for (const QJsonValue &entry : m_kept.value(key).toArray())
            m_madeEntries.insert(entry.toObject().value(QStringLiteral("id")).toString());
    }

    // In each of the following lines the connection stands before "&& ok", so it is still tried
    // after an earlier one has failed. One failure costs the saves of that signal alone and is
    // logged at the end.
    bool ok = CHECKED_CONNECT(account->callServiceManager(), &CallServiceManager::providerStateChanged, this,
                              &ProviderAccountState::scheduleSave);
    VoiceMailService *voiceMail = account->voiceMailService();
    ok = CHECKED_CONNECT(voiceMail, &VoiceMailService::enabledChanged, this, &ProviderAccountState::scheduleSave)
        && ok;
    ok = CHECKED_CONNECT(voiceMail, &VoiceMailService::valueChanged, this, &ProviderAccountState::scheduleSave) && ok;
    ok = CHECKED_CONNECT(account->presenceRuleStore(), &PresenceRuleStore::rulesChanged, this,
                         &ProviderAccountState::scheduleSave)
        && ok;
    AgentStateService *agent = account->agentStateService();
    ok = CHECKED_CONNECT(agent, &AgentStateService::changed, this, &ProviderAccountState::scheduleSave) && ok;
    ok = CHECKED_CONNECT(agent, &AgentStateService::applied, this, &ProviderAccountState::scheduleSave) && ok;
    CoreModeService *mode = account->modeService();
    ok = CHECKED_CONNECT(mode, &CoreModeService::modeChanged, this, &ProviderAccountState::scheduleSave) && ok;
    ok = CHECKED_CONNECT(mode, &CoreModeService::enabledChanged, this, &ProviderAccountState::scheduleSave) && ok;
    CoreTimelineData *timeline = account->timelineData();
    ok = CHECKED_CONNECT(timeline, &CoreTimelineData::entryAdded, this,
                         [this](int, const QString &id) {
                             // The id has to be in the set before the save runs, since snapshot()
                             // looks only at the ids found there.
                             m_madeEntries.insert(id);
                             scheduleSave();
                         })
        && ok;
    ok = CHECKED_CONNECT(timeline, &CoreTimelineData::entryChanged, this,
                         [this](const QString &id) {
                             // Changes of other entries would not alter the file, as snapshot()
                             // does not write them; they cause no save.
                             if (m_madeEntries.contains(id))
                                 scheduleSave();
                         })
        && ok;
    ok = CHECKED_CONNECT(timeline, &CoreTimelineData::entryRemoved, this, &ProviderAccountState::scheduleSave) && ok;
    ok = CHECKED_CONNECT(timeline, &CoreTimelineData::entriesReset, this, &ProviderAccountState::scheduleSave) && ok;
    if (auto *requests =
            qobject_cast<CorePresenceRequestModel *>(account->listModel(CorePresenceRequestModel::ModelId))) {
        ok = CHECKED_CONNECT(requests, &CorePresenceRequestModel::requestAnswered, this,
                             [this](const QString &address) {
                                 // Stored under the same key form that wasAnswered() and
                                 // askAgain() look for.
                                 m_answeredRequests.insert(requestKey(address));
                                 scheduleSave();
                             })
            && ok;
    }
    if (!ok)
        LOG_CAT(4, "core") << "The provider does not keep every change of the account";
}

void ProviderAccountState::scheduleSave()
{
    // A running timer is not started again, so steady changes cannot push the save back.
    if (!m_saveTimer.isActive())
        m_saveTimer.start();
}

QJsonObject ProviderAccountState::snapshot() const
{
    // Used without a null check: a caller has to make sure that the account still exists, as
    // save() does.
    CoreAccount *account = m_account;
    QJsonObject state{{formatKey, FileFormat}};
    // The services the subscriber set otherwise than the provider file
    // does; the others follow the file.
    const ProviderCallServices provider = CoreProcessState::instance()->provider().callServices(m_userName);
    // Works on a copy of the states, from which those equal to the provider file's are erased.
    // erase() returns the next position, so the iterator is advanced by hand only in the other
    // branch.
    QMap<int, CallService::State> changed = account->callServiceManager()->providerStates();
    for (auto it = changed.begin(); it != changed.end();) {
        if (provider.services.value(it.key()) == it.value())
            it = changed.erase(it);
        else
            ++it;
    }
    state.insert(callServicesKey, ProviderCallServices::write(changed));

    const VoiceMailService *voiceMail = account->voiceMailService();
    const QMetaEnum settings = QMetaEnum::fromType<VoiceMailService::Setting>();
    QJsonObject values;
    for (int i = 0; i < settings.keyCount(); ++i) {
        const QVariant value = voiceMail->value(VoiceMailService::Setting(settings.value(i)));
        // The values are filed under the names of the enum's keys, and applyVoiceMail() looks them
        // up by the same names. Renaming a key of the enum makes values kept under the old name go
        // unread.
        values.insert(QLatin1String(settings.key(i)), QJsonValue::fromVariant(value));
    }
    state.insert(voiceMailKey,
                 QJsonObject{{QStringLiteral("enabled"), voiceMail->isEnabled()}, {QStringLiteral("values"), values}});

    QJsonArray rules;
    for (const PresenceRuleStore::Rule &rule : account->presenceRuleStore()->rules()) {
        rules.append(QJsonObject{{QStringLiteral("presence"), rule.kind},
                                 {QStringLiteral("mode"), rule.mode},
                                 {QStringLiteral("number"), rule.number}});
    }
    state.insert(forwardingKey, rules);

    const AgentStateService *agent = account->agentStateService();
    QJsonObject queues;
    // Stored as queue id to joined flag, so that applyAgent() can match by id even if the
    // provider's list of queues has changed order.
    for (const AgentStateService::Membership &membership : agent->providerMemberships())
        queues.insert(membership.id, membership.joined);
    state.insert(agentKey, QJsonObject{{QStringLiteral("state"), agent->currentState()},
                                       {QStringLiteral("reasonCode"), agent->currentReasonCode()},
                                       {QStringLiteral("queues"), queues}});

    const CoreModeService *mode = account->modeService();
    state.insert(workModeKey,
                 QJsonObject{{QStringLiteral("enabled"), mode->isEnabled()}, {QStringLiteral("mode"), mode->mode()}});

    // The entries the account made, newest first, found by their ids: a
    // few among a long history, which is not walked. Chats stay with their
    // conversations, which the provider file holds.
    const CoreTimelineData *timeline = account->timelineData();
    QVector<QPair<int, const CoreTimelineData::Row *>> listed;
    for (const QString &id : qAsConst(m_madeEntries)) {
        const CoreTimelineData::Row *row = timeline->row(id);
        // Ids of removed entries stay in m_madeEntries; they have no row in the timeline any more
        // and drop out here.
        if (row && row->kind() != TimelineEntry::Chat)
            listed.append(qMakePair(timeline->indexOf(id), row));
    }
    // The set has no order of its own, so the places in the timeline give it. Sorting has to come
    // before the cut below, which would otherwise drop arbitrary entries: places 40, 2 and 17
    // become 2, 17 and 40, and a limit of two would lose 40, the oldest.
    std::sort(listed.begin(), listed.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    QVector<CoreTimelineRecord> made;
    for (int i = 0; i < listed.size() && i < MaximumKeptEntries; ++i)
        made.append(listed.at(i).second->record());
    QJsonArray history;
    QJsonArray voiceMails;
    // Splits the records over two arrays, the same two that history() reads back together.
    ProviderTimeline::write(made, &history, &voiceMails);
    state.insert(historyKey, history);
    state.insert(voiceMailsKey, voiceMails);

    QStringList answered(m_answeredRequests.cbegin(), m_answeredRequests.cend());
    // A set's order can differ from run to run; sorted, the same answers give the same text in the
    // file.
    answered.sort();
    state.insert(answeredKey, QJsonArray::fromStringList(answered));
    return state;
}

bool ProviderAccountState::save()
{
    // This save covers whatever the timer was waiting to write, also when it is called directly.
    m_saveTimer.stop();
    // m_following is false before follow() and during a reset. Saving then would write services
    // that do not have the kept values yet, or are only halfway back.
    if (!m_account || !m_following || m_path.isEmpty())
        return false;
    const QString base = folder();
    if (!QDir().mkpath(base)) {
        LOG_CAT(4, "core") << "Cannot make the folder of the provider's kept states";
        return false;
    }
    // mkpath also succeeds for a folder that exists already, so its access is narrowed to the
    // owner at each save and not only when it is made.
    QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The entries kept before are found in the timeline: a history that
    // still waits is filed first, or they would be left out.
    m_account->timelineData()->fileWaiting();
    // Replaced before the write, so callServices() and history() answer with the new state even if
    // the file cannot be written.
    m_kept = snapshot();
    const QByteArray data = QJsonDocument(m_kept).toJson(QJsonDocument::Indented);
    int error = 0;
    // An atomic write leaves either the old file or the new one, never half of one, which read()
    // would take for damaged. Mode 0600 lets only the owner read and write it.
    if (!FileAccess::writeAtomically(QFile::encodeName(m_path).toStdString(), data.toStdString(), 0600, &error)) {
        LOG_CAT(4, "core") << "The provider could not keep what the account changed:"
                           << QString::fromUtf8(std::strerror(error));
        return false;
    }
    LOG_CAT(1, "core") << "The provider keeps the account's state," << data.size() << "bytes";
    return true;
}

bool ProviderAccountState::flush()
{
    // With no save waiting there is nothing to write, and that counts as success; otherwise the
    // result is that of the save done at once.
    return !m_saveTimer.isActive() || save();
}

bool ProviderAccountState::resetToProviderFile()
{
    CoreAccount *account = m_account;
    if (!account)
        return false;
    m_saveTimer.stop();
    const bool wasFollowing = m_following;
    // Nothing is written while the services go back.
    m_following = false;
    const ProviderCallServices provider = CoreProcessState::instance()->provider().callServices(m_userName);
    CallServiceManager *services = account->callServiceManager();
    for (auto it = provider.services.cbegin(); it != provider.services.cend(); ++it) {
        // Only services that differ are set, so those already at the provider's state are not set
        // again.
        if (services->providerState(it.key()) != it.value())
            services->setProviderState(it.key(), it.value());
    }
    if (SimultaneousRingService *ring = services->simultaneousRingService())
        ring->takeProviderState(provider.simultaneousRing);
    if (RemoteLocationService *locations = services->remoteLocationService())
        locations->resetProvider(provider.remoteLocations);
    account->voiceMailService()->resetProvider();
    account->presenceRuleStore()->resetProvider();
    account->agentStateService()->resetProvider();
    account->modeService()->setEnabled(true);
    account->modeService()->reportMode(CoreModeService::DefaultMode);
    CoreTimelineData *timeline = account->timelineData();
    // removeEntry() is announced through entryRemoved, whose slot here only starts the timer. It
    // must not change m_madeEntries, because this loop is still walking it; the set is cleared
    // afterwards.
    for (const QString &id : qAsConst(m_madeEntries))
        timeline->removeEntry(id);
    m_madeEntries.clear();
    // Needs the answered addresses, so it comes before they are cleared.
    askAgain(account, m_answeredRequests);
    m_answeredRequests.clear();
    // From here on callServices() gives the provider's values unchanged and history() is empty.
    m_kept = QJsonObject();
    // An account that was not followed before the reset is not followed after it either; follow()
    // can still be called then.
    m_following = wasFollowing;
    // Until the subscriber changes something again, the provider file holds.
    m_saveTimer.stop();
    // A missing file is fine, since nothing may have been saved yet. When removing fails the
    // result is false although the services are already back, and the old file would be read again
    // the next time the account is made.
    if (!m_path.isEmpty() && QFile::exists(m_path) && !QFile::remove(m_path)) {
        LOG_CAT(4, "core") << "The provider's kept state of the account could not be removed";
        return false;
    }
    LOG_CAT(2, "core") << "The account is back to its provider file";
    return true;
}

int ProviderAccountState::forgetAll()
{
    const QString base = folder();
    // An empty path would make QDir list the current directory, so it is caught first.
    if (base.isEmpty())
        return 0;
    int removed = 0;
    const QStringList files = QDir(base).entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden);
    // Each removed file adds 1 and a failed one 0, so the result counts what is really gone.
    // Account states that exist at this moment keep theirs in memory and write a file again at
    // their next save.
    for (const QString &file : files)
        removed += QFile::remove(base + QLatin1Char('/') + file);
    return removed;
}

void ProviderAccountState::applyVoiceMail(const QJsonObject &kept)
{
    if (kept.isEmpty())
        return;
    VoiceMailService *voiceMail = m_account->voiceMailService();
    // A missing or mistyped flag leaves the service as it is, instead of reading as false and
    // switching voice mail off.
    if (kept.value(QStringLiteral("enabled")).isBool())
        voiceMail->setProviderEnabled(kept.value(QStringLiteral("enabled")).toBool());
    const QJsonObject values = kept.value(QStringLiteral("values")).toObject();
    const QMetaEnum settings = QMetaEnum::fromType<VoiceMailService::Setting>();
    for (int i = 0; i < settings.keyCount(); ++i) {
        const auto setting = VoiceMailService::Setting(settings.value(i));
        const QJsonValue value = values.value(QLatin1String(settings.key(i)));
        const QVariant current = voiceMail->value(setting);
        // Only a value of the setting's own kind is taken.
        const bool fits = (current.type() == QVariant::Bool && value.isBool())
            || (current.type() == QVariant::Int && value.isDouble())
            || (current.type() == QVariant::String && value.isString());
        if (!fits)
            continue;
        // JSON has a single kind of number, so an integer setting kept as 20 may come back as
        // another numeric type; the conversion restores the type the setting has now.
        QVariant wanted = value.toVariant();
        wanted.convert(current.userType());
        voiceMail->setProviderValue(setting, wanted);
    }
}

void ProviderAccountState::applyForwardingRules(const QJsonArray &kept)
{
    PresenceRuleStore *store = m_account->presenceRuleStore();
    for (const QJsonValue &value : kept) {
        const QJsonObject object = value.toObject();
        const PresenceRuleStore::Rule *held = store->rule(object.value(QStringLiteral("presence")).toInt(-1));
        // A missing or non-numeric entry reads as -1 instead of 0, so it is not mistaken for a
        // real mode number.
        const int mode = object.value(QStringLiteral("mode")).toInt(-1);
        // Only the rules of the presence states the provider forwards by.
        if (!held || mode < PresenceRuleStore::NoForwarding || mode > PresenceRuleStore::NotSet)
            continue;
        // Starts from a copy of the rule the store holds, so fields the file does not carry keep
        // their values. The number is only replaced where the rule uses one, and is cut to 64
        // characters.
        PresenceRuleStore::Rule rule = *held;
        rule.mode = mode;
        if (rule.numberApplies)
            rule.number = object.value(QStringLiteral("number")).toString().trimmed().left(64);
        store->setProviderRule(rule);
    }
}

void ProviderAccountState::applyAgent(const QJsonObject &kept)
{
    if (kept.isEmpty())
        return;
    AgentStateService *agent = m_account->agentStateService();
    const QString state = kept.value(QStringLiteral("state")).toString();
    // An empty state is passed over silently; a refused one is logged, and the queues below are
    // still applied.
    if (!state.isEmpty() && !agent->setProviderState(state, kept.value(QStringLiteral("reasonCode")).toString()))
        LOG_CAT(3, "core") << "The kept agent state is not one the provider knows; it is left as it is";
    const QJsonObject queues = kept.value(QStringLiteral("queues")).toObject();
    // Walks the provider's memberships and not the kept ones: a kept queue the provider no longer
    // has is ignored, and one the user may not change stays as the provider set it.
    for (const AgentStateService::Membership &membership : agent->providerMemberships()) {
        const QJsonValue joined = queues.value(membership.id);
        if (membership.mayChange && joined.isBool() && joined.toBool() != membership.joined)
            agent->setProviderJoined(membership.id, joined.toBool());
    }
}

void ProviderAccountState::applyWorkMode(const QJsonObject &kept)
{
    if (kept.isEmpty())
        return;
    CoreModeService *mode = m_account->modeService();
    if (kept.value(QStringLiteral("enabled")).isBool())
        mode->setEnabled(kept.value(QStringLiteral("enabled")).toBool());
    const int chosen = kept.value(QStringLiteral("mode")).toInt(-1);
    // A mode that is no longer offered is ignored, as is a missing one unless -1 is itself
    // offered; the present mode is not set again.
    if (mode->modes().contains(chosen) && chosen != mode->mode())
        mode->setMode(chosen);
}
