#include "commscore/CoreSortProxy.h"

#include "commscore/account/CoreAccount.h"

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
    m_sortKeys.clear();
    invalidate();
}

QCollatorSortKey CoreSortProxy::sortKeyOf(const QModelIndex &index, const QString &text) const
{
    const size_t row = size_t(index.row());
    if (row >= m_sortKeys.size())
        m_sortKeys.resize(size_t(qMax(index.model()->rowCount(), index.row() + 1)));
    SortKey &entry = m_sortKeys[row];
    // A row's text is mostly the very string the key was made from: then
    // the texts need no comparing.
    if (!entry.key || !(entry.text.isSharedWith(text) || entry.text == text)) {
        entry.text = text;
        entry.key = m_collator.sortKey(text.toCaseFolded());
    }
    return *entry.key;
}

bool CoreSortProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant leftValue = left.data(sortRole());
    const QVariant rightValue = right.data(sortRole());
    if (leftValue.userType() != QMetaType::QString || rightValue.userType() != QMetaType::QString)
        return QSortFilterProxyModel::lessThan(left, right);
    const QString leftText = leftValue.toString();
    const QString rightText = rightValue.toString();
    int order = 0;
    if (left.parent().isValid() || right.parent().isValid())
        order = m_collator.compare(leftText.toCaseFolded(), rightText.toCaseFolded());
    else
        order = sortKeyOf(left, leftText).compare(sortKeyOf(right, rightText));
    // Names that differ only in letter case keep one fixed order.
    if (order == 0)
        order = QString::compare(leftText, rightText);
    return order < 0;
}
