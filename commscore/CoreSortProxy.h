#pragma once

// The core's sort proxy of the main window's contact and directory lists:
// rows sorted by their display text, ignoring letter case, in the order of
// the user's language. The account it belongs to is kept for the core's own
// use; the proxy works without one.

#include <QCollator>
#include <QMetaObject>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QVector>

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

public slots:
    // Brings the order in line with the user's language: the proxy follows
    // every change its source reports by itself, so only a change of the
    // language since the last sort has it sort all rows again.
    void refresh();

protected:
    // Texts compare ignoring letter case in the user's language's order,
    // whatever the process's collation does with case; other values as
    // QSortFilterProxyModel compares them.
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    // A top-level source row's sort text and its collation key, read once:
    // a comparison compares two keys and reads no row. Rows that change,
    // arrive or leave update only their own keys.
    struct SortKey
    {
        enum State : quint8 { Unread, Text, Other };
        State state = Unread;
        QString text;
        std::optional<QCollatorSortKey> key;
    };
    const SortKey &sortKeyOf(const QModelIndex &index) const;
    void forgetSortKeys();
    void onSourceRowsInserted(const QModelIndex &parent, int first, int last);
    void onSourceRowsRemoved(const QModelIndex &parent, int first, int last);
    void onSourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);

    QPointer<CoreAccount> m_context;
    // The collation of the language the rows were sorted in.
    QCollator m_collator;
    // By source row; rows past its end are unread. Its keys are of this
    // column and the sort role.
    mutable std::vector<SortKey> m_sortKeys;
    mutable int m_sortKeyColumn = 0;
    // Made before the base class's own, so that the keys are up to date
    // when it places the rows that changed.
    QVector<QMetaObject::Connection> m_sourceConnections;
};
