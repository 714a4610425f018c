/*
 * Gives the left pane its role names and a translated tooltip for each known view. The list itself
 * has no rows, so a view attached to it shows no entries and data() has nothing to deliver.
 */
#include "LeftPaneButtonsModel.h"

LeftPaneButtonsModel::LeftPaneButtonsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

LeftPaneButtonsModel::~LeftPaneButtonsModel() = default;

int LeftPaneButtonsModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 0;
}

QVariant LeftPaneButtonsModel::data(const QModelIndex &index, int role) const
{
    Q_UNUSED(index)
    Q_UNUSED(role)
    return QVariant();
}

QHash<int, QByteArray> LeftPaneButtonsModel::roleNames() const
{
    // Starts from the base names so that the standard roles stay reachable beside the two added
    // ones.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ButtonTypeRole, QByteArrayLiteral("buttonType"));
    names.insert(ButtonIndexRole, QByteArrayLiteral("buttonIndex"));
    return names;
}

QString LeftPaneButtonsModel::getToolTip(int view) const
{
    switch (view) {
    case ConferaHome:
    case ChatHistory:
        return tr("Chats");
    case Contacts:
        return tr("Contacts");
    case CallHistory:
        return tr("Call history");
    case Dialpad:
        return tr("Dial pad");
    case Directory:
        return tr("Directory");
    case Settings:
        return tr("Settings");
    // An unknown view gives a null string, so callers must cope with an empty tooltip.
    default:
        return QString();
    }
}
