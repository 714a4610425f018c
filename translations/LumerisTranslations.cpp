#include "translations/LumerisTranslations.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerLumerisTranslations()
{
    Q_INIT_RESOURCE(lumeris_translations);
}

void initialiseLumerisTranslations()
{
    static const bool registered = [] {
        registerLumerisTranslations();
        return true;
    }();
    Q_UNUSED(registered)
}
