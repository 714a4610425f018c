#pragma once

// The object behind one entry of a menu that QML shows: a command, a
// separator or a submenu with its own MenuModel. It carries the entry's
// text, icon, check state, key sequence and its enabled and visible state.
// QML triggers it through deferredTrigger, so that the QML menu closes
// before the command runs.
//
// Enabled and visible are decided by votes: every voter (a linked action,
// a service aggregator, the model's separator rule, a QML page through
// voterFor) votes on the item's state binder, and the item is enabled, or
// visible, only while no voter says no. A submenu item may also take the
// votes of its child model (voteMode): a submenu with nothing to choose is
// then disabled, one with nothing to show hidden. An item nobody votes on
// keeps the state it is given.

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class ActionStateBinder;
class MenuDefinitionNode;
class MenuModel;
class StateVoteSource;

class MenuBarItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString iconSource READ iconSource NOTIFY iconSourceChanged)
    Q_PROPERTY(bool isSeparator READ isSeparator NOTIFY isSeparatorChanged)
    Q_PROPERTY(bool checkable READ isCheckable NOTIFY checkableChanged)
    Q_PROPERTY(bool checked READ isChecked NOTIFY checkedChanged)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(QKeySequence keySequence READ keySequence NOTIFY keySequenceChanged)
    Q_PROPERTY(QString shortcut READ shortcut NOTIFY shortcutChanged)
    Q_PROPERTY(MenuModel *menuModel READ menuModel NOTIFY menuModelChanged)
    Q_PROPERTY(int itemType READ itemType NOTIFY itemTypeChanged)
    Q_PROPERTY(int windowContext READ windowContext CONSTANT)
    Q_PROPERTY(int visibilityContext READ visibilityContext CONSTANT)
    Q_PROPERTY(int itemId READ itemId CONSTANT)

public:
    // The id of an item that stands for no definition node (a separator).
    static constexpr int NoItemId = -2147483647 - 1;
    // The item kinds of the menu definitions: special entries and unset.
    static constexpr int SpecialKind = 64;
    static constexpr int UnsetKind = 66;
    // The set of an item that belongs to no particular set.
    static constexpr int NoSet = 56;

    // Which votes of its child model the item takes.
    enum VoteMode { NoModelVotes = 0, ModelEnabledVotes = 1, ModelEnabledAndVisibleVotes = 2 };

    MenuBarItem(const QString &text, QObject *parent, int windowContext);
    MenuBarItem(QObject *parent, int windowContext);
    ~MenuBarItem() override;

    // The item of a definition node, made by the model (its parent, with
    // its window context) but not inserted: it takes the node's kind, id,
    // visibility, set and key sequence; a separator node gives a separator,
    // a submenu node an item with its (empty) child model, a special node an
    // entry that stays disabled. Lists, included sets and unset nodes are
    // filled or built elsewhere: null (logged), as for a null model.
    static MenuBarItem *create(const MenuDefinitionNode &node, MenuModel *parentModel);
    // How a submenu's child model votes on its item, by the submenu id: the
    // menus of a bar not at all, the lists that providers fill only on
    // being enabled, every other submenu on being enabled and shown.
    static int voteModeFor(int menuId);

    QString text() const { return m_text; }
    QString iconSource() const { return m_iconSource; }
    bool isSeparator() const { return m_isSeparator; }
    bool isCheckable() const { return m_checkable; }
    bool isChecked() const { return m_checked; }
    bool isEnabled() const { return m_enabled; }
    bool isVisible() const { return m_visible; }
    // The entry's key sequence; a submenu shows none unless force is set.
    QKeySequence keySequence(bool force = false) const;
    // The key sequence as the user reads it: key names in the UI language.
    QString shortcut() const;
    MenuModel *menuModel() const { return m_menuModel; }
    // MenuItemType: EMenu with a child model, ESeparator, ESpecial for a
    // special entry, EPlain otherwise.
    int itemType() const;
    int kind() const { return m_kind; }
    int windowContext() const { return m_windowContext; }
    int visibilityContext() const { return m_visibilityContext; }
    int itemId() const { return m_itemId; }
    // The item set of the node the item was built from (MenuSetId); it
    // picks the texts of core actions.
    int menuSetId() const { return m_menuSetId; }
    QVariant userData() const { return m_userData; }

    // Replaces the child model of a submenu; an old model that this item
    // owns is deleted later. The new model votes on the item as voteMode
    // says; the old one's votes go.
    void setMenuModel(MenuModel *model);
    int voteMode() const { return m_voteMode; }
    // Changes which votes of the child model count, at once.
    void setVoteMode(int mode);
    // The vote source through which `voter` takes part in the item's state,
    // made on first request and dropped with the voter; null (logged) for a
    // null voter.
    StateVoteSource *voterFor(QObject *voter);
    // The child model, made (owned by the item) when there is none yet.
    // force: make one also for a separator or special entry.
    MenuModel *ensureMenuModel(bool force);
    // The binder of votes that drives the item's enabled and visible state;
    // made on first use, a child of the item.
    ActionStateBinder *stateBinder();
    // Makes the item a special entry (SpecialKind) or a plain one.
    void setKind(int kind);

public slots:
    void setText(const QString &text);
    void setIconSource(const QString &source);
    void setSeparator(bool separator);
    void setCheckable(bool checkable);
    void setChecked(bool checked);
    void setKeySequence(const QKeySequence &sequence);
    void setUserData(const QVariant &data);
    // Toggles a checkable item, then emits triggered with the check state.
    void trigger();
    void setEnabled(bool enabled);
    void setVisible(bool visible);

signals:
    // QML calls this; trigger runs on a later pass of the event loop.
    void deferredTrigger();
    void triggered(bool checked = false);
    // Emitted first in the item's destruction.
    void aboutToBeDestroyed();
    void menuModelAboutToChange(MenuModel *oldModel, MenuModel *newModel);
    void textChanged(const QString &text);
    void iconSourceChanged(const QString &source);
    void isSeparatorChanged(bool separator);
    void checkableChanged(bool checkable);
    void checkedChanged(bool checked);
    void enabledChanged(bool enabled);
    void visibleChanged(bool visible);
    void keySequenceChanged(const QKeySequence &sequence);
    void shortcutChanged(const QString &shortcut);
    void menuModelChanged(MenuModel *model);
    void itemTypeChanged(int itemType);

private:
    // Emits the change signals that follow a change of the item type.
    void announceItemTypeChange(int typeBefore);
    // Lets the child model vote on the binder as voteMode says.
    void attachModelVotes(MenuModel *model);
    void detachModelVotes(MenuModel *model);

    int m_kind = UnsetKind;
    int m_itemId = NoItemId;
    int m_windowContext;
    int m_visibilityContext = -1;
    int m_menuSetId = NoSet;
    QString m_text;
    QString m_iconSource;
    bool m_isSeparator = false;
    bool m_checkable = false;
    bool m_checked = false;
    bool m_enabled = true;
    bool m_visible = true;
    QKeySequence m_keySequence;
    QVariant m_userData;
    QPointer<MenuModel> m_menuModel;
    ActionStateBinder *m_stateBinder = nullptr;
    int m_voteMode = NoModelVotes;
    QHash<QObject *, StateVoteSource *> m_voterSources;
};
