#pragma once

#include "commscore/CoreHandle.h"
#include "ui/framework/window/QmlWindow.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QFont>
#include <QItemSelection>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

class ActionRegistry;
class BadgeHandler;
class ClipboardHelper;
class Contact;
class CommsDragDropHandler;
class CommsSessionListModel;
class ContactMouseOverWindow;
class BlfWindow;
class CommunicationsWindowManager;
class CommunicationsWindowMenuActions;
class ConfigValueEntry;
class ContactSelectionHandler;
class ContextMenuHandler;
class CoreAccount;
class CoreActionItem;
class CoreActionsProvider;
class CoreActiveCommsFilter;
class CoreActiveCommunicationsModel;
class CoreConfiguration;
class CoreDialData;
class CoreDirectorySearchGroup;
class CoreRoom;
class CoreSecondSelectionTracker;
class CoreSelectionTracker;
class CoreSession;
class CreationViewSelectionWindow;
class CoreOrderProxy;
class CoreSettingValue;
class CoreSortProxy;
class CoreTimelineFilter;
class CoreTimelineModel;
class CoreWrapperModel;
class DialpadButtonsProxyModel;
class ErrorInfoModel;
class FocusHelper;
class ContactGroupsModel;
class LeftPaneButtonsModel;
class LeftPaneButtonsProxyModel;
class ListSelectionHandler;
class MenuBarHandler;
class MenuNodeController;
class MessageBoxDialog;
class NoticeBoxes;
class NormalGeometryKeeper;
class QSortFilterProxyModel;
class CoreObjectListModel;
class OwnPictureChanger;
class SearchManager;
class SelectionHandler;
class SelectionHandlerBase;
class SettingsModel;
class TimelineTabsModel;
class UiController;
class WebButtonHandler;
class WebButtonUiHelper;
class WebPopAction;

