#pragma once

// The contact list's order: its rows sorted by their display text, ignoring
// letter case, in the order of the user's language, as one vector of source
// rows. The proxy keeps the order itself instead of sorting through
// QSortFilterProxyModel: a row that arrives, leaves or is renamed is placed
// by a binary search (one insert, remove or move of one row), and the order
// for another language is made on a worker thread from a copy of the texts,
// so the GUI thread only installs the vector it hands back.
//
// After a full sort each row keeps its place as a number (its rank):
// ranked rows compare by number, a row renamed or added since by its text.
//
// The first sort of a large list is made off the GUI thread too: until its
// order arrives the proxy shows no rows ("ordering"), then all of them at
// once, so that a window opens without waiting for it.
//
// Ordered by availability, the rows come in four bands by the presence
// state a role of the source gives (availabilityBand): the available, the
// busy, the away, then those offline or without a state; by text within a
// band. A band is a number per row beside the rank: a presence change
// moves its one row by a binary search, and a full order is the text order
// split into the bands in one pass.

#include "commscore/model/CoreCollation.h"
#include "commscore/model/CoreRowValues.h"

#include <QAbstractProxyModel>
#include <QCollator>
#include <QMetaObject>
#include <QPointer>
#include <QVector>

#include <memory>
#include <vector>

class CoreAccount;

class CoreOrderProxy : public QAbstractProxyModel
{
    Q_OBJECT
    // The rows wait for their first order: a page shows neither rows nor
    // its empty state meanwhile.
    Q_PROPERTY(bool ordering READ isOrdering NOTIFY orderingChanged)

public:
    explicit CoreOrderProxy(CoreAccount *context, QObject *parent = nullptr);
    ~CoreOrderProxy() override;

    CoreAccount *context() const;

    void setSourceModel(QAbstractItemModel *source) override;
    // Sorts all rows by `column` in the current language (only ascending
    // and descending by the display text), then keeps them in that order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    // Lists of more rows than this are sorted for another language off the
    // GUI thread.
    static constexpr int backgroundSortRows = 2000;
    // Whether an order (the first one, or that of another language) is
    // being made off the GUI thread.
    bool isSortingInBackground() const;
    bool isOrdering() const { return m_withheld; }

    // Orders the rows by availability first, reading each row's presence
    // state from `role` of column 0; 0 orders them by text only. The rows
    // are placed again at once (a layout change), without collating again.
    void setAvailabilityRole(int role);
    int availabilityRole() const { return m_availabilityRole; }
    // The band of a presence state (PresenceState::State): 0 available, 1
    // busy (in a call, a meeting, presenting, do not disturb), 2 away, 3
    // offline, inactive or unknown.
    static int availabilityBand(int presenceState);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    // The source row of a row, as mapToSource answers it (-1 for none),
    // without making the indexes: for reading many rows at once.
    int sourceRowAt(int row) const;
    // The same for one of many rows read in a row: sourceRows is the
    // source's row count, asked once for all of them (0 when the source has
    // no rows or no column).
    int sourceRowAt(int row, int sourceRows) const
    {
        if (row < 0 || size_t(row) >= m_order.size())
            return -1;
        const int sourceRow = m_order[size_t(row)];
        return sourceRow >= 0 && sourceRow < sourceRows ? sourceRow : -1;
    }
    // The source's row count as the second sourceRowAt takes it.
    int sourceRowsForReading() const;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void orderingChanged();

public slots:
    // Brings the order in line with the user's language: only a change of
    // the language since the last sort has the rows sorted again (a large
    // list in the background; the new order follows as a layout change).
    void refresh();
    // Reads every row again and sorts them on the GUI thread.
    void invalidate();

private:
    QString textOf(int sourceRow) const;
    // Whether source row `left` comes before `right`.
    bool lessThan(int left, int right) const;
    int compareTexts(int left, int right) const;
    // Where `sourceRow` belongs in the order, leaving out `skipProxyRow`.
    int placeOf(int sourceRow, int skipProxyRow = -1) const;
    int bandOf(int sourceRow) const;
    void readBands();
    // Reads every row's text for the sort into m_texts.
    void readTexts();
    // Splits an order by text (ascending) into the availability bands,
    // keeping the order within each band.
    void splitIntoBands(std::vector<int> &order) const;
    // Sorts all rows on the GUI thread into m_order, ranking them.
    void sortAll();
    void rebuildRowsOf();
    void installOrder(std::vector<int> order);
    // Shows `order` in place of the rows shown now: a layout change, or the
    // insertion of every row while they wait for their first order.
    void placeRows(std::vector<int> order);
    // Takes the rows away until their first order is made off the GUI thread.
    void withholdUntilOrdered();
    void setWithheld(bool withheld);
    void startBackgroundSort(const QLocale &locale);
    void applyBackgroundSort(const CoreBackgroundCollation::Result &job, const std::vector<int> &tickets);

    void onRowsInserted(const QModelIndex &parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void onRowsRemoved(const QModelIndex &parent, int first, int last);
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    void onAboutToReset();
    void onReset();
    void onSourceDestroyed();

    QPointer<CoreAccount> m_context;
    // The collation of the language the rows are sorted in.
    QCollator m_collator;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    // Source rows in the proxy's order, and the proxy row of each source row.
    std::vector<int> m_order;
    std::vector<int> m_rowOf;
    // By source row: the display text as last read, and its place among the
    // rows sorted together (from 1, equal texts alike), 0 for a row added or
    // renamed since.
    std::vector<QString> m_texts;
    std::vector<quint32> m_ranks;
    // The role of the presence state the rows are banded by (0: none), and
    // by source row its availability band (all 0 without a role).
    int m_availabilityRole = 0;
    std::vector<quint8> m_bands;
    // The order of another language, made off the GUI thread.
    std::unique_ptr<CoreBackgroundCollation> m_collation;
    bool m_resetting = false;
    // The source's rows wait for their first order and none is shown.
    bool m_withheld = false;
    QVector<QMetaObject::Connection> m_sourceConnections;
    // The source, when it hands out its rows' values directly.
    const CoreRowValues *m_direct = nullptr;
};
