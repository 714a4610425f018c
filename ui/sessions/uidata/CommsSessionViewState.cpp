// The view state of a session's page, what of it is kept in the stored
// settings, and the bindings to the session's contact and record.

#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/Contact.h"
#include "commscore/services/CoreNavigation.h"
#include "commscore/session/calls/Call.h"
#include "commscore/session/CommunicationSession.h"
#include "commscore/session/CorePresentationTracker.h"
#include "commscore/session/CoreSessionRecord.h"
#include "commscore/session/CoreShareHolder.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/CoreSettingValue.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/sessions/manager/CommsWindowHost.h"
#include "ui/sessions/uidata/CommsSessionUiData.h"
#include "ui/sessions/uidata/CommsSessionUiHelper.h"
#include "ui/sessions/uidata/CommsUIDefs.h"
#include "ui/sessions/uidata/ContactCardData.h"

#include <QWindow>

#include <cmath>

namespace {

// Account settings: the room information and the right-pane chat shown.
constexpr int roomInfoShownSetting = 65;
// Kept per account: setRightPaneChatVisible writes it when told to persist, and setUiVisible reads
// it back with true as the fallback, so an account without a kept choice gets the chat.
constexpr int rightPaneChatShownSetting = 66;
// Global setting: the right pane's width.
constexpr int rightPaneWidthKey = 11;
// Global setting: the hub (and with it the session's UI) shown.
constexpr int hubShownKey = 78;

// The show mode of a session whose core record decides how it shows.
constexpr int showModeFollowsRecord = 0;

// The self-view location as kept: "x,y", each the shortest form of a real.
const QChar selfviewSeparator = QLatin1Char(',');

// Applied both when a location is read back and when one is set. The finite test matters because a
// kept text such as "nan" or "inf" converts to a real without an error; zero passes, being the
// page's edge.
bool saneCoordinate(qreal value)
{
    return std::isfinite(value) && value >= 0;
}

} // namespace

// --- bindings ----------------------------------------------------------------

void CommsSessionUiData::bindSessionSignals()
{
    // Meant to run once for a session: apart from coreErrorReported, the connections do not ask to
    // be unique, so a second run would have the same slots called twice for one signal.
    CommunicationSession *session = m_session.data();
    if (!session) {
        LOG(4) << "No session to follow";
        return;
    }
    CHECKED_CONNECT(session, &CommunicationSession::callStateChanged, this,
                    &CommsSessionUiData::updateCallTransferButtonVisible);
    CHECKED_CONNECT(session, &CommunicationSession::transferCapabilityChanged, this,
                    &CommsSessionUiData::updateCallTransferButtonVisible);
    CHECKED_CONNECT(session, &CommunicationSession::contactChanged, this, &CommsSessionUiData::bindContact);
    CHECKED_CONNECT(session, &CommunicationSession::callStateChanged, this, &CommsSessionUiData::updateTitle);
    CHECKED_CONNECT(session, &CommunicationSession::callGone, this, &CommsSessionUiData::onCallGone);
    // The session's call change is passed on twice, as a change of the call and of the icon path,
    // so that whatever shows the tab's icon reads it again.
    CHECKED_CONNECT(session, &CommunicationSession::callChanged, this, &TabData::callChanged);
    CHECKED_CONNECT(session, &CommunicationSession::callChanged, this, &TabData::iconPathChanged);
    CHECKED_CONNECT(session, &CommunicationSession::noticeReceived, this, &CommsSessionUiData::showSessionNotice);
    CHECKED_CONNECT(session, &CommunicationSession::coreErrorReported, this, &CommsSessionUiData::onCoreErrorCode,
                    Qt::UniqueConnection);
    CHECKED_CONNECT(session, &CommunicationSession::titleSourceChanged, this,
                    &CommsSessionUiData::refreshTitleFromHelper);
    CHECKED_CONNECT(session, &CommunicationSession::shareTargetWanted, this,
                    &CommsSessionUiData::openShareTargetSelector);
    // Slots of one signal run in the order they were connected, so the window is asked to come
    // forward before the main window's alert is cleared.
    CHECKED_CONNECT(session, &CommunicationSession::bringToFrontRequested, this,
                    [this] { emit showAndActivateWindow(false); });
    CHECKED_CONNECT(session, &CommunicationSession::bringToFrontRequested, this,
                    &CommsSessionUiData::clearAlertOfMainWindow);
    CHECKED_CONNECT(session->shareHolder(), &CoreShareHolder::changed, this,
                    &CommsSessionUiData::onShareHolderChanged);
    // With the service home, the own video follows the call's camera.
    if (CoreNavigation::serviceHomeAvailable()) {
        // The call is looked up afresh when the signal comes, since the session may have lost it
        // or be gone; without a call the own-video setting stays as it was. A stopped camera leads
        // to setShowOwnVideo(false), which can also move the page off the local-video state.
        CHECKED_CONNECT(session, &CommunicationSession::videoStateChanged, this, [this] {
            const Call *call = m_session ? m_session->call() : nullptr;
            if (call)
                setShowOwnVideo(!call->isOwnVideoStopped());
        });
    }
}

