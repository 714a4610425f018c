/*
 * Passes its four arguments unchanged to the core class and adds no state or behaviour of its own.
 */
#include "menus/context/CombinedSelectionSource.h"

CombinedSelectionSource::CombinedSelectionSource(CoreConfiguration *configuration, QObject *primary,
                                                 QObject *secondary, QObject *parent)
    : CoreCombinedSelectionSource(configuration, primary, secondary, parent)
{
}

CombinedSelectionSource::~CombinedSelectionSource() = default;
