#pragma once

// The contact card's field rows in the card's order: a row sorts by the
// position of its field type (role 360, FieldData::FieldType) in the order
// list. The family-name-first order (the core's name-order test) puts the
// last name and its reading before the first name. The order is applied
// again when the language changes.

#include <QList>
#include <QSortFilterProxyModel>

class ContactFieldsProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ContactFieldsProxy(QObject *parent = nullptr);
    ~ContactFieldsProxy() override;

    // The two orders, as field types.
    static QList<int> normalOrder();
    static QList<int> familyNameFirstOrder();

    // Chooses the order by the core's name-order test and sorts by it.
    void applyOrder();
    QList<int> order() const { return m_order; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QList<int> m_order;
};
