#include "settings/model/SettingsSection.h"

#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/model/SettingsItem.h"

SettingsSection::SettingsSection(int type, QObject *page)
    : QObject(page)
    , m_type(type)
{
}

SettingsSection::~SettingsSection() = default;

QString SettingsSection::header() const
{
    return QString();
}

void SettingsSection::addItem(SettingsItem *item)
{
    if (!item) {
        LOG(4) << "Settings section" << m_type << "was given no item";
        return;
    }
    if (m_items.contains(item)) {
        LOG(4) << "Settings section" << m_type << "lists item"
               << SettingsItem::textIdName(item->textId()) << "already";
        return;
    }
    m_items.append(item);
    CHECKED_CONNECT(item, &QObject::destroyed, this, &SettingsSection::removeItem);
    emit itemsChanged();
}

void SettingsSection::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged(visible);
}

void SettingsSection::removeItem(QObject *item)
{
    // Compared as plain objects: an item that is being destroyed is no
    // longer a settings item.
    for (int index = 0; index < m_items.size(); ++index) {
        if (static_cast<QObject *>(m_items.at(index)) == item) {
            m_items.removeAt(index);
            break;
        }
    }
    emit itemsChanged();
}

QQmlListProperty<SettingsItem> SettingsSection::itemList()
{
    return QQmlListProperty<SettingsItem>(this, this, &SettingsSection::itemCount,
                                          &SettingsSection::itemAt);
}

int SettingsSection::itemCount(QQmlListProperty<SettingsItem> *list)
{
    return static_cast<SettingsSection *>(list->data)->m_items.size();
}

SettingsItem *SettingsSection::itemAt(QQmlListProperty<SettingsItem> *list, int index)
{
    return static_cast<SettingsSection *>(list->data)->m_items.value(index, nullptr);
}
