/*
 * Holds one item's identity and levels. The level applied by setLevel is stored apart from the
 * item's own, so level() keeps its answer whatever was applied, for every use and channel.
 */
#include "commscore/media/CoreSourceItem.h"

#include <algorithm>

CoreSourceItem::CoreSourceItem(const QByteArray &identity, const QString &name, int ownLevel,
                               QObject *parent)
    : QObject(parent)
    , m_identity(identity)
    , m_name(name)
    , m_ownLevel(ownLevel)
{
}

CoreSourceItem::~CoreSourceItem() = default;

int CoreSourceItem::level(int use, int channel) const
{
    Q_UNUSED(use)
    Q_UNUSED(channel)
    return m_ownLevel;
}

void CoreSourceItem::setLevel(int level)
{
    m_appliedLevel = level;
}

void CoreSourceItem::setSupportedLevels(const QList<int> &levels)
{
    m_supportedLevels = levels;
    // std::unique drops only neighbouring duplicates, so sorting comes first: 30, 12, 30 becomes
    // 12, 30, 30 and then 12, 30.
    std::sort(m_supportedLevels.begin(), m_supportedLevels.end());
    m_supportedLevels.erase(std::unique(m_supportedLevels.begin(), m_supportedLevels.end()), m_supportedLevels.end());
}
