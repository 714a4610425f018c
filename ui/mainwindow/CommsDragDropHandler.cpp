/*
 * Parses a comma-separated drag text into contact keys and decides from it, together with a switch
 * fixed at construction, whether a drop is accepted. The check and the drop itself use the same
 * parser, so they agree on a given text; an accepted drop leaves as a signal.
 */
#include "CommsDragDropHandler.h"

#include "CoreAccount.h"
#include "Log.h"

CommsDragDropHandler::CommsDragDropHandler(CoreAccount *context, bool allowed, QObject *sessionUiHelper,
                                           QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_sessionUiHelper(sessionUiHelper)
    , m_allowed(allowed)
{
}

CommsDragDropHandler::~CommsDragDropHandler() = default;

QStringList CommsDragDropHandler::contactKeys(const QString &dragText)
{
    QStringList keys;
    const QStringList parts = dragText.split(QLatin1Char(','));
    for (const QString &part : parts) {
        bool ok = false;
        const int key = part.trimmed().toInt(&ok);
        // One bad part rejects the whole text: 12,x gives no keys, not just 12. An empty text
        // fails too, since split yields one empty part.
        if (!ok || key <= 0)
            return QStringList();
        // Writing the parsed number back normalises it, so " 007" becomes 7.
        keys.append(QString::number(key));
    }
    return keys;
}

bool CommsDragDropHandler::checkDropAllowed(const QString &dragText) const
{
    return m_allowed && !contactKeys(dragText).isEmpty();
}

bool CommsDragDropHandler::handleDrop(const QString &dragText, QObject *target)
{
    const QStringList keys = contactKeys(dragText);
    if (!m_allowed || keys.isEmpty()) {
        LOG(2) << "Drop refused:" << (m_allowed ? "no contacts in it" : "drops are off");
        return false;
    }
    emit contactsDropped(keys, target);
    return true;
}
