/*
 * Sorts the contact card's field rows by the place of each row's field type in an order list,
 * which applyOrder picks by the core's name-order test. Until applyOrder first runs, the list is
 * empty and this class sets no sort column, so the rows keep the source model's order.
 */
#include "ui/sessions/uidata/ContactFieldsProxy.h"

#include "commscore/CommsCore.h"
#include "platform/Log.h"
#include "ui/framework/items/EditableListModel.h"

#include <QCoreApplication>
#include <QEvent>

ContactFieldsProxy::ContactFieldsProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    // A model is no window: Qt tells only the application of a new language.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

ContactFieldsProxy::~ContactFieldsProxy() = default;

QList<int> ContactFieldsProxy::normalOrder()
{
    return {0, 1, 19, 2, 20, 17, 18, 26, 22, 3, 4, 5, 6, 24, 7, 8, 21, 9, 10, 11, 12, 23, 13, 14, 15, 16, 25, 27, 28};
}

QList<int> ContactFieldsProxy::familyNameFirstOrder()
{
    // The rest follows in normalOrder's sequence without repeats: type 2 moves from position 3 to
    // 1, while type 17 stays at 5.
    QList<int> order{0, 2, 20, 1, 19};
    for (int type : normalOrder()) {
        if (!order.contains(type))
            order.append(type);
    }
    return order;
}

void ContactFieldsProxy::applyOrder()
{
    m_order.clear();
    m_order = CommsCore::familyNameFirst(QString::fromLatin1(CommsCore::nameOrderKey)) ? familyNameFirstOrder()
                                                                                       : normalOrder();
    // Needed on a language change: sort returns early when a dynamically sorted model already has
    // this column and direction, so without this the rows would keep the old order.
    invalidate();
    sort(0, Qt::AscendingOrder);
}

bool ContactFieldsProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const int leftPosition = m_order.indexOf(left.data(EditableListModel::FieldTypeRole).toInt());
    const int rightPosition = m_order.indexOf(right.data(EditableListModel::FieldTypeRole).toInt());
    if (leftPosition < 0 || rightPosition < 0) {
        LOG(4) << "A contact field of a type without a place in the card's order";
        return false;
    }
    return leftPosition < rightPosition;
}

bool ContactFieldsProxy::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        applyOrder();
    return QSortFilterProxyModel::eventFilter(watched, event);
}
