#pragma once

#include "settings/model/SettingsContext.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QVariantMap>

class CoreAddinHostBase;
class SettingsPage;

// The one list of settings pages of the process. The application makes it
// during start-up and keeps it for the life of the process; every window
// with settings publishes it to its page as "settingsModel".
class SettingsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // Role numbers start at 0: the pages name them, not the framework's
    // user-role base.
    enum Role { TitleRole = 0, IconBaseRole = 1, TypeRole = 2, ActiveRole = 3 };

    // addinHost receives the values that signed-in pages report; it may go
    // away before the model does.
    SettingsModel(CoreAddinHostBase *addinHost, QObject *parent);
    ~SettingsModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Drops the page of that type (when there is one) and builds it anew for
    // the context; the rows stay ordered by page type. Null, logged, for a
    // type that names no page.
    SettingsPage *createPage(const SettingsContext &context, int pageType);
    // Builds every page the model has again for the context (the account's
    // after sign-in), in page-type order. activate: the shown page stays shown.
    void rebuildPages(const SettingsContext &context, bool activate);

    // The page of a type, or null.
    SettingsPage *page(int pageType) const;
    // Makes the page of that type the shown one; -1 (or a type without a
    // page) shows none. The section and item say where on the page to go;
    // they are kept for the page.
    Q_INVOKABLE void activatePage(int pageType, int sectionType = -1, int itemTextId = -1);
    // The shown page, or null.
    SettingsPage *activePage() const;
    int activeSectionType() const { return m_activeSectionType; }
    int activeItemTextId() const { return m_activeItemTextId; }

signals:
    void activePageChanged();
    // The values the pages collected, for the add-ins.
    void collectedValuesReady(const QVariantMap &values);

private:
    int rowOfType(int pageType) const;
    void setActiveType(int pageType);

    QPointer<CoreAddinHostBase> m_addinHost;
    // Ordered by page type.
    QList<SettingsPage *> m_pages;
    int m_activeType = -1;
    int m_activeSectionType = -1;
    int m_activeItemTextId = -1;
};