// Runs again on contactChanged, so it has to cope with the same contact, a different one or none.
// With none it returns at once and leaves the title, the card and the earlier binding alone.
void CommsSessionUiData::bindContact()
{
    CommunicationSession *session = m_session.data();
    Contact *contact = session ? session->contact() : nullptr;
    if (!contact)
        return;
    // Without this comparison a repeated contactChanged for the same contact would add another
    // valueChanged connection, and one rename would update the title several times.
    if (m_boundContact != contact) {
        // Drops whatever this object has connected to the old contact, not just valueChanged, so a
        // connection to it made elsewhere in the class would go as well.
        if (m_boundContact)
            disconnect(m_boundContact, nullptr, this, nullptr);
        m_boundContact = contact;
        // A renamed contact renames the tab and the window.
        CHECKED_CONNECT(contact, &Contact::valueChanged, this, &CommsSessionUiData::updateTitle);
    }
    // A session with group content does not take its title from a change of contact, so no update
    // is made here for it.
    if (!(session->contentFlags() & CommunicationSession::GroupContent))
        updateTitle();
    if (m_contactCardData)
        m_contactCardData->setConversation(contact);
}

// The show mode is settled first and the stored visibility applied last, and the latter happens
// even when the session has no record. The record connections made directly here are unique, so
// running this again does not double them.
void CommsSessionUiData::bindSessionRecord()
{
    CommunicationSession *session = m_session.data();
    CoreSessionRecord *record = session ? session->record() : nullptr;
    if (record) {
        // While the account's presentation tracker is active, the record
        // decides how the session shows.
        CorePresentationTracker *tracker = CorePresentationTracker::of(m_coreContext.data());
        if (tracker && tracker->isActive())
            bindPresentation(record, tracker);
        // The two connections exclude each other: a record with a title source drives the title,
        // one without it can ask for the session to be closed.
        if (record->hasTitleSource())
            CHECKED_CONNECT(record, &CoreSessionRecord::titleSourceChanged, this, &CommsSessionUiData::updateTitle,
                            Qt::UniqueConnection);
        else
            CHECKED_CONNECT(record, &CoreSessionRecord::closeRequested, this, &CommsSessionUiData::closeRequested,
                            Qt::UniqueConnection);
        // The core follows the party of a session its record does not title.
        if (session->contact() && !record->hasTitleSource())
            updateLinkedObjectRegistration(true);
    }
    applyStoredUiVisible();
}

