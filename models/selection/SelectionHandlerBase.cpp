#include "models/selection/SelectionHandlerBase.h"

#include "platform/CheckedConnect.h"
#include "commscore/contacts/Contact.h"
#include "platform/Log.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QSet>

SelectionHandlerBase::SelectionHandlerBase(QAbstractItemModel *model,
                                           QItemSelectionModel *selectionModel, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_selectionModel(selectionModel)
{
    if (!m_selectionModel) {
        LOG(4) << "Selection handler made without a selection model";
        return;
    }
    // Drop the selection before rows leave, so that no stale index stays
    // selected; the current index follows the selection model's own rules.
    if (!m_selectionModel->model()
        || !CHECKED_CONNECT(m_selectionModel->model(), &QAbstractItemModel::rowsAboutToBeRemoved,
                            m_selectionModel.data(), &QItemSelectionModel::clearSelection))
        LOG(4) << "Selection handler cannot follow row removals";
    if (!CHECKED_CONNECT(m_selectionModel.data(), &QItemSelectionModel::currentChanged, this,
                         &SelectionHandlerBase::currentIndexChanged))
        LOG(4) << "Selection handler cannot follow the current row";
    if (!CHECKED_CONNECT(m_selectionModel.data(), &QItemSelectionModel::selectionChanged, this,
                         &SelectionHandlerBase::selectionChanged))
        LOG(4) << "Selection handler cannot follow the selection";
}

SelectionHandlerBase::~SelectionHandlerBase() = default;

QList<QObject *> SelectionHandlerBase::selectedObjects() const
{
    QList<QObject *> objects;
    if (!m_selectionModel)
        return objects;
    const QModelIndexList indexes = m_selectionModel->selectedIndexes();
    // The objects listed so far, for the duplicate test of each row.
    QSet<const QObject *> listed;
    listed.reserve(indexes.size());
    for (const QModelIndex &index : indexes) {
        if (index.data(ItemTypeRole).toInt() == 0)
            continue;
        QObject *object = index.data(objectRole()).value<QObject *>();
        if (object && !listed.contains(object)) {
            listed.insert(object);
            objects.append(object);
        }
    }
    return objects;
}

QList<QObject *> SelectionHandlerBase::selection() const
{
    return selectedObjects();
}

bool SelectionHandlerBase::hasSelection() const
{
    if (!m_selectionModel)
        return false;
    const QItemSelection ranges = m_selectionModel->selection();
    for (const QItemSelectionRange &range : ranges) {
        const QAbstractItemModel *rangeModel = range.model();
        for (int row = range.top(); row <= range.bottom(); ++row) {
            for (int column = range.left(); column <= range.right(); ++column) {
                const QModelIndex index = rangeModel->index(row, column, range.parent());
                const Qt::ItemFlags flags = rangeModel->flags(index);
                if (!(flags & Qt::ItemIsSelectable) || !(flags & Qt::ItemIsEnabled)
                    || index.data(ItemTypeRole).toInt() == 0)
                    continue;
                if (index.data(objectRole()).value<QObject *>())
                    return true;
            }
        }
    }
    return false;
}

int SelectionHandlerBase::currentIndex() const
{
    if (!m_selectionModel)
        return -1;
    const QModelIndex current = m_selectionModel->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void SelectionHandlerBase::setCurrentIndex(int row)
{
    if (!m_model || !m_selectionModel)
        return;
    const QModelIndex index = m_model->index(row, 0);
    if (!index.isValid() || row < 0 || row >= m_model->rowCount()
        || !(m_model->flags(index) & Qt::ItemIsSelectable))
        return;
    m_selectionModel->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void SelectionHandlerBase::selectFirstSelectableRow()
{
    if (!m_model)
        return;
    const int rows = m_model->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (isSelectableRow(m_model->index(row, 0))) {
            select(row, 0);
            return;
        }
    }
}

void SelectionHandlerBase::selectIndex(const QModelIndex &index, bool toggle)
{
    if (!m_selectionModel)
        return;
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    if (toggle)
        flags = m_selectionModel->isSelected(index) ? QItemSelectionModel::Deselect
                                                    : QItemSelectionModel::Select;
    m_selectionModel->select(index, flags);
}

void SelectionHandlerBase::selectFirstMatch(int role, const QVariant &value)
{
    if (value.isNull() || !m_model)
        return;
    const QModelIndexList hits =
        m_model->match(m_model->index(0, 0), role, value, 1, Qt::MatchExactly);
    if (!hits.isEmpty())
        setCurrentIndex(hits.first().row());
}

void SelectionHandlerBase::selectByModelItem(const QVariant &item)
{
    selectFirstMatch(ModelItemRole, item);
}

void SelectionHandlerBase::selectByContact(const QVariant &contact)
{
    selectFirstMatch(ContactRole, contact);
}

void SelectionHandlerBase::select(int row, int modifiers)
{
    if (!m_model || !m_selectionModel)
        return;
    m_lastModifiers = modifiers;
    const bool toggle = modifiers & Qt::ControlModifier;
    const QModelIndex index = m_model->index(row, 0);
    if (modifiers & Qt::ShiftModifier) {
        const QModelIndex current = m_selectionModel->currentIndex();
        const QModelIndex anchor = current.isValid() ? current : m_model->index(0, 0);
        // A range is given top to bottom whichever way the user went.
        const bool upwards = index.isValid() && anchor.row() > index.row();
        m_selectionModel->select(upwards ? QItemSelection(index, anchor)
                                         : QItemSelection(anchor, index),
                                 toggle ? QItemSelectionModel::Select
                                        : QItemSelectionModel::ClearAndSelect);
        // One selected row: counted over the ranges, never row by row.
        const QItemSelection selected = m_selectionModel->selection();
        if (selected.size() == 1 && selected.first().height() * selected.first().width() == 1)
            m_selectionModel->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        return;
    }
    selectIndex(index, toggle);
    m_selectionModel->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void SelectionHandlerBase::clearSelection()
{
    if (m_selectionModel)
        m_selectionModel->clear();
}

QString SelectionHandlerBase::contactKeysText(const QList<const Contact *> &contacts)
{
    QStringList keys;
    for (const Contact *contact : contacts) {
        if (contact)
            keys.append(QString::number(contact->contactKey()));
    }
    return keys.join(QLatin1Char(','));
}
