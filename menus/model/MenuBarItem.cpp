#include "menus/model/MenuBarItem.h"

#include "menus/model/ActionStateBinder.h"
#include "menus/model/MenuItemType.h"
#include "menus/model/MenuModel.h"
#include "platform/CheckedConnect.h"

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
    emit itemDestroying();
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

void MenuBarItem::setMenuModel(MenuModel *model)
{
    if (model == m_menuModel)
        return;
    const int typeBefore = itemType();
    MenuModel *oldModel = m_menuModel;
    emit menuModelAboutToChange(oldModel, model);
    if (oldModel && oldModel->parent() == this)
        oldModel->deleteLater();
    m_menuModel = model;
    announceItemTypeChange(typeBefore);
    emit menuModelChanged(model);
}

MenuModel *MenuBarItem::ensureMenuModel(bool force)
{
    if (m_menuModel)
        return m_menuModel;
    if (!force && itemType() != MenuItemType::EPlain)
        return nullptr;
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
        setEnabled(m_stateBinder->isEnabled());
        setVisible(m_stateBinder->isVisible());
    }
    return m_stateBinder;
}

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
