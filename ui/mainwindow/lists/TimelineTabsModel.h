#pragma once

// The tabs above the main window's history list: one for calls and, when the
// provider offers visual voice mail, one for voice mails, in the order the
// provider configures. The page shows them through a proxy sorted by
// PositionRole; a tab click turns its row into a history filter through
// filterAt and stores the chosen filter back here.

#include <QAbstractListModel>
#include <QVector>

class CoreConfiguration;

class TimelineTabsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { FilterTypeRole = 296, PositionRole = 357 };

    explicit TimelineTabsModel(CoreConfiguration *configuration, QObject *parent = nullptr);
    ~TimelineTabsModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QString getToolTip(int index) const;

    // The entry kind (TimelineEntry::EntryType) of a row; the first tab's
    // kind for a row outside the list, 0 for an empty list.
    int filterAt(int index) const;
    QString nameOfKind(int kind) const;
    bool containsName(const QString &name) const;

    // The filter the history opens with: the calls.
    int defaultFilter() const { return 0; }
    int currentFilter() const { return m_currentFilter; }
    void setCurrentFilter(int filter) { m_currentFilter = filter; }

public slots:
    // Views read the icon paths again after a style change.
    void refresh();

private:
    struct Tab
    {
        int kind;
        int position;
        QString name;
    };

    QVector<Tab> m_tabs;
    int m_currentFilter = 0;
    CoreConfiguration *m_configuration;
};
