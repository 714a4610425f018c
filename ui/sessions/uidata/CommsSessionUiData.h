#pragma once

#include "ui/sessions/tabs/TabData.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QUrl>
#include <QVariant>

class CommsSessionUiHelper;
class Contact;
class CoreMapWriter;
class QAbstractItemModel;
class ContactCardData;
class CoreAttentionState;
class MenuBarHandler;
class MenuModel;
class MenuNodeController;
class QMenu;
class Call;
class CommunicationSession;
class ShareBase;
class CommunicationsWindowMenuActions;
class CoreActionsProvider;
class MessageBoxDialog;
class QWindow;
class TextFieldActionsHandler;
class ShareControlPanelWindow;
class ShareSelectorWindow;
class SmileySelectorWindow;
class CallDebugWindow;
class CoreSessionControl;
class LiveMeetingSessionWindow;
class CoreAccount;
class CorePresentationTracker;
class CoreSessionRecord;
class CoreSettingValue;
class CommsWindowHost;
class TextSelectionHelper;
class SpellCheckHighlighter;
class WebPopAction;
class AttachmentsToSendModel;
class ChatMessageModel;
class ChatMessageProxy;
class SearchManager;
class CommsSessionParticipant;
class CoreParticipantsSource;
class GroupedParticipantsAdapter;
class ParticipantActions;
class ParticipantGroupingModel;
class ParticipantListModel;
class ParticipantSelectionHandler;
class QItemSelectionModel;

// The user interface's side of one communication session: what the session's
// tab or window shows and what leaving the signed-in state must respect. The
// communications window manager makes one per session of the core library.
class CommsSessionUiData : public TabData
{
    Q_OBJECT
    // What the session's page shows of the session and offers to do, the
    // same in a tab of the main window and in a window of its own.
    Q_PROPERTY(QObject *session READ coreSessionObject NOTIFY sessionStateChanged)
    Q_PROPERTY(int sessionState READ sessionState NOTIFY sessionStateChanged)
    Q_PROPERTY(QString sessionStateText READ sessionStateText NOTIFY sessionStateChanged)
    Q_PROPERTY(bool canEndSession READ canEndSession NOTIFY sessionStateChanged)
    Q_PROPERTY(bool canAnswer READ canAnswer NOTIFY sessionStateChanged)
    Q_PROPERTY(bool canHold READ canHold NOTIFY sessionStateChanged)
    Q_PROPERTY(bool callHeld READ isCallHeld NOTIFY sessionStateChanged)
    Q_PROPERTY(bool callMuted READ isCallMuted NOTIFY sessionStateChanged)
    Q_PROPERTY(int callRecording READ callRecording NOTIFY sessionStateChanged)
    Q_PROPERTY(QObject *textSelectionHelper READ textSelectionHelperObject CONSTANT)
    // The chat input's spell checking; the input hands it its document.
    Q_PROPERTY(QObject *spellCheckerHighlighter READ spellCheckerHighlighterObject CONSTANT)
    Q_PROPERTY(QObject *commsSessionUiHelper READ commsSessionUiHelperObject CONSTANT)
    // The UI controller's helpers, as they were when the session came (the
    // feature switches) or while the controller lives (the others; null
    // once it is gone).
    Q_PROPERTY(QObject *configXML READ configXmlObject CONSTANT)
    Q_PROPERTY(QObject *profilePictureHelper READ profilePictureHelperObject CONSTANT)
    Q_PROPERTY(QObject *mediaAudioHelper READ mediaAudioHelperObject CONSTANT)
    Q_PROPERTY(QObject *deviceWatcher READ deviceWatcherObject CONSTANT)
    // The main window's menu of room invitations (may be null).
    Q_PROPERTY(QObject *myRoomInvitationMenuModel READ invitationMenuModel CONSTANT)
    // How the user joins their own room's meeting, as a text; empty while
    // no way is chosen.
    Q_PROPERTY(QString myroomMeetingMethod READ myroomMeetingMethod NOTIFY myroomMeetingMethodChanged)
    // The conference's participants (CommsSessionParticipants.cpp): the
    // grouped list the participants view shows, the adapter of the source
    // of the moment, the selection handler of the list's delegates, the
    // organiser's actions, and the mention and reader lists.
    Q_PROPERTY(QObject *participants READ participantsObject NOTIFY participantsChanged)
    Q_PROPERTY(QObject *groupedParticipants READ groupedParticipantsObject NOTIFY groupedParticipantsChanged)
    Q_PROPERTY(QObject *participantSelectionHandler READ participantSelectionHandlerObject
                   NOTIFY participantSelectionHandlerChanged)
    Q_PROPERTY(QObject *participantActions READ participantActionsObject CONSTANT)
    Q_PROPERTY(QObject *conferaMentionsParticipants READ mentionsParticipantsObject CONSTANT)
    Q_PROPERTY(QObject *participantsReaderFilter READ readerParticipantsObject CONSTANT)
    // The loader of the session's web-pop page (the caller's information);
    // null only without an account.
    Q_PROPERTY(QObject *hubUrlLoader READ hubUrlLoaderObject CONSTANT)
    // The signed-in user's own extension as it was when the session came.
    Q_PROPERTY(QString myExtension READ myExtension CONSTANT)
    // The contact card of the session's party (owned) and the name of the
    // contact it shows.
    Q_PROPERTY(QObject *contactCardData READ contactCardDataObject CONSTANT)
    // The core's actions on the session (owned): the page's start buttons
    // (actionsProvider.getActionById(Action.VideoCall)); the attended
    // transfer target's (setAttendedCallNumber names the target).
    Q_PROPERTY(QObject *actionsProvider READ actionsProviderObject CONSTANT)
    Q_PROPERTY(QObject *attendedCallActionsProvider READ attendedCallActionsProviderObject CONSTANT)
    Q_PROPERTY(QString contactCardName READ contactCardName NOTIFY contactCardNameChanged)
    // Whether the user's own room lets the hub be used (always, unless the
    // provider ties the hub to the room's state).
    Q_PROPERTY(bool hubEnabled READ hubEnabled NOTIFY hubStateChanged)
    // The menu bar of the window that shows the session (owned).
    Q_PROPERTY(QObject *menuBarHandler READ menuBarHandlerObject CONSTANT)
    // Whether the menu bar is built yet (reading menuBarHandler builds it).
    Q_PROPERTY(bool hasMenuBar READ hasMenuBar NOTIFY menuBarBuilt)
    // The call-settings menu of a meeting window (only its audio devices;
    // owned), which its menu bar lists; null in every other window.
    Q_PROPERTY(QObject *menuNodeController READ menuNodeControllerObject CONSTANT)
    // The view state of the session's page (see the setters below).
    Q_PROPERTY(QPointF selfviewPipLocation READ selfviewPipLocation WRITE setSelfviewPipLocation
                   NOTIFY selfviewPipLocationChanged)
    Q_PROPERTY(QString ussError READ ussError NOTIFY ussErrorChanged)
    Q_PROPERTY(int rightPaneWidth READ rightPaneWidth WRITE setRightPaneWidth NOTIFY rightPaneWidthChanged)
    Q_PROPERTY(bool hubVisible READ hubVisible WRITE setHubVisible NOTIFY hubVisibleChanged)
    Q_PROPERTY(int infoPaneView READ infoPaneView WRITE setInfoPaneViewPersisted NOTIFY infoPaneViewChanged)
    Q_PROPERTY(bool infoPaneVisible READ infoPaneVisible NOTIFY infoPaneViewChanged)
    Q_PROPERTY(bool uiVisible READ uiVisible NOTIFY uiVisibleChanged)
    Q_PROPERTY(bool rightPaneChatVisible READ rightPaneChatVisible WRITE setRightPaneChatVisiblePersisted
                   NOTIFY rightPaneChatVisibleChanged)
    Q_PROPERTY(bool showOwnVideo READ showOwnVideo WRITE setShowOwnVideo NOTIFY showOwnVideoChanged)
    Q_PROPERTY(bool previewing READ previewing WRITE setPreviewing NOTIFY previewingChanged)
    Q_PROPERTY(bool addParticipantsVisible READ addParticipantsVisible WRITE setAddParticipantsVisible
                   NOTIFY addParticipantsVisibleChanged)
    Q_PROPERTY(bool callTransferVisible READ callTransferVisible WRITE setCallTransferVisible
                   NOTIFY callTransferVisibleChanged)
    Q_PROPERTY(bool callParkVisible READ callParkVisible WRITE setCallParkVisible NOTIFY callParkVisibleChanged)
    // The park slot that holds the session's call; empty while not parked.
    Q_PROPERTY(QString parkedSlot READ parkedSlot NOTIFY parkedSlotChanged)
    Q_PROPERTY(bool callTransferButtonVisible READ callTransferButtonVisible NOTIFY callTransferButtonVisibleChanged)
    Q_PROPERTY(bool uiShown READ uiShown WRITE setUiShown NOTIFY uiShownChanged)
    Q_PROPERTY(bool dialpadVisible READ dialpadVisible WRITE setDialpadVisible NOTIFY dialpadVisibleChanged)
    Q_PROPERTY(bool shareDialogVisible READ shareDialogVisible WRITE setShareDialogVisible
                   NOTIFY shareDialogVisibleChanged)
    Q_PROPERTY(int commsUIState READ commsUIState WRITE setCommsUIState NOTIFY commsUIStateChanged)
    Q_PROPERTY(int uiShowMode READ uiShowMode WRITE setUiShowMode NOTIFY uiShowModeChanged)
    Q_PROPERTY(bool uncheckedIncomingShare READ uncheckedIncomingShare NOTIFY uncheckedIncomingShareChanged)
    // Whose screen the other side's share shows, as plain text; empty while
    // nobody's is known.
    Q_PROPERTY(QString currentSharerName READ currentSharerName NOTIFY currentSharerChanged)
    Q_PROPERTY(QString hoveredMessageId READ hoveredMessageId WRITE setHoveredMessageId
                   NOTIFY hoveredMessageIdChanged)

public:
    // The right pane's width on a fresh installation and the range a stored
    // or written width must lie in.
    static constexpr int defaultRightPaneWidth = 248;
    static constexpr int minimumRightPaneWidth = 120;
    static constexpr int maximumRightPaneWidth = 4096;

