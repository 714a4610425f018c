/*
 * Builds the settings pages of a context and presents them as the rows of a flat list.
 * rebuildPages drops the old rows, asks pageTypes for the new set and calls createPage for each
 * type, which also gathers the values the page reports. The shown page is kept as a pointer and a
 * type that may disagree on purpose: after activatePage(-1) the pointer stays while the type is
 * -1, and during a rebuild the pointer is null while the type stays, so that the new page of that
 * type becomes the shown one.
 */
#include "settings/model/SettingsModel.h"

#include "commscore/settings/CoreConfiguration.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsPage.h"
#include "settings/model/SettingsPageType.h"
#include "settings/model/SettingsSectionType.h"

#include <QMetaEnum>

namespace {

// The provider turns the voice mail page off by naming this value in its
// client configuration.
const char voiceMailPageOff[] = "none";

QString pageTypeName(int pageType)
{
    // A number without a key is written in brackets: 99 would give
    // "SettingsPageType::PageType(99)".
    const QMetaEnum meta = QMetaEnum::fromType<SettingsPageType::PageType>();
    const char *key = meta.valueToKey(pageType);
    return key ? QStringLiteral("%1::%2::%3").arg(QLatin1String(meta.scope()), QLatin1String(meta.name()),
                                                   QLatin1String(key))
               : QStringLiteral("%1::%2(%3)").arg(QLatin1String(meta.scope()), QLatin1String(meta.name()))
                     .arg(pageType);
}

} // namespace

SettingsModel::SettingsModel(QObject *coreObject, QObject *parent)
    : QAbstractListModel(parent)
    , m_coreObject(coreObject)
{
    qRegisterMetaType<SettingsPageType::PageType>("SettingsPageType::PageType");
    qRegisterMetaType<SettingsSectionType::SectionType>("SettingsSectionType::SectionType");
    qRegisterMetaType<SettingsItemTextId::TextId>("SettingsItemTextId::TextId");
}

SettingsModel::~SettingsModel()
{
    // The pages are also children of the model; deleting them here takes them out of its child
    // list, so they are not deleted twice, and happens while the model's members still exist.
    qDeleteAll(m_pages);
    m_pages.clear();
}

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
        return page->iconBase();
    case TypeRole:
        return page->type();
    case ActiveRole:
        // The type is tested too, because the pointer still names the last page after
        // activatePage(-1), when no row may count as active.
        return m_activeType != -1 && page == m_activePage;
    default:
        LOG(4) << "No settings page role" << role;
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

QList<int> SettingsModel::pageTypes(const SettingsContext &context)
{
    using namespace SettingsPageType;
    if (context.kind() == SettingsContext::AlternateMode)
        return {Media, Advanced};
    if (context.kind() != SettingsContext::Account)
        return {General, Advanced};
    QList<int> types{General};
    // Without a configuration a signed-in context gets General, Services and Advanced. With only
    // setting 124 on it gets General, Media, OutgoingCalls, Services and Advanced, since 124 alone
    // is enough for both optional pages.
    if (const CoreConfiguration *configuration = context.configuration()) {
        const auto on = [configuration](int id) { return configuration->boolValue(id); };
        if (on(157) || on(124) || on(131))
            types << Media;
        if (on(236))
            types << IncomingCalls;
        if (on(236) || on(124) || on(412))
            types << OutgoingCalls;
        // The comparison is exact and case-sensitive: an empty text or "None" leaves the page in.
        if (on(253) && configuration->stringValue(155) != QLatin1String(voiceMailPageOff))
            types << VoiceMail;
    }
    types << Services;
    if (const CoreConfiguration *configuration = context.configuration()) {
        if (configuration->boolValue(364))
            types << Extensions;
    }
    types << Advanced;
    return types;
}

void SettingsModel::rebuildPages(const SettingsContext &context)
{
    // Views let go of the shown page and the rows before the pages go; the
    // pages are deleted once the current event is through, since a page's
    // own signal may be on the stack.
    if (m_activePage) {
        // m_activeType keeps its value here; createPage compares against it to show the new page
        // of the same type. If the context has no such page, the pointer stays null.
        m_activePage = nullptr;
        emit activePageChanged(nullptr);
    }
    if (!m_pages.isEmpty()) {
        // Views must hear of the removal while the rows still exist, and the list must be empty
        // before endRemoveRows, because views may read the model again at that point.
        beginRemoveRows(QModelIndex(), 0, m_pages.size() - 1);
        const QList<SettingsPage *> old = m_pages;
        m_pages.clear();
        endRemoveRows();
        for (SettingsPage *page : old)
            page->deleteLater();
    }
    const QList<int> types = pageTypes(context);
    for (const int type : types)
        createPage(context, type);
    LOG(1) << m_pages.size() << "settings pages of" << types.size() << "built for context kind" << context.kind();
    if (context.kind() == SettingsContext::Account) {
        QVariantMap values;
        for (auto it = m_collectedValues.cbegin(); it != m_collectedValues.cend(); ++it)
            values.insert(it.key(), it.value());
        // This goes out even when the map is empty. The values are cleared only afterwards, so a
        // directly connected slot can still read collectedValues(). Values gathered by separate
        // createPage calls since the last hand-over go out here as well.
        emit collectedValuesReady(values);
        m_collectedValues.clear();
    }
}

