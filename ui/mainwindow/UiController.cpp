/*
 * Decides once, in the constructor, which helpers exist, from the account's configuration and the
 * core objects present at that moment. A helper that is not made then stays null for the
 * controller's whole life, so the methods that forward to one check it first. The helpers are
 * children of the controller and are deleted with it.
 */
#include "UiController.h"

#include "CommunicationsWindowManager.h"
#include "ConfigXML.h"
#include "CoreAccount.h"
#include "CoreConfiguration.h"
#include "Log.h"
#include "MediaAudioHelper.h"
#include "PresenceHelper.h"
#include "ProfilePictureHelper.h"

namespace {

// Client configuration that decides which helpers exist.
constexpr int presenceConfiguration = 12;
constexpr int audioCallsConfiguration = 124;
constexpr int audioDeviceConfiguration = 131;

} // namespace

UiController::UiController(CoreAccount *coreContext, CoreHandle coreService,
                           CommunicationsWindowManager *communicationsWindowManager,
                           QObject *spareCoreObject)
    : QObject(nullptr)
    , m_coreContext(coreContext)
    , m_coreService(coreService)
    , m_spareCoreObject(spareCoreObject)
    , m_communicationsWindowManager(communicationsWindowManager)
{
    m_configXml = new ConfigXML(coreContext, this);
    m_profilePictureHelper = new ProfilePictureHelper(coreContext, this);
    CoreConfiguration *configuration = coreContext ? coreContext->configuration() : nullptr;
    // Without a configuration each switch counts as off. A true result thus also proves that
    // coreContext is not null, which is why the conditions below use it unchecked.
    auto configured = [configuration](int id) { return configuration && configuration->boolValue(id); };
    // Either switch is enough, but the device is required: with 124 off and 131 on the helper is
    // made if audioDevice() returns a device, and stays null if it does not.
    if ((configured(audioCallsConfiguration) || configured(audioDeviceConfiguration))
        && coreContext->audioDevice())
        m_mediaAudioHelper = new MediaAudioHelper(coreContext->audioDevice(), this);
    // The presence switch alone is not enough either: the account must also have its own presence
    // object, which the helper is built on.
    if (configured(presenceConfiguration) && coreContext->ownPresence())
        m_presenceHelper = new PresenceHelper(coreContext, coreContext->ownPresence(), this);
}

UiController::~UiController()
{
    // QObject deletes the children only after this body has run, so the manager pointer and the
    // service handle are given up while the helpers still exist.
    m_communicationsWindowManager.clear();
    m_coreService.release();
}

ActionStateBinder *UiController::actionStateBinder() const
{
    return m_actionStateBinder;
}

PresenceHelper *UiController::presenceHelper() const
{
    return m_presenceHelper;
}

CommunicationsWindowManager *UiController::communicationsWindowManager() const
{
    return m_communicationsWindowManager.data();
}

CoreAccount *UiController::coreContext() const
{
    return m_coreContext.data();
}

void UiController::forwardToPresenceHelper(bool alwaysOnTop)
{
    if (!m_presenceHelper) {
        LOG(1) << "No presence helper for the always-on-top choice" << alwaysOnTop;
        return;
    }
    m_presenceHelper->setNoteDialogStaysOnTop(alwaysOnTop);
}

void UiController::setShowProfilePictures(bool show)
{
    if (m_profilePictureHelper)
        m_profilePictureHelper->setShowProfilePictures(show);
}

void UiController::setPresenceMenuEnabled(bool enabled)
{
    if (m_presenceHelper)
        m_presenceHelper->setMenuEnabled(enabled);
}

void UiController::askFirstRunQuestion()
{
    LOG(2) << "First start-up question requested; this client asks none";
}

void UiController::askSecondFirstRunQuestion()
{
    LOG(2) << "Second start-up question requested; this client asks none";
}