    // uiController gives the session helpers (may be null: the session then
    // keeps the defaults those would choose); coreContext the account whose
    // settings the view state is kept under (may be null: nothing is kept).
    CommsSessionUiData(CommunicationSession *session, CommsWindowHost *uiController, CoreAccount *coreContext,
                       QObject *invitationMenuModel, QObject *parent = nullptr);
    explicit CommsSessionUiData(CommunicationSession *session, QObject *parent = nullptr);
    ~CommsSessionUiData() override;

    // The core session while it lives.
    CommunicationSession *session() const;

    // Whether the session may be left (its UI closed, the client signed out
    // or ended) without asking the user first. Always when the user switched
    // the question off (stored setting 38). A group the user owns asks while
    // a call runs in it, and while a share runs in it unless the core runs
    // in its global mode. Any other session asks only while a call runs
    // whose kind is neither 2 nor 5 (a call of those kinds is left at once).
    bool canLeaveWithoutAsking() const;
    // The rule's parts: the user owns the session and it is a group or a
    // live meeting; the session's share runs (not idle, not finished, and
    // not stopped for good); the session's call is of kind 2 or 5.
    bool leaveConfirmationNeeded() const;
    bool isShareLive() const;
    bool callKindIsPending() const;
    // In the core's global mode the core's current item action takes over
    // leaving; true when it ran.
    static bool runCoreItemActionInGlobalMode();

    // The session control that answers, declines and holds the session's
    // call; without one those commands do nothing.
    void setSessionControl(CoreSessionControl *control);
    CoreSessionControl *sessionControl() const;

    // The session's state (a CommunicationSession::State), Ended once the
    // session is gone, and its text as the page shows it.
    int sessionState() const;
    QString sessionStateText() const;
    // Whether the page offers to end the session: it runs and the user has
    // neither ended nor declined it yet.
    bool canEndSession() const;
    // Whether the page offers to answer or decline: the session's call is
    // an incoming one that rings, and the user has not declined it yet.
    bool canAnswer() const;
    // Whether the session's call can be held or resumed (it is connected),
    // and whether it is held now.
    bool canHold() const;
    bool isCallHeld() const;
    // Whether the own microphone of the session's call is muted.
    bool isCallMuted() const;
    // How the session's call is recorded (Call::RecordingState): whoever
    // started it, the provider or the user. NotRecording without a call.
    int callRecording() const;

    // The user's commands on the session's call. Ending and declining reach
    // the core on the next event-loop turn or by the session's own close,
    // and the session's end takes its page down. Each answers false, with a
    // log record, when there is nothing to do.
    Q_INVOKABLE bool answerCall();
    Q_INVOKABLE bool declineCall();
    Q_INVOKABLE bool setCallHeld(bool held);
    Q_INVOKABLE bool endSession();

    // The ways to join the own room's meeting that myroomMeetingMethod
    // names.
    enum MeetingMethod {
        MeetingByComputer = 0,
        MeetingCallMe = 1,
        MeetingDialIn = 2,
        MeetingWithoutAudio = 3,
        MeetingByRoomSystem = 4
    };
    Q_ENUM(MeetingMethod)
    QString myroomMeetingMethod() const;
    // An invalid value forgets the choice; any other value is kept as it is
    // (a number outside the MeetingMethod values reads as no text).
    void setMeetingMethodChoice(const QVariant &choice);
    // The core's choice of how the user takes part (the participants
    // source's choice), read as myroomMeetingMethod.
    void setTextChoice(int choice);
    // The warning area's link: the settings open at the room's dial-in
    // number (openPreferences).
    Q_INVOKABLE void openDialInSettings();
    // The session's call-menu action of an id (CommunicationsWindowMenuActions),
    // or null once the session is gone or when it offers none.
    Q_INVOKABLE QObject *callAction(int id) const;
    // --- The call menu through the session helper ------------------------
    // The action of an id, the entries of its sub-menu (the other calls to
    // transfer to or merge with, then Someone Else; start and stop of the
    // record sub-menu) and its icon source; null or empty once the session
    // is gone or without the session helper.
    Q_INVOKABLE QObject *getCallMenuAction(int id) const;
    Q_INVOKABLE QList<QObject *> getCallSubMenu(int id) const;
    Q_INVOKABLE QString getCallActionIcon(int id) const;
    // --- end of the call menu through the session helper ----------------

