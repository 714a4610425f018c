/*
 * Keeps a copy of a model's top-level rows that follows the model's change signals, so a test can
 * compare it with a fresh read() and notice a missing or wrong signal. Inserts, removals and data
 * changes are applied piece by piece, while resets, moves and layout changes read everything
 * again.
 */
#include "tests/support/ModelMirror.h"

#include <QAbstractItemModel>

ModelMirror::ModelMirror(QAbstractItemModel *model)
    : m_model(model)
{
    readAll();
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent, int first, int last) {
        if (parent.isValid())
            return;
        // Ascending order puts each new row at its final position.
        for (int row = first; row <= last; ++row)
            m_rows.insert(row, readRow(m_model, row, {}));
    });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &parent, int first, int last) {
        // Both ends are included: rows 2 to 4 are three rows.
        if (!parent.isValid())
            m_rows.remove(first, last - first + 1);
    });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles) {
                for (int row = topLeft.row(); row <= bottomRight.row() && row < m_rows.size(); ++row) {
                    const Row now = readRow(m_model, row, roles);
                    // Only the roles named by the signal are overwritten. A changed role that the
                    // signal leaves out keeps its old value here, which makes the omission
                    // visible.
                    for (auto value = now.cbegin(); value != now.cend(); ++value)
                        m_rows[row].insert(value.key(), value.value());
                }
            });
    connect(model, &QAbstractItemModel::modelReset, this, &ModelMirror::readAll);
    connect(model, &QAbstractItemModel::rowsMoved, this, &ModelMirror::readAll);
    connect(model, &QAbstractItemModel::layoutChanged, this, &ModelMirror::readAll);
}

QVector<ModelMirror::Row> ModelMirror::read(const QAbstractItemModel *model)
{
    QVector<Row> rows;
    for (int row = 0; model && row < model->rowCount(); ++row)
        rows.append(readRow(model, row, {}));
    return rows;
}

// Works on its own copy and replaces object pointers with class names, so rows from different
// model instances can be equal. Null pointers and other values stay as they are.
QVector<ModelMirror::Row> ModelMirror::withoutObjects(QVector<Row> rows)
{
    for (Row &row : rows) {
        for (auto value = row.begin(); value != row.end(); ++value) {
            if (QObject *object = value.value().value<QObject *>())
                value.value() = QString::fromLatin1(object->metaObject()->className());
        }
    }
    return rows;
}

ModelMirror::Row ModelMirror::readRow(const QAbstractItemModel *model, int row, const QVector<int> &roles)
{
    Row values;
    if (!model)
        return values;
    const QModelIndex index = model->index(row, 0);
    QVector<int> asked = roles;
    // An empty role list means every role in roleNames(), matching how dataChanged uses it.
    if (asked.isEmpty()) {
        const QList<int> named = model->roleNames().keys();
        asked = QVector<int>(named.cbegin(), named.cend());
    }
    for (int role : qAsConst(asked))
        values.insert(role, index.data(role));
    return values;
}

void ModelMirror::readAll()
{
    m_rows = read(m_model);
}
