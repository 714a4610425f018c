/*
 * Keeps credential records in a hash keyed by user name and takes the current user from the parent
 * session. Both saving calls end in writeRecord, which pads the list and decides whether its
 * password stays.
 */
#include "commscore/account/signin/CoreCredentialStore.h"

#include "commscore/session/CoreSession.h"
#include "platform/Log.h"

namespace {

// Pads a short list with empty strings, so indexing by RecordEntry stays in range: one entry gains
// two. Extra entries are kept.
QStringList normalised(QStringList record)
{
    while (record.size() < CoreCredentialStore::RecordEntries)
        record.append(QString());
    return record;
}

} // namespace

CoreCredentialStore::CoreCredentialStore(QObject *parent)
    : QObject(parent)
{
}

CoreCredentialStore::~CoreCredentialStore() = default;

// Only counts and announces the handover; the record itself is not added to m_records.
void CoreCredentialStore::storeValue(const QString &record)
{
    ++m_storedCount;
    LOG_CAT(2, "core") << "Account record stored;" << (record.isEmpty() ? "empty" : "not empty");
    emit valueStored();
}

void CoreCredentialStore::setRememberPassword(bool remember)
{
    m_rememberPassword = remember;
    LOG_CAT(2, "core") << "Credential store: remember the password:" << remember;
    // Forgetting the password drops the one saved for the current user.
    if (!remember) {
        auto it = m_records.find(currentUser());
        // Indexing is in range because writeRecord stores padded lists only. Records of other
        // users keep their passwords.
        if (it != m_records.end())
            (*it)[RecordPassword].clear();
    }
}

QString CoreCredentialStore::currentUser() const
{
    const auto *session = qobject_cast<const CoreSession *>(parent());
    return session ? session->currentCredentials() : QString();
}

bool CoreCredentialStore::loadCurrentRecord(QStringList *record) const
{
    const QString user = currentUser();
    if (user.isEmpty() || !record)
        return false;
    // A user without a record gets a padded empty one, so the call still succeeds with just the
    // user name filled in.
    QStringList loaded = normalised(m_records.value(user));
    loaded[RecordUserName] = user;
    *record = loaded;
    return true;
}

bool CoreCredentialStore::saveRecord(const QStringList &record)
{
    const QStringList full = normalised(record);
    return writeRecord(full.at(RecordUserName), full);
}

bool CoreCredentialStore::readRecord(const QString &user, QStringList *record) const
{
    const auto it = m_records.constFind(user);
    if (it == m_records.constEnd() || !record)
        return false;
    *record = *it;
    return true;
}

bool CoreCredentialStore::writeRecord(const QString &user, const QStringList &record)
{
    if (user.isEmpty()) {
        LOG_CAT(4, "core") << "Credential store: a record without a user is refused";
        return false;
    }
    QStringList full = normalised(record);
    // The key wins over a different name inside the record, which keeps both in step.
    full[RecordUserName] = user;
    // A saved password is kept only while the user asked for it.
    if (!m_rememberPassword)
        full[RecordPassword].clear();
    m_records.insert(user, full);
    ++m_recordWrites;
    LOG_CAT(2, "core") << "Credential store: record written;"
                       << (full.at(RecordPassword).isEmpty() ? "no password" : "with a password");
    return true;
}
