#pragma once

#include "settings/model/SettingsContext.h"

#include <QAbstractListModel>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QVariantMap>

class SettingsPage;

// The one list of settings pages of the process. The application makes it
// during start-up and keeps it for the life of the process; every window
// with settings publishes it to its page as "settingsModel". It decides
// which pages exist for a settings context and the client configuration,
// tracks the page shown, removes pages that lose their last section, and
// hands the values that signed-in pages report to the core once per
// rebuild.
class SettingsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(SettingsPage *activePage READ activePage NOTIFY activePageChanged)

public:
    // Role numbers start at 0: the pages name them, not the framework's
    // user-role base.
    enum Role { TitleRole = 0, IconBaseRole = 1, TypeRole = 2, ActiveRole = 3 };

    // coreObject takes the values that signed-in pages report (the core's
    // settings-report object); it may go away before the model does.
    SettingsModel(QObject *coreObject, QObject *parent);
    ~SettingsModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every page by the pages the context has, in page-type order;
    // for a signed-in context the collected values go out afterwards.
    void rebuildPages(const SettingsContext &context);
    // The page types a context has, in order.
    static QList<int> pageTypes(const SettingsContext &context);
    // Builds (or builds anew) the page of a type for the context; it keeps
    // the row of the page it replaces. Null, and no row, when the page has
    // no section or the type names no page.
    SettingsPage *createPage(const SettingsContext &context, int pageType);

    // The page of a type, or null.
    SettingsPage *findPage(int pageType) const;
    SettingsPage *page(int pageType) const { return findPage(pageType); }
    // Makes the page of that type the shown one and opens it at the section
    // and item; -1 shows none (the last shown page is kept for reopening).
    Q_INVOKABLE void activatePage(int pageType, int sectionType = -1, int itemTextId = -1);
    // The type of the row after (before) the shown page; -1 at the end.
    Q_INVOKABLE int nextPageType() const;
    Q_INVOKABLE int prevPageType() const;
    // The shown page (or, after activatePage(-1), the one shown last), or null.
    SettingsPage *activePage() const;
    int activeType() const { return m_activeType; }
    // Where the last activatePage asked to open the page.
    int activeSectionType() const { return m_activeSectionType; }
    int activeItemTextId() const { return m_activeItemTextId; }
    // Values reported since the last hand-over.
    QMap<QString, QString> collectedValues() const { return m_collectedValues; }

public slots:
    // A page lost its last section: it leaves the list.
    void onPageChanged();

signals:
    void activePageChanged(SettingsPage *page);
    // The values the signed-in pages reported, once per rebuild.
    void collectedValuesReady(const QVariantMap &values);

private:
    int rowOf(const SettingsPage *page) const;
    void removeRow(int row);
    void setActive(SettingsPage *page, int pageType);

    QList<SettingsPage *> m_pages;
    QPointer<SettingsPage> m_activePage;
    int m_activeType = -1;
    int m_activeSectionType = -1;
    int m_activeItemTextId = -1;
    QPointer<QObject> m_coreObject;
    QMap<QString, QString> m_collectedValues;
};
