/*
 * Saves the four room texts in the account's user settings and then tells the listeners. of
 * attaches the object to its account, and report emits after the writes, so a slot runs when they
 * have already been attempted.
 */
#include "commscore/account/CoreRoomInformation.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/CoreAttachedPart.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/UserSettingKey.h"
#include "platform/Log.h"

CoreRoomInformation *CoreRoomInformation::of(CoreAccount *account)
{
    // The maker takes a plain QObject, so the cast relies on the owner being the account passed
    // in.
    return attachedPart<CoreRoomInformation>(
        account, [](QObject *owner) { return new CoreRoomInformation(static_cast<CoreAccount *>(owner)); });
}

CoreRoomInformation::CoreRoomInformation(CoreAccount *account)
    : QObject(account)
    , m_account(account)
{
}

CoreRoomInformation::~CoreRoomInformation() = default;

void CoreRoomInformation::report(const QString &dialIn, const QString &conferenceId, const QString &moderatorPin,
                                 const QString &guestPin)
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_account->userSettings());
    // The order fixes the keys: index i goes to key 16 + i, so the guest PIN at index 3 lands in
    // key 19.
    const QString texts[] = {dialIn, conferenceId, moderatorPin, guestPin};
    for (int i = 0; i < 4; ++i)
        scope.write(UserSettingKey(16 + i), texts[i]);
    LOG_CAT(2, "core") << "The room information changed";
    emit changed(dialIn, conferenceId, moderatorPin, guestPin, QVariant());
}
