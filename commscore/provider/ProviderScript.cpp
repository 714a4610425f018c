/*
 * Runs a list of provider commands at set delays. start decides whether there is anything to run,
 * then the constructor sets one timer for each event. Delays count from construction, not from the
 * event before.
 */
#include "commscore/provider/ProviderScript.h"

#include "commscore/provider/ProviderCommands.h"
#include "platform/Log.h"

#include <QTimer>

ProviderScript::ProviderScript(const QVector<ProviderDirectory::ScriptedEvent> &events, QObject *account)
    : QObject(account)
{
    for (int i = 0; i < events.size(); ++i) {
        const ProviderDirectory::ScriptedEvent event = events.at(i);
        // The lambda keeps its own copy of the event, since the caller's list may be gone by then.
        // With this as context, deleting the script cancels the timers still waiting.
        QTimer::singleShot(event.afterMs, this, [i, event]() {
            const QString problem = ProviderCommands::run(event.kind, event.arguments);
            if (!problem.isEmpty())
                LOG_CAT(3, "core") << "Scripted event" << i << "(" << event.kind << ") did not run:" << problem;
        });
    }
}

bool ProviderScript::isEnabled()
{
    // An unset variable leaves scripts on.
    return qEnvironmentVariable("LUMERIS_PROVIDER_EVENTS").compare(QLatin1String("off"), Qt::CaseInsensitive) != 0;
}

ProviderScript *ProviderScript::start(const QVector<ProviderDirectory::ScriptedEvent> &events, QObject *account)
{
    if (events.isEmpty())
        return nullptr;
    if (!isEnabled()) {
        LOG_CAT(2, "core") << "Scripted events are off;" << events.size() << "events do not run";
        return nullptr;
    }
    LOG_CAT(2, "core") << "Scripted events:" << events.size();
    return new ProviderScript(events, account);
}
