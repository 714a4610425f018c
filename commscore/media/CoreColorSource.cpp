/*
 * Passes provider branding on as signals and remembers the latest source made. The QPointer turns
 * null by itself when that source is destroyed, so the destructor has nothing to reset.
 */
#include "commscore/media/CoreColorSource.h"

#include "platform/Log.h"

namespace {

// Only touched on the GUI thread.
QPointer<CoreColorSource> s_instance;

} // namespace

CoreColorSource::CoreColorSource(QObject *parent)
    : QObject(parent)
{
    if (s_instance)
        LOG_CAT(3, "core") << "A colour source exists already; the new one replaces it";
    s_instance = this;
}

CoreColorSource::~CoreColorSource() = default;

CoreColorSource *CoreColorSource::instance()
{
    return s_instance.data();
}

void CoreColorSource::publishBranding(const QVariantMap &colors)
{
    LOG_CAT(2, "core") << "Provider branding arrived with" << colors.size() << "colours";
    // Colours go out first, so directly connected receivers have them before the sync starts.
    emit colorsChanged(colors);
    emit brandingSyncRequested();
}
