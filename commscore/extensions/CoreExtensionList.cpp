/*
 * Serves the extensions to views as a flat list model and owns the objects behind the rows. Each
 * change to the list is wrapped in the model's begin and end calls, so attached views stay in step
 * with it.
 */
#include "commscore/extensions/CoreExtensionList.h"

#include "commscore/extensions/CoreExtension.h"
#include "platform/Log.h"

CoreExtensionList *CoreExtensionList::instance()
{
    static CoreExtensionList list;
    return &list;
}

CoreExtensionList::CoreExtensionList() = default;

CoreExtensionList::~CoreExtensionList()
{
    qDeleteAll(m_extensions);
}

int CoreExtensionList::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent has zero rows.
    return parent.isValid() ? 0 : m_extensions.size();
}

QVariant CoreExtensionList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_extensions.size() || index.column() != 0)
        return QVariant();
    CoreExtension *extension = m_extensions.at(index.row());
    if (role == ExtensionRole)
        return QVariant::fromValue<QObject *>(extension);
    if (role == Qt::DisplayRole)
        return extension->name();
    return QVariant();
}

QHash<int, QByteArray> CoreExtensionList::roleNames() const
{
    return {{Qt::DisplayRole, "display"}, {ExtensionRole, "extension"}};
}

void CoreExtensionList::append(CoreExtension *extension)
{
    if (!extension)
        return;
    const int row = m_extensions.size();
    beginInsertRows(QModelIndex(), row, row);
    // The list deletes its extensions itself; a remaining QObject parent would delete this one a
    // second time.
    extension->setParent(nullptr);
    m_extensions.append(extension);
    endInsertRows();
    LOG_CAT(1, "core") << "The core lists" << m_extensions.size() << "extensions";
}

void CoreExtensionList::clear()
{
    beginResetModel();
    // The objects outlive the reset: views drop their rows first, and only then are the pointers
    // deleted.
    const QList<CoreExtension *> gone = m_extensions;
    m_extensions.clear();
    endResetModel();
    qDeleteAll(gone);
}
