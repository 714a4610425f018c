/*
 * Adds the picture providers to the shared QML engine and takes them off again. Both functions
 * fetch the engine anew on each call and only log when there is none. The third provider depends
 * on the 2D renderer setting, which each function reads for itself, so the setting must not change
 * between adding and removing.
 */
#include "ImageProviderFunctions.h"

#include "AvatarImageProvider.h"
#include "CommsCore.h"
#include "CoreAccount.h"
#include "Log.h"
#include "OptionalImageProvider.h"
#include "PreviewImageProvider.h"
#include "QmlEngineHolder.h"
#include "UiController.h"

#include "AccountContext.h"

#include <QQmlEngine>

namespace {

const char avatarsId[] = "avatars";
const char previewsId[] = "previews";

// Gives null when there is no controller or no core object. Otherwise the caller must pass the new
// provider to the engine, which takes ownership of it.
QQuickImageProvider *createPreviewProvider(UiController *uiController)
{
    CoreAccount *account = uiController ? uiController->coreContext() : nullptr;
    if (!account)
        return nullptr;
    return new PreviewImageProvider(account, account->contextHandle());
}

} // namespace

void registerImageProviders(UiController *uiController)
{
    QQmlEngine *engine = sharedQmlEngine();
    if (!engine) {
        LOG(4) << "No shared QML engine: image providers not added";
        return;
    }
    // The engine replaces a provider of the same id, so a second sign-in
    // without a removal in between leaves no stale provider behind.
    engine->removeImageProvider(QLatin1String(avatarsId));
    engine->addImageProvider(QLatin1String(avatarsId),
                             new AvatarImageProvider(uiController ? uiController->coreContext() : nullptr));
    // The removal happens even when no new provider can be made, so one bound to an earlier
    // account does not stay in use.
    engine->removeImageProvider(QLatin1String(previewsId));
    if (QQuickImageProvider *previews = createPreviewProvider(uiController))
        engine->addImageProvider(QLatin1String(previewsId), previews);
    else
        LOG(3) << "No core object for the preview provider";
    if (CommsCore::is2dRendererEnabled()) {
        engine->removeImageProvider(QLatin1String(OptionalImageProvider::providerId));
        engine->addImageProvider(QLatin1String(OptionalImageProvider::providerId), optionalImageProvider());
    }
}

void unregisterImageProviders(UiController *uiController)
{
    Q_UNUSED(uiController)
    QQmlEngine *engine = sharedQmlEngine();
    if (!engine) {
        LOG(4) << "No shared QML engine: image providers not removed";
        return;
    }
    engine->removeImageProvider(QLatin1String(previewsId));
    engine->removeImageProvider(QLatin1String(avatarsId));
    if (CommsCore::is2dRendererEnabled())
        engine->removeImageProvider(QLatin1String(OptionalImageProvider::providerId));
}