    // --- The call overlays: transfer to a number, add a number, park ------
    // What a confirmation answers: done, no number typed, a text that is no
    // phone number (for a park slot: not digits), or a call that cannot
    // take it now (ended, blocked, already parked, the slot taken).
    enum OverlayResult { OverlayDone = 0, OverlayEmpty = 1, OverlayNotANumber = 2, OverlayRefused = 3 };
    Q_ENUM(OverlayResult)
    // The number the user typed, without its spaces and separators, when
    // it is one (digits, a leading +, * and #); result says why not.
    static QString dialableNumber(const QString &text, OverlayResult *result);
    // Blind transfer of the session's call to the typed number; the
    // overlay closes when it is done.
    Q_INVOKABLE int transferCallToNumber(const QString &text);
    // The typed number joins the session's call (addParticipant with no
    // chosen contact); the overlay closes when it is done.
    Q_INVOKABLE int addParticipantNumber(const QString &text);
    // The add-participant overlay's operation: the number, or the contact
    // the directory knows for it (never the session's own party), is
    // called into the session's call. False when the call takes none.
    Q_INVOKABLE bool addParticipant(const QString &number, int selectedContactId);
    // Parks the session's call in the typed slot (empty: the provider
    // chooses); parkedSlot tells where it waits.
    Q_INVOKABLE int parkCall(const QString &slot);
    QString parkedSlot() const;
    // The in-call dial pad (dialpadVisible): a key's tone goes to the
    // session's connected call; false when the call takes none.
    Q_INVOKABLE bool sendDialpadTone(const QString &key);
    // --- end of the call overlays ----------------------------------------

    // --- Actions providers, contact card and menus ------------------------
    // (CommsSessionActions.cpp) The action kinds of the session's provider
    // and of the call menu's (in order), and the participant roles the
    // session's provider acts on.
    static QList<int> sessionActionKinds();
    static QList<int> callMenuActionKinds();
    static QList<int> participantRoles();
    CoreActionsProvider *callMenuActionsProvider() const { return m_callMenuActionsProvider; }
    CoreActionsProvider *attendedCallActionsProvider() const { return m_attendedCallActionsProvider; }
    Contact *attendedCallContact() const;
    // The session's participants of the roles above (null while the
    // session has no participant source).
    QAbstractItemModel *participantRoleFilter() const;
    // The number of the attended-transfer target: the target's actions act
    // on it.
    Q_INVOKABLE void setAttendedCallNumber(const QString &number);
    // --- end of actions providers, contact card and menus -----------------

    // --- Participants -----------------------------------------------------
    // (CommsSessionParticipants.cpp)
    QObject *participantsObject();
    QObject *groupedParticipantsObject() const;
    QObject *participantSelectionHandlerObject();
    QObject *participantActionsObject() const;
    QObject *mentionsParticipantsObject();
    QObject *readerParticipantsObject();
    ParticipantActions *participantActions() const { return m_participantActions; }
    ParticipantSelectionHandler *participantSelectionHandler()
    {
        makeParticipantLists();
        return m_participantSelectionHandler;
    }
    // Binds the lists to a new participants source (the same one again
    // changes nothing).
    void setParticipantsSource(CoreParticipantsSource *source);
    Q_INVOKABLE void showOwnParticipantPopupMenu(const QPoint &position = QPoint());
    Q_INVOKABLE void showParticipantPopupMenu(const QVariant &participants, const QPoint &position = QPoint());
    Q_INVOKABLE void showParticipantMouseOver(const QVariant &participant, bool flag = false);
    Q_INVOKABLE void triggerParticipantAction(const QVariant &participant, int actionId);
    Q_INVOKABLE void triggerParticipantDefaultAction(const QVariant &participant);
    // --- end of participants ----------------------------------------------

    // --- Chat, participant and notice commands ----------------------------
    // (CommsSessionCommands.cpp) The target (a participant id or address)
    // joins the session's chat, with the core's optional second text.
    Q_INVOKABLE void addParticipant(const QString &target, const QString &second = QString());
    // A new contact holding the service e-mail address joins the session.
    Q_INVOKABLE void addParticipantByConferaEmail(const QString &address);
    // Opens the preview of a file transfer (a FileTransfer) of the session.
    Q_INVOKABLE void showAttachmentPreviewClicked(QObject *transfer);
    // The user's answer to a room's approval request (roomApprovalRequested
    // carries it to the session record with the current show mode).
    Q_INVOKABLE void handleChangeRoomApprovalState(bool approved);
    // Contacts were dropped on a group's page: the hub's data follow.
    Q_INVOKABLE void dropped();
    // The folders of received and sent files (native paths), and the
    // client's own data folder as a URL, for the page's file dialogs.
    Q_INVOKABLE QString getAttachmentDownloadFolder() const;
    Q_INVOKABLE QString getAttachmentSentFolder() const;
    Q_INVOKABLE QUrl localFolderUrl() const;
    // A notice of the session in a box of its own (one at a time): true
    // when a new box was made. runNoticeBox leaves the session and ends its
    // call, then shows the box, for the notice kinds that have a text
    // (noticeKindHasText); other kinds are logged and ignored.
    bool showNoticeBox(const QString &title, const QString &text);
    void runNoticeBox(int kind);
    static bool noticeKindHasText(int kind);
    MessageBoxDialog *noticeBox() const;
    // The number of dropped() runs that refreshed the hub (tests).
    int droppedRefreshCount() const { return m_droppedRefreshes; }
    // --- end of chat, participant and notice commands ---------------------

    // --- Clearing the chat history ---------------------------------------
    // (CommsSessionUiDataHistory.cpp) The call menu's Clear Chat History:
    // asks first (Yes/No with "don't ask again") while stored account
    // setting 37 says so, else clears at once. Only Yes clears: the core's
    // store of the chat, then the page's messages; a ticked box switches the
    // question off only together with Yes. The answer may come after the session went:
    // what still exists is cleared.
    Q_INVOKABLE void clearChatHistory();
    Q_INVOKABLE void onClearChatHistoryAnswer(bool clear, bool dontAskAgain);
    // The open question, or null.
    MessageBoxDialog *clearHistoryQuestion() const;
    // --- end of clearing the chat history --------------------------------

