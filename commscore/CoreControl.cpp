/*
 * Drives the core's process-wide state from outside: its provider, mode, configuration overrides,
 * step interval and item count. The calls write to the one CoreProcessState instance, and only
 * configuration overrides are announced here, to each registered configuration. reset undoes the
 * overrides through that same path.
 */
#include "CoreControl.h"

#include "CoreConfiguration.h"
#include "CoreProcessState.h"
#include "CoreServices.h"
#include "Log.h"

#include <QPair>
#include <QPointer>

namespace {

CoreProcessState *state()
{
    return CoreProcessState::instance();
}

} // namespace

bool CoreControl::loadProviderFile(const QString &path)
{
    return state()->loadProvider(path);
}

void CoreControl::setApplicationMode(int mode)
{
    state()->applicationModeOverride = mode;
}

void CoreControl::setConfigurationValue(int id, const QVariant &value)
{
    // Both ends are allowed: 0 and MaximumId pass, while -1 and MaximumId + 1 are logged and
    // dropped.
    if (id < 0 || id > CoreConfiguration::MaximumId) {
        LOG_CAT(4, "core") << "Control: configuration id" << id << "is out of range";
        return;
    }
    CoreProcessState *s = state();
    // The old values must be read before the override table changes, since overrideChanged is told
    // what each configuration answered before.
    QList<QPair<QPointer<CoreConfiguration>, QVariant>> before;
    for (CoreConfiguration *configuration : qAsConst(s->configurations))
        before.append({configuration, configuration->value(id)});

    // An invalid variant takes the override away instead of storing an empty one.
    if (value.isValid())
        s->configurationOverrides.insert(id, value);
    else
        s->configurationOverrides.remove(id);

    // A receiver of changed() may delete another configuration.
    for (const auto &entry : qAsConst(before)) {
        if (entry.first)
            entry.first->overrideChanged(id, entry.second);
    }
}

void CoreControl::failNextSignIn(const QString &reason)
{
    state()->forcedSignInFailure = reason;
}

void CoreControl::setGlobalMode(bool on)
{
    state()->globalMode = on;
}

void CoreControl::setStepInterval(int ms)
{
    // A negative interval becomes 0.
    state()->stepInterval = qMax(0, ms);
}

int CoreControl::stepInterval()
{
    return state()->stepInterval;
}

void CoreControl::setCoreItemCount(int count)
{
    state()->services()->setItemCount(count);
}

void CoreControl::discardSettingsCache()
{
    state()->discardSettingsFiles();
}

void CoreControl::reset()
{
    CoreProcessState *s = state();
    s->applicationModeOverride.reset();
    // A copy of the keys, because setConfigurationValue removes entries from the table during the
    // loop.
    const QList<int> overridden = s->configurationOverrides.keys();
    for (int id : overridden)
        setConfigurationValue(id, QVariant());
    s->forcedSignInFailure.clear();
    s->globalMode = false;
    s->stepInterval = CoreProcessState::DefaultStepInterval;
    s->services()->setItemCount(0);
    s->discardSettingsFiles();
    s->loadProvider(QString());
}
