#pragma once

// The call-settings menu of the main window and the states its button
// shows. Each entry switches one call service of the signed-in account (do
// not disturb, the call forwardings, remote office, the remote locations,
// simultaneous ring, the outgoing-call service) and follows what the
// provider holds; the settings entries ask to open the settings at the
// matching page, section and item. The entries exist only where the
// provider's configuration offers them and stay hidden until the service is
// there. All of them follow one binder, so that the account can disable the
// whole menu at once; the audio-device submenu stays usable.
//
// A meeting window has a reduced one of its own that holds only the
// audio-device submenu.

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class ActionStateBinder;
class CallService;
class CallServiceManager;
class CoreAccount;
class CoreConfiguration;
class MenuBarItem;
class MenuModel;
class TwoChoiceMenu;

class MenuNodeController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool disabledByCore READ disabledByCore NOTIFY disabledByCoreChanged)
    Q_PROPERTY(bool hasCallSettings READ hasCallSettings CONSTANT)
    Q_PROPERTY(bool remoteOfficeActive READ remoteOfficeActive NOTIFY remoteOfficeActiveChanged)
    Q_PROPERTY(bool remoteOfficeNumberEmpty READ remoteOfficeNumberEmpty NOTIFY remoteOfficeNumberChanged)
    Q_PROPERTY(bool callForwardAlwaysActive READ callForwardAlwaysActive NOTIFY callForwardAlwaysActiveChanged)
    Q_PROPERTY(bool doNotDisturbActive READ doNotDisturbActive NOTIFY doNotDisturbActiveChanged)
    Q_PROPERTY(bool outgoingCallServiceActive READ outgoingCallServiceActive NOTIFY outgoingCallServiceActiveChanged)
    Q_PROPERTY(bool voiceMessagingActive READ voiceMessagingActive NOTIFY voiceMessagingActiveChanged)
    Q_PROPERTY(bool noAnswerNumberOfRingsAreInvalid READ noAnswerNumberOfRingsAreInvalid NOTIFY
                   noAnswerNumberOfRingsAreInvalidChanged)
    Q_PROPERTY(QObject *menuModel READ menuModel CONSTANT)

public:
    // The client configuration ids that offer the menu and its entries.
    enum Configuration {
        CallSettingsMenu = 426,
        SettingsLinks = 427,
        RemoteLocations = 428,
        SimultaneousRing = 429,
        RemoteOffice = 430,
        CallForwarding = 431,
        ForwardAlways = 432,
        ForwardBusy = 433,
        ForwardNoAnswer = 434,
        ForwardNotReachable = 435,
        DoNotDisturb = 436,
        OutgoingService = 437,
        VoiceMessaging = 253
    };

    // mediaAudioHelper (a MediaAudioHelper) may be null.
    MenuNodeController(CoreAccount *context, QObject *mediaAudioHelper, QObject *parent = nullptr);
    ~MenuNodeController() override;
    // The reduced controller of a session's window: no account, only the
    // audio-device submenu and its separator (nothing without a helper).
    static MenuNodeController *MenuNodeControllerForSession(QObject *mediaAudioHelper, QObject *parent);

    bool disabledByCore() const { return m_disabledByCore; }
    bool hasCallSettings() const { return m_hasCallSettings; }
    bool remoteOfficeActive() const;
    bool remoteOfficeNumberEmpty() const;
    bool callForwardAlwaysActive() const;
    bool doNotDisturbActive() const;
    bool outgoingCallServiceActive() const;
    bool voiceMessagingActive() const;
    bool noAnswerNumberOfRingsAreInvalid() const;
    QObject *menuModel() const;
    MenuModel *model() const { return m_menuModel; }

    // The entries (null where the configuration offers none).
    MenuBarItem *dndItem() const { return m_dndItem; }
    MenuBarItem *callForwardingItem() const { return m_callForwardingItem; }
    MenuBarItem *locationsItem() const { return m_locationsItem; }
    MenuBarItem *remoteOfficeItem() const { return m_remoteOfficeItem; }
    MenuBarItem *simultaneousRingItem() const { return m_simultaneousRingItem; }
    MenuBarItem *outgoingServiceItem() const { return m_outgoingServiceItem; }
    MenuBarItem *incomingSettingsItem() const { return m_incomingSettingsItem; }
    MenuBarItem *outgoingSettingsItem() const { return m_outgoingSettingsItem; }
    // The call-forwarding kinds offered, in menu order.
    QList<int> forwardingKinds() const { return m_forwardingKinds; }
    ActionStateBinder *stateBinder() const { return m_stateBinder; }
    // The audio-device submenu, or null without an audio helper.
    TwoChoiceMenu *audioDeviceMenu() const { return m_audioDeviceMenu; }
    // Appends every entry of the menu, in order, to the target (the same
    // items: a menu bar's call-devices list shows them).
    void appendItemsTo(MenuModel *target) const;