    // The tab's icon: the session's call as an audio or a video call; empty
    // without a call.
    QString iconPath() const override;
    // The window that shows the session's page: besides the base's
    // recording, it closes and opens the page's context menus, hides on
    // the session's request, comes forward on hostWindowRequest, tells
    // whether the UI is shown by its visibility, and becomes what the
    // menu bar's window commands act on. disconnectHostWindow undoes it.
    void setHostWindow(QWindow *window, bool connectClose) override;
    void disconnectHostWindow() override;
    // Brings the call-menu actions up to date once the session is shown;
    // always true.
    bool initialiseMenuActions();
    // The session's menu bar (never null; owned), built whole when first
    // asked for: many sessions that come at once do not each build a menu
    // tree in the turn they come in. It reads the session's state then.
    MenuBarHandler *menuBarHandler();
    // Whether the menu bar was built yet.
    bool hasMenuBar() const { return m_menuBarHandler != nullptr; }
    MenuNodeController *menuNodeController() const { return m_menuNodeController; }
    ContactCardData *contactCardData() const { return m_contactCardData; }
    QString contactCardName() const;
    bool hubEnabled() const;

    // The session's call-menu actions (never null; owned).
    CommunicationsWindowMenuActions *menuActions() const { return m_menuActions; }
    // The core's actions on the session that its call menu mirrors (park,
    // the caller's web page); owned, null without a session.
    CoreActionsProvider *actionsProvider() const { return m_actionsProvider; }

    // The account the session belongs to, and the menu model of the main
    // window's room invitations; either may be null.
    CoreAccount *coreContext() const;
    QString myExtension() const { return m_myExtension; }
    QObject *invitationMenuModel() const { return m_invitationMenuModel.data(); }

    // Binds the core's record of the session: where its title comes from
    // and its requests to close the UI. Run once the manager has filed the
    // session.
    void bindSessionRecord();

    // --- View state of the session's page --------------------------------
    // Every setter does nothing when the value does not change. The right
    // pane shows at most one of the information pane, the chat and the hub:
    // opening one closes the others, closing one opens nothing.
    int commsUIState() const { return m_commsUIState; }
    void setCommsUIState(int state);
    // Kept for every session of the installation; a width outside the
    // sane range or wider than the host window is refused.
    int rightPaneWidth() const { return m_rightPaneWidth; }
    void setRightPaneWidth(int width);
    bool hubVisible() const { return m_hubVisible; }
    void setHubVisible(bool visible);
    // A CommsUIDefs::InfoPaneView. With persist, whether it shows the room
    // information is kept for the account (not for a live meeting).
    int infoPaneView() const { return m_infoPaneView; }
    bool infoPaneVisible() const { return m_infoPaneView != 0; }
    void setInfoPaneView(int view, bool persist);
    void setInfoPaneViewPersisted(int view) { setInfoPaneView(view, true); }
    bool uiVisible() const { return m_uiVisible; }
    bool rightPaneChatVisible() const { return m_rightPaneChatVisible; }
    void setRightPaneChatVisiblePersisted(bool visible) { setRightPaneChatVisible(visible, true); }
    bool showOwnVideo() const { return m_showOwnVideo; }
    void setShowOwnVideo(bool show);
    bool previewing() const { return m_previewing; }
    void setPreviewing(bool previewing);
    // The three call overlays exclude each other.
    bool addParticipantsVisible() const { return m_addParticipantsVisible; }
    void setAddParticipantsVisible(bool visible);
    bool callTransferVisible() const { return m_callTransferVisible; }
    void setCallTransferVisible(bool visible);
    bool callParkVisible() const { return m_callParkVisible; }
    void setCallParkVisible(bool visible);
    bool callTransferButtonVisible() const { return m_callTransferButtonVisible; }
    // Whether the session's user interface is shown (as a tab or a window).
    bool uiShown() const { return m_uiShown; }
    void setUiShown(bool shown);
    bool dialpadVisible() const { return m_dialpadVisible; }
    bool shareDialogVisible() const { return m_shareDialogVisible; }
    QString currentSharerName() const { return m_currentSharerName; }
    // How the core presents the session (CommsUIDefs::UiShowMode); CloseUi
    // closes the session's UI.
    int uiShowMode() const { return m_uiShowMode; }
    void setUiShowMode(int mode);
    bool uncheckedIncomingShare() const { return m_uncheckedIncomingShare; }
    void setUncheckedIncomingShare(bool unchecked);
    QString hoveredMessageId() const { return m_hoveredMessageId; }
    void setHoveredMessageId(const QString &id);
    QString ussError() const { return m_ussErrorText; }
    // Also the page's: the user closes the error it shows.
    Q_INVOKABLE void setErrorText(const QString &text);
    // Where the self-view picture sits in the page, kept for the account;
    // the origin when nothing sane is kept. Positions with a negative or
    // non-finite part, or outside the host window, are not kept.
    QPointF selfviewPipLocation() const;
    void setSelfviewPipLocation(const QPointF &location);
    // The chat input's text kept while the page is rebuilt.
    Q_INVOKABLE void setChatMessageInputText(const QString &text) { m_chatInputText = text; }
    Q_INVOKABLE QString getChatMessageInputText() const { return m_chatInputText; }
    // The page's text items under root report to handler (the window's
    // TextFieldActionsHandler), so that the Edit commands act on the one
    // with the focus.
    Q_INVOKABLE void attachTextFieldActions(QObject *root, QObject *handler);
    // The text context menu at position (in the host window; the mouse
    // position when null): the suggestions, then handler's Cut, Copy,
    // Paste and Select All. A chosen suggestion comes back through
    // textMenuSuggestionChosen.
    Q_INVOKABLE void openTextMenu(const QStringList &suggestions, QObject *handler, const QPoint &position);
    // Closes the three call overlays.
    Q_INVOKABLE void closeContactList();

