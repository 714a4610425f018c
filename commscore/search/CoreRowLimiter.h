#pragma once

// Shows the first rows of a flat list model, at most rowLimit of them until
// the list is expanded; reset collapses it to the limit again. The rows'
// data and role names are the source's. Rows the source inserts or removes
// are inserted or removed here too (a row pushed past the limit goes, one
// pulled under it comes), so that the shown rows are always the first ones
// of the source and a view keeps the rows that stay. A reset of the source
// (a list filtered for another text) changes the shown rows in place: those
// that stay shown change, and rows come or go at the end, so that a view
// keeps its delegates; an index held on a row is lost, as after a reset.
// Expanding or collapsing inserts or removes the rows past the limit. A move
// or a new order of the source resets the shown rows.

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
    void sourceAboutToBeReplaced();
    void sourceReplaced();
    // Shows count rows: the rows past it go, or the rows up to it come.
    void showRows(int count);
    // How many of count source rows are shown.
    int shownOf(int count) const;
    void sourceRowsAboutToBeInserted(int first, int last);
    void sourceRowsInserted();
    void sourceRowsAboutToBeRemoved(int first, int last);
    void sourceRowsRemoved();

    QPointer<QAbstractItemModel> m_source;
    const int m_rowLimit;
    bool m_expanded = false;
    bool m_resetting = false;
    // The source resets: its rows are not to be read until it is done.
    bool m_replacing = false;
    // The rows shown, as the views know them: a source change is told in
    // steps, and between them the source's own count is already the new one.
    int m_shown = 0;
    // The rows an insertion or removal of the source under way adds or takes
    // here (0: it happens past the shown rows).
    int m_pending = 0;
    QVector<QMetaObject::Connection> m_connections;
};
