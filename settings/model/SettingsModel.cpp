#include "settings/model/SettingsModel.h"

#include "commscore/actions/CoreAddinHostBase.h"
#include "platform/Log.h"
#include "settings/model/SettingsPage.h"

SettingsModel::SettingsModel(CoreAddinHostBase *addinHost, QObject *parent)
    : QAbstractListModel(parent)
    , m_addinHost(addinHost)
{
}

SettingsModel::~SettingsModel() = default;

int SettingsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list of the pages built for a settings context.
    if (parent.isValid())
        return 0;
    return m_pages.size();
}

QVariant SettingsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        LOG(3) << "Settings page row out of range: valid" << index.isValid() << "row" << index.row();
        return QVariant();
    }
    const SettingsPage *page = m_pages.at(index.row());
    switch (role) {
    case TitleRole:
        return page->title();
    case IconBaseRole:
        return SettingsPage::iconBaseFor(page->type());
    case TypeRole:
        return page->type();
    case ActiveRole:
        return page->type() == m_activeType;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SettingsModel::roleNames() const
{
    return {
        {TitleRole, QByteArrayLiteral("title")},
        {IconBaseRole, QByteArrayLiteral("iconBase")},
        {TypeRole, QByteArrayLiteral("type")},
        {ActiveRole, QByteArrayLiteral("active")},
    };
}

SettingsPage *SettingsModel::createPage(const SettingsContext &context, int pageType)
{
    if (!SettingsPage::isPageType(pageType)) {
        LOG(4) << "No settings page of type" << pageType;
        return nullptr;
    }
    const int oldRow = rowOfType(pageType);
    if (oldRow >= 0) {
        beginRemoveRows(QModelIndex(), oldRow, oldRow);
        SettingsPage *old = m_pages.takeAt(oldRow);
        endRemoveRows();
        // The page may still be shown; it goes once the current event is through.
        old->deleteLater();
    }
    int row = 0;
    while (row < m_pages.size() && m_pages.at(row)->type() < pageType)
        ++row;
    auto *page = new SettingsPage(pageType, context, this);
    beginInsertRows(QModelIndex(), row, row);
    m_pages.insert(row, page);
    endInsertRows();
    LOG(1) << "Settings page" << pageType << "built for context kind" << context.kind();
    if (pageType == m_activeType)
        emit activePageChanged();
    return page;
}

void SettingsModel::rebuildPages(const SettingsContext &context, bool activate)
{
    QList<int> types;
    for (const SettingsPage *page : qAsConst(m_pages))
        types.append(page->type());
    const int shown = m_activeType;
    for (const int type : qAsConst(types))
        createPage(context, type);
    if (!activate && shown >= 0)
        setActiveType(-1);
    LOG(1) << types.size() << "settings pages rebuilt for context kind" << context.kind();
}

SettingsPage *SettingsModel::page(int pageType) const
{
    const int row = rowOfType(pageType);
    return row >= 0 ? m_pages.at(row) : nullptr;
}

void SettingsModel::activatePage(int pageType, int sectionType, int itemTextId)
{
    m_activeSectionType = sectionType;
    m_activeItemTextId = itemTextId;
    setActiveType(page(pageType) ? pageType : -1);
}

SettingsPage *SettingsModel::activePage() const
{
    return page(m_activeType);
}

int SettingsModel::rowOfType(int pageType) const
{
    for (int row = 0; row < m_pages.size(); ++row) {
        if (m_pages.at(row)->type() == pageType)
            return row;
    }
    return -1;
}

void SettingsModel::setActiveType(int pageType)
{
    if (pageType == m_activeType)
        return;
    const int before = rowOfType(m_activeType);
    m_activeType = pageType;
    const int after = rowOfType(m_activeType);
    for (int row : {before, after}) {
        if (row >= 0)
            emit dataChanged(index(row), index(row), {ActiveRole});
    }
    emit activePageChanged();
}