// The main window of the signed-in client. The application creates it after
// sign-in, connects its signals, calls publishContextProperties (which
// publishes the page's objects, restores the stored geometry and loads the
// page) and shows it; it deletes it on sign-out or quit, and the login
// window takes its place again. It receives, and does not own, the core
// session, the UI controller, the action registry, the communications window
// manager and the settings model; every list model, proxy, selection handler
// and helper it makes is its child.
//
// Without a signed-in account (a core session without one, or none at all)
// every step that needs the account is skipped with a log record: the window
// still builds, with empty lists.
//
// The page sees the window as rootWindow (its properties, invokables and
// signals below) and the context properties publishContextProperties sets.
// It also shows the signed-in user (name and own presence) and the account
// menu with Sign Out and Exit (registry actions 10014 and 10015).
//
// The window never closes through its close button: it is hidden, or
// minimised when the desktop has no system tray to bring it back from or the
// user listed the program as one that minimises on close. It stores its
// place and sizes when it goes. A ringing line brings it forward; when the
// last alert is over it goes back where it was.
class MainWindowController : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QObject *ownContact READ ownContact CONSTANT)
    Q_PROPERTY(int timelinefilterflag READ timelinefilterflag NOTIFY timelinefilterflagChanged)
    Q_PROPERTY(bool closeRequested READ closeRequested NOTIFY closeRequestedChanged)
    Q_PROPERTY(bool isSearchView READ isSearchView CONSTANT)
    Q_PROPERTY(bool myRoomReady READ myRoomReady CONSTANT)
    Q_PROPERTY(int callMode READ callMode NOTIFY callModeChanged)
    Q_PROPERTY(bool conferaConnected READ conferaConnected CONSTANT)
    Q_PROPERTY(bool xmppConnected READ xmppConnected NOTIFY xmppConnectedChanged)
    Q_PROPERTY(bool serviceAvailable READ serviceAvailable NOTIFY serviceAvailableChanged)
    Q_PROPERTY(bool contactsAvailable READ contactsAvailable CONSTANT)
    Q_PROPERTY(bool xmppError READ xmppError NOTIFY xmppErrorChanged)
    Q_PROPERTY(bool showOfflineContacts READ showOfflineContacts NOTIFY showOfflineContactsChanged)
    Q_PROPERTY(bool hasServiceItems READ hasServiceItems NOTIFY coreListsChanged)
    Q_PROPERTY(bool isEnhancedCallLogsEnabled READ isEnhancedCallLogsEnabled CONSTANT)
    Q_PROPERTY(QString lastDialedNumber READ lastDialedNumber CONSTANT)
    Q_PROPERTY(QObject *executiveCallContact READ executiveCallContact WRITE setExecutiveCallContact
                   NOTIFY executiveCallContactChanged)
    Q_PROPERTY(int maxWidthExcludingTabs READ maxWidthExcludingTabs CONSTANT)
    Q_PROPERTY(int leftAreaWidth READ leftAreaWidth WRITE setLeftAreaWidth NOTIFY leftAreaWidthChanged)
    Q_PROPERTY(int communicationAreaWidth READ communicationAreaWidth WRITE setCommunicationAreaWidth
                   NOTIFY communicationAreaWidthChanged)
    Q_PROPERTY(int executiveSelectorHeight READ executiveSelectorHeight CONSTANT)
    Q_PROPERTY(QAbstractItemModel *activeCommsFilter READ activeCommsFilterModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *leftpaneButtonsSorted READ leftpaneButtonsSortedModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *leftpaneButtonsModel READ leftpaneButtonsModelObject CONSTANT)
    Q_PROPERTY(QAbstractItemModel *timelinetabsSorted READ timelinetabsSorted CONSTANT)
    Q_PROPERTY(QAbstractItemModel *timelinetabsModel READ timelinetabsModelObject CONSTANT)
    Q_PROPERTY(QAbstractItemModel *eventSourceModel READ eventSourceModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *dialpadButtonsModel READ dialpadButtonsModelObject CONSTANT)
    Q_PROPERTY(QAbstractItemModel *tabbedCommunicationsModel READ tabbedCommunicationsModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *communicationsModel READ communicationsModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel *executivesModel READ executivesModel CONSTANT)
    Q_PROPERTY(QObject *executivesSearchManager READ executivesSearchManager CONSTANT)
    Q_PROPERTY(QObject *callSettingsToolbarHelper READ callSettingsToolbarHelper CONSTANT)
    Q_PROPERTY(QObject *commsSessionUiHelper READ commsSessionUiHelper CONSTANT)
    Q_PROPERTY(QObject *configXml READ configXml CONSTANT)
    Q_PROPERTY(QObject *settingsModel READ settingsModelObject CONSTANT)
    Q_PROPERTY(QObject *hubUrlLoader READ hubUrlLoader CONSTANT)
    Q_PROPERTY(bool hubEnabled READ hubEnabled NOTIFY hubEnabledChanged)
    // The address of the messaging service's home hub page (view 2); empty
    // when the provider offers none.
    Q_PROPERTY(QString serviceHomeHubAddress READ serviceHomeHubAddress NOTIFY serviceHomeHubAddressChanged)
    Q_PROPERTY(bool singleClickMode READ singleClickMode NOTIFY singleClickModeChanged)
    Q_PROPERTY(bool showFavoriteConversationsOnTop READ showFavoriteConversationsOnTop
                   NOTIFY showFavoriteConversationsOnTopChanged)
    Q_PROPERTY(bool isDarkModeEnabled READ isDarkModeEnabled NOTIFY isDarkModeEnabledChanged)
    Q_PROPERTY(bool enableMessagingPreview READ enableMessagingPreview CONSTANT)
    Q_PROPERTY(QString webCachePath READ webCachePath CONSTANT)
    Q_PROPERTY(QString formCommunicationTitleChangeProperty READ formCommunicationTitleChangeProperty CONSTANT)
    Q_PROPERTY(QDateTime coreTimestamp READ coreTimestamp CONSTANT)
    Q_PROPERTY(bool showNordicPresenceDialog READ showNordicPresenceDialog WRITE setShowNordicPresenceDialog
                   NOTIFY showNordicPresenceDialogChanged)
    Q_PROPERTY(QAbstractItemModel *recentNumbersModel READ recentNumbersModel CONSTANT)
    Q_PROPERTY(int numberOfActiveCommunications READ numberOfActiveCommunications CONSTANT)
    // The signed-in user as the page's header shows it; empty once the
    // account is gone.
    Q_PROPERTY(QString ownDisplayName READ ownDisplayName CONSTANT)
    Q_PROPERTY(QString ownUserName READ ownUserName CONSTANT)
    Q_PROPERTY(QString ownInitials READ ownInitials CONSTANT)
    // The own presence: a PresenceState::State, its text and the style
    // colour name of its mark.
    Q_PROPERTY(int ownPresenceState READ ownPresenceState NOTIFY ownPresenceChanged)
    Q_PROPERTY(QString ownPresenceText READ ownPresenceText NOTIFY ownPresenceChanged)
    Q_PROPERTY(QString ownPresenceColorName READ ownPresenceColorName NOTIFY ownPresenceChanged)
    // The own picture: the avatar's key and revision, and changeFile for
    // the picture the page's dialog chose (an OwnPictureChanger).
    Q_PROPERTY(QObject *ownPicture READ ownPictureObject CONSTANT)
    // Whether the window is wide enough to show its sessions as tabs beside
    // the lists; a narrower one opens them in windows of their own.
    Q_PROPERTY(bool tabAreaShown READ isTabAreaShown NOTIFY tabAreaShownChanged)

