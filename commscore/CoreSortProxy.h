#pragma once

// The core's sort proxy of the main window's contact and directory lists:
// rows sorted by their display text, ignoring letter case, in the order of
// the user's language. The account it belongs to is kept for the core's own
// use; the proxy works without one.

#include <QCollator>
#include <QPointer>
#include <QSortFilterProxyModel>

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
    // A row's text and its collation key, made once: a comparison then
    // compares two keys instead of collating both texts again.
    struct SortKey
    {
        QString text;
        std::optional<QCollatorSortKey> key;
    };
    QCollatorSortKey sortKeyOf(const QModelIndex &index, const QString &text) const;

    QPointer<CoreAccount> m_context;
    // The collation of the language the rows were sorted in.
    QCollator m_collator;
    // By source row (top-level rows only). A key is used only while its row
    // holds the same text, so rows that moved or changed get a new one.
    mutable std::vector<SortKey> m_sortKeys;
};