    // The share windows and the smiley selector of the session: each made on
    // demand, at most one at a time, without a parent and deleted with this
    // object at the latest.
    void setCommsSessionUiHelper(CommsSessionUiHelper *helper);
    ShareControlPanelWindow *shareControlPanel() const;
    ShareSelectorWindow *shareSelector() const;
    SmileySelectorWindow *smileySelector() const;
    // Opens the smiley selector beside the pointer; its choice goes to the
    // anchor's replaceSmiley(QString), its going away to smileysHidden().
    // Nothing while it is open already.
    Q_INVOKABLE void showSmileySelector(QObject *anchor = nullptr);
    // Opens (or brings back) the share selector for the session's share.
    Q_INVOKABLE void openShareTargetSelector();
public slots:
    // --- Debug windows of the session ------------------------------------
    // The call debug window of the session's running call: made, wired to
    // the call's and this object's end and shown on the first request,
    // shown again on later ones. Nothing without a call or for an ended one.
    void showCallDebugInfoWindow();
    // The debug window of the session's live meeting: made once (until the
    // user closes it or the meeting goes) and shown on every request.
    // Nothing, with a log record, for a session that is no live meeting.
    void showLMSessionDebugWindow();
    // What the communication page does on its window's debug shortcut: the
    // call debug window while the session has a call and is shown, the
    // live-meeting debug window for a live meeting.
    void onDebugWindowRequested();

public:
    // The open debug windows; null when none is open.
    CallDebugWindow *callDebugWindow() const;
    LiveMeetingSessionWindow *sessionDebugWindow() const;

public slots:
    void setDialpadVisible(bool visible);
    void setShareDialogVisible(bool visible);
    // Hiding the UI closes the right-pane chat without touching the kept
    // choice; showing it (only while the session lives) brings the kept
    // choice back.
    void setUiVisible(bool visible);
    void setRightPaneChatVisible(bool visible, bool persist = true);
    void openAddParticipants();
    void openCallTransfer();
    void openCallPark();
    void updateCallTransferButtonVisible();
    // The session's call went: its dial pad closes.
    void onCallGone();
    // The contact card's mode (ContactCardModes): a card that opens in a
    // session with content shows in the information pane and brings the
    // session forward; closing it returns the pane to the room information.
    void setContactCardMode(int mode);
    // Shows `contact` in the contact card; with open, also in the pane.
    void attachContactCard(QObject *contact, bool open);
    // Builds the title again through the UI controller's session helper.
    void refreshTitleFromHelper();
    // What the provider tells the user about the session: the session was
    // ended (1; its detail shown as plain text, bounded), the user was
    // removed (4), the other party ended it (15). The box tells it and the
    // session is left (runNoticeBox); an open box takes the newest notice.
    // Other kinds carry no text and are ignored.
    void showSessionNotice(int kind, const QString &detail);
    // The core's error code of the session: the error text with that code.
    void onCoreErrorCode(int code);
    // The session's share reached its time limit (whole minutes shown) or
    // failed for good; a share without a limit reports none.
    void showTimeLimitError(uint seconds);
    void showFixedError();
    // A share's error: the error text of the code by its kind (0 a count,
    // 1 an error code, 2 a participant count); nothing for another kind or
    // while the provider restricts the session.
    void showErrorByCode(int code, int kind);
    // The session came forward: the main window forgets its alert.
    void clearAlertOfMainWindow();
    // The attention a session asked for, while the account held alerts
    // back: the hold ended, or the host window was activated.
    void onAttentionWatchChanged();
    void onAttentionHostWindowChanged();

signals:
    // The menu bar was built (once).
    void menuBarBuilt();
    // The manager asks the session's tab or window to show (activate: bring
    // it forward).
    void showRequested(bool activate);
    // The session's state, or what the page offers, may have changed.
    void sessionStateChanged();

    void selfviewPipLocationChanged();
    void ussErrorChanged();
    void rightPaneWidthChanged(int width);
    void hubVisibleChanged(bool visible);
    void infoPaneViewChanged(int view);
    void rightPaneChatVisibleChanged(bool visible);
    void showOwnVideoChanged();
    void previewingChanged(bool previewing);
    void addParticipantsVisibleChanged();
    void callTransferVisibleChanged();
    void callParkVisibleChanged();
    void parkedSlotChanged();
    void callTransferButtonVisibleChanged();
    void uiShownChanged(bool shown);
    void uncheckedIncomingShareChanged(bool unchecked);
    void dialpadVisibleChanged(bool visible);
    void shareDialogVisibleChanged(bool visible);
    void currentSharerChanged(const QString &name);
    // The session's UI is to close the way the user closes its tab (the
    // core record asks, or a close that cannot end the session itself);
    // the object answers it with closeUi.
    void closeRequested();
    void showAndActivateWindow(bool activate = false);
    void commsUIStateChanged();
    void uiVisibleChanged(bool visible);
    void uiShowModeChanged(int mode);
    void hoveredMessageIdChanged();
    void contactCardNameChanged();
    // One of the account's services changed its state.
    void coreServiceChanged();
    // The user's own contact changed while the hub follows its room.
    void hubStateChanged();
    // To the host window (connected by setHostWindow).
    void closeContextMenu();
    void textMenuSuggestionChosen(const QString &suggestion);
    void openContextMenu(QMenu *menu, const QPoint &position, bool deleteMenu = true, MenuModel *model = nullptr);
    void hideWindowRequested();
    void hostWindowRequest(bool forceForeground = false);

public slots:
    // The share windows follow the share's state: the panel opens while the
    // user's own share runs, the selector closes when selecting ends.
    void onShareStateForPanel();
    void showShareControlPanel();
    // Closes the panel without stopping the share.
    void closeShareControlPanel();
    void closeShareTargetSelector();
    void closeShareSelectorWindow();
    // The user picked a new target while the own share runs: the share
    // switches to it.
    void onShareSelectorAccepted();
    // The person whose screen the share shows: their directory name, or
    // the id itself when the directory has none; nothing for an empty id.
    void onCurrentSharerChanged(QObject *sharer, const QString &id);
    // Loads the session's web-pop page again and shows it in the right
    // pane (the call menu's caller information).
    void showWebPop();

private slots:
    // The content the core holds for the session changed: it is bound as a
    // share, and goes out when the window shows.
    void onShareHolderChanged();
    // The user closed the panel: a running own share stops.
    void onShareControlPanelGone();
    // The user's own share stopped presenting: its panel goes once the
    // share has ended, not while it is paused.
    void closePanelOfEndedShare();
    void bindShareSignals();

private:
    QObject *coreSessionObject() const;
    QObject *textSelectionHelperObject() const;
    QObject *spellCheckerHighlighterObject() const;
    QObject *commsSessionUiHelperObject() const;
    QObject *hubUrlLoaderObject() const;
    QObject *contactCardDataObject() const;
    QObject *menuBarHandlerObject();
    QObject *menuNodeControllerObject() const;
    QObject *configXmlObject() const;
    QObject *profilePictureHelperObject() const;
    QObject *mediaAudioHelperObject() const;
    QObject *deviceWatcherObject() const;
    // The language's change reaches the object through the language change
    // notifier.
    bool event(QEvent *event) override;
    // The steps of making the object that bind it to its neighbours: the
    // contact card and the menu bar, the session's requests to its page,
    // the account's services, the own contact and the language.
    void createSessionActionsProvider();
    // Filters the session's participants by role for its actions, from the
    // moment the session has a participant source.
    void bindParticipantRoleFilter();
    void createCallMenuActionsProvider();
    void createAttendedCallActions();
    void createContactCardData();
    void createMenus();
    void createMenuBar();
    QObject *actionsProviderObject() const;
    QObject *attendedCallActionsProviderObject() const;
    void bindSessionRequests();
    void bindAccount();
    // A new share of the session: its panel, and the user's attention when
    // the share cannot be seen.
    void bindShare();
    // While the account holds alerts back, the session's window waits for
    // the hold to end, or for the user to activate it.
    void watchContext();
    void connectSessionState();
    // Follows the recording of the session's call of the moment.
    void followCallRecording();
    // The web-pop page's loader and, when the provider turns the hub of
    // sessions on, the installation's choice of showing the session's UI.
    void createHubUrlLoader();
    // Follows the session: its call's state, its transfer partner, its
    // contact and its call coming and going.
    void bindSessionSignals();
    void bindContact();
    // The settings object of the account (context of its stored settings).
    const QObject *userSettings() const;
    bool rightPaneWidthFits(int width) const;
    void applyStoredUiVisible();
    // While the presentation tracker is active: the record's show mode and
    // room approvals, and the tracker's client following the tracker.
    void bindPresentation(CoreSessionRecord *record, CorePresentationTracker *tracker);
    // The core record's show mode, while the record decides it.
    void onRecordShowMode(CoreSessionRecord *record, int mode);
    void chooseFirstInfoPane();