public:
    static constexpr int MaxWidthExcludingTabs = 404;
    // The least room beside the lists that the tab area takes.
    static constexpr int MinimumTabAreaWidth = 360;
    static constexpr int ExecutiveSelectorHeight = 28;
    static constexpr int DefaultCommunicationAreaWidth = 672;
    // What getScreenSize and getUsableScreenSize answer without a screen.
    static constexpr int NoScreenSize = 0xffffff;
    // The timeline filters the window treats specially (TimelineEntry kinds).
    enum TimelineFilter { CallFilter = 0, ChatFilter = 1, VoiceMailFilter = 2 };

    // communicationsWindowManager may be null. alwaysOnTop is the
    // application's always-on-top choice for the main window.
    MainWindowController(CoreSession *coreSession, UiController *uiController,
                         ActionRegistry *actionRegistry,
                         CommunicationsWindowManager *communicationsWindowManager,
                         SettingsModel *settingsModel, bool alwaysOnTop, QWindow *parent = nullptr);
    ~MainWindowController() override;

    static QString pageUrl();

    // Publishes the page's objects, restores the stored geometry and loads
    // the page; false when the page could not be loaded (the window then
    // stays empty).
    Q_INVOKABLE bool publishContextProperties();
    // Shows the window for the first time: maximised when it was stored
    // maximised, otherwise at its placed geometry.
    void showInStoredState();

    // Properties.
    QObject *ownContact() const;
    int timelinefilterflag() const { return m_timelineFilter; }
    bool closeRequested() const { return m_closeRequested; }
    bool isSearchView() const;
    bool myRoomReady() const;
    int callMode() const { return m_callMode; }
    bool conferaConnected() const;
    bool xmppConnected() const;
    bool serviceAvailable() const;
    bool contactsAvailable() const;
    bool xmppError() const { return m_xmppError; }
    bool showOfflineContacts() const { return m_showOfflineContacts; }
    // The list option that follows hub access in the settings.
    bool listOption() const { return m_listOption; }
    bool hasServiceItems() const;
    bool isEnhancedCallLogsEnabled() const;
    QString lastDialedNumber() const;
    QObject *executiveCallContact() const;
    void setExecutiveCallContact(QObject *contact);
    int maxWidthExcludingTabs() const { return MaxWidthExcludingTabs; }
    int leftAreaWidth() const { return m_leftAreaWidth; }
    void setLeftAreaWidth(int width);
    int communicationAreaWidth() const { return m_communicationAreaWidth; }
    void setCommunicationAreaWidth(int width);
    int executiveSelectorHeight() const { return ExecutiveSelectorHeight; }
    QAbstractItemModel *activeCommsFilterModel() const;
    QAbstractItemModel *leftpaneButtonsSortedModel() const;
    QAbstractItemModel *leftpaneButtonsModelObject() const;
    QAbstractItemModel *timelinetabsSorted() const;
    QAbstractItemModel *timelinetabsModelObject() const;
    QAbstractItemModel *eventSourceModel() const { return m_eventSourceModel; }
    QAbstractItemModel *dialpadButtonsModelObject() const;
    // The window manager's tabs of the main window and its list of every
    // session; null without a manager.
    QAbstractItemModel *tabbedCommunicationsModel() const;
    QAbstractItemModel *communicationsModel() const;
    QAbstractItemModel *executivesModel() const;
    QObject *executivesSearchManager() const;
    QObject *callSettingsToolbarHelper() const;
    QObject *commsSessionUiHelper() const;
    QObject *configXml() const;
    QObject *settingsModelObject() const;
    SettingsModel *settingsModel() const;
    QObject *hubUrlLoader() const;
    bool hubEnabled() const { return m_hubEnabled; }
    QString serviceHomeHubAddress() const;
    bool singleClickMode() const;
    bool showFavoriteConversationsOnTop() const;
    bool isDarkModeEnabled() const;
    bool enableMessagingPreview() const { return false; }
    QString webCachePath() const;
    QString formCommunicationTitleChangeProperty() const { return QString(); }
    QDateTime coreTimestamp() const;
    bool showNordicPresenceDialog() const { return m_showNordicPresenceDialog; }
    void setShowNordicPresenceDialog(bool open);
    QAbstractItemModel *recentNumbersModel() const;
    int numberOfActiveCommunications() const;

    QString ownDisplayName() const;
    QString ownUserName() const;
    QString ownInitials() const;
    int ownPresenceState() const;
    QString ownPresenceText() const;
    QString ownPresenceColorName() const;
    QObject *ownPictureObject() const;

    // The initials of a caller's picture (OutsideText::initials): none for
    // a name without a letter (a number), whose picture is the default one.
    Q_INVOKABLE QString callerInitials(const QString &name) const;
    // The text and the style colour name of a presence state.
    static QString presenceText(int state);
    static QString presenceColorName(int state);
    // presenceColorName for the page.
    Q_INVOKABLE QString stateColorName(int state) const { return presenceColorName(state); }

    // Plain accessors for the rest of the program.
    MenuBarHandler *menuBarHandler() const { return m_menuBarHandler; }
    CoreTimelineModel *timelineModel() const { return m_timelineModel; }
    // The same model for the menu bar, which finds the window by its
    // interface and reaches the model's operations through it.
    Q_INVOKABLE QObject *timelineModelObject() const;
    SearchManager *mainWindowSearchManager() const { return m_mainWindowSearchManager; }
    // The history entries a deletion takes: those chosen among the search's
    // results while they show, else those chosen in the history list.
    QList<QObject *> selectedHistoryEntries() const;
    CoreSecondSelectionTracker *secondSelectionTracker() const { return m_secondSelectionTracker; }
    CoreSelectionTracker *selectionTracker() const { return m_selectionTracker; }
    CoreActionsProvider *actionsProvider() const { return m_actionsProvider; }
    CoreDialData *dialData() const { return m_dialData; }
    SelectionHandler *activeSelectionHandler() const { return m_activeSelectionHandler; }
    ListSelectionHandler *conversationSelectionHandler() const { return m_conversationSelectionHandler; }
    MessageBoxDialog *callConfirmationBox() const;
    bool isMainWindowFocused() const { return m_mainWindowFocused; }
    // The hover card of a session page's participant (or contact).
    void showParticipantMouseOver(QObject *object, bool isParticipant);
    ContactMouseOverWindow *contactHoverCard() const { return m_contactHoverCard; }
    // The objects behind the page, for the application and the tests.
    LeftPaneButtonsModel *leftpaneButtonsModel() const { return m_leftpaneButtonsModel; }
    TimelineTabsModel *timelinetabsModel() const { return m_timelinetabsModel; }
    CoreWrapperModel *mainWindowBaseModel() const { return m_mainWindowBaseModel; }
    ContactGroupsModel *contactGroupsModel() const { return m_contactGroupsModel; }
    CoreWrapperModel *proxyTimelineModel() const { return m_proxyTimelineModel; }
    CoreTimelineFilter *timelineFilterModel() const { return m_timelineFilterModel; }
    CoreOrderProxy *contactsProxy() const { return m_contactsProxy; }
    CoreSortProxy *directoryProxy() const { return m_directoryProxy; }
    ListSelectionHandler *timelineSelectionHandler() const { return m_timelineSelectionHandler; }
    ContactSelectionHandler *contactSelectionHandler() const { return m_contactSelectionHandler; }
    CoreDialData *voiceMailItem() const { return m_voiceMailItem; }
    BadgeHandler *badgeHandler() const { return m_badgeHandler; }

    // The voice-mail number for a UI language from client configuration 110
    // (pairs of language code and number): the first non-empty number of
    // the language, else the first non-empty number; empty for none.
    static QString voiceMailNumberFor(const QVariant &configuration, const QString &language);

    // Geometry.
    Q_INVOKABLE QSize getScreenSize() const;
    Q_INVOKABLE QSize getUsableScreenSize() const;
    Q_INVOKABLE qint64 getCurrentScreen() const;
    // The height the page is laid out for: the window's first height and
    // its minimum wherever the screen has room for it.
    Q_INVOKABLE int getMinimumHeight() const;
    // The least height the page can work in: the header, the menu bar, the
    // search field and a few rows of the list (the left pane and the list
    // scroll).
    int compactMinimumHeight() const;
    // The sizes getScreenSize and getUsableScreenSize answer for a screen
    // (NoScreenSize by NoScreenSize for none).
    static QSize screenSizeOf(const QScreen *screen);
    static QSize usableScreenSizeOf(const QScreen *screen);
    // getMinimumHeight() high, or as high as the available area of the
    // window's screen allows (less the window's frame), down to
    // compactMinimumHeight().
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    // Calls the page's windowResized before the base applies the value.
    void setQuickValueAndNotify(int value) override;

    // Call-menu lookups (calls of the main window).
    Q_INVOKABLE QObject *getCallMenuAction(QObject *session, int actionId);
    Q_INVOKABLE QString getCallActionIcon(QObject *session, int actionId);
    Q_INVOKABLE QList<QObject *> getCallSubMenu(QObject *session, int actionId);
    Q_INVOKABLE QString getMyRoomToolTip();
    Q_INVOKABLE QObject *getWebButtonHandler(int index) const;
    Q_INVOKABLE QObject *getWebButtonUiHelper(int index) const;
    Q_INVOKABLE int imageWidth(const QString &source);

