#pragma once

#include "commscore/actions/CoreActionsSource.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QVariant>

class CallServiceManager;
class CoreAccount;
class CoreCommandBinding;
class CoreRoom;
class CoreUiControllerBase;
class QAction;
class QMenu;
class QWidget;
class RegistryAction;

// The one process-wide collection of the client's native application
// actions. Menus, the tray icon, window controllers and QML take an action by
// id from here instead of making their own, so that text, check state,
// visibility and enabling live in one place.
//
// Once an account is wired, the registry follows its client configuration
// and its state (the call entries, the call-services entry, the personal-room
// entries) and hands some of its actions to the core through a command
// binding: the call entries and "Add to Contacts" run their core action when
// triggered. The call-services, guest-invitation and voice-mail entries are
// paired too, but the main window's handlers run those; the core runs them
// no second time.
class ActionRegistry : public CoreActionsSource
{
    Q_OBJECT

public:
    // Ids of the registry's actions; QML reads them as "MenuActionId".
    enum MenuActionId {
        ActionAbout = 10000,
        ActionSettings = 10001,
        ActionServiceSettings = 10002,
        ActionIncomingCallSettings = 10003,
        ActionOutgoingCallSettings = 10004,
        ActionShowMainWindow = 10005,
        ActionAddContact = 10006,
        ActionCallFirst = 10007,
        ActionCallSecond = 10008,
        ActionCallThird = 10009,
        ActionOptionFirstValue = 10010,
        ActionOptionSecondValue = 10011,
        ActionShowOfflineContacts = 10012,
        ActionShowProfilePictures = 10013,
        ActionSignOut = 10014,
        ActionExit = 10015,
        ActionHelp = 10016,
        ActionWebPortal = 10017,
        ActionAlwaysOnTop = 10018,
        ActionStartMeeting = 10019,
        ActionCopyMeetingLink = 10020,
        ActionEmailMeetingLink = 10021,
        ActionCopyGuestInvitation = 10022,
        ActionEmailGuestInvitation = 10023,
        ActionResetGuestLink = 10024,
        ActionChatHistoryEntry1 = 10025,
        ActionChatHistoryEntry2 = 10026,
        ActionChatHistoryEntry3 = 10027,
        ActionChatHistoryEntry4 = 10028,
        ActionChatHistoryEntry5 = 10029,
        ActionChatHistoryEntry6 = 10030,
        ActionChatHistoryEntry7 = 10031,
        ActionRoomChoiceFirst = 10032,
        ActionRoomChoiceSecond = 10033,
        ActionRoomChoiceThird = 10034,
        ActionRoomConfirmedFirst = 10035,
        ActionRoomConfirmedSecond = 10036,
        ActionCheckVoiceMail = 10037
    };
    Q_ENUM(MenuActionId)

    static constexpr int FirstActionId = ActionAbout;
    static constexpr int LastActionId = ActionCheckVoiceMail;

    // How the core tells the registry from other actions sources.
    static constexpr int RegistrySourceKind = 10;

    explicit ActionRegistry(QObject *parent);
    ~ActionRegistry() override;

    // Forward to the action; an unknown id changes nothing.
    void setActionVisible(int id, bool visible);
    void setActionEnabled(int id, bool enabled);

    // The action registered under id, or null when there is none. Looking up
    // never creates anything; every caller copes with null.
    QAction *action(int id) const;

    // The translated text of an action; an id outside the registry's range is
    // logged and gives an empty text.
    QString actionText(int id) const;

    // Sets every action's text again, in id order (after a language change).
    void retranslateActions();

    // Text naming an action id in log records; the bare number stands in for
    // an id without a key.
    static QString actionIdName(int id);

    // Adds the call entries to a menu: the third entry first, then the first
    // two, in a submenu of their own (the given one, else a new one) when
    // both are shown; then a separator. The first entry shown carries the
    // call shortcut.
    void fillCallSubmenu(QMenu *menu, QMenu *submenu = nullptr);

    // The contact-list options (order, offline contacts, profile pictures),
    // checked as the account's user keys 2, 0 and 1 say. Fills the given
    // menu, else a new one (a child of parent; without a parent it deletes
    // itself once hidden). Options that do not exist are left out.
    QMenu *buildOptionsMenu(QMenu *menu, QWidget *parent);

    // The whole application in one menu: calls, options, settings, help and
    // leaving. The caller owns it; the registry's base makes none.
    virtual QMenu *buildApplicationMenu() { return nullptr; }
    virtual QMenu *buildApplicationMenuAlt() { return nullptr; }

    // After sign-in: follows the account's configuration (attachToCore,
    // onConfigurationChanged) and binds the core commands through the UI
    // controller's binding factory; binding again replaces the old binding.
    void attachToCore(CoreAccount *coreContext);
    void onConfigurationChanged(CoreAccount *coreContext);
    void bindCoreCommands(CoreUiControllerBase *uiController);
    CoreCommandBinding *commandBinding() const { return m_commandBinding; }

    // CoreActionsSource
    QList<int> coreActions() const override { return m_coreActionIds; }
    int sourceKind() const override { return RegistrySourceKind; }
    QObject *companionObject() const override { return m_companionObject; }
    // Going inactive (sign-out) forgets the account.
    void setSourceActive(bool active) override;

signals:
    // The personal-room entries were worked out again; the flag: the own
    // contact meets on the Confera platform.
    void roomActionsUpdated(bool onConfera);

public slots:
    void onStateChanged(const QVariant &ignored = QVariant());
    void updateActionStates();
    void refreshInvitationEnabled();
    void setRoomActionsEnabled(bool on);
    void setServiceActionVisible(bool visible);
    // The contact list's order: by name (first) or by availability (second).
    void selectFirstOption();
    void selectSecondOption();

private:
    void insertAction(int id, RegistryAction *action);
    bool configurationFlag(int id) const;
    bool companionReady() const;
    void onServiceAvailabilityChanged();
    // The configuration rules of the entries (after attaching, and on every
    // change of the configuration).
    void applyConfiguration();
    void onConfigurationValueChanged();
    void forgetCoreContext();
    void setOptionValue(int value);

    QMap<int, QPointer<RegistryAction>> m_actions;
    const QList<int> m_coreActionIds;
    CoreCommandBinding *m_commandBinding = nullptr;
    QPointer<QObject> m_companionObject;
    QPointer<CoreAccount> m_coreContext;
    QPointer<CallServiceManager> m_serviceObject;
    QPointer<CoreRoom> m_personalRoom;
};

// The application's registry: adds the two whole-application menus.
class AppActionRegistry : public ActionRegistry
{
    Q_OBJECT

public:
    explicit AppActionRegistry(QObject *parent);
    ~AppActionRegistry() override;

    // A new parentless menu with a call and an options submenu; it deletes
    // itself once hidden.
    QMenu *buildApplicationMenu() override;
    // The same entries with the call entries and options inline and the
    // voice-mail call first; the caller deletes it.
    QMenu *buildApplicationMenuAlt() override;

private:
    void addCommonEntries(QMenu *menu);
};

// Makes the application's action registry with all of its actions; owner
// becomes its parent.
ActionRegistry *createAppActionRegistry(QObject *owner);