signals:
    // Declaration order matters: the window forwards the sixth (index 5).
    void disabledByCoreChanged(bool disabled);
    void remoteOfficeActiveChanged(bool active);
    void callForwardAlwaysActiveChanged();
    void doNotDisturbActiveChanged(bool active);
    void outgoingCallServiceActiveChanged(bool active);
    void openSettingsRequested(int page, int section, int item = -1);
    void voiceMessagingActiveChanged(bool active);
    void noAnswerNumberOfRingsAreInvalidChanged();
    void remoteOfficeNumberChanged(const QString &number);
    // The texts of the entries were set again (language change).
    void menuTextsChanged();
    // Something the tooltip tells may have changed.
    void callSettingsTooltipChanged();

public slots:
    // Fills the entries from the services (again: the old entries and
    // connections go first).
    void connectServices();
    void onServiceChanged();
    void setDisabledByCore(bool value);
    void rebuildLocationsMenu();
    void updateLocationChecks();
    void toggleLocationOfSender();
    void openLocationsSettings();
    void toggleRemoteOffice();
    void openRemoteOfficeSettings();
    void openCallForwardingSettings();
    void rebuildSimultaneousRingMenu();
    void openSimultaneousRingSettings();
    void toggleSimultaneousRing();
    // One line per service that is on; empty when none is.
    Q_INVOKABLE QString getCallSettingsTooltip() const;
    // Sets the translated texts of the menu items again.
    void retranslate();

private:
    struct Bare {};
    // The common part of both kinds: the model and the audio helper.
    MenuNodeController(Bare, QObject *mediaAudioHelper, QObject *parent);
    void appendAudioDeviceMenu();
    CoreConfiguration *configuration() const;
    bool configurationFlag(int id) const;
    CallServiceManager *callServices() const;
    CallService *service(int kind) const;
    MenuBarItem *createEntry(bool checkable, bool hidden);
    MenuBarItem *appendChild(MenuModel *model, bool checkable);
    void appendSettingsEntry(MenuModel *model, void (MenuNodeController::*slot)());
    void showWhenFilled(MenuBarItem *item);
    void fillCallForwarding();
    void fillRemoteOffice();
    void keep(const QMetaObject::Connection &connection);
    void dropServiceConnections();
    // The locations' submenu is rebuilt on a later turn, once for all the
    // rows a change brings.
    void scheduleLocationsRebuild();
    bool someForwardingChecked() const;
    bool someLocationActive() const;
    bool simultaneousRingOnWithNumber() const;

    ActionStateBinder *m_stateBinder = nullptr;
    MenuModel *m_menuModel;
    QPointer<CoreAccount> m_coreContext;
    QPointer<MenuBarItem> m_dndItem;
    QPointer<MenuBarItem> m_callForwardingItem;
    QPointer<MenuBarItem> m_locationsItem;
    QPointer<MenuBarItem> m_remoteOfficeItem;
    QPointer<MenuBarItem> m_simultaneousRingItem;
    QPointer<MenuBarItem> m_outgoingServiceItem;
    QPointer<MenuBarItem> m_incomingSettingsItem;
    QPointer<MenuBarItem> m_outgoingSettingsItem;
    QPointer<QObject> m_mediaAudioHelper;
    QList<int> m_forwardingKinds;
    bool m_disabledByCore = false;
    bool m_hasCallSettings = false;
    bool m_settingsLinksEnabled = false;
    TwoChoiceMenu *m_audioDeviceMenu = nullptr;
    // What connectServices connected, so that a second run replaces it.
    QList<QMetaObject::Connection> m_serviceConnections;
    bool m_locationsRebuildPending = false;
};