// Picks one of three cases from the record. Holding the UI without presenting gives mode 0, and
// the record's signals are followed. Holding and presenting gives NotShown, and the tracker's
// client is kept up to date. Not holding gives NotShown and neither connection.
void CommsSessionUiData::bindPresentation(CoreSessionRecord *record, CorePresentationTracker *tracker)
{
    // Set without its signal: nothing shows the session yet. A record that
    // holds the UI back without presenting decides the show mode itself.
    m_uiShowMode = !record->holdsUi() || record->presents() ? int(CommsUIDefs::NotShown) : showModeFollowsRecord;
    if (m_uiShowMode == showModeFollowsRecord) {
        CHECKED_CONNECT(record, &CoreSessionRecord::showModeChanged, this, &CommsSessionUiData::onRecordShowMode,
                        Qt::UniqueConnection);
        // This one runs the other way: the UI data sends the signal and the record takes the
        // answer.
        CHECKED_CONNECT(this, &CommsSessionUiData::roomApprovalRequested, record,
                        &CoreSessionRecord::answerRoomApproval, Qt::UniqueConnection);
    }
    if (record->holdsUi() && record->presents()) {
        CorePresentationClient *client = tracker->client();
        if (!client) {
            LOG(4) << "The presentation tracker has no client to follow it";
        } else {
            // Neither end is this object, so the connection outlives the UI data; being unique, it
            // is not added again when another session binds the same tracker and client. It is
            // made before refresh() so that a change reported during the refresh reaches the
            // client too.
            CHECKED_CONNECT(tracker, &CorePresentationTracker::changed, client, &CorePresentationClient::update,
                            Qt::UniqueConnection);
            tracker->refresh();
        }
    }
}

// The mode goes through setUiShowMode, so its refusals hold for the record as well, and a record
// that sends CloseUi closes the UI.
void CommsSessionUiData::onRecordShowMode(CoreSessionRecord *record, int mode)
{
    Q_UNUSED(record)
    setUiShowMode(mode);
}

void CommsSessionUiData::applyStoredUiVisible()
{
    // Only a session with a hub page follows the installation's choice, and
    // only one with a party that is no longer waiting to be taken up (a
    // group's is shown all the same). Showing the UI brings the account's
    // right-pane chat back.
    const CommunicationSession *session = m_session.data();
    // Worked cases: a pending one-to-one session stops here, a pending group goes on, and a
    // session without a contact stops whether or not it is a group. The setting object serves just
    // as a condition; the value itself is read from the store below.
    if (!m_hubShownSetting || !session || !session->contact() || (session->isPending() && !session->isGroup()))
        return;
    LOG(2) << "Session" << session->sessionId() << "shows its UI as the installation keeps it";
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // With nothing kept the fallback true applies, so the UI is shown.
    setUiVisible(scope.read(scope.makeKey(hubShownKey), true).toBool());
}

// Chooses the starting pane of a group session without storing it, since persist is false: a pane
// opened by default must not count as the user's choice.
void CommsSessionUiData::chooseFirstInfoPane()
{
    CommunicationSession *session = m_session.data();
    // A session the core withholds hold for opens on its call, not on the
    // room.
    if (!session || !session->isGroup() || session->withholdsHold())
        return;
    CommsSessionUiHelper *helper = m_uiController ? m_uiController->commsSessionUiHelper() : nullptr;
    // Room information is the answer when there is no helper to ask, when the account's choice
    // says so, or in a live meeting whatever that choice is. A kept "no" in an ordinary group
    // gives None.
    const bool roomInfo = !helper || helper->roomInfoShown() || session->liveMeetingSession();
    setInfoPaneView(roomInfo ? CommsUIDefs::RoomInfo : CommsUIDefs::None, false);
}

// --- view state --------------------------------------------------------------

void CommsSessionUiData::setCommsUIState(int state)
{
    if (state == m_commsUIState)
        return;
    m_commsUIState = state;
    emit commsUIStateChanged();
}

// Both fixed limits and the host's width are inclusive: in a window 500 wide, 500 fits and 501
// does not, provided the limits allow them. Without a host window the fixed limits alone decide.
bool CommsSessionUiData::rightPaneWidthFits(int width) const
{
    if (width < minimumRightPaneWidth || width > maximumRightPaneWidth)
        return false;
    const QWindow *host = hostWindow();
    return !host || width <= host->width();
}