signals:
    void webButtonCommandRequested(const QString &command);
    void timelinefilterflagChanged(int filter);
    void closeRequestedChanged();
    void textRequested(const QString &text);
    void menuCommandForwarded();
    void callFilterSelected();
    void voiceMailRefreshRequested();
    void voiceMailFilterSelected();
    void leavingSettingsTab();
    void callModeChanged();
    void xmppConnectedChanged();
    void serviceAvailableChanged();
    void xmppErrorChanged();
    void showOfflineContactsChanged();
    void listOptionChanged(bool on);
    void coreListsChanged();
    void dialpadText(const QString &text);
    void forceToShowDialpad();
    void viewModeChangeRequested();
    void contactsChanged();
    void selectActiveRowRequested();
    void executiveCallContactChanged();
    void changeAvatar();
    void coreItemUpdated();
    void openSettingsRequested(int page, int section = -1, int item = -1);
    void leftAreaWidthChanged(int width);
    void communicationAreaWidthChanged(int width);
    void tabAreaShownChanged(bool shown);
    void hubEnabledChanged();
    void serviceHomeHubAddressChanged();
    void mainWindowFocusedChanged(bool focused);
    void singleClickModeChanged(bool singleClickMode);
    void showFavoriteConversationsOnTopChanged();
    void isDarkModeEnabledChanged();
    void shortcutGroupAActivated();
    void shortcutGroupBActivated();
    QDateTime timestampRequested();
    void showNordicPresenceDialogChanged(bool open);
    void activeViewReady(int view);
    void callHistoryViewActiveChanged(bool active);
    void ownPresenceChanged();

