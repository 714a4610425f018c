#pragma once

// The core's sort proxy of the main window's contact and directory lists:
// rows sorted by their display text, ignoring letter case, in the order of
// the user's language. The account it belongs to is kept for the core's own
// use; the proxy works without one.

#include <QCollator>
#include <QPointer>
#include <QSortFilterProxyModel>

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
    QPointer<CoreAccount> m_context;
    // The collation of the language the rows were sorted in.
    QCollator m_collator;
};
