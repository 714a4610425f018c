/*
 * Keeps a list of calling identities under a heading, with the one in use ticked, and hides the
 * submenu around it while there is no choice. The base class turns model rows into calls of
 * createItem and refreshVisibility; the code here places each entry, stores the contact key in it
 * and votes on the submenu. The condition's changes, a rebuild and a click on an entry all lead to
 * updateCheckedItem. The heading is looked up by key whenever it is needed, so no pointer to it is
 * kept.
 */
#include "menus/providers/ModelListProvider.h"

#include "commscore/contacts/Contact.h"
#include "menus/handler/CorePropertyCondition.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuModel.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/text/LanguageChangeNotifier.h"

#include <QEvent>

namespace {

// The heading above the identities.
constexpr int HeadingId = 211;

} // namespace

ModelListProvider::ModelListProvider(MenuBarHandler *handler, QAbstractItemModel *model,
                                     CorePropertyCondition *selection, MenuModel *menuModel, QObject *parent)
    : ModelListProviderBase(handler, model, menuModel, parent)
    , m_selection(selection)
{
    LOG(2) << "Calling-identity list provider" << static_cast<void *>(this) << "made";
    LanguageChangeNotifier::addObject(this);
    // Leaving here skips the heading steps below, so the handler's vote on the heading stays. A
    // first fill planned by the base class still runs, with nothing ticked.
    if (!selection) {
        LOG(4) << "The calling-identity list does not know the identity in use";
        return;
    }
    if (!CHECKED_CONNECT(selection, &CorePropertyWatcher::valueChanged, this,
                         [this](const QVariant &value) { updateCheckedItem(value.value<QObject *>()); }))
        LOG(4) << "The calling-identity list does not follow the identity in use";
    if (!menuModel) {
        LOG(4) << "The calling-identity list has no menu";
        return;
    }
    MenuBarItem *heading = handler ? handler->findItemByKey(HeadingId) : nullptr;
    if (menuModel->indexOf(heading) != 0)
        LOG(4) << "The calling-identity heading is not the list's first entry";
    // The base class only queues its first fill, so this list has added nothing yet. A mismatch is
    // logged and changes nothing else.
    if (menuModel->count() != 1)
        LOG(4) << "The calling-identity menu holds" << menuModel->count() << "entries before its list";
    // The handler holds the heading back until its list has a provider.
    if (heading)
        heading->stateBinder()->forgetVoter(handler);
    updateSpecialItem();
}

ModelListProvider::~ModelListProvider()
{
    LOG(2) << "Calling-identity list provider" << static_cast<void *>(this) << "ends";
}

QString ModelListProvider::headingText()
{
    return tr("Place calls as");
}

QObject *ModelListProvider::selectedObject() const
{
    return m_selection ? m_selection->value().value<QObject *>() : nullptr;
}

MenuBarItem *ModelListProvider::createItem(Contact *contact, int row)
{
    if (!contact) {
        LOG(4) << "A calling-identity row holds no contact";
        return nullptr;
    }
    // The base class stores the contact with the row even when null is returned below, so its
    // disconnect on removal or rebuild ends this connection too.
    if (!CHECKED_CONNECT(contact, &Contact::valueChanged, this, &ModelListProvider::onContactIdChanged))
        LOG(4) << "A calling-identity entry does not follow its contact's id";
    if (!menuModel()) {
        LOG(4) << "The calling-identity list has no menu";
        return nullptr;
    }
    MenuBarItem *item = menuModel()->createItem(QString());
    item->setCheckable(true);
    item->setUserData(contact->contactKey());
    // The base class records this row after the return, so entries() still has the older entry at
    // this position, and the new one goes in front of it.
    int menuRow = neighbourMenuRow(row);
    if (menuRow < 0) {
        // The first identity goes right under the heading.
        MenuBarItem *heading = handler() ? handler()->findItemByKey(HeadingId) : nullptr;
        // With the heading at menu row 0 the first entry goes to row 1; without a heading it goes
        // to the end of the menu.
        const int headingRow = menuModel()->indexOf(heading);
        menuRow = headingRow >= 0 ? headingRow + 1 : menuModel()->count();
    }
    menuModel()->insertItem(item, menuRow);
    // Picking the identity in use again changes nothing, yet the entry's
    // own toggle would untick it.
    if (!CHECKED_CONNECT(item, &MenuBarItem::triggered, this, [this] { updateCheckedItem(selectedObject()); }))
        LOG(4) << "A calling-identity entry may lose its tick";
    return item;
}

void ModelListProvider::onContactIdChanged()
{
    auto *contact = qobject_cast<Contact *>(sender());
    if (!contact) {
        LOG(4) << "A calling-identity id change came from no contact";
        return;
    }
    MenuBarItem *item = itemForContact(contact);
    if (!item) {
        LOG(4) << "A calling identity whose id changed has no entry";
        return;
    }
    // valueChanged also reports other changes, such as the name, so the key is compared before it
    // is stored and logged.
    if (item->userData() != QVariant(contact->contactKey())) {
        LOG(1) << "A calling identity has the contact id" << contact->contactKey() << "now";
        item->setUserData(contact->contactKey());
    }
}

void ModelListProvider::updateCheckedItem(QObject *selected)
{
    for (const ModelListEntry &entry : entries()) {
        // A null selected needs its own test: an entry whose contact was deleted holds a null
        // pointer too and would otherwise match.
        if (entry.item)
            entry.item->setChecked(selected && entry.contact == selected);
    }
}

void ModelListProvider::rebuild()
{
    ModelListProviderBase::rebuild();
    // createItem sets no tick, so the ticks are put back once the base class has made the entries.
    updateCheckedItem(selectedObject());
}

void ModelListProvider::refreshVisibility()
{
    // items() leaves out rows without an entry: three rows, one of them without a contact, give
    // two entries and a true vote, while a single entry or none gives false.
    MenuBarItem *submenu = handler() ? handler()->findItemByKey(MenuBarMenuId::ECallAs) : nullptr;
    ActionStateBinder *binder = submenu ? submenu->stateBinder() : nullptr;
    if (!binder) {
        LOG(4) << "The calling-identity submenu" << (submenu ? "has no state" : "is missing");
        return;
    }
    // One identity leaves nothing to choose.
    binder->setSecondKindVote(items().size() > 1, this);
}

void ModelListProvider::updateSpecialItem()
{
    MenuBarItem *heading = handler() ? handler()->findItemByKey(HeadingId) : nullptr;
    if (!heading) {
        LOG(4) << "The calling-identity list has no heading";
        return;
    }
    heading->setText(headingText());
}

bool ModelListProvider::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        updateSpecialItem();
    return ModelListProviderBase::event(event);
}
