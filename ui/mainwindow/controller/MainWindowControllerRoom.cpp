// The main window's own room, links into the messaging service, web
// buttons, hub, link handling, web cache, themed image sizes and the
// presence dialogs.

#include "ui/mainwindow/controller/MainWindowController.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/account/sources/CoreTimestampSource.h"
#include "commscore/CoreItem.h"
#include "commscore/services/CoreCallRequestService.h"
#include "commscore/services/CoreService.h"
#include "commscore/services/CoreServiceBridge.h"
#include "commscore/services/CoreServiceRef.h"
#include "commscore/session/meetings/CoreRoom.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/timeline/CoreTimelineData.h"
#include "menus/actions/WebPopAction.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/text/WebAddress.h"
#include "ui/mainwindow/controller/UiController.h"
#include "ui/mainwindow/lists/CoreObjectListModel.h"
#include "ui/mainwindow/lists/LeftPaneButtonsProxyModel.h"
#include "ui/mainwindow/presence/PresenceHelper.h"
#include "ui/mainwindow/selection/ClipboardHelper.h"
#include "ui/mainwindow/web/WebButtonHandler.h"
#include "ui/sessions/manager/CommunicationsWindowManager.h"
#include "ui/sessions/tabs/WebTabData.h"

#include <QDesktopServices>
#include <QImage>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Client configuration of the my-room tooltip: no heading for a room
// without a title, and no link.
constexpr int roomTooltipNoTitleConfiguration = 97;
// Handed to ClipboardHelper::roomToolTip after the flag for rooms without a title. Both arrive
// there as plain flags, so a swapped order would compile unnoticed.
constexpr int roomTooltipNoLinkConfiguration = 95;
// Where the web views of the window keep their data, under the account's
// data folder.
constexpr const char *webCacheFolder = "/webcache";
// The application's own links: lumeris://external?url=<address> opens an
// outside address in the desktop's browser, lumeris://hub brings the hub
// view forward. Only the host decides.
constexpr const char *externalLinkHost = "external";
constexpr const char *hubLinkHost = "hub";
// An address with an & of its own must carry it as %26; otherwise the query item ends at that
// character and the rest of the address is lost.
constexpr const char *externalLinkQueryItem = "url";
// Where the single-colour icons that the themed loader serves are stored.
constexpr const char *themedIconFolder = ":/png_input_images/";
// What the dial pad remembers of the last number dialled through it.
constexpr const char *rememberedDialedNumberProperty = "lumerisLastDialedNumber";

} // namespace

// --- own room -----------------------------------------------------------------------

CoreRoom *MainWindowController::ownRoom() const
{
    // The cast gives null for a null contact and for an object that is no CoreItem, so callers
    // have a single null to test. This room is read from the user's own item, whereas myRoomReady
    // and showMyRoomNotice ask the account for it.
    auto *own = qobject_cast<CoreItem *>(ownContact());
    return own ? own->roomObject() : nullptr;
}

bool MainWindowController::myRoomReady() const
{
    return m_coreContext && m_coreContext->myRoom();
}

QString MainWindowController::getMyRoomToolTip()
{
    // Both flags are read on every call, so a changed configuration shows in the next tooltip.
    // Without an account the contact passed here is null.
    return ClipboardHelper::roomToolTip(ownContact(), configurationFlag(roomTooltipNoTitleConfiguration),
                                        configurationFlag(roomTooltipNoLinkConfiguration));
}

void MainWindowController::startMyRoom()
{
    LOG(0) << "Starting the own room: begin";
    // Without a room only the two log lines around this block are written; the caller gets no sign
    // that nothing started.
    if (CoreRoom *room = ownRoom()) {
        LOG(2) << "Starting the own room";
        room->start();
    }
    LOG(0) << "Starting the own room: end";
}

void MainWindowController::requestCoreCall()
{
    // A service can come only from an account, so once it is known to exist m_coreContext is used
    // below without another test.
    CoreCallRequestService *service = m_coreContext ? m_coreContext->callRequestService() : nullptr;
    if (!service) {
        LOG(4) << "No account to request a call from";
        return;
    }
    // The provider calls the user where the account is reached.
    if (!service->requestCall(m_coreContext->userName()))
        LOG(4) << "The provider took no call request";
}

