/*
 * Keeps the login object and the added prompt sources through QPointer, so it owns none of them
 * and one destroyed elsewhere reads back as null.
 */
#include "CorePromptAdapter.h"

#include "CorePromptSource.h"
#include "LoginHandler.h"
#include "Log.h"

CorePromptAdapter::CorePromptAdapter(LoginHandler *loginObject, QObject *parent)
    : QObject(parent)
    , m_loginObject(loginObject)
{
}

CorePromptAdapter::~CorePromptAdapter() = default;

void CorePromptAdapter::addPromptSource(CorePromptSource *source)
{
    if (!source) {
        LOG(4) << "No prompt source to attach";
        return;
    }
    // The check covers live sources, so adding one twice has no effect. Entries of destroyed
    // sources stay in m_promptSources as null, and promptSources() skips them.
    if (!promptSources().contains(source))
        m_promptSources.append(source);
}

QString CorePromptAdapter::sessionNoticeText() const
{
    return tr("The connection to the server could not be set up while the network proxy was "
              "being detected. Check your network and proxy settings, then sign in again.");
}

LoginHandler *CorePromptAdapter::loginObject() const
{
    return m_loginObject;
}

QList<CorePromptSource *> CorePromptAdapter::promptSources() const
{
    QList<CorePromptSource *> sources;
    for (const QPointer<CorePromptSource> &source : m_promptSources) {
        if (source)
            sources.append(source);
    }
    return sources;
}
