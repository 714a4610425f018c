/*
 * Defines the entry names and looks up values by scanning the form in order.
 */
#include "commscore/session/CoreFormRecord.h"

const char *const CoreFormRecord::ConfirmedEntry = "confirmed";
const char *const CoreFormRecord::NotifyEntry = "notify";
const char *const CoreFormRecord::PersistentEntry = "persistent";
const char *const CoreFormRecord::OptionEntry = "firstOption";
const char *const CoreFormRecord::LimitEntry = "limit";
const char *const CoreFormRecord::NameEntry = "name";

QVariant CoreFormRecord::value(const QString &name) const
{
    for (const Entry &entry : entries) {
        if (entry.name() == name)
            return entry.value();
    }
    // An entry that holds an invalid value gives the same result as a missing entry.
    return QVariant();
}
