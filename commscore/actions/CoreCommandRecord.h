#pragma once

// One command text the client handed to the core (CommsCore::runCommand),
// as the core keeps it for its control side. Command texts may carry
// addresses: the core never logs them, only their size.

#include "commscore/settings/CoreConfiguration.h"

#include <QPointer>
#include <QString>

struct CoreCommandRecord
{
    // The object behind the handle (the account's context), null for an
    // empty handle or once the object is gone.
    QPointer<QObject> target;
    QPointer<CoreConfiguration> configuration;
    QString text;
    QString languageCode;
    QString extra;
    // Whether the core took the command up (a non-empty text).
    bool accepted = false;
};