public slots:
    void showMessages();
    void showContactsView();
    void showCallHistory();
    void onSingleClickModeChanged();
    void markCloseRequested();
    void updateVoiceMailMessagesCount(const QVariant &count, const QVariant &second = QVariant());
    void showConferaHomeHubView();
    void showDirectoryView();
    void showDialpad();
    void showDialpadWithNumber(const QString &number);
    // The dial pad with a number, leaving the window as it is (a window
    // that starts minimised keeps a number that came before sign-in).
    void putNumberIntoDialpad(const QString &number);
    void showWebView(int buttonIndex);
    void showHubView();
    void showSettingsView();
    void setActionsProviderMode(int mode);
    void setCallMode(int mode);
    void showBlfWindow();
    void startSearchFromMenu();
    void fetchCallLogs();
    void attachPresenceSettingsEntry();
    void clearSearchField();
    void copyMyRoomInfoA();
    void onActionTriggered(const QString &action);
    void setFilterForTimelineTab(int index);
    void setTimelineFilter(int filter);
    void openCreationTabFromPopup(int mode);
    void showNewTabButtonPopup(const QPoint &anchor);
    void destroyWindow();
    void openCreationTabMode0();
    void openCreationTabMode1();
    void openCreationTabMode2();
    // A space's creation tab with the people (core contacts; other values
    // are skipped) and the texts (joined by blanks) as its name: what the
    // page asks for when contacts are dropped on its "new" button. Nothing
    // when the provider offers no spaces.
    void openCreationTabWithParticipants(const QVariantList &first, const QVariantList &second);
    // Whether the provider offers spaces, so that a space's creation tab
    // can finish.
    bool spacesOffered() const;
    void applyToSelectedContactsA(int value);
    void applyToSelectedContactsB(int value);
    void deleteSelectedContacts();
    bool setAlwaysOnTopAndRemember(bool onTop = true);
    void startMyRoom();
    // Asks the provider to call the user on the account's own address
    // (Request a Call); logged when the account takes no call requests.
    void requestCoreCall();
    void clearActiveSelection(int ignored = 0);
    void deleteVoiceMails();
    // The call history with one of its lists (a TimelineFilter).
    void showCallHistoryWithFilter(int filter);
    // The history commands of the menu bar that delete every call or
    // voice mail, each asked first (marking as seen goes to the timeline
    // model itself).
    void clearCallHistory();
    void clearVoiceMailHistory();
    // Send File of the menu bar: the main window has no file to send, so
    // the command reaches it and does nothing.
    void ignoreSendFile();
    void handleVoicemailDeleteKeyAction(int key);
    void onCallAsExecutiveChosen(QObject *item);
    void onMessagingStateChanged(QObject *connection);
    void applyStoredSettingToWebButtons();
    void openBlfWindow(bool open);
    void confirmAndCallNumber(const QString &number, bool *accepted = nullptr, bool ask = false);
    void dialNumber(const QString &number);
    void refreshFilterModels();
    // An add-in changed what the selected rows stand for: the core's
    // selection trackers read the rows selected now again (a typed number
    // stays with them).
    void refreshSelectionView();
    void loadUrlInRootView(const QString &url);
    // Sets a property the page's root item declares; the core sets no
    // property the page does not have (logged, level 3).
    void setRootObjectProperty(const QString &name, const QVariant &value);
    void crossLaunchRoom();
    void setHubEnabled(bool enabled);
    void setMainWindowFocused(bool focused);
    void setTimelineRefreshSuspended(bool suspended);
    // Opens a web tab for an http or https address; a window too narrow
    // for its tab area widens to show it, as far as its screen allows.
    void openWebTab(const QString &url);
    // Single-click mode shows the settings as a tab; the settings page
    // closes it again when the settings view is left.
    void openSettingsTab();
    void rememberAlertState();
    void raiseForAlert(const QString &sessionId, bool *raised = nullptr);
    void clearAlertState();
    void onAlertingSessionChanged(const QString &sessionId);
    void restoreAfterAlert(const QString &sessionId);
    void openPresenceSettingsSection17();
    void openAdvancedPresence();
    void checkVoiceMails();
    void openCreationTabMode3();
    void onContactsChanged(int change = 0);
    void setShowOfflineContacts(bool show);
    // Keeps the list option, tells it, and sorts and refreshes the contacts.
    void setListOption(bool on);
    void onActiveViewChanged(int view);
    void onSearchSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    // Remembers the contact of the list's current row, for the way back to
    // the contacts.
    void onContactCurrentIndexChanged();
    // A search result asks for its conversation.
    void onSearchConversationRequested(const QString &conversationId, const QList<Contact *> &contacts);
    void onSearchConversationGone(const QString &conversationId);
    void onActiveSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void onTimelineSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void onConversationSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void onDeleteVoiceMailsConfirmed();
    void showNoticeA();
    void showNoticeB();
    void activateWindowFromCore();
    void openPresenceSettingsSection18();
    void forwardSearchSelectionToCore();
    void onCoreItemChanged(QObject *item);
    void openCreationTabMode4();
    void copyMyRoomInfoB();
    void copyMyRoomInfoC();
    void copyMyRoomInfoD();
    void copyMyRoomInfoE();
    void showMyRoomNotice();
    void onAlertingEnded();
    void onAlwaysOnTopChanged(bool onTop);
    void onFullscreenChanged();
    void requestEmptyText();
    void onMenuBindingNotified(int value);
    void initExecutivesSearch();
    void applyDarkMode();
    void updateActiveCommsFilterMode();
    void openConferaChat(const QString &conversationId, const QString &messageId);
    void openConferaItem(const QString &first, const QString &second);
    void handleSessionEvent(const QVariant &item);
    void handleDefaultAction();
    void triggerDefaultAction(const QString &ignored = QString(), bool ignoredFlag = false);
    void nextContact();
    void prevContact();
    void openSelection();
    void selectFirst();
    void triggerDeleteAction(int key);
    // Triggers registry action 10014 (sign out); nothing without a registry.
    void triggerSignOut();
    void showContactMouseOver(const QVariant &contact);
    void showChatContactMouseOver(const QVariant &contact, const QString &chatMessage,
                                  const QString &timestamp, bool isArchivedConversation = false,
                                  bool isMyRoom = false);
    void showSpaceMouseOver(const QVariant &group, const QString &chatMessage, const QString &timestamp,
                            bool isArchivedConversation = false, bool isConferaSpace = true);
    void hideContactMouseOver();
    // The card of a row asked for by the keyboard: beside `position`
    // (window coordinates) rather than the pointer.
    void showContactMouseOverAt(const QVariant &contact, const QString &chatMessage,
                                const QString &timestamp, const QPoint &position);
    // The pointer left the row of the card: the card waits for it a moment.
    void releaseContactMouseOver();
    // The core asks for a contact's details ("Contact Details" of a contact
    // menu): the contact's card shows, extended, beside the pointer.
    void showContactDetails(Contact *contact);
    void setDialpadLastDialedNumber(const QString &number);
    void setEmailAddressForConferaChat(const QString &address);
    // Opens a chat with an e-mail address typed in the search field; a text
    // that is no e-mail address is ignored.
    void chatWithAddress(const QString &address);
    // Triggers registry action 10015 (exit); nothing without a registry.
    void triggerExit();
    // Shows the account menu (Sign Out, Exit) at a point of the window.
    void openAccountMenu(const QPoint &position);
    // The presence helper's settings entry: the presence page of the settings.
    void openPresenceSettings();