// A width that does not fit is refused, not clamped, and neither signalled nor stored. An accepted
// one goes to the global scope, so it is shared between accounts.
void CommsSessionUiData::setRightPaneWidth(int width)
{
    if (width == m_rightPaneWidth)
        return;
    if (!rightPaneWidthFits(width)) {
        LOG(3) << "A right-pane width of" << width << "does not fit; the width stays";
        return;
    }
    m_rightPaneWidth = width;
    emit rightPaneWidthChanged(width);
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    scope.write(scope.makeKey(rightPaneWidthKey), width);
}

// The hub, an info pane and the right-pane chat exclude one another, and each setter closes the
// other two when it opens its own. The calls back and forth end because a setter that closes
// something closes nothing further, and an unchanged value returns at once.
void CommsSessionUiData::setHubVisible(bool visible)
{
    if (visible == m_hubVisible)
        return;
    m_hubVisible = visible;
    emit hubVisibleChanged(visible);
    if (visible) {
        // Both are closed with persist set, so opening the hub also stores the chat, if it was
        // open, as hidden. A chat already hidden returns before the write, and the kept choice
        // stays.
        setRightPaneChatVisible(false, true);
        setInfoPaneView(CommsUIDefs::None, true);
    }
}

void CommsSessionUiData::setInfoPaneView(int view, bool persist)
{
    if (view == m_infoPaneView)
        return;
    // Set before the other setters are called, so that slots running on their signals already see
    // the new view.
    m_infoPaneView = view;
    emit infoPaneViewChanged(view);
    if (persist) {
        const CommunicationSession *session = m_session.data();
        // A pane chosen in a live meeting is not stored: such a session opens on its room
        // information regardless, and the choice would otherwise carry over to ordinary groups.
        if (!session || !session->liveMeetingSession()) {
            CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, userSettings());
            // Stored as a yes or no for room information, so any other pane is kept as "no", just
            // like None.
            scope.write(scope.makeKey(roomInfoShownSetting), view == CommsUIDefs::RoomInfo);
        }
    }
    if (view != CommsUIDefs::None) {
        // A pane the user did not choose (the first one of a session) does
        // not overwrite the kept chat choice either.
        setRightPaneChatVisible(false, persist);
        setHubVisible(false);
    }
}

void CommsSessionUiData::setUiVisible(bool visible)
{
    LOG_SCOPE();
    if (visible == m_uiVisible)
        return;
    // Showing needs a session; hiding is allowed without one, so the UI can still be put away
    // after the session is gone.
    if (visible && !m_session)
        return;
    LOG(1) << "The session's UI becomes" << (visible ? "visible" : "hidden");
    m_uiVisible = visible;
    emit uiVisibleChanged(visible);
    if (visible) {
        const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, userSettings());
        // Restoring the kept choice is not a new choice, hence persist is false here. The same
        // holds when hiding below: the chat closes with the UI, yet the kept value survives and
        // brings it back at the next showing.
        setRightPaneChatVisible(scope.read(scope.makeKey(rightPaneChatShownSetting), true).toBool(), false);
    } else {
        setRightPaneChatVisible(false, false);
    }
}

void CommsSessionUiData::setRightPaneChatVisible(bool visible, bool persist)
{
    if (visible == m_rightPaneChatVisible)
        return;
    m_rightPaneChatVisible = visible;
    if (persist) {
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::ContextScope, userSettings());
        scope.write(scope.makeKey(rightPaneChatShownSetting), visible);
    }
    emit rightPaneChatVisibleChanged(visible);
    if (visible) {
        setInfoPaneView(CommsUIDefs::None, true);
        setHubVisible(false);
    }
}

void CommsSessionUiData::setShowOwnVideo(bool show)
{
    if (show == m_showOwnVideo)
        return;
    // The page leaves the local-video state before the own video is switched off, so it is not
    // left on a picture that is no longer shown. Switching it on again does not restore the
    // earlier state.
    if (!show && m_commsUIState == CommsUIDefs::CommsLocalVideo)
        setCommsUIState(CommsUIDefs::CommsRemoteVideo);
    m_showOwnVideo = show;
    emit showOwnVideoChanged();
}

