#pragma once

// The object a list model's row holds under a role named by its name, read
// in C++: a page asks for a row's object where it acts on the row (its hover
// card, the contacts the presence watcher reports) instead of every row
// delegate holding one, which would keep a script wrapper alive per row
// visited in a long list.

#include <QAbstractItemModel>
#include <QByteArray>

// Null for no model, a row out of range, a role the model does not name or
// a value that is no object.
inline QObject *modelRowObject(const QAbstractItemModel *model, int row, const QByteArray &roleName)
{
    if (!model || row < 0 || row >= model->rowCount())
        return nullptr;
    const int role = model->roleNames().key(roleName, -1);
    if (role < 0)
        return nullptr;
    return model->index(row, 0).data(role).value<QObject *>();
}