void MainWindowController::crossLaunchRoom()
{
    CoreServiceBridge *bridge = m_coreContext ? m_coreContext->serviceBridge() : nullptr;
    if (!bridge) {
        LOG(4) << "No service link: the own room cannot open in the service";
        return;
    }
    // The bridge was reached through the account, which is therefore present. What is passed is
    // the core's entry for item 0, not the plain object that ownContact returns.
    bridge->crossLaunch(m_coreContext->coreService()->item(0));
}

// Made on first use and owned by this controller. The result is not null on either path, which is
// why the copyMyRoomInfo methods call through it without a test.
ClipboardHelper *MainWindowController::ensureClipboardHelper()
{
    if (m_clipboardHelper)
        return m_clipboardHelper;
    m_clipboardHelper = new ClipboardHelper(m_coreContext, this);
    if (!m_coreContext) {
        LOG(4) << "No account: copied room invitations are not reported";
    } else {
        CoreAccount *account = m_coreContext.data();
        // Connected once, as later calls return before this point. The account is the connection's
        // context object, so Qt drops the connection when the account is destroyed and the
        // captured pointer is not used after that.
        CHECKED_CONNECT(m_clipboardHelper.data(), &ClipboardHelper::invitationCopied, account,
                        [account] { account->onRoomDetailsCopied(0); });
    }
    return m_clipboardHelper;
}

// The room's operation, then the menu's copy and mail of the room link and
// of the guest invitation.
void MainWindowController::copyMyRoomInfoA() { ensureClipboardHelper()->runRoomOperation(); }
void MainWindowController::copyMyRoomInfoB() { ensureClipboardHelper()->copyInvitationFromRoom(); }
void MainWindowController::copyMyRoomInfoC() { ensureClipboardHelper()->emailInvitationFromRoom(); }
void MainWindowController::copyMyRoomInfoD() { ensureClipboardHelper()->copyInvitation(); }
void MainWindowController::copyMyRoomInfoE() { ensureClipboardHelper()->emailInvitationAfterFetch(); }

void MainWindowController::showMyRoomNotice()
{
    // The warning about waiting guests appears only when guest lobbies are enabled; each variant
    // is a whole sentence, so translators need not join fragments.
    const QString text = CoreRoom::guestLobbyEnabled()
                             ? tr("A new guest link replaces the current one: guests with the old link, "
                                  "also those waiting in your room's lobby, can no longer join.")
                             : tr("A new guest link replaces the current one: guests with the old link can "
                                  "no longer join.");
    MessageBoxDialog *box = openMessageBoxWithCheckBox(tr("Reset Guest Link"), text, false,
                                                       QDialogButtonBox::Cancel, false, false, nullptr);
    if (!box)
        return;
    // Cancel takes the focus, so that a hasty press of the key leaves the current link valid. The
    // button that resets the link has to be chosen on purpose.
    box->focusStandardButton(QDialogButtonBox::Cancel);
    box->addButton(tr("Reset Link"), QDialogButtonBox::AcceptRole, false);
    CoreRoom *room = m_coreContext ? m_coreContext->myRoom() : nullptr;
    if (!room) {
        LOG(4) << "No own room: the notice confirms nothing";
        return;
    }
    // Only an answer that accepts the box confirms: closing it does not.
    QPointer<CoreRoom> guarded(room);
    // The answer arrives after this method has returned, and the room may be gone by then. As
    // context object it ends the connection when it is destroyed, and the QPointer is tested once
    // more before confirm().
    CHECKED_CONNECT(box, &MessageBoxDialog::finished, room, [guarded](bool accepted, bool) {
        if (accepted && guarded)
            guarded->confirm();
    });
}

// --- the messaging service's conversations -------------------------------------------

void MainWindowController::openConferaChat(const QString &conversationId, const QString &messageId)
{
    CoreServiceBridge *bridge = m_coreContext ? m_coreContext->serviceBridge() : nullptr;
    if (!bridge) {
        LOG(4) << "No service link: the conversation cannot open";
        return;
    }
    bridge->openConversation(conversationId, messageId, 0);
}

