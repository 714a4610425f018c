#include "CoreSortProxy.h"

#include "CoreAccount.h"

CoreSortProxy::CoreSortProxy(CoreAccount *context, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_context(context)
{
    setDynamicSortFilter(true);
}

CoreSortProxy::~CoreSortProxy() = default;

void CoreSortProxy::refresh()
{
    if (m_collator.locale() == QLocale())
        return;
    m_collator.setLocale(QLocale());
    invalidate();
}

bool CoreSortProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant leftValue = left.data(sortRole());
    const QVariant rightValue = right.data(sortRole());
    if (leftValue.userType() != QMetaType::QString || rightValue.userType() != QMetaType::QString)
        return QSortFilterProxyModel::lessThan(left, right);
    const QString leftText = leftValue.toString();
    const QString rightText = rightValue.toString();
    int order = m_collator.compare(leftText.toCaseFolded(), rightText.toCaseFolded());
    // Names that differ only in letter case keep one fixed order.
    if (order == 0)
        order = QString::compare(leftText, rightText);
    return order < 0;
}
