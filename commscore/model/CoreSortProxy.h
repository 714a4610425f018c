#pragma once

// The core's sort proxy of the main window's contact and directory lists:
// rows sorted by their display text, ignoring letter case, in the order of
// the user's language. The account it belongs to is kept for the core's own
// use; the proxy works without one.
//
// After a sort each row keeps its place in the order as a number (its
// rank): sorting again compares numbers, and the rows need no collation
// keys. A list of many rows that must be sorted again for another language
// is collated on a worker thread from a copy of its texts; the rows keep
// their order meanwhile, and the new order arrives as one layout change.

#include "commscore/model/CoreCollation.h"

#include <QCollator>
#include <QMetaObject>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QVector>

#include <memory>
#include <optional>
#include <vector>

class CoreAccount;

class CoreSortProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CoreSortProxy(CoreAccount *context, QObject *parent = nullptr);
    ~CoreSortProxy() override;

    CoreAccount *context() const { return m_context.data(); }

    void setSourceModel(QAbstractItemModel *source) override;
    // Sorts, then ranks the rows in their new order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Lists of more rows than this are sorted for another language off the
    // GUI thread.
    static constexpr int backgroundSortRows = 2000;
    // Whether the order of another language is being made off the GUI thread.
    bool isSortingInBackground() const;

public slots:
    // Brings the order in line with the user's language: the proxy follows
    // every change its source reports by itself, so only a change of the
    // language since the last sort has it sort all rows again (a large list
    // in the background: the new order follows as a layout change).
    void refresh();

protected:
    // Texts compare ignoring letter case in the user's language's order,
    // whatever the process's collation does with case; other values as
    // QSortFilterProxyModel compares them.
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    // A top-level source row's sort text and its collation key, read once:
    // a comparison reads no row. Rows that change, arrive or leave update
    // only their own keys. A ranked row (see m_ranks) keeps no key: a row
    // that arrives or is renamed later is keyed, and compared with the
    // ranked rows' texts.
    struct SortKey
    {
        enum State : quint8 { Unread, Text, Other };
        State state = Unread;
        QString text;
        std::optional<QCollatorSortKey> key;
    };
    const SortKey &sortKeyOf(const QModelIndex &index) const;
    void forgetSortKeys();
    void rankRows();
    void resortInPlace();
    void startBackgroundSort(const QLocale &locale);
    void applyBackgroundSort(const CoreBackgroundCollation::Result &job, const std::vector<int> &tickets);
    void onSourceRowsInserted(const QModelIndex &parent, int first, int last);
    void onSourceRowsRemoved(const QModelIndex &parent, int first, int last);
    void onSourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);

    QPointer<CoreAccount> m_context;
    // The collation of the language the rows were sorted in.
    QCollator m_collator;
    // By source row; rows past its end are unread. Its keys are of this
    // column and the sort role.
    mutable std::vector<SortKey> m_sortKeys;
    // By source row, as m_sortKeys: the row's place among the rows collated
    // together (from 1, equal rows alike), 0 for none. Two ranked rows
    // compare by rank alone.
    mutable std::vector<quint32> m_ranks;
    mutable int m_sortKeyColumn = 0;
    // The order of another language, made off the GUI thread; it follows
    // the source rows (as m_sortKeys) while it runs.
    std::unique_ptr<CoreBackgroundCollation> m_collation;
    // Made before the base class's own, so that the keys are up to date
    // when it places the rows that changed.
    QVector<QMetaObject::Connection> m_sourceConnections;
};
