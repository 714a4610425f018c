/*
 * Holds the executives list and the texts for each contact kind; only a changed list is announced,
 * and a different order counts as a change.
 */
#include "commscore/account/sources/CoreExecutivesSource.h"

CoreExecutivesSource::CoreExecutivesSource(QObject *parent)
    : QObject(parent)
{
}

CoreExecutivesSource::~CoreExecutivesSource() = default;

void CoreExecutivesSource::setExecutives(const QStringList &executives)
{
    if (executives == m_executives)
        return;
    m_executives = executives;
    emit executivesChanged();
}

const char CoreExecutivesSource::RoleExecutive[] = "executive";
const char CoreExecutivesSource::ShowsAddress[] = "address";

QStringList CoreExecutivesSource::kindTexts(int contactKind) const
{
    // An unknown kind yields two empty strings, so callers can read both the role and the display
    // entry without checking the size.
    return m_kindTexts.value(contactKind, {QString(), QString()});
}

void CoreExecutivesSource::setKindTexts(int contactKind, const QString &role, const QString &display)
{
    m_kindTexts.insert(contactKind, {role, display});
}
