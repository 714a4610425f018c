/*
 * Holds one menu entry and works out the state it shows. Its type is derived from the child model,
 * the separator flag and the kind, so the setters of these take the type first and announce a
 * difference afterwards. Enabled and visible flow from the voters through the state binder into
 * setEnabled and setVisible; the child model's vote source and those made by voterFor feed the
 * same binder. A choice in QML goes from deferredTrigger through the event loop to trigger.
 */
#include "menus/model/MenuBarItem.h"

#include "menus/model/ActionStateBinder.h"
#include "menus/model/KeyboardShortcuts.h"
#include "menus/model/MenuBarMenuId.h"
#include "menus/model/MenuDefinitionNode.h"
#include "menus/model/MenuItemType.h"
#include "menus/model/MenuModel.h"
#include "menus/model/StateVoteSource.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

MenuBarItem::MenuBarItem(const QString &text, QObject *parent, int windowContext)
    : QObject(parent)
    , m_windowContext(windowContext)
    , m_text(text)
{
    // Queued, so that the QML menu has closed before the command runs.
    CHECKED_CONNECT(this, &MenuBarItem::deferredTrigger, this, &MenuBarItem::trigger,
                    Qt::QueuedConnection);
}

MenuBarItem::MenuBarItem(QObject *parent, int windowContext)
    : MenuBarItem(QString(), parent, windowContext)
{
}

MenuBarItem::~MenuBarItem()
{
    // Sent while the item is still whole; QObject::destroyed comes only after the members of this
    // class are gone.
    emit aboutToBeDestroyed();
    // Voters that go with the item (the item itself among them) must not
    // reach back into it while it is taken apart.
    if (m_stateBinder)
        disconnect(m_stateBinder, nullptr, this, nullptr);
}

MenuBarItem *MenuBarItem::create(const MenuDefinitionNode &node, MenuModel *parentModel)
{
    using Kind = MenuDefinitionNode::Kind;
    if (node.kind == Kind::DynamicList || node.kind == Kind::IncludedSet || node.kind == Kind::Unset) {
        LOG(4) << "A menu node of kind" << int(node.kind) << "makes no menu entry of its own";
        return nullptr;
    }
    if (!parentModel) {
        LOG(4) << "No menu model to make the entry of node" << node.id << "in";
        return nullptr;
    }
    MenuBarItem *item = parentModel->createItem(QString());
    item->m_kind = int(node.kind);
    item->m_itemId = node.id;
    item->m_visibilityContext = node.visibilityContext;
    item->m_menuSetId = node.setId;
    item->setKeySequence(KeyboardShortcuts::keySequenceFor(node.shortcutId));
    if (node.kind == Kind::Separator)
        item->setSeparator(true);
    // Set ahead of the child model, so that attachModelVotes finds the final mode when
    // ensureMenuModel adds one.
    item->setVoteMode(voteModeFor(node.id));
    if (node.kind == Kind::Submenu) {
        item->ensureMenuModel(false);
    } else if (node.kind == Kind::SpecialItem) {
        // A special entry (a list's header) is shown, never chosen.
        item->stateBinder()->setFirstKindVote(false, item);
    }
    return item;
}

int MenuBarItem::voteModeFor(int menuId)
{
    // Relies on the bar menus standing together in MenuBarMenuId; an id outside the range takes
    // votes from its child model.
    if (menuId >= MenuBarMenuId::EApplication && menuId <= MenuBarMenuId::EContactCard)
        return NoModelVotes;
    switch (menuId) {
    case MenuBarMenuId::EContactGroups:
    case MenuBarMenuId::ESharing:
    case MenuBarMenuId::EAddToGroup:
    case MenuBarMenuId::ERemoveFromGroup:
        return ModelEnabledVotes;
    default:
        return ModelEnabledAndVisibleVotes;
    }
}

QKeySequence MenuBarItem::keySequence(bool force) const
{
    if (m_menuModel && !force)
        return QKeySequence();
    return m_keySequence;
}

QString MenuBarItem::shortcut() const
{
    return keySequence().toString(QKeySequence::NativeText);
}

// The order decides: a child model outranks the separator flag, which outranks the kind. A
// separator given a model by ensureMenuModel(true) therefore reports EMenu.
int MenuBarItem::itemType() const
{
    if (m_menuModel)
        return MenuItemType::EMenu;
    if (m_isSeparator)
        return MenuItemType::ESeparator;
    if (m_kind == SpecialKind)
        return MenuItemType::ESpecial;
    return MenuItemType::EPlain;
}

// Receivers of menuModelAboutToChange still find the old model in place; those of menuModelChanged
// find the new one attached. Null is accepted and leaves the type to the separator flag and the
// kind.
void MenuBarItem::setMenuModel(MenuModel *model)
{
    if (model == m_menuModel)
        return;
    const int typeBefore = itemType();
    MenuModel *oldModel = m_menuModel;
    emit menuModelAboutToChange(oldModel, model);
    detachModelVotes(oldModel);
    // The parent tells who owns the model, so one owned elsewhere is only let go. deleteLater
    // keeps an owned one alive for code still using it further up the call stack.
    if (oldModel && oldModel->parent() == this)
        oldModel->deleteLater();
    m_menuModel = model;
    attachModelVotes(model);
    announceItemTypeChange(typeBefore);
    emit menuModelChanged(model);
}

