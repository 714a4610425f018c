/*
 * Loads the choice to show people's pictures from the account's settings, and stores and announces
 * each new choice.
 */
#include "ui/mainwindow/badges/ProfilePictureHelper.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "platform/Log.h"

ProfilePictureHelper::ProfilePictureHelper(CoreAccount *coreContext, QObject *parent)
    : QObject(parent)
    , m_coreContext(coreContext)
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, coreContext);
    // Going through the setter writes the value straight back, so the default of true becomes a
    // stored value.
    setShowProfilePictures(scope.read(scope.makeKey(ShowPicturesSetting), true).toBool());
}

ProfilePictureHelper::~ProfilePictureHelper() = default;

void ProfilePictureHelper::setShowProfilePictures(bool show)
{
    // Set before the write, so the choice holds in memory even if storing it fails.
    m_showProfilePictures = show;
    CoreSettingsScope scope =
        CoreSettingsStore::open(CoreSettingsStore::ContextScope, m_coreContext.data());
    if (!scope.write(scope.makeKey(ShowPicturesSetting), show))
        LOG(3) << "The choice to show pictures of people could not be stored";
    emit showProfilePicturesChanged();
}
