#include "qml/LumerisResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerLumerisResources()
{
    Q_INIT_RESOURCE(lumeris_qml);
    Q_INIT_RESOURCE(lumeris_assets);
}

void initialiseLumerisResources()
{
    static const bool registered = [] {
        registerLumerisResources();
        return true;
    }();
    Q_UNUSED(registered)
}