protected:
    bool canClose() override;

private:
    // The number the dial pad holds, when it holds one, is the target of the
    // window's actions again.
    void retargetDialpadNumber();
    // The identity to call as with that contact id, or null.
    Contact *callAsIdentity(int contactId) const;

    // Construction steps, in the order the constructor runs them.
    void connectCoreContextSources(bool configuration384);
    void createToolbarAndLeftPane();
    void createSingleClickSetting(bool configuration384, bool configuration157);
    void createWebButtons();
    void connectAlertsAndManager();
    // Each session's tear-off ends the remembered alert state.
    void connectSessionsToAlertState(CommsSessionListModel *sessions, int first, int last);
    void createActiveCommunications();
    void createContactLists();
    // Orders the contact list as the user chose: by availability, or by name.
    void applyContactListOrder();
    void createTimeline();
    void initVoiceMailItem();
    void initCoreHelpers();
    void createSearch();
    void createDirectory();
    void connectTimelineSources();
    void createTimelineTabs();
    void createTimelineProxy();
    void createBadgesAndErrors();
    void createLeftPaneSorting();
    void pointBaseModelAtActiveView();
    void createMenusAndStyle();
    void applyDefaultTimelineFilter();
    void restoreShowOfflineContacts();

    // Steps that the views share.
    int activeView() const;
    void switchView(int view, int index = 0);
    void showBaseModelSource(QAbstractItemModel *source, QItemSelectionModel *selection);
    void markTimeAndRefreshTimeline();
    // Calls a function of the page's root item by name; false, with a
    // warning, when the page lacks it or the call failed.
    bool invokePageFunction(const char *name);

    // Commands, own room, web buttons, hub and presence dialogs.
    void connectRegistryActions();
    void wireMenuHandler();
    // The own picture's changer; a failed change shows its text in a box.
    void createOwnPicture();
    void onOwnPictureFinished(bool changed, const QString &errorText);
    void createMenuBar();
    void updateTabAreaShown();
    // Widens a window too narrow for its tab area to show it (not while
    // hidden, minimized, maximized or full screen, nor past its screen).
    void widenToShowTabArea();

public:
    bool isTabAreaShown() const { return m_tabAreaShown; }

