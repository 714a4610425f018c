/*
 * Fills the shared QML engine with the providers that answer image requests from pages, and
 * empties it again. Registration clears an id before adding to it, asks the controller's factories
 * for the avatar and preview providers and passes them to the engine. Avatars have a fallback that
 * works without a controller, previews have none. Without an engine both functions log and return.
 */
#include "app/qmltypes/ImageProviderFunctions.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/CommsCore.h"
#include "platform/Log.h"
#include "ui/framework/images/AvatarImageProvider.h"
#include "ui/framework/images/WindowGrabImageProvider.h"
#include "ui/framework/window/QmlEngineHolder.h"
#include "ui/mainwindow/controller/UiController.h"


#include <QQmlEngine>

namespace {

const char avatarsId[] = "avatars";
const char previewsId[] = "previews";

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
    // The providers come from the controller's factories; without a
    // controller the avatars still answer (with the default icons).
    QQuickImageProvider *avatars = uiController ? uiController->createAvatarImageProvider()
                                                : new AvatarImageProvider(CoreServiceRef(), nullptr);
    // The old provider is already removed here, so if the factory returns null, the id stays empty
    // and avatar requests find no provider.
    if (avatars)
        engine->addImageProvider(QLatin1String(avatarsId), avatars);
    else
        LOG(4) << "No avatar image provider";
    engine->removeImageProvider(QLatin1String(previewsId));
    if (QQuickImageProvider *previews = uiController ? uiController->createPreviewImageProvider() : nullptr)
        engine->addImageProvider(QLatin1String(previewsId), previews);
    else
        LOG(3) << "No core object for the preview provider";
    // With the 2D renderer off, this id is neither removed nor added.
    if (CommsCore::is2dRendererEnabled()) {
        engine->removeImageProvider(QLatin1String(WindowGrabImageProvider::providerId));
        engine->addImageProvider(QLatin1String(WindowGrabImageProvider::providerId), WindowGrabImageProvider::optionalImageProvider());
    }
}

void unregisterImageProviders(UiController *uiController)
{
    // Removal goes by id alone, so a null controller makes no difference here.
    Q_UNUSED(uiController)
    QQmlEngine *engine = sharedQmlEngine();
    if (!engine) {
        LOG(4) << "No shared QML engine: image providers not removed";
        return;
    }
    engine->removeImageProvider(QLatin1String(previewsId));
    engine->removeImageProvider(QLatin1String(avatarsId));
    if (CommsCore::is2dRendererEnabled())
        engine->removeImageProvider(QLatin1String(WindowGrabImageProvider::providerId));
}