QString MainWindowController::serviceHomeHubAddress() const
{
    CoreServiceBridge *bridge = m_coreContext ? m_coreContext->serviceBridge() : nullptr;
    // An empty address stands for a missing bridge as well as for a bridge that has none to give.
    return bridge ? bridge->homeHubAddress() : QString();
}

void MainWindowController::openConferaItem(const QString &first, const QString &second)
{
    CoreServiceBridge *bridge = m_coreContext ? m_coreContext->serviceBridge() : nullptr;
    if (!bridge) {
        LOG(4) << "No service link: the item cannot open";
        return;
    }
    bridge->openItem(first, second);
}

QString MainWindowController::lastDialedNumber() const
{
    // Three sources are asked in turn, and the first number that is not empty wins: the service,
    // the account's call log, then the number remembered on this object. With an empty answer from
    // the service and 1234 in the call log, 1234 is returned and the remembered one is not read.
    if (CoreServiceBridge *bridge = m_coreContext ? m_coreContext->serviceBridge() : nullptr) {
        const QString number = bridge->lastDialedNumber();
        // The log gets the length only, here and for the other two sources, so that dialled
        // numbers stay out of it.
        LOG(0) << "The service's last dialled number has" << number.size() << "characters";
        if (!number.isEmpty())
            return number;
    }
    if (m_coreContext) {
        const QString number = m_coreContext->timelineData()->lastDialedNumber();
        LOG(0) << "The call log's last dialled number has" << number.size() << "characters";
        if (!number.isEmpty())
            return number;
    }
    // A dynamic property: if it was not set, the invalid variant turns into an empty string, and
    // the caller reads that as no number at all.
    const QString remembered = property(rememberedDialedNumberProperty).toString();
    LOG(0) << "The remembered dialled number has" << remembered.size() << "characters";
    return remembered;
}

// --- web buttons ------------------------------------------------------------------

void MainWindowController::openWebTab(const QString &url)
{
    if (!m_communicationsWindowManager) {
        // As with dialled numbers, only the length of the address goes into the log.
        LOG(4) << "No communications window manager: a web tab of" << url.size() << "characters cannot open";
        return;
    }
    // The page was asked for here: it shows at once, not once the user
    // happens to widen the window.
    if (m_communicationsWindowManager->openWebTab(url))
        widenToShowTabArea();
}

// --- hub and links ----------------------------------------------------------------

QObject *MainWindowController::hubUrlLoader() const
{
    return m_hubUrlLoader;
}

void MainWindowController::setHubEnabled(bool enabled)
{
    if (enabled == m_hubEnabled)
        return;
    m_hubEnabled = enabled;
    emit hubEnabledChanged();
    // The switch lies outside the rows of the buttons, so the proxy sees no model change to react
    // to; invalidate() makes it filter and sort again. It has to follow the assignment above, or
    // the rows would be judged by the old value.
    if (m_leftpaneButtonsSorted)
        m_leftpaneButtonsSorted->invalidate();
}

void MainWindowController::loadUrlInRootView(const QString &url)
{
    const QUrl link(url, QUrl::TolerantMode);
    // QUrl turns hosts into lower case, so a link written with External matches too. The scheme is
    // not compared, and a link with another host has no effect.
    const QString host = link.host(QUrl::FullyDecoded);
    if (host == QLatin1String(externalLinkHost)) {
        // The item is decoded in full before it is parsed as an address of its own: %26 has become
        // & by then. A link without the item gives an empty text.
        const QString targetText =
            QUrlQuery(link).queryItemValue(QLatin1String(externalLinkQueryItem), QUrl::FullyDecoded);
        // The check below and openUrl both use this parsed object, so what is tested is exactly
        // what is opened, with no second reading of the text in between.
        const QUrl target(targetText, QUrl::TolerantMode);
        // Only web addresses leave the client: other schemes could start
        // programs or open local files.
        if (!isWebAddress(target)) {
            LOG(3) << "An outside link of" << targetText.size() << "characters is not a web address";
            return;
        }
        if (!QDesktopServices::openUrl(target))
            LOG(3) << "The desktop did not open an outside link of" << targetText.size() << "characters";
    } else if (host == QLatin1String(hubLinkHost)) {
        // The page's function is called by its name, so renaming it in the page is not caught when
        // this code is compiled; it shows only as the log line below.
        if (!invokePageFunction("activateHubView"))
            LOG(4) << "The hub view could not be brought forward";
    }
}

