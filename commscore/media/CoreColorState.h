#pragma once

// The core library's branding state: the colour switches, the logo the
// provider offers for the next colour sync, and how often the client asked
// for a sync. Internal to the core library: the client never includes this
// header; tests and the demo change it through CoreControl.
//
// One object per process, for the GUI thread.

#include <QString>

class CoreColorState
{
public:
    static CoreColorState &instance();

    // Back to the start values below.
    void reset();

    // The core keeps the client's colours in step with the provider's
    // branding through the shared colour file.
    bool colorSyncEnabled = false;
    // The provider and the user may change the client's colours.
    bool colorCustomizationEnabled = true;
    // The provider asks for the colours of the earlier client generation.
    bool legacyColors = false;
    // The image the next colour sync copies to the logo file; empty: none.
    QString offeredLogoPath;
    // How often the client asked the core to refresh the colour sync.
    int refreshCount = 0;

private:
    CoreColorState() = default;
};
