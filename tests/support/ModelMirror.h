#pragma once

// A copy of a flat list model's rows that learns of changes only through the
// model's signals, as a view's delegates do: a row is read when it comes,
// again when dataChanged names it (only the roles named, all when none),
// and all rows after a reset, a new order or a move. A model that forgets
// to report a change leaves a stale row here, where rows() differs from
// read() of the model.

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVector>

class QAbstractItemModel;

class ModelMirror : public QObject
{
public:
    using Row = QMap<int, QVariant>;

    explicit ModelMirror(QAbstractItemModel *model);

    QVector<Row> rows() const { return m_rows; }
    // Every row of a model as it answers now, under every role it names.
    static QVector<Row> read(const QAbstractItemModel *model);
    // The rows with each object replaced by its class name: the same
    // results of another list hold objects of their own.
    static QVector<Row> withoutObjects(QVector<Row> rows);

private:
    static Row readRow(const QAbstractItemModel *model, int row, const QVector<int> &roles);
    void readAll();

    QPointer<QAbstractItemModel> m_model;
    QVector<Row> m_rows;
};
