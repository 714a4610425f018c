#pragma once

// The settings items of the style view's item gallery: one item of every
// kind the settings pages show (switch with its column, check box,
// drop-down, text and number fields, number of rings, radio group, tone
// file row, link and level indicator) in one section, each bound to a
// stored setting as a page binds its items. The values live in the store's
// user scope under an owner of the gallery's own, so trying the gallery
// never changes a setting of the user's.

#include "settings/model/SettingsPageContent.h"
#include "settings/model/SettingsSection.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class CoreSettingValue;
class SettingsItem;

class SettingsItemGallery : public SettingsPageContent
{
    Q_OBJECT
    Q_PROPERTY(SettingsSection *section READ section CONSTANT)
    Q_PROPERTY(int linkClicks READ linkClicks NOTIFY linkClicksChanged)

public:
    explicit SettingsItemGallery(QObject *parent = nullptr);
    ~SettingsItemGallery() override;

    SettingsSection *section() const { return m_section; }
    int linkClicks() const { return m_linkClicks; }
    // The owner with which the gallery's values are stored.
    QObject *storeOwner() const { return m_storeOwner; }
    // The gallery's item with the text id, or null.
    SettingsItem *item(int textId) const;
    // The stored value behind an item, or null.
    CoreSettingValue *storedValue(int textId) const;

    void fillSection(SettingsSection *section, const SettingsContext &context, QObject *parent) override;
    QString description(SettingsItem *item, bool retranslate) override;
    QString errorText(SettingsItem *item, bool retranslate) override;
    QString value(SettingsItem *item, bool retranslate) override;
    bool valueEdited(SettingsItem *item, const QString &text) override;
    bool currentIndexEdited(SettingsItem *item, int index) override;
    QStringList values(SettingsItem *item, bool retranslate) override;

signals:
    void linkClicksChanged(int clicks);

private:
    SettingsItem *addItem(int type, int textId, QObject *parent, int storeId, const QVariant &defaultValue);
    void showStored(SettingsItem *item);
    void chooseToneFile(SettingsItem *item);
    void takeToneFile(SettingsItem *item, const QUrl &url);
    void bindRadioGroup(SettingsItem *group);

    QObject *m_storeOwner;
    SettingsSection *m_section;
    QHash<int, CoreSettingValue *> m_stored;
    QHash<int, QPointer<SettingsItem>> m_items;
    int m_linkClicks = 0;
};
