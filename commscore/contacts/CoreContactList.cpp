/*
 * Keeps contacts in a flat vector of rows and shows them as a Qt list model, one model to a
 * context. Each row owns a bare QObject that stands for the contact, and contact() hands out
 * handles on it. Ids are resolved to rows by a linear search in rowOf, on which adding, removing
 * and flag changes all rely to keep ids unique.
 */
#include "commscore/contacts/CoreContactList.h"

namespace {
const char listObjectName[] = "coreContactList";
}

CoreContactList::CoreContactList(QObject *parent)
    : QAbstractListModel(parent)
{
    setObjectName(QLatin1String(listObjectName));
}

CoreContactList::~CoreContactList() = default;

CoreContactList *CoreContactList::forContext(QObject *context)
{
    if (!context)
        return nullptr;
    // The object name set in the constructor is what finds the model again. The search stops at
    // direct children, so a list deeper below the context is not taken for its own.
    if (auto *existing = context->findChild<CoreContactList *>(QLatin1String(listObjectName),
                                                               Qt::FindDirectChildrenOnly))
        return existing;
    return new CoreContactList(context);
}

int CoreContactList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant CoreContactList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return entry.name;
    case IdRole:
        return entry.id;
    case FlagRole:
        return entry.flag;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CoreContactList::roleNames() const
{
    return {{Qt::DisplayRole, "name"}, {IdRole, "contactId"}, {FlagRole, "flag"}};
}

CoreHandle CoreContactList::contact(int id) const
{
    const int row = rowOf(id);
    return row < 0 ? CoreHandle() : CoreHandle(m_entries.at(row).object);
}

bool CoreContactList::addContact(int id, const QString &name, bool flag)
{
    if (rowOf(id) >= 0)
        return false;
    // The model is the parent, so objects still listed go with it; removeContact deletes the
    // others itself.
    auto *object = new QObject(this);
    object->setObjectName(QStringLiteral("contact"));
    object->setProperty("contactId", id);
    const int row = m_entries.size();
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append({id, name, flag, object});
    endInsertRows();
    return true;
}

bool CoreContactList::removeContact(int id)
{
    const int row = rowOf(id);
    if (row < 0)
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    // The entry leaves the vector between the begin and end calls, while the object is deleted
    // after them, when no row refers to it any more.
    QObject *object = m_entries.takeAt(row).object;
    endRemoveRows();
    delete object;
    return true;
}

void CoreContactList::setFlags(const QHash<int, bool> &flags)
{
    int first = -1;
    int last = -1;
    for (auto it = flags.cbegin(); it != flags.cend(); ++it) {
        const int row = rowOf(it.key());
        if (row < 0)
            continue;
        m_entries[row].flag = it.value();
        // The hash has no order, so both ends are tracked: rows 4 and 1 give first 1 and last 4,
        // and rows 2 and 3 are reported too though unchanged. With unknown ids alone, first stays
        // -1 and no signal goes out.
        first = first < 0 ? row : qMin(first, row);
        last = qMax(last, row);
    }
    if (first >= 0)
        emit dataChanged(index(first), index(last), {FlagRole});
}

void CoreContactList::touch(int id)
{
    const int row = rowOf(id);
    if (row >= 0)
        emit dataChanged(index(row), index(row));
}

int CoreContactList::rowOf(int id) const
{
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries.at(row).id == id)
            return row;
    }
    return -1;
}