void CommsSessionUiData::setPreviewing(bool previewing)
{
    if (previewing == m_previewing)
        return;
    m_previewing = previewing;
    emit previewingChanged(previewing);
}

// The add-participants, transfer and park lists exclude one another. The own flag is set first and
// its signal sent last. Opening this list while park is open signals park's closing first, then
// this opening, so listeners to the second signal find the others closed.
void CommsSessionUiData::setAddParticipantsVisible(bool visible)
{
    if (visible == m_addParticipantsVisible)
        return;
    m_addParticipantsVisible = visible;
    if (visible) {
        setCallTransferVisible(false);
        setCallParkVisible(false);
    }
    emit addParticipantsVisibleChanged();
}

void CommsSessionUiData::setCallTransferVisible(bool visible)
{
    if (visible == m_callTransferVisible)
        return;
    m_callTransferVisible = visible;
    if (visible) {
        setAddParticipantsVisible(false);
        setCallParkVisible(false);
    }
    emit callTransferVisibleChanged();
}

void CommsSessionUiData::setCallParkVisible(bool visible)
{
    if (visible == m_callParkVisible)
        return;
    m_callParkVisible = visible;
    if (visible) {
        setCallTransferVisible(false);
        setAddParticipantsVisible(false);
    }
    emit callParkVisibleChanged();
}

void CommsSessionUiData::openAddParticipants()
{
    setAddParticipantsVisible(true);
}

void CommsSessionUiData::openCallTransfer()
{
    setCallTransferVisible(true);
}

// The window is asked to come forward even when the park list was open already, unlike the other
// two open methods, which just set their flag.
void CommsSessionUiData::openCallPark()
{
    setCallParkVisible(true);
    emit showAndActivateWindow(false);
}

// Closing a list opens no other, so the order is free, and a list that was not open sends no
// signal.
void CommsSessionUiData::closeContactList()
{
    setCallTransferVisible(false);
    setCallParkVisible(false);
    setAddParticipantsVisible(false);
}

// The transfer button needs a call, a transfer partner and an active or held call, whichever side
// holds it. It is worked out anew on call-state and transfer-capability changes and when the call
// is gone.
void CommsSessionUiData::updateCallTransferButtonVisible()
{
    bool visible = false;
    const CommunicationSession *session = m_session.data();
    if (session && session->call() && session->transferPartner()) {
        const int state = session->call()->state();
        visible = state == Call::Active || state == Call::OnHold || state == Call::RemoteHold;
    }
    if (visible == m_callTransferButtonVisible)
        return;
    m_callTransferButtonVisible = visible;
    emit callTransferButtonVisibleChanged();
    // Reached on a change alone, so the window comes forward when the button appears. A later move
    // from Active to OnHold leaves the button visible and returns above without raising the window
    // again.
    if (visible)
        emit showAndActivateWindow(false);
}

void CommsSessionUiData::onCallGone()
{
    // The session may hold a call again by the time this runs; then the dialpad, the button and
    // the video stay as they are. The callChanged signal below goes out in either case.
    if (m_session && !m_session->call()) {
        setDialpadVisible(false);
        // With no call left this works out to hidden, so it cannot bring the window forward.
        updateCallTransferButtonVisible();
        // The call hung up: it renders into the page's video items no more.
        resetVideoRenderers();
    }
    emit callChanged();
}

void CommsSessionUiData::setUiShown(bool shown)
{
    if (shown == m_uiShown)
        return;
    m_uiShown = shown;
    emit uiShownChanged(shown);
}

void CommsSessionUiData::setDialpadVisible(bool visible)
{
    if (visible == m_dialpadVisible)
        return;
    m_dialpadVisible = visible;
    emit dialpadVisibleChanged(visible);
}

