#pragma once

// One section of a settings page: a heading and the ordered list of its
// top-level items. The section delegate of the settings window binds to it;
// items deleted elsewhere leave the list on their own.

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

#include "settings/model/SettingsItem.h"

class SettingsSection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(QString header READ header NOTIFY headerChanged)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(QQmlListProperty<SettingsItem> items READ itemList NOTIFY itemsChanged)

public:
    // type is the SettingsSectionType of the section.
    SettingsSection(int type, QObject *page);
    ~SettingsSection() override;

    int type() const { return m_type; }
    // The heading of the section kind; the headings come with the page
    // contents' texts, so a section shows none yet.
    QString header() const;
    bool isVisible() const { return m_visible; }
    bool isEmpty() const { return m_items.isEmpty(); }
    QList<SettingsItem *> items() const { return m_items; }

    // Appends a top-level item; an item listed already is refused and logged.
    void addItem(SettingsItem *item);

public slots:
    void setVisible(bool visible);
    // Takes the object out of the list when it is there; itemsChanged
    // follows in any case.
    void removeItem(QObject *item);

signals:
    void headerChanged(const QString &header);
    void visibleChanged(bool visible);
    void itemsChanged();
    void activated();

private:
    QQmlListProperty<SettingsItem> itemList();
    static int itemCount(QQmlListProperty<SettingsItem> *list);
    static SettingsItem *itemAt(QQmlListProperty<SettingsItem> *list, int index);

    const int m_type;
    bool m_visible = true;
    QList<SettingsItem *> m_items;
};