private:
    void createHubLoader();
    void createFavoritesAndDarkModeSettings();
    void registerShortcuts();
    void createCreationPopup();
    // Connects a registry action's triggered signal; false (without a log)
    // when the registry lacks the action.
    template <typename Slot>
    bool connectRegistryAction(int id, Slot slot, Qt::ConnectionType type = Qt::AutoConnection);
    ClipboardHelper *ensureClipboardHelper();
    // The room of the user's own contact, or null.
    CoreRoom *ownRoom() const;

    void createTimelineFilterModel(int filter);
    // Local setting 61, or the default language when none was chosen.
    static QString uiLanguage();
    // New dial data of the core in number mode (the caller owns it); null
    // without an account or when the core makes none.
    CoreDialData *createNumberDialData() const;
    CoreConfiguration *configuration() const;
    bool configurationFlag(int id) const;
    void triggerRegistryAction(int id);
    QSize maximumWindowSize() const;
    void readStoredGeometry();
    void placeWindow();
    // Whether the placement can put the rectangle on a screen without
    // showing the window first (with several screens it always can).
    static bool fitsAScreen(const QRect &rectangle);
    void storeGeometry();
    int numberOfCommunicationRows() const;
    // Asks the timeline to delete the entries whose ids the box carries.
    void deleteEntriesListedOn(QObject *box);
    // A Yes/No question before something is deleted for good (Enter
    // answers No); null, logged, when no box could be opened.
    MessageBoxDialog *askBeforeDeleting(const QString &question);
    // Asks, and runs the timeline model's operation on Yes only.
    void clearAfterAsking(const QString &question, void (CoreTimelineModel::*clear)());

    // Hover cards.
    void createContactHoverCard();

    UiController *m_uiController = nullptr;
    CommunicationsWindowManager *m_communicationsWindowManager = nullptr;
    ContactSelectionHandler *m_contactSelectionHandler = nullptr;
    ListSelectionHandler *m_conversationSelectionHandler = nullptr;
    ListSelectionHandler *m_timelineSelectionHandler = nullptr;
    SelectionHandler *m_activeSelectionHandler = nullptr;
    CoreActionsProvider *m_actionsProvider = nullptr;
    CoreActionsProvider *m_voiceMailActions = nullptr;
    SearchManager *m_mainWindowSearchManager = nullptr;
    SearchManager *m_executivesSearchManager = nullptr;
    CoreSession *m_coreSession = nullptr;
    QPointer<CoreAccount> m_coreContext;
    QPointer<ActionRegistry> m_actionRegistry;
    // The contact whose row was current last; kept through the view switch
    // that clears the selection.
    QPointer<QObject> m_lastSelectedContact;
    int m_callMode = 0;
    bool m_closeRequested = false;
    bool m_messagingConnected = false;
    bool m_xmppError = false;
    bool m_showOfflineContacts = true;
    bool m_listOption = false;
    CoreOrderProxy *m_contactsProxy = nullptr;
    // The stored order of the contact list (by name or by availability).
    CoreSettingValue *m_contactOrderSetting = nullptr;
    CoreDirectorySearchGroup *m_directoryGroup = nullptr;
    CoreSortProxy *m_directoryProxy = nullptr;
    CoreSortProxy *m_directorySecondProxy = nullptr;
    CoreWrapperModel *m_mainWindowBaseModel = nullptr;
    // The service's conversation list of view 0; no one provides it, so
    // view 0 shows an empty list.
    QAbstractItemModel *m_conversationSourceModel = nullptr;
    CoreActiveCommsFilter *m_activeCommsFilter = nullptr;
    // The font of the initials in the rows of the calls under way, loaded
    // with the window and held while it lives.
    QFont m_callRowInitialsFont;
    CoreWrapperModel *m_activeModel = nullptr;
    CoreWrapperModel *m_proxyTimelineModel = nullptr;
    CoreTimelineModel *m_timelineModel = nullptr;
    CoreTimelineFilter *m_timelineFilterModel = nullptr;
    TimelineTabsModel *m_timelinetabsModel = nullptr;
    QSortFilterProxyModel *m_timelinetabsSorted = nullptr;
    LeftPaneButtonsModel *m_leftpaneButtonsModel = nullptr;
    LeftPaneButtonsProxyModel *m_leftpaneButtonsSorted = nullptr;
    QAbstractItemModel *m_eventSourceModel = nullptr;
    int m_timelineFilter = ChatFilter;
    BadgeHandler *m_badgeHandler = nullptr;
    ErrorInfoModel *m_errorInfoModel = nullptr;
    DialpadButtonsProxyModel *m_dialpadButtonsModel = nullptr;
    CoreHandle m_directoryGroupRef;
    CoreDialData *m_voiceMailItem = nullptr;
    MenuNodeController *m_callSettingsToolbarHelper = nullptr;
    MenuBarHandler *m_menuBarHandler = nullptr;
    ContextMenuHandler *m_menuHandler = nullptr;
    OwnPictureChanger *m_ownPictureChanger = nullptr;
    WebButtonHandler *m_webButtonHandlers[4] = {nullptr, nullptr, nullptr, nullptr};
    QPointer<SettingsModel> m_settingsModel;
    int m_leftAreaWidth = MaxWidthExcludingTabs;
    bool m_tabAreaShown = false;
    int m_communicationAreaWidth = DefaultCommunicationAreaWidth;
    bool m_hubEnabled = false;
    bool m_mainWindowFocused = true;
    ConfigValueEntry *m_singleClickModeSetting = nullptr;
    ConfigValueEntry *m_favoritesOnTopSetting = nullptr;
    ConfigValueEntry *m_darkModeSetting = nullptr;
    bool m_showNordicPresenceDialog = false;
    CoreActiveCommunicationsModel *m_activeCommunicationsModel = nullptr;
    // Whether voiceMailRefreshRequested reaches the timeline model now.
    bool m_timelineRefreshConnected = false;
    // Whether the user chose an entry of the call list since it was last
    // marked seen: only a list that was read marks its calls seen.
    bool m_callListRead = false;
    // Children made when the page's objects are published.
    CommsDragDropHandler *m_commsDragDropHandler = nullptr;
    FocusHelper *m_focusHelper = nullptr;
    // The Contacts view's groups, made with the page's other objects.
    ContactGroupsModel *m_contactGroupsModel = nullptr;
    bool m_badgeProviderAdded = false;
    // Read before the page loads, applied after it.
    QPoint m_storedPosition;
    QSize m_storedSize;
    bool m_storedMaximised = false;
    // The geometry stored at sign-out while the window is maximised.
    NormalGeometryKeeper *m_normalGeometry = nullptr;

    // Calls and selection: the two trackers the core's actions and menus
    // act on, the dial target, and the open call confirmation.
    CoreSelectionTracker *m_selectionTracker = nullptr;
    CoreSecondSelectionTracker *m_secondSelectionTracker = nullptr;
    CoreDialData *m_dialData = nullptr;
    QPointer<MessageBoxDialog> m_callConfirmationBox;
    // Calls and selection: helpers.
    void initActionsProvider();
    void openCallConfirmation(CoreActionItem *item);
    void openCreationTab(int mode, const QList<QObject *> &objects = {}, const QString &text = QString());
    void refreshEventSourceModel();
    CommunicationsWindowMenuActions *callMenuActionsOf(QObject *session) const;
    // The second tracker follows a timeline or conversation list's change.
    void followEntrySelection(SelectionHandlerBase *handler, const QItemSelection &selected,
                              const QItemSelection &deselected);

    // Commands, own room, web buttons, hub and presence dialogs.
    QPointer<ClipboardHelper> m_clipboardHelper;
    WebButtonUiHelper *m_webButtonUiHelpers[4] = {nullptr, nullptr, nullptr, nullptr};
    WebPopAction *m_hubUrlLoader = nullptr;
    CoreObjectListModel *m_recentNumbersModel = nullptr;
    CreationViewSelectionWindow *m_creationViewSelectionWindow = nullptr;

    // The hover card over the window's lists.
    ContactMouseOverWindow *m_contactHoverCard = nullptr;

    // Alerts, focus, always-on-top, closing and the window-base answers.
