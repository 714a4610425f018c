#pragma once

// The core's formatter of callers' numbers for an account: the normalised
// form that contacts are looked up by, and the form shown to the user.

#include <QString>

class CoreConfiguration;

class CoreIdentityFormatter
{
public:
    // The simulated provider dials internationally only: numbers keep their
    // own digits, whatever the configuration (which may be null).
    explicit CoreIdentityFormatter(const CoreConfiguration *configuration);

    // "+<digits>" or the national digits; empty when the text holds no digit.
    QString normalise(const QString &number) const;
    // The number as the user reads it: as the provider grouped it, trimmed.
    QString displayForm(const QString &number) const;
};
