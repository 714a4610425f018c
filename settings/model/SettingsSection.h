#pragma once

// One section of a settings page: a heading and the ordered list of its
// top-level items. The section delegate of the settings window binds to it;
// items deleted elsewhere leave the list on their own.

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>

#include "settings/model/SettingsContext.h"
#include "settings/model/SettingsItem.h"

class SettingsPageContent;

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
    // The translated heading of the section kind; empty for the kinds that
    // show none (and, logged, for a kind that is no section kind).
    QString header() const;
    static QString headerFor(int type);
    // The one table of which sections the pages build
    // (SettingsPage::sectionKinds reads it): whether the page of the kind
    // builds the section for the context, by the context's kind and its
    // client configuration (every value reads false without one). The
    // core's global feature test and its operation mode query come from the
    // caller. A kind that is no section kind, and CoreNotice, are never
    // built.
    static bool isBuiltFor(int type, const SettingsContext &context, bool coreFeature, bool coreModeQuery);
    // The page type (SettingsPageType) that shows sections of the kind;
    // Invalid for a kind that is no section kind.
    static int pageTypeOf(int type);
    bool isVisible() const { return m_visible; }
    bool isEmpty() const { return m_items.isEmpty(); }
    QList<SettingsItem *> items() const { return m_items; }

    // Appends a top-level item; an item listed already is refused and logged.
    void addItem(SettingsItem *item);
    // Deletes the section's items and lets the content fill it again.
    void fill(SettingsPageContent *content, const SettingsContext &context);
    // After a short delay emits activated (the section's first control
    // takes the focus) and, for an id other than Invalid and 0, lets the
    // first item with that text id (depth first, in display order) emit
    // its own activated once.
    void activateItem(int itemTextId);
    // The first item with the text id, depth first in display order; null
    // when there is none.
    SettingsItem *findItem(int itemTextId) const;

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

protected:
    bool event(QEvent *event) override;

private:
    QQmlListProperty<SettingsItem> itemList();
    static int itemCount(QQmlListProperty<SettingsItem> *list);
    static SettingsItem *itemAt(QQmlListProperty<SettingsItem> *list, int index);

    const int m_type;
    bool m_visible = true;
    QList<SettingsItem *> m_items;
};