    // The session's share of the moment; null without a session or share.
    ShareBase *sessionShare() const;

    QPointer<CommunicationSession> m_session;
    // The call whose recording the page follows.
    QPointer<Call> m_recordedCall;
    QPointer<CoreAccount> m_coreContext;
    QPointer<QObject> m_invitationMenuModel;
    QPointer<CommsWindowHost> m_uiController;
    QPointer<QObject> m_configXml;
    QVariant m_meetingMethodChoice;
    CommunicationsWindowMenuActions *m_menuActions = nullptr;
    CoreActionsProvider *m_actionsProvider = nullptr;
    CoreActionsProvider *m_callMenuActionsProvider = nullptr;
    CoreActionsProvider *m_attendedCallActionsProvider = nullptr;
    QPointer<Contact> m_attendedCallContact;
    QPointer<QAbstractItemModel> m_participantRoleFilter;
    // The participants (CommsSessionParticipants.cpp).
    void createParticipantModels();
    // The participant lists and their selection, made on first use.
    void makeParticipantLists();
    void bindParticipantLists(CoreParticipantsSource *source);
    void onParticipantActionRequested(CommsSessionParticipant *participant, int kind);
    // The participant-control query and the restricted tests, or the
    // provider's rule that the session's owner controls it.
    bool userControlsParticipants() const;
    ParticipantListModel *m_participantList = nullptr;
    ParticipantGroupingModel *m_groupedList = nullptr;
    QItemSelectionModel *m_participantSelection = nullptr;
    ParticipantSelectionHandler *m_participantSelectionHandler = nullptr;
    ParticipantActions *m_participantActions = nullptr;
    ParticipantListModel *m_mentionsList = nullptr;
    ParticipantListModel *m_readersList = nullptr;
    GroupedParticipantsAdapter *m_participantsAdapter = nullptr;
    QPointer<CoreParticipantsSource> m_participantsSource;
    QPointer<MessageBoxDialog> m_noticeBox;
    int m_droppedRefreshes = 0;
    TextSelectionHelper *m_textSelectionHelper = nullptr;
    SpellCheckHighlighter *m_spellCheckerHighlighter = nullptr;
    QString m_ussErrorText;
    QString m_myExtension;
    int m_commsUIState = 0;
    int m_rightPaneWidth = defaultRightPaneWidth;
    bool m_hubVisible = false;
    int m_infoPaneView = 0;
    bool m_uiVisible = false;
    bool m_rightPaneChatVisible = false;
    bool m_showOwnVideo = true;
    bool m_previewing = false;
    bool m_addParticipantsVisible = false;
    bool m_callTransferVisible = false;
    bool m_callParkVisible = false;
    bool m_callTransferButtonVisible = false;
    bool m_uiShown = false;
    bool m_dialpadVisible = false;
    bool m_uncheckedIncomingShare = false;
    int m_uiShowMode = 6;
    QString m_chatInputText;
    QString m_hoveredMessageId;
    // The account's kept self-view location (owned, child); null without an
    // account.
    CoreSettingValue *m_selfviewLocationSetting = nullptr;
    // Both owned (children); null unless the hub of sessions is on.
    WebPopAction *m_hubUrlLoader = nullptr;
    CoreSettingValue *m_hubShownSetting = nullptr;
    QPointer<QObject> m_boundContact;
    ContactCardData *m_contactCardData = nullptr;
    MenuNodeController *m_menuNodeController = nullptr;
    MenuBarHandler *m_menuBarHandler = nullptr;
    QPointer<CoreAttentionState> m_contextWatchObject;
    QList<QMetaObject::Connection> m_hostConnections;
    QPointer<CoreSessionControl> m_sessionControl;
    bool m_endRequested = false;
    bool m_declineRequested = false;

