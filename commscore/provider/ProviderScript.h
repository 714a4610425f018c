#pragma once

// The scripted events of a signed-in account: each of the provider file's
// events for the account runs its provider command the given time after
// sign-in. The script belongs to the account, so signing out drops what has
// not run yet. LUMERIS_PROVIDER_EVENTS=off turns scripts off.

#include "commscore/directory/ProviderDirectory.h"

#include <QObject>
#include <QVector>

class ProviderScript : public QObject
{
    Q_OBJECT

public:
    ProviderScript(const QVector<ProviderDirectory::ScriptedEvent> &events, QObject *account);

    // Starts the account's script unless scripts are off; null when they
    // are or the account has no events.
    static ProviderScript *start(const QVector<ProviderDirectory::ScriptedEvent> &events, QObject *account);
    static bool isEnabled();
};
