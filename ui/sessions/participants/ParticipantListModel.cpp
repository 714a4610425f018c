/*
 * Filters a participant source by name and by whether a row is the user's own, and orders it with
 * the own entry first. The mode is fixed at construction, while the list setting can change later
 * and refilters the rows. The ordering takes effect once sort() is called with a column, which the
 * constructor does not do.
 */
#include "ui/sessions/participants/ParticipantListModel.h"

#include "commscore/session/CoreParticipantsSource.h"

ParticipantListModel::ParticipantListModel(int listSetting, Mode mode, const QString &filterText, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_mode(mode)
    , m_listSetting(listSetting)
{
    setFilterRole(CoreParticipantsSource::NameRole);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setFilterFixedString(filterText);
    setSortRole(CoreParticipantsSource::NameRole);
    setSortLocaleAware(true);
}

ParticipantListModel::~ParticipantListModel() = default;

void ParticipantListModel::setListSetting(int value)
{
    if (m_listSetting == value)
        return;
    m_listSetting = value;
    // The order does not depend on the setting, so refiltering is enough; reevaluate() redoes
    // both.
    invalidateFilter();
}

QHash<int, QByteArray> ParticipantListModel::roleNames() const
{
    return sourceModel() ? sourceModel()->roleNames() : QSortFilterProxyModel::roleNames();
}

void ParticipantListModel::reevaluate()
{
    invalidate();
}

bool ParticipantListModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    const bool own = row.data(CoreParticipantsSource::OwnRole).toBool();
    // Setting 0 hides the own entry in either mode, and Readers hides it whatever the setting.
    // With setting 1 in AllParticipants it stays, but must still match the filter text.
    if (own && (m_mode == Readers || m_listSetting == 0))
        return false;
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

bool ParticipantListModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // The user's own entry leads; the others go by name.
    const bool leftOwn = left.data(CoreParticipantsSource::OwnRole).toBool();
    const bool rightOwn = right.data(CoreParticipantsSource::OwnRole).toBool();
    if (leftOwn != rightOwn)
        return leftOwn;
    return QSortFilterProxyModel::lessThan(left, right);
}
