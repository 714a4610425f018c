#include "commscore/account/signin/CoreCredentialStore.h"

#include "platform/Log.h"

CoreCredentialStore::CoreCredentialStore(QObject *parent)
    : QObject(parent)
{
}

CoreCredentialStore::~CoreCredentialStore() = default;

void CoreCredentialStore::storeValue(const QString &record)
{
    ++m_storedCount;
    LOG_CAT(2, "core") << "Account record stored;" << (record.isEmpty() ? "empty" : "not empty");
    emit valueStored();
}