void CommsSessionUiData::setShareDialogVisible(bool visible)
{
    if (visible == m_shareDialogVisible)
        return;
    m_shareDialogVisible = visible;
    emit shareDialogVisibleChanged(visible);
}

void CommsSessionUiData::setUiShowMode(int mode)
{
    if (mode == m_uiShowMode)
        return;
    // A session marked NotShown is not moved straight to its own window; the request is dropped
    // without a signal and the mode stays NotShown.
    if (m_uiShowMode == CommsUIDefs::NotShown && mode == CommsUIDefs::ShownInWindow)
        return;
    m_uiShowMode = mode;
    emit uiShowModeChanged(mode);
    // Tests the member rather than the argument, because a slot of the signal just sent may have
    // set another mode. Asking for CloseUi twice closes once, as the second request returns at the
    // top.
    if (m_uiShowMode == CommsUIDefs::CloseUi)
        closeUi();
}

void CommsSessionUiData::setUncheckedIncomingShare(bool unchecked)
{
    if (unchecked == m_uncheckedIncomingShare)
        return;
    m_uncheckedIncomingShare = unchecked;
    emit uncheckedIncomingShareChanged(unchecked);
}

void CommsSessionUiData::setHoveredMessageId(const QString &id)
{
    if (id == m_hoveredMessageId)
        return;
    m_hoveredMessageId = id;
    emit hoveredMessageIdChanged();
}

void CommsSessionUiData::setErrorText(const QString &text)
{
    if (text == m_ussErrorText)
        return;
    m_ussErrorText = text;
    emit ussErrorChanged();
}

// Reads the setting afresh at each call, with no copy kept here. "12.5,40" gives the point (12.5,
// 40); a missing account setting, an empty text or a malformed one gives the origin.
QPointF CommsSessionUiData::selfviewPipLocation() const
{
    const QString text = m_selfviewLocationSetting ? m_selfviewLocationSetting->value().toString() : QString();
    if (text.isEmpty())
        return QPointF();
    // Empty parts are kept so that "12," still counts as two parts and fails at the number check,
    // while "12" and "1,2,3" fail at the count. The comma is free to separate because these
    // conversions write and read the decimal point as a dot in any locale.
    const QStringList parts = text.split(selfviewSeparator, Qt::KeepEmptyParts);
    if (parts.size() != 2) {
        LOG(4) << "The kept self-view location has" << parts.size() << "parts; the origin applies";
        return QPointF();
    }
    bool xRead = false;
    bool yRead = false;
    const qreal x = parts.at(0).toDouble(&xRead);
    const qreal y = parts.at(1).toDouble(&yRead);
    if (!xRead || !yRead || !saneCoordinate(x) || !saneCoordinate(y)) {
        LOG(4) << "The kept self-view location is no place on the page; the origin applies";
        return QPointF();
    }
    return QPointF(x, y);
}

void CommsSessionUiData::setSelfviewPipLocation(const QPointF &location)
{
    if (!m_selfviewLocationSetting) {
        LOG(4) << "No account to keep the self-view location for";
        return;
    }
    const QWindow *host = hostWindow();
    // The lower bound holds in any case, the upper one when there is a host window to measure. The
    // window's far edge itself is accepted, so a location may equal its width or height.
    if (!saneCoordinate(location.x()) || !saneCoordinate(location.y())
        || (host && (location.x() > host->width() || location.y() > host->height()))) {
        LOG(3) << "A self-view location outside the page is not kept";
        return;
    }
    const QString text = QStringLiteral("%1,%2")
                             .arg(QString::number(location.x(), 'g', -1), QString::number(location.y(), 'g', -1));
    // Compared as text, in the form that is stored, so a move that comes out as the same text
    // causes neither a write nor a signal.
    if (text == m_selfviewLocationSetting->value().toString())
        return;
    // The signal follows a successful write, because selfviewPipLocation reads the setting and
    // listeners would otherwise get the old place.
    if (!m_selfviewLocationSetting->setValue(text))
        return;
    emit selfviewPipLocationChanged();
}
