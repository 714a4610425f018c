/*
 * Writes each answer to the setting the key names, opening the store anew in that key's scope. The
 * context is held by a QPointer, so it is passed as null once it has been destroyed.
 */
#include "commscore/account/CoreQuestionReceiver.h"

#include "commscore/settings/CoreSettingsStore.h"
#include "platform/Log.h"

CoreQuestionReceiver::CoreQuestionReceiver(const StoredSettingKey &key, const QObject *context,
                                           QObject *parent)
    : QObject(parent)
    , m_key(key)
    , m_context(context)
{
}

CoreQuestionReceiver::~CoreQuestionReceiver() = default;

void CoreQuestionReceiver::answer(bool yes)
{
    // Counts answers received, including those whose write fails.
    ++m_answerCount;
    CoreSettingsScope store = CoreSettingsStore::open(m_key.scope(), m_context.data());
    if (!store.write(m_key, yes))
        LOG_CAT(4, "core") << "The answer to a start-up question could not be stored";
}