// --- paths and images -------------------------------------------------------------

QString MainWindowController::webCachePath() const
{
    if (!m_coreContext) {
        LOG(4) << "No account: the web views keep no data";
        return QString();
    }
    // The constant brings the separating slash, so the data folder is expected without one at its
    // end. The folder is neither created nor looked for here.
    return m_coreContext->dataFolderPath() + QLatin1String(webCacheFolder);
}

QDateTime MainWindowController::coreTimestamp() const
{
    // The source is only tested for being there; the time itself comes from a static call, in
    // milliseconds since the epoch. Without account or source the result is an invalid QDateTime,
    // which callers can tell by isValid().
    if (!m_coreContext || !m_coreContext->timestampSource())
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(CoreTimestampSource::currentTimestamp());
}

// The width in pixels of the stored image, not of the size at which it is shown. The image is
// loaded anew on each call, and everything that fails gives 0.
int MainWindowController::imageWidth(const QString &source)
{
    ThemedIconLoader *loader = ThemedIconLoader::instance();
    UiStyle *style = UiStyle::instance();
    if (!loader || !style) {
        LOG(4) << "No style or icon loader: no image width";
        return 0;
    }
    QString name = source;
    const QString prefix = loader->pathPrefix();
    // Only the copy loses the prefix, for the lookup among the style's icon groups; source stays
    // whole for the other branch. An empty prefix matches too and removes nothing.
    if (name.startsWith(prefix))
        name.remove(0, prefix.size());
    QImage image;
    if (style->hasIconGroup(name)) {
        image.load(QLatin1String(themedIconFolder) + style->iconSourcePath(name));
    } else {
        // Pages name their own images by qrc addresses.
        const QUrl url(source);
        // QImage does not read the qrc scheme but knows resources by a leading colon:
        // qrc:/images/a.png has the path /images/a.png and becomes :/images/a.png. Any other
        // source is taken as a file name as it stands.
        image.load(url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : source);
    }
    return image.isNull() ? 0 : image.width();
}

// --- presence dialogs ------------------------------------------------------------

QAbstractItemModel *MainWindowController::recentNumbersModel() const
{
    // openAdvancedPresence makes this model on first use; until then the page gets null.
    return m_recentNumbersModel;
}

void MainWindowController::openAdvancedPresence()
{
    // Made before the dialog's flag is set further down, so that a dialog opening on that signal
    // finds the model. Later calls keep the model with the numbers it has gathered.
    if (!m_recentNumbersModel) {
        m_recentNumbersModel = new CoreObjectListModel(
            m_coreContext, nullptr, m_coreContext ? m_coreContext->coreServiceRef() : CoreServiceRef(), nullptr,
            nullptr, this);
        if (PresenceHelper *helper = m_uiController ? m_uiController->presenceHelper() : nullptr) {
            // The helper's signal brings only later changes, so the number held now is added by
            // hand. Since the connection is made along with the model, each change reaches it
            // once.
            m_recentNumbersModel->ensureNumber(helper->currentNumber());
            CHECKED_CONNECT(helper, &PresenceHelper::corePresenceChanged, m_recentNumbersModel,
                            &CoreObjectListModel::ensureNumber);
        }
    }
    setShowNordicPresenceDialog(true);
    showAndActivate(true);
}

void MainWindowController::attachPresenceSettingsEntry()
{
    PresenceHelper *helper = m_uiController ? m_uiController->presenceHelper() : nullptr;
    if (!helper)
        return;
    // May run again for the same helper. From the second call on, the connect below returns an
    // invalid connection, which is the expected outcome of Qt::UniqueConnection and no failure.
    helper->addSettingsEntry();
    // The messaging service offers the entry again after every reconnection:
    // one connection, so that one choice opens the settings once.
    QObject::connect(helper, &PresenceHelper::presenceSettingsRequested, this,
                     &MainWindowController::openPresenceSettingsSection17, Qt::UniqueConnection);
}
