#pragma once

// Shows the first rows of a flat list model, at most rowLimit of them until
// the list is expanded; reset collapses it to the limit again. The rows'
// data and role names are the source's. Any change of the source's rows
// resets the limiter's rows, so that the shown rows are always the first
// ones of the source.

#include <QAbstractListModel>
#include <QPointer>
#include <QVector>

class CoreRowLimiter : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool expanded READ isExpanded WRITE setExpanded NOTIFY expandedChanged)
    Q_PROPERTY(int sourceRowCount READ sourceRowCount NOTIFY sourceRowCountChanged)

public:
    CoreRowLimiter(QAbstractItemModel *source, int rowLimit, QObject *parent = nullptr);
    ~CoreRowLimiter() override;

    int rowLimit() const { return m_rowLimit; }
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    // Collapses the list to the limit.
    void reset();
    // All rows of the source, shown or not.
    int sourceRowCount() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void expandedChanged(bool expanded);
    void sourceRowCountChanged();

private:
    void sourceAboutToChange();
    void sourceChanged();

    QPointer<QAbstractItemModel> m_source;
    const int m_rowLimit;
    bool m_expanded = false;
    bool m_resetting = false;
    QVector<QMetaObject::Connection> m_connections;
};
