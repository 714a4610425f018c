/*
 * Keeps one account's credentials as a map from kind to user name and password, attached to its
 * owner through of(). Edits go through writeSet, which stores a differing set and emits changed().
 * credentialsChanged is a separate path that counts and logs a change but leaves the stored set
 * alone.
 */
#include "commscore/account/CoreAccountCredentials.h"

#include "commscore/CoreAttachedPart.h"
#include "platform/Log.h"

CoreAccountCredentials *CoreAccountCredentials::of(QObject *owner)
{
    return attachedPart<CoreAccountCredentials>(owner,
                                                [](QObject *owner) { return new CoreAccountCredentials(owner); });
}

CoreAccountCredentials::CoreAccountCredentials(QObject *parent)
    : QObject(parent)
{
    // The function-local static runs both registrations once, however many objects are made; Qt
    // needs them to carry these types in queued calls.
    static const int types[] = {qRegisterMetaType<CoreCredential>(), qRegisterMetaType<CoreCredentialSet>()};
    Q_UNUSED(types)
    // The provider keeps the service credentials for every account; the
    // user fills them in.
    m_set.insert(ServiceKind, CoreCredential());
}

CoreAccountCredentials::~CoreAccountCredentials() = default;

bool CoreAccountCredentials::readSet(CoreCredentialSet *set) const
{
    // On false the caller's set stays untouched.
    if (!m_readable || !set)
        return false;
    *set = m_set;
    return true;
}

void CoreAccountCredentials::writeSet(const CoreCredentialSet &set)
{
    if (set == m_set)
        return;
    m_set = set;
    LOG_CAT(2, "core") << "Credentials stored for" << m_set.size() << "kinds";
    emit changed();
}

void CoreAccountCredentials::setCredential(int kind, const CoreCredential &credential)
{
    // Works on a copy so that writeSet can still compare old with new. In a fresh object, an empty
    // credential for kind 3 changes nothing, while one for kind 1 adds a key and emits changed().
    CoreCredentialSet set = m_set;
    set.insert(kind, credential);
    writeSet(set);
}

void CoreAccountCredentials::credentialsChanged(const CoreCredentialSet &set, const CoreCredential &previous,
                                                int kind)
{
    Q_UNUSED(previous)
    ++m_changes;
    LOG_CAT(2, "core") << "The account takes changed credentials of kind" << kind << "among" << set.size();
}