void MenuBarItem::setVoteMode(int mode)
{
    if (mode < NoModelVotes || mode > ModelEnabledAndVisibleVotes) {
        LOG(4) << "Unknown vote mode" << mode << "of menu item" << m_itemId;
        return;
    }
    if (mode == m_voteMode)
        return;
    detachModelVotes(m_menuModel);
    m_voteMode = mode;
    attachModelVotes(m_menuModel);
}

void MenuBarItem::attachModelVotes(MenuModel *model)
{
    if (!model || m_voteMode == NoModelVotes)
        return;
    // Mode 1 takes the enabled vote alone, mode 2 the visible vote as well. The binder is made
    // here if the item has none yet.
    model->voteSource()->addTarget(stateBinder(), true, m_voteMode == ModelEnabledAndVisibleVotes);
}

void MenuBarItem::detachModelVotes(MenuModel *model)
{
    // Looks at the member instead of calling stateBinder(), which would make a binder just to
    // remove it.
    if (!model || !m_stateBinder)
        return;
    model->voteSource()->removeTarget(m_stateBinder);
}

StateVoteSource *MenuBarItem::voterFor(QObject *voter)
{
    if (!voter) {
        LOG(4) << "No voter for menu item" << m_itemId;
        return nullptr;
    }
    if (StateVoteSource *source = m_voterSources.value(voter))
        return source;
    auto *source = new StateVoteSource(this);
    source->addTarget(stateBinder(), true, true);
    m_voterSources.insert(voter, source);
    // The voter's votes go with it.
    CHECKED_CONNECT(voter, &QObject::destroyed, this, [this, voter] {
        // The address is only a key here, and it must leave the table with its object because a
        // later voter may get the same address.
        if (StateVoteSource *gone = m_voterSources.take(voter))
            delete gone;
    });
    return source;
}

MenuModel *MenuBarItem::ensureMenuModel(bool force)
{
    if (m_menuModel)
        return m_menuModel;
    if (!force && itemType() != MenuItemType::EPlain)
        return nullptr;
    // Passing the item as parent makes it the owner, which setMenuModel checks when the model is
    // replaced.
    setMenuModel(new MenuModel(this, m_windowContext));
    return m_menuModel;
}

ActionStateBinder *MenuBarItem::stateBinder()
{
    if (!m_stateBinder) {
        // Every voter must agree for the item to be enabled.
        m_stateBinder = new ActionStateBinder(this, true);
        CHECKED_CONNECT(m_stateBinder, &ActionStateBinder::enabledChanged, this, &MenuBarItem::setEnabled);
        CHECKED_CONNECT(m_stateBinder, &ActionStateBinder::visibleChanged, this, &MenuBarItem::setVisible);
        // The connections carry only later changes, so the binder's present state is copied once.
        // It replaces whatever setEnabled or setVisible gave the item before.
        setEnabled(m_stateBinder->isEnabled());
        setVisible(m_stateBinder->isVisible());
    }
    return m_stateBinder;
}

// Only a change to or from SpecialKind can alter the type. Unlike create, this casts no vote
// against enabling a special entry.
void MenuBarItem::setKind(int kind)
{
    if (kind == m_kind)
        return;
    const int typeBefore = itemType();
    m_kind = kind;
    announceItemTypeChange(typeBefore);
}

void MenuBarItem::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged(text);
}

void MenuBarItem::setIconSource(const QString &source)
{
    if (source == m_iconSource)
        return;
    m_iconSource = source;
    emit iconSourceChanged(source);
}

void MenuBarItem::setSeparator(bool separator)
{
    if (separator == m_isSeparator)
        return;
    const int typeBefore = itemType();
    m_isSeparator = separator;
    emit isSeparatorChanged(separator);
    announceItemTypeChange(typeBefore);
}

void MenuBarItem::setCheckable(bool checkable)
{
    if (checkable == m_checkable)
        return;
    m_checkable = checkable;
    emit checkableChanged(checkable);
}

void MenuBarItem::setChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    emit checkedChanged(checked);
}

void MenuBarItem::setKeySequence(const QKeySequence &sequence)
{
    if (sequence == m_keySequence)
        return;
    // Stored for every type, so the keys can show again when a submenu loses its child model;
    // announceItemTypeChange then sends the signals.
    m_keySequence = sequence;
    // Submenus and special entries show no key sequence.
    if (itemType() == MenuItemType::EPlain) {
        emit keySequenceChanged(keySequence());
        emit shortcutChanged(shortcut());
    }
}

void MenuBarItem::setUserData(const QVariant &data)
{
    m_userData = data;
}

void MenuBarItem::trigger()
{
    // Toggled before the signal, so that receivers get the new state: an unchecked item emits
    // checkedChanged(true), then triggered(true).
    if (m_checkable)
        setChecked(!m_checked);
    emit triggered(m_checked);
}

void MenuBarItem::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(enabled);
}

void MenuBarItem::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged(visible);
}

// Call this after the change, with the type taken before it. When a plain item with Ctrl+N gets a
// child model, it emits itemTypeChanged(EMenu), then keySequenceChanged and shortcutChanged with
// empty values. The key signals go out even if the type stayed the same.
void MenuBarItem::announceItemTypeChange(int typeBefore)
{
    const int typeNow = itemType();
    if (typeNow != typeBefore)
        emit itemTypeChanged(typeNow);
    if (!m_keySequence.isEmpty()) {
        emit keySequenceChanged(keySequence());
        emit shortcutChanged(shortcut());
    }
}