    // What the session's communications window uses: the attention and
    // maximise requests, the text-field actions, the host window and the
    // closing rule. The title is the tab's (as the title source built it
    // last; empty before).

public:
    // Where updateTitle takes the title from; updates it at once.
    void setTitleSource(CommsSessionUiHelper *helper);
    // The text-field actions of the window that shows the session (owned).
    TextFieldActionsHandler *textFieldActionsHandler() const;
    // The state of the session's contact card (ContactCardModes); 0 none.
    int contactCardUiState() const;
    // Sets the card's state alone (the manager's start state).
    void setContactCardUiState(int state);
    // The session asks for the user's attention (flags: 1 and 2 taskbar
    // hints, 4 maximise on the next activation). Without a main window its
    // own window alerts and comes forward, and a shown session asks the
    // manager (attentionRequested). With a main window only a shown session
    // asks, and its window waits while the account holds alerts back
    // (watchContext). Nothing once the session is gone.
    void requestAttention(int flags);
    // The session's call lets go of the page's video items (the own video,
    // then the remote one); the call hung up or its page goes.
    Q_INVOKABLE void resetVideoRenderers();
    void setMaximizeOnActivation(bool maximize);
    // The user closes the session's tab or window. When leaving asks first
    // (canLeaveWithoutAsking), a question opens and false is answered: only
    // its acceptance ends the session. Otherwise true is answered: a part
    // the user takes in the session is left (with the session's chat) and
    // the tab is taken down on the next event-loop turn, the session going
    // on; in the core's global mode the core's item action takes over;
    // else the session ends on the next turn. True also once the session
    // is gone.
    Q_INVOKABLE bool closeUi() override;
    // Asks before leaving (or brings the open question forward, taking the
    // newest quitFlag). The question names what leaving ends: a restricted
    // session (as its owner or not), a call still being set up, a running
    // share, a group the user owns, or the call. asksAsOwner: the user owns
    // the session (leaveConfirmationNeeded). Accepted, the core's item
    // action takes over in its global mode; otherwise quitFlag ends the
    // client, else the user's part is left (the tab goes) or the session
    // ends.
    void showLeaveBox(bool asksAsOwner, bool quitFlag);
    // The open leave question, or null.
    MessageBoxDialog *endQuestion() const;
    // The meeting page's Leave Meeting: the client ends, after the leave
    // question where leaving asks first.
    Q_INVOKABLE void quit();
    // Closes what the user may close of the session: a one-to-one
    // session's chat (nothing without one); a group or a standing room
    // asks its tab to close instead (closeRequested).
    Q_INVOKABLE void requestClose();
    // Tells the core that the session's window shows, so that content it
    // holds for the session goes out; false while the window does not show
    // or nothing went out.
    bool notifyShownSession();
    // Whether the call's other side is a contact of the directory or on
    // the account's own service; false without a call or its address.
    Q_INVOKABLE bool callHasKnownRemote() const;
    // Registers the session's contact with the account's register of
    // linked objects (active), or takes it out (while its tie is open).
    void updateLinkedObjectRegistration(bool active);
    // What the leave question says for the session as it is now.
    QString leaveQuestionText(bool asksAsOwner) const;
    // Whether a box of the session goes above other windows: the host
    // window's keep-on-top in the core's global mode, else whether any
    // communications window keeps on top.
    bool anyWindowOnTop() const;

public slots:
    // The contact card was closed: a group's card goes back to no mode,
    // another session's information pane closes; a session with no content
    // left (a plain one-to-one session) then closes.
    void onContactCardClosed();
    // Rebuilds the title from the title source; without a session or a
    // source the title stays.
    void updateTitle();
    // The participant hover card goes (the window lost its activation).
    void hideParticipantMouseOver();
    // The participant lists follow the core's participant-list setting.
    void refreshListFilters();
    // Hands the call hint to the session's call.
    void applyCallHint();

signals:
    void attentionRequested(int flags);
    // The session's window alerts while the user is elsewhere.
    void alertRequested(bool alert);
    void maximizeOnActivationChanged(bool maximize);
    void participantMouseOverHidden();
    // The hover card of a participant is wanted (isParticipant: the object
    // is a participant, not a contact); the window's host shows it.
    void participantMouseOverRequested(QObject *object, bool isParticipant);
    void participantsChanged();
    void groupedParticipantsChanged();
    void participantSelectionHandlerChanged();
    void ownParticipantMenuReady();
    // A guest asks to join while this session is shown full screen: its
    // page shows the request itself.
    void showGuestNotificationInFullScreen();
    // The session's notification window was answered: its page accepted
    // or ignored the call or the chat. aboutToAnswerCall comes just before
    // the page answers the call.
    void callNotificationAccepted();
    void callNotificationIgnored();
    void chatNotificationAccepted();
    void chatNotificationIgnored();
    void aboutToAnswerCall();
    // A page asks for the settings window at a page, section and item
    // (SettingsPageType, SettingsSectionType, SettingsItemTextId; -1 none).
    void openPreferences(int pageType, int sectionType = -1, int itemTextId = -1);
    // The hub view must be built again.
    void reloadComponent();
    // Whether the session's window is to stay above the others: false once
    // the user's own share stops presenting.
    void keepOnTopChanged(bool keepOnTop);
    void myroomMeetingMethodChanged();
    // The user answered a room's approval request of a mode.
    void roomApprovalRequested(int mode, bool approved);

private:
    QPointer<CommsSessionUiHelper> m_titleSource;
    TextFieldActionsHandler *m_textFieldActions = nullptr;
    QPointer<MessageBoxDialog> m_endQuestion;
    void onLeaveBoxAccepted();
    void onLeaveBoxClosed();
    void triggerExit();
    // Share windows and the smiley selector.
    QPointer<CommsSessionUiHelper> m_commsSessionUiHelper;
    QPointer<ShareBase> m_boundShare;
    QPointer<ShareControlPanelWindow> m_shareControlPanel;
    QPointer<ShareSelectorWindow> m_shareSelector;
    QPointer<SmileySelectorWindow> m_smileySelector;
    QPointer<QObject> m_smileyAnchor;
    // The debug windows (no parent; deleted when closed).
    QPointer<CallDebugWindow> m_callDebugWindow;
    QPointer<LiveMeetingSessionWindow> m_sessionDebugWindow;
    bool m_shareDialogVisible = false;
    bool m_selectorAcceptConnected = false;
    QString m_currentSharerName;
    // --- The session's chat: its messages, the files to send, search -----
    // The message store (a ChatMessageModel, owned) is shown through two
    // proxies (owned), replaced together with it; a view that holds a proxy
    // lets it go on messageModelChanged / messageThreadModelChanged, and the
    // old ones are deleted only after that, on a later event-loop turn.
    Q_PROPERTY(QObject *messageModel READ messageModelObject NOTIFY messageModelChanged)
    Q_PROPERTY(QObject *messageThreadModel READ messageThreadModelObject NOTIFY messageThreadModelChanged)
    Q_PROPERTY(QObject *attachmentsToSendModel READ attachmentsToSendModelObject CONSTANT)
    Q_PROPERTY(QObject *searchManager READ searchManagerObject NOTIFY searchManagerChanged)
    Q_PROPERTY(QObject *contactModel READ contactModelObject NOTIFY contactModelChanged)
    Q_PROPERTY(QObject *selectionHandler READ selectionHandlerObject NOTIFY selectionHandlerChanged)
    // Whether a space can be made of this group chat (asked on each read).
    Q_PROPERTY(bool canCreateSpaceFromGroupChat READ canCreateSpaceFromGroupChat)
    // Whether the session has a chat, and whether the chat is all it has
    // (its page is then the chat).
    Q_PROPERTY(bool hasChat READ hasChat NOTIFY chatContentChanged)
    Q_PROPERTY(bool chatOnly READ chatOnly NOTIFY chatContentChanged)

public:
    // The client configuration listing the extensions that may not be sent.
    static constexpr int prohibitedExtensionsConfiguration = 211;

    ChatMessageModel *chatMessageStore() const { return m_chatStore; }
    ChatMessageProxy *messageModel() const { return m_messageModel; }
    ChatMessageProxy *messageThreadModel() const { return m_messageThreadModel; }
    AttachmentsToSendModel *attachmentsToSendModel() const { return m_attachmentsToSend; }
    SearchManager *searchManager() const { return m_searchManager; }
    // The two tests that pick the participant search: a group conversation
    // that takes further people searches the people of the core's search
    // (mode 2); any other session the contacts beside them (mode 4).
    static bool isGroupConversation(const CommunicationSession *session);
    static bool takesFurtherPeople(const CommunicationSession *session);
    static int participantSearchMode(const CommunicationSession *session);
    // Both keep what they last were once the session has gone, so that a
    // chat page stays as it was until its tab or window goes.
    bool hasChat() const { return m_hasChat; }
    bool chatOnly() const { return m_chatOnly; }

