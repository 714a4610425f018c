#pragma once

// The optional core features an account may use, as the provider lists them
// in the account's client configuration: one bit mask under
// ConfigurationId, bit n standing for feature flag n. A copy of the mask is
// taken when the object is made; later configuration changes are not seen.

class CoreConfiguration;

class CoreFeatureFlags
{
public:
    static constexpr int ConfigurationId = 491;
    static constexpr int MaximumFlag = 30;

    // A null configuration sets no flag.
    explicit CoreFeatureFlags(const CoreConfiguration *configuration);

    // False for flags outside 0..MaximumFlag.
    bool isSet(int flag) const;

private:
    unsigned int m_bits = 0;
};
