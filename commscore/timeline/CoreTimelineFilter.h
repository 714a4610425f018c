#pragma once

// The rows of a CoreTimelineModel of one entry kind, for the main window's
// history lists: 0 the calls (missed ones included), 1 the chats, 2 the
// voice mails (the values of TimelineEntry::EntryType). Any other kind
// lets no row through. The rows keep the timeline's order, newest first.

#include <QPointer>
#include <QSortFilterProxyModel>

class CoreTimelineModel;

class CoreTimelineFilter : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int filter READ filter WRITE setFilter NOTIFY filterChanged)

public:
    explicit CoreTimelineFilter(QObject *parent = nullptr);
    ~CoreTimelineFilter() override;

    int filter() const { return m_filter; }
    void setFilter(int kind);

    void setSourceModel(QAbstractItemModel *source) override;

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_filter = 0;
    // The source when it is a timeline model: its rows' kinds are read
    // directly, not as a value per row (a long history is filtered whole).
    QPointer<CoreTimelineModel> m_timeline;
};
