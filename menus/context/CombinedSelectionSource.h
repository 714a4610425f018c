#pragma once

// The source of the combined selection menu: the core's view of the main
// window's two selections at once. It lives as long as the menu made from it
// and is deleted (later) when that menu goes.

#include "commscore/selection/CoreCombinedSelectionSource.h"

class CombinedSelectionSource : public CoreCombinedSelectionSource
{
    Q_OBJECT

public:
    CombinedSelectionSource(CoreConfiguration *configuration, QObject *primary, QObject *secondary,
                            QObject *parent);
    ~CombinedSelectionSource() override;
};