SettingsPage *SettingsModel::createPage(const SettingsContext &context, int pageType)
{
    if (!SettingsPage::isPageType(pageType)) {
        LOG(4) << "No settings page of type" << pageType;
        return nullptr;
    }
    SettingsPage *old = findPage(pageType);
    // The row is noted before the old page leaves, so the new page can take its place. The old
    // page goes even if the new one turns out empty.
    const int oldRow = rowOf(old);
    if (old) {
        if (old == m_activePage) {
            m_activePage = nullptr;
            emit activePageChanged(nullptr);
        }
        removeRow(oldRow);
    }

    auto *page = new SettingsPage(pageType, context, m_coreObject.data(), this);
    page->buildSections();
    if (context.kind() == SettingsContext::Account) {
        const QMap<QString, QString> reported = page->reportedValues();
        // A key reported before is overwritten, so the latest page built decides the value.
        for (auto it = reported.cbegin(); it != reported.cend(); ++it)
            m_collectedValues.insert(it.key(), it.value());
        page->releaseReportedValues();
    }
    if (page->isEmpty()) {
        LOG(1) << "Settings page" << pageType << "has no section for context kind" << context.kind();
        // This page was never listed or connected, so it can be deleted at once, unlike listed
        // pages, which go through deleteLater.
        delete page;
        return nullptr;
    }
    CHECKED_CONNECT(page, &SettingsPage::sectionsChanged, this, &SettingsModel::onPageChanged);
    // This connection must exist before setActive below, or the new page would not learn that it
    // is shown.
    CHECKED_CONNECT(this, &SettingsModel::activePageChanged, page, &SettingsPage::onActivePageChanged);

    // With General, Media, Services and Advanced listed, a rebuilt Media returns to row 1. A type
    // that had no row is appended at the end, whatever its place in the type order.
    const int row = oldRow >= 0 ? oldRow : m_pages.size();
    beginInsertRows(QModelIndex(), row, row);
    m_pages.insert(row, page);
    endInsertRows();
    LOG(1) << "Settings page" << pageType << "built for context kind" << context.kind();
    // A page rebuilt while it is shown stays shown, as the new page.
    if (pageType == m_activeType)
        setActive(page, pageType);
    return page;
}

SettingsPage *SettingsModel::activePage() const
{
    return m_activePage.data();
}

SettingsPage *SettingsModel::findPage(int pageType) const
{
    for (SettingsPage *page : m_pages) {
        if (page->type() == pageType)
            return page;
    }
    return nullptr;
}

void SettingsModel::activatePage(int pageType, int sectionType, int itemTextId)
{
    if (pageType != -1 && !SettingsPage::isPageType(pageType)) {
        LOG(3) << "No settings page to open:" << pageTypeName(pageType);
        return;
    }
    m_activeSectionType = sectionType;
    m_activeItemTextId = itemTextId;
    if (pageType == -1) {
        const int row = rowOf(m_activePage);
        // The type changes before dataChanged, so that a view reading the row again gets false for
        // the active role.
        m_activeType = -1;
        if (row >= 0)
            emit dataChanged(index(row), index(row), {ActiveRole});
        // The page stays known, so that the settings reopen at it.
        emit activePageChanged(nullptr);
        return;
    }
    // This may be null for a valid type without a row. The type is still stored, so a page of that
    // type created later becomes the shown one.
    SettingsPage *page = findPage(pageType);
    // Comparing the type as well lets a page be announced again when it is reopened after
    // activatePage(-1), where the pointer has not changed.
    if (page != m_activePage || pageType != m_activeType)
        setActive(page, pageType);
    if (m_activePage && sectionType != -1)
        m_activePage->activateItem(sectionType, itemTextId);
}

int SettingsModel::nextPageType() const
{
    int row = rowOf(m_activePage);
    if (row < 0 || m_activeType == -1) {
        LOG(4) << "The shown settings page is not in the list";
        // With no page shown the search starts before row 0, so the first page's type is returned,
        // or -1 for an empty list. prevPageType returns -1 in that case.
        row = -1;
    }
    return row + 1 < m_pages.size() ? m_pages.at(row + 1)->type() : -1;
}

int SettingsModel::prevPageType() const
{
    const int row = rowOf(m_activePage);
    if (row < 0 || m_activeType == -1) {
        LOG(4) << "The shown settings page is not in the list";
        return -1;
    }
    return row > 0 ? m_pages.at(row - 1)->type() : -1;
}

void SettingsModel::onPageChanged()
{
    // sender() is set only during a signal delivery; a direct call does nothing.
    auto *page = qobject_cast<SettingsPage *>(sender());
    if (!page || !page->isEmpty())
        return;
    // The switch to General comes before the removal, while this page still has a row whose active
    // state can be reported as changed.
    if (page == m_activePage)
        activatePage(SettingsPageType::General);
    const int row = rowOf(page);
    if (row >= 0)
        removeRow(row);
    else
        page->deleteLater();
}

int SettingsModel::rowOf(const SettingsPage *page) const
{
    // The cast only satisfies indexOf, which takes the list's element type; the page is not
    // modified.
    return page ? m_pages.indexOf(const_cast<SettingsPage *>(page)) : -1;
}

void SettingsModel::removeRow(int row)
{
    // The row must exist; callers pass only rows found by rowOf.
    beginRemoveRows(QModelIndex(), row, row);
    SettingsPage *page = m_pages.takeAt(row);
    endRemoveRows();
    // The page may still be on the stack (its own signal) or shown.
    page->deleteLater();
}

void SettingsModel::setActive(SettingsPage *page, int pageType)
{
    // The old row has to be found before the pointer is overwritten. Going from General in row 0
    // to Media in row 1 reports both rows as changed, then announces the page. The signals follow
    // the assignments, so data() already answers with the new state.
    const int before = m_activeType != -1 ? rowOf(m_activePage) : -1;
    m_activePage = page;
    m_activeType = pageType;
    const int after = rowOf(page);
    for (const int row : {before, after}) {
        if (row >= 0)
            emit dataChanged(index(row), index(row), {ActiveRole});
    }
    emit activePageChanged(page);
}
