#include "commscore/account/CoreFeatureFlags.h"

#include "commscore/settings/CoreConfiguration.h"

CoreFeatureFlags::CoreFeatureFlags(const CoreConfiguration *configuration)
{
    if (!configuration)
        return;
    const int mask = configuration->intValue(ConfigurationId);
    // A negative mask is a provider mistake; it sets nothing rather than all.
    if (mask > 0)
        m_bits = static_cast<unsigned int>(mask);
}

bool CoreFeatureFlags::isSet(int flag) const
{
    if (flag < 0 || flag > MaximumFlag)
        return false;
    return (m_bits & (1u << flag)) != 0;
}
