#pragma once

// The core service's list of event sources of one kind (kind 0x8000: the
// sources of the main window's event banner; kind 17: the core's pending
// events of the account): one row per source with its
// title and whether it is on. The control API adds, changes and removes
// rows; the client only reads it.

#include <QAbstractListModel>
#include <QVector>

class CoreEventSourceModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { SourceIdRole = Qt::UserRole + 1, TitleRole, EnabledRole };

    explicit CoreEventSourceModel(int kind, QObject *parent = nullptr);
    ~CoreEventSourceModel() override;

    int kind() const { return m_kind; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Control API. addSource refuses (false) an id that is listed already;
    // the others answer false for an unknown id.
    bool addSource(const QString &id, const QString &title, bool enabled);
    bool setSourceEnabled(const QString &id, bool enabled);
    bool removeSource(const QString &id);

signals:
    void countChanged();

private:
    int rowOf(const QString &id) const;

    struct Source
    {
        QString id;
        QString title;
        bool enabled;
    };
    const int m_kind;
    QVector<Source> m_sources;
};
