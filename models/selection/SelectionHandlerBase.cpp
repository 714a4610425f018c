#include "models/selection/SelectionHandlerBase.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/model/CoreOrderProxy.h"
#include "commscore/model/CoreRowObjects.h"
#include "commscore/model/CoreSortProxy.h"
#include "commscore/model/CoreWrapperModel.h"
#include "commscore/selection/CoreSelectionTracker.h"
#include "commscore/selection/CoreTrackable.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QAbstractItemModel>
#include <QAbstractProxyModel>
#include <QItemSelectionModel>
#include <QVarLengthArray>

namespace {

// A proxy between a list and the list that answers for its rows: it adds no
// rows, data or flags of its own. The wrapper keeps the row numbers; the
// sort proxies map each row.
struct PassThrough
{
    const QAbstractProxyModel *proxy = nullptr;
    bool sameRows = false;
    // The ordering proxy maps a row without making indexes; its source's
    // row count, asked once for a range's rows.
    const CoreOrderProxy *order = nullptr;
    int orderSourceRows = 0;
};

using Chain = QVarLengthArray<PassThrough, 4>;

// The pass-through proxies from `model` down; exact classes only, since a
// subclass may answer for rows itself.
Chain passThroughChain(const QAbstractItemModel *model)
{
    Chain chain;
    while (model && chain.size() < 8) {
        const QMetaObject *meta = model->metaObject();
        const auto *proxy = qobject_cast<const QAbstractProxyModel *>(model);
        if (meta == &CoreWrapperModel::staticMetaObject)
            chain.append({proxy, true, nullptr, 0});
        else if (meta == &CoreOrderProxy::staticMetaObject)
            chain.append({proxy, false, static_cast<const CoreOrderProxy *>(model), 0});
        else if (meta == &CoreSortProxy::staticMetaObject)
            chain.append({proxy, false, nullptr, 0});
        else
            break;
        model = proxy->sourceModel();
    }
    return chain;
}

bool isSelectableAndEnabled(Qt::ItemFlags flags)
{
    return (flags & Qt::ItemIsSelectable) && (flags & Qt::ItemIsEnabled);
}

// What a visit reads of each selected row: the object under `role`, and the
// item type when rows of type 0 are left out; with trackablesOnly, only the
// core's trackable objects are visited.
struct RowVisit
{
    int role = 0;
    bool typedOnly = false;
    const std::function<bool(QObject *)> *visit = nullptr;
    bool trackablesOnly = false;

    // Visits the object unless it is to be skipped; false once the visit
    // stopped. vouched: the list says its objects are all trackable.
    bool object(QObject *object, bool vouched) const
    {
        // By the object's type alone: a meta-object look-up would fetch
        // the object's private data as well.
        if (trackablesOnly && !(vouched ? object != nullptr : dynamic_cast<CoreTrackable *>(object) != nullptr))
            return true;
        return (*visit)(object);
    }

    bool index(const QModelIndex &index) const
    {
        if (typedOnly && index.data(SelectionHandlerBase::ItemTypeRole).toInt() == 0)
            return true;
        return object(index.data(role).value<QObject *>(), false);
    }
};

// Visits each selectable, enabled row of the range, as
// QItemSelectionRange::indexes() orders them; false once the visit stopped.
// A list that hands out its rows' objects directly (CoreRowObjects) is read
// without a QVariant per row and without touching the objects.
bool visitRange(const QItemSelectionRange &range, Chain chain, const RowVisit &visit)
{
    const QAbstractItemModel *model = range.model();
    if (!model)
        return true;
    if (range.parent().isValid() || range.left() != 0 || range.right() != 0) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            for (int column = range.left(); column <= range.right(); ++column) {
                const QModelIndex index = model->index(row, column, range.parent());
                if (isSelectableAndEnabled(model->flags(index)) && !visit.index(index))
                    return false;
            }
        }
        return true;
    }
    const QAbstractItemModel *bottom = chain.isEmpty() ? model : chain.last().proxy->sourceModel();
    if (!bottom)
        return true;
    const auto *direct = dynamic_cast<const CoreRowObjects *>(bottom);
    const bool vouched = visit.trackablesOnly && direct && direct->rowObjectsTrackable(visit.role);
    // The lists below are not changed by reading them.
    for (PassThrough &step : chain) {
        if (step.order)
            step.orderSourceRows = step.order->sourceRowsForReading();
    }
    for (int row = range.top(); row <= range.bottom(); ++row) {
        int sourceRow = row;
        for (const PassThrough &step : chain) {
            if (step.order)
                sourceRow = step.order->sourceRowAt(sourceRow, step.orderSourceRows);
            else if (!step.sameRows)
                sourceRow = step.proxy->mapToSource(step.proxy->index(sourceRow, 0)).row();
            if (sourceRow < 0)
                break;
        }
        if (sourceRow < 0)
            continue;
        QObject *object = nullptr;
        int itemType = 0;
        if (direct && direct->rowObject(sourceRow, visit.role, &object, &itemType)) {
            if ((!visit.typedOnly || itemType != 0) && !visit.object(object, vouched))
                return false;
            continue;
        }
        const QModelIndex index = bottom->index(sourceRow, 0);
        if (isSelectableAndEnabled(bottom->flags(index)) && !visit.index(index))
            return false;
    }
    return true;
}

} // namespace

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

namespace {

void visitRanges(const QItemSelection &selection, const RowVisit &visit)
{
    // All ranges of one selection belong to one list: the chain is found once.
    Chain chain;
    const QAbstractItemModel *chainOf = nullptr;
    for (const QItemSelectionRange &range : selection) {
        if (range.model() != chainOf) {
            chainOf = range.model();
            chain = passThroughChain(chainOf);
        }
        if (!visitRange(range, chain, visit))
            return;
    }
}

} // namespace

void SelectionHandlerBase::visitObjects(const QItemSelection &selection, int role, bool typedOnly,
                                        const std::function<bool(QObject *)> &visit)
{
    visitRanges(selection, RowVisit{role, typedOnly, &visit, false});
}

void SelectionHandlerBase::visitTrackables(const QItemSelection &selection, int role,
                                           const std::function<bool(QObject *)> &visit)
{
    visitRanges(selection, RowVisit{role, false, &visit, true});
}

QList<QObject *> SelectionHandlerBase::selectedObjects() const
{
    QList<QObject *> objects;
    if (!m_selectionModel)
        return objects;
    const QItemSelection selected = m_selectionModel->selection();
    int rows = 0;
    for (const QItemSelectionRange &range : selected)
        rows += range.height() * range.width();
    objects.reserve(rows);
    visitObjects(selected, objectRole(), true, [&objects](QObject *object) {
        if (object)
            objects.append(object);
        return true;
    });
    CoreSelectionTrackerBase::keepFirstOfEach(objects);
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
    bool found = false;
    visitObjects(m_selectionModel->selection(), objectRole(), true, [&found](QObject *object) {
        found = object != nullptr;
        return !found;
    });
    return found;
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

void SelectionHandlerBase::selectFirstAccepted()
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
