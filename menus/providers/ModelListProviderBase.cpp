/*
 * Keeps m_entries parallel to the top-level rows of a contact model, and the menu in step with it.
 * Model signals lead to onRowsInserted, onRowsRemoved or rebuild; rebuild empties the list and
 * passes the whole range to onRowsInserted, so entries are made in one place. For each row with a
 * contact the subclass's createItem builds and places the item, followName gives it its text, and
 * the pair is then recorded. Handled changes finish with refreshVisibility, where the subclass
 * decides what shows.
 */
#include "menus/providers/ModelListProviderBase.h"

#include "commscore/contacts/Contact.h"
#include "commscore/model/CoreListRoles.h"
#include "menus/handler/ElideMenuText.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/EscapeMenuText.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuModel.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QAbstractItemModel>
#include <QMetaObject>

namespace {

// Names longer than this end in an ellipsis.
constexpr int ContactNameLimit = 60;

} // namespace

ModelListProviderBase::ModelListProviderBase(MenuBarHandler *handler, QAbstractItemModel *model,
                                             MenuModel *menuModel, QObject *parent)
    : QObject(parent)
    , m_handler(handler)
    , m_model(model)
    , m_menuModel(menuModel)
{
    // Without both there is no connection and no planned fill, so the list stays empty.
    if (!model || !menuModel) {
        LOG(4) << "A contact menu list has no" << (model ? "menu" : "contact list");
        return;
    }
    if (!CHECKED_CONNECT(model, &QAbstractItemModel::rowsInserted, this, &ModelListProviderBase::onRowsInserted))
        LOG(4) << "A contact menu list misses new rows";
    // The signal sent before the removal is used because onRowsRemoved still reads the contacts of
    // the leaving rows from the model.
    if (!CHECKED_CONNECT(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                         &ModelListProviderBase::onRowsRemoved))
        LOG(4) << "A contact menu list misses removed rows";
    if (!CHECKED_CONNECT(model, &QAbstractItemModel::modelReset, this, &ModelListProviderBase::rebuild))
        LOG(4) << "A contact menu list misses resets";
    if (!CHECKED_CONNECT(model, &QAbstractItemModel::layoutChanged, this, [this] { rebuild(); }))
        LOG(4) << "A contact menu list misses moved rows";
    // The subclass's own parts exist only once its constructor is done.
    if (!QMetaObject::invokeMethod(this, "rebuild", Qt::QueuedConnection))
        LOG(4) << "A contact menu list cannot plan its first fill";
}

ModelListProviderBase::~ModelListProviderBase() = default;

Contact *ModelListProviderBase::contactAt(const QAbstractItemModel *model, int row)
{
    if (!model)
        return nullptr;
    // A row outside the model gives an invalid index, whose data is an empty variant, so the
    // result is null.
    return qobject_cast<Contact *>(model->index(row, 0).data(CoreListRoles::ContactRole).value<QObject *>());
}

MenuBarItem *ModelListProviderBase::itemForContact(const QObject *contact) const
{
    for (const ModelListEntry &entry : m_entries) {
        if (contact && entry.contact == contact && entry.item)
            return entry.item;
    }
    return nullptr;
}

QList<MenuBarItem *> ModelListProviderBase::items() const
{
    QList<MenuBarItem *> all;
    for (const ModelListEntry &entry : m_entries) {
        if (entry.item)
            all << entry.item;
    }
    return all;
}

int ModelListProviderBase::neighbourMenuRow(int row) const
{
    if (!m_menuModel)
        return -1;
    // The new row is not recorded yet, so position row still holds the entry to be pushed down.
    // With entries at menu rows 1, 2 and 3, a new row 1 gets menu row 2; a new row 3 finds nothing
    // after it and gets 3 + 1 = 4. Entries not found in the menu are passed over.
    for (int next = row; next < m_entries.size(); ++next) {
        const int menuRow = m_menuModel->indexOf(m_entries.at(next).item);
        if (menuRow >= 0)
            return menuRow;
    }
    for (int previous = qMin(row, m_entries.size()) - 1; previous >= 0; --previous) {
        const int menuRow = m_menuModel->indexOf(m_entries.at(previous).item);
        if (menuRow >= 0)
            return menuRow + 1;
    }
    return -1;
}

void ModelListProviderBase::followName(MenuBarItem *item, Contact *contact)
{
    QPointer<Contact> watched = contact;
    // Eliding comes before escaping, so the limit counts the name's own characters and the cut
    // cannot split an escape.
    auto apply = [item, watched] {
        if (watched)
            item->setText(escapeMenuText(elideMenuText(watched->displayName(), ContactNameLimit, 0)));
    };
    // The item is the context: the connection ends with the entry.
    if (!CHECKED_CONNECT(contact, &Contact::valueChanged, item, apply))
        LOG(4) << "A contact menu entry does not follow its contact's name";
    apply();
}

void ModelListProviderBase::onRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || !m_model)
        return;
    for (int row = first; row <= last; ++row) {
        Contact *contact = contactAt(m_model, row);
        MenuBarItem *item = contact ? createItem(contact, row) : nullptr;
        if (item) {
            followName(item, contact);
            LOG(1) << "Contact menu entry made at row" << row;
        } else {
            LOG(1) << "Contact menu row" << row << "has nothing to show";
        }
        // Before the first fill the list may be shorter than the model: a row 5 inserted while it
        // is empty is recorded at 0, and the queued rebuild then puts the order right.
        m_entries.insert(qBound(0, row, m_entries.size()), ModelListEntry{contact, item});
    }
    refreshVisibility();
}

void ModelListProviderBase::onRowsRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || !m_model)
        return;
    QList<QPointer<MenuBarItem>> gone;
    // Going downwards keeps the positions of the rows still to be taken: removing rows 1 to 2 of
    // A, B, C, D takes C, then B, and prepending leaves gone as B, C.
    for (int row = last; row >= first; --row) {
        if (row < 0 || row >= m_entries.size()) {
            LOG(4) << "Contact menu row" << row << "has no entry to remove";
            continue;
        }
        const ModelListEntry entry = m_entries.takeAt(row);
        Contact *contact = contactAt(m_model, row);
        if (contact != entry.contact)
            LOG(4) << "Contact menu row" << row << "held another contact than its entry";
        if (entry.contact)
            disconnect(entry.contact, nullptr, this, nullptr);
        if (entry.item)
            gone.prepend(entry.item);
    }
    for (const QPointer<MenuBarItem> &item : qAsConst(gone)) {
        if (item && m_menuModel)
            m_menuModel->removeItem(item);
    }
    refreshVisibility();
}

void ModelListProviderBase::rebuild()
{
    LOG(2) << "Contact menu list of" << m_entries.size() << "entries is made anew";
    for (const ModelListEntry &entry : qAsConst(m_entries)) {
        // Without this, a subclass that connects the same contact again in createItem would have
        // its slot run twice per change.
        if (entry.contact)
            disconnect(entry.contact, nullptr, this, nullptr);
        if (entry.item && m_menuModel)
            m_menuModel->removeItem(entry.item);
    }
    m_entries.clear();
    // A model that is gone counts as having no rows; the subclass still gets to weigh visibility
    // again.
    const int rows = m_model ? m_model->rowCount() : 0;
    if (rows > 0)
        onRowsInserted(QModelIndex(), 0, rows - 1);
    else
        refreshVisibility();
}
