/*
 * Reads the main window's stored geometry from the global settings on each call, keeping no copy,
 * and yields either a complete rectangle or a null one.
 */
#include "commscore/CoreMainWindowRecord.h"

#include "commscore/CoreAttachedPart.h"
#include "commscore/settings/CoreSettingsStore.h"

CoreMainWindowRecord::CoreMainWindowRecord(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("CoreMainWindowRecord"));
}

CoreMainWindowRecord::~CoreMainWindowRecord() = default;

CoreMainWindowRecord *CoreMainWindowRecord::forAccount(QObject *account)
{
    return attachedPart<CoreMainWindowRecord>(account,
                                              [](QObject *owner) { return new CoreMainWindowRecord(owner); });
}

QRect CoreMainWindowRecord::rectangle() const
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        // Keys 39 to 42 in turn: i = 2 reads key 41, the width.
        const QVariant value = scope.read(scope.makeKey(39 + i), QVariant());
        bool ok = false;
        values[i] = value.toInt(&ok);
        // One missing or non-numeric value voids the whole rectangle; toInt alone would pass it on
        // as 0.
        if (!value.isValid() || !ok)
            return QRect();
    }
    // Left and top may be negative, as on a monitor left of the primary one.
    if (values[2] <= 0 || values[3] <= 0)
        return QRect();
    return QRect(values[0], values[1], values[2], values[3]);
}
