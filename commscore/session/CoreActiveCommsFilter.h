#pragma once

// The core's filter of the active-communications list. In the list mode all
// running sessions show; in the single-click mode the sessions open as tabs
// beside the list, and the list keeps only those with a call. Ended
// sessions never show. Sorting (column 0) goes by session id, so a
// descending sort puts the newest first.

#include <QSortFilterProxyModel>

class CoreActiveCommsFilter : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool singleClickMode READ singleClickMode NOTIFY singleClickModeChanged)

public:
    explicit CoreActiveCommsFilter(bool singleClickMode, QObject *parent = nullptr);
    ~CoreActiveCommsFilter() override;

    bool singleClickMode() const { return m_singleClickMode; }
    void setSingleClickMode(bool singleClickMode);

signals:
    void singleClickModeChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool m_singleClickMode;
};