public:
    // Whether the window was minimised when a session first asked for it
    // without a ringing line, whether it was minimised or hidden when a
    // line started to ring, and the session of the first.
    bool wasMinimisedBeforeAlert() const { return m_minimisedBeforeAlert; }
    bool wasHiddenWhenAlerted() const { return m_hiddenWhenAlerted; }
    QString alertingSessionId() const { return m_alertingSessionId; }
    // The timeline's notice boxes; null without client configuration 153.
    NoticeBoxes *noticeBoxes() const { return m_noticeBoxes; }
    // The help topic of what the window shows: the active view's topic, or
    // the shown settings page's in the settings view.
    QString contextTopic() const;
    QString helpTopic() const override;
    // Whether the core holds pending events (its event-source model of
    // kind 17 has rows).
    bool hasCoreEvents() const override;
    // The always-on-top setter remembers the choice (setAlwaysOnTopAndRemember).
    bool setAlwaysOnTop(bool on) override;
    // The file that asks for the close button to minimise the window, and
    // whether it names the program (the first of the arguments) on a line.
    static QString closeToMinimiseFilePath();
    static bool closeToMinimiseListed(const QString &filePath, const QStringList &arguments);

public slots:
    // Unless a line alerts, sets what wasMinimisedBeforeAlert answers.
    void resetAlertMinimised(bool value);

protected:
    bool event(QEvent *event) override;

private:
    // Whether the core context reports an alerting line.
    bool isLineAlerting() const;
    bool isMinimisedOrHidden() const;
    void createNoticeBoxes();

    NoticeBoxes *m_noticeBoxes = nullptr;
    bool m_minimisedBeforeAlert = false;
    bool m_hiddenWhenAlerted = false;
    QString m_alertingSessionId;
    // The busy-lamp-field window, made by openBlfWindow and deleted with
    // the controller; placeBlfWindow puts it beside the main window and
    // answers whether it lies over the main window.
    bool placeBlfWindow();
    QPointer<BlfWindow> m_blfWindow;

public:
    BlfWindow *blfWindow() const;
};