    // Takes the store over (null: none) and rebuilds both proxies over it;
    // nothing when it is the current store.
    void refreshMessageModels(ChatMessageModel *store);
    // Sends the text with the files picked for it. True when the chat took
    // them (the picked files are then dropped); false, keeping text and
    // files for a later try, while the session has no chat or there is
    // nothing to send.
    Q_INVOKABLE bool sendMessage(const QString &text, const QString &parentId = QString());
    // Files (URLs or local paths) handed to the session: dropped, pasted or
    // picked. Files the account may not send are left out, with one
    // information row in the chat; the rest are picked for the next message
    // (a file over the limit only tells the user so) or, where the session
    // takes no attachments, sent at once.
    Q_INVOKABLE void transferFiles(const QVariantList &urls);
    // The paperclip: the page opens its file dialog (openFileSelectionDialog),
    // whose choice comes back through transferFiles.
    Q_INVOKABLE void pickFiles();
    Q_INVOKABLE void clearAttachmentsToSendModel();
    Q_INVOKABLE void showProhibitedExtensionsClicked();
    Q_INVOKABLE void searchTextChanged(const QString &text);
    // Whether a file being sent right now may take the next text along
    // (false without a message store).
    bool canAppendToLastMessage() const;
    // The three core tests of which one must hold for the session to get
    // its participant search: the core's first feature test, its global
    // mode, its service home.
    static bool searchAvailable();
    bool canCreateSpaceFromGroupChat() const;
    // The boxes opened last by transferFiles and showProhibitedExtensionsClicked.
    MessageBoxDialog *fileTooLargeBox() const;
    MessageBoxDialog *prohibitedExtensionsBox() const;

public slots:
    void onSessionNoticeOnce();
    // The session's content changed (CommunicationSession::ContentFlag,
    // before and after): a conversation that changed its kind shows its
    // party anew; a chat that ends takes its messages away (the views let
    // go of them first), one that starts follows the session's record; a
    // share that ends or is replaced is no unchecked share any more.
    // extra: the change alerts the user (the hub's share status names a
    // share that asks for attention).
    void onSessionMediaChanged(CommunicationSession *session, int oldFlags, int newFlags, bool extra = false);
    // The share of the moment is no longer news to the user, and the chat
    // store lets go of it; nothing without a chat store.
    void clearUncheckedShareOnReplace();
    void joinChatMemberIds();
    // The session became a conversation of several people: the message
    // store lets go of the one-to-one chat's file transfers.
    void detachChatSource();
    // Hands the people the session's search lists to the core, which
    // follows their presence.
    void registerSearchResults();

signals:
    void messageModelChanged(QObject *model);
    void messageThreadModelChanged(QObject *model);
    void contactModelChanged(QObject *model);
    void searchManagerChanged();
    void sessionNotice();
    void chatMemberIdsReady(const QString &text);
    // The account's guest link was copied or reset (the manager relays
    // them to the sessions the guest link applies to).
    void guestLinkCopied();
    void guestLinkReset();
    void chatContentChanged();
    void openFileSelectionDialog();
    // The search's selection handler of the moment.
    void selectionHandlerChanged();

private:
    QObject *messageModelObject() const;
    QObject *messageThreadModelObject() const;
    QObject *attachmentsToSendModelObject() const;
    QObject *searchManagerObject() const;
    QObject *contactModelObject() const;
    QObject *selectionHandlerObject() const;
    void setUpChat();
    void updateChatContent();
    void tearDownChat();
    void releaseChatStore();
    void createSearchManager();
    // The URLs whose files the account's file policy lets go.
    QList<QUrl> filterAllowedFiles(const QList<QUrl> &urls) const;
    void showFileTooLargeBox(const QString &fileName);
    bool hostOnTop() const;

    ChatMessageModel *m_chatStore = nullptr;
    ChatMessageProxy *m_messageModel = nullptr;
    ChatMessageProxy *m_messageThreadModel = nullptr;
    AttachmentsToSendModel *m_attachmentsToSend = nullptr;
    SearchManager *m_searchManager = nullptr;
    QPointer<MessageBoxDialog> m_fileTooLargeBox;
    QPointer<MessageBoxDialog> m_prohibitedBox;
    QPointer<MessageBoxDialog> m_clearHistoryBox;
    bool m_hasChat = false;
    bool m_chatOnly = false;

    // --- The hub's contextual data (CommsSessionHubData.cpp) --------------
    // What the hub page beside the session learns of it: who the session is
    // with and what runs in it, as a map filled on the page's first finished
    // load, rebuilt when a contact changes and updated on content changes.
    // The page reads it as JSON text (empty while the session is gone, or
    // has neither a contact nor is a group).
    Q_PROPERTY(QString contextualJson READ contextualJson NOTIFY contextualJsonChanged)
    // The hub page can be shown: it is usable and has a web address.
    Q_PROPERTY(bool hubAvailable READ hubAvailable NOTIFY hubStateChanged)

public:
    // The longest text an entry of the contextual data holds: a longer
    // contact field is cut, so that what the page receives stays bounded.
    static constexpr int contextualTextLimit = 1024;

    QString contextualJson() const;
    const QVariantMap &contextualData() const { return m_contextualData; }
    // The hub view finished a load (initialLoad: the first after the view
    // was made or its address changed).
    Q_INVOKABLE void initializeHubJson(bool initialLoad);
    // The script that hands the contextual data to the hub page whose
    // address is now pageUrl, as data (a string literal, never script
    // text), posted only to the origin of the session's hub address; empty
    // when the page is elsewhere, no hub address is known or there is no
    // data.
    Q_INVOKABLE QString hubPostScript(const QUrl &pageUrl) const;
    // The origin (scheme, host and port) of the hub address; empty without
    // a hub address that is http or https.
    QString hubOrigin() const;
    bool hubAvailable() const { return hubEnabled() && !hubOrigin().isEmpty(); }
    // The session's content changed from oldFlags to newFlags; true when the
    // data changed.
    bool updateContextualData(CommunicationSession *session, int oldFlags, int newFlags, int extra);
    // Rebuilds the data from scratch; reload asks the page to load again
    // (reloadComponent) rather than to read the data anew.
    void refreshContextualData(bool reload);
    // The text the hub names a contact by: its identity, id, address or
    // first number, the first that is not empty.
    static QString remoteDisplayText(const Contact *contact);
    // The address of a group session's chat; empty for any other session.
    QString groupChatAddress() const;
    void resetContextualData();
    // The window that showed the session closes: the hub beside it reads
    // the session's data anew (while the session and the UI controller
    // live).
    void refreshFromServicesHub();

signals:
    void contextualJsonChanged();

private:
    Contact *ownContact() const;
    void setSessionSection(CoreMapWriter &writer, CommunicationSession *session, int oldFlags, int newFlags,
                           const Contact *own, const Contact *contact);
    void setCallSection(CoreMapWriter &writer, CommunicationSession *session, int oldFlags, int newFlags,
                        const Contact *own, const Contact *contact);
    void setShareSection(CoreMapWriter &writer, CommunicationSession *session, int oldFlags, int newFlags,
                         int extra, const Contact *own, const Contact *contact);
    void setParticipantsSection(CoreMapWriter &writer, CommunicationSession *session, const Contact *own);
    void addContactDetails(CoreMapWriter &writer, const Contact *own, const Contact *contact, bool nested);
    void onHubContactChanged();
    void onHubCallStateChanged();
    void bindHubContacts();

    QVariantMap m_contextualData;
    // The configured address of the hub page (its placeholders not filled).
    QString m_hubAddressText;
    QPointer<Contact> m_hubSessionContact;
    QPointer<Contact> m_hubOwnContact;
    bool m_participantsDropConnected = false;
};
