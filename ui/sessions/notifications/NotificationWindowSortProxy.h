#pragma once

// The stacking order of the session notification windows: call
// notifications first, then the others, chat notifications last with the
// latest chat first; otherwise the most recently added window first.

#include <QSortFilterProxyModel>

class NotificationWindowSortProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit NotificationWindowSortProxy(QObject *parent = nullptr);
    ~NotificationWindowSortProxy() override;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};
