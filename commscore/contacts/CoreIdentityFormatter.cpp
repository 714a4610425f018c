/*
 * Gives a number's lookup form through CoreNumberContext, with both context strings empty, and its
 * display form by cutting the blanks at its ends.
 */
#include "commscore/contacts/CoreIdentityFormatter.h"

#include "commscore/account/CoreNumberContext.h"

CoreIdentityFormatter::CoreIdentityFormatter(const CoreConfiguration *configuration)
{
    Q_UNUSED(configuration)
}

QString CoreIdentityFormatter::normalise(const QString &number) const
{
    return CoreNumberContext::normalizePhoneNumber(number, QString(), QString());
}

QString CoreIdentityFormatter::displayForm(const QString &number) const
{
    // The provider's grouping of the digits is kept.
    return number.trimmed();
}
