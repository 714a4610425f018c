/*
 * Drives the main window: restores its geometry, publishes the helpers its page needs, answers the
 * page's questions about the signed-in user and passes menu commands on to shared actions.
 * publishContextProperties() sets the start order: read the stored geometry, publish the objects,
 * load the page, then place the window. The stored size is held within limits computed from the
 * client configuration and the current screen. The destructor writes the geometry back to the
 * global settings that restoreGeometry() reads on the next start.
 */
#include "MainWindowController.h"

#include "ActionRegistry.h"
#include "CheckedConnect.h"
#include "CoreAccount.h"
#include "CoreConfiguration.h"
#include "CoreSession.h"
#include "ConfigXML.h"
#include "CoreSettingsStore.h"
#include "FocusHelper.h"
#include "Log.h"
#include "MediaAudioHelper.h"
#include "PresenceHelper.h"
#include "PresenceState.h"
#include "ProfilePictureHelper.h"
#include "SettingsModel.h"
#include "UiController.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>

#include <cmath>

namespace {

// Local settings of the main window's place and size (global scope).
constexpr int positionXSetting = 39;
constexpr int positionYSetting = 40;
// Doubles as the window's width on the next start: restoreGeometry() builds the stored size from
// it, without the communication area.
constexpr int leftAreaWidthSetting = 41;
constexpr int heightSetting = 42;
constexpr int communicationAreaWidthSetting = 43;
constexpr int placementKindSetting = 47;
constexpr int secondPointXSetting = 34;
constexpr int secondPointYSetting = 35;
// The placement kind the main window saves; kind 1 names a second point.
constexpr int mainWindowPlacementKind = 2;
constexpr int secondPointPlacementKind = 1;

// Where the presence settings open: page and section of the settings window.
constexpr int presenceSettingsPage = 5;
constexpr int presenceSettingsSection = 17;

// Client configuration of the header's height.
constexpr int customHeaderConfiguration = 462;
constexpr int customHeaderHeightConfiguration = 465;
constexpr int brandedHeaderConfiguration = 418;
constexpr int brandedHeaderHeightConfiguration = 420;
constexpr int executiveSelectorConfiguration = 483;

// Floor for a configured header height; also the height used when there is no configuration.
constexpr int lowestHeaderHeight = 56;
constexpr int baseMinimumHeight = 532;
constexpr int executiveSelectorHeight = 28;
// Stands for "as large as anything" where no screen says otherwise.
constexpr int unboundedSize = 0xffffff;

} // namespace

MainWindowController::MainWindowController(CoreSession *coreSession, UiController *uiController,
                                           ActionRegistry *actionRegistry,
                                           CommunicationsWindowManager *communicationsWindowManager,
                                           SettingsModel *settingsModel, bool alwaysOnTop,
                                           QWindow *parent)
    // The main window registers its own keyboard shortcuts instead of the
    // base's table.
    : QmlWindow(alwaysOnTop, true, false, parent)
    , m_uiController(uiController)
    , m_communicationsWindowManager(communicationsWindowManager)
    , m_coreSession(coreSession)
    , m_coreContext(coreSession ? coreSession->account() : nullptr)
    , m_actionRegistry(actionRegistry)
    , m_settingsModel(settingsModel)
{
    // Without an account the window still works: the name getters return empty strings and the
    // presence is Unknown.
    if (m_coreContext) {
        CHECKED_CONNECT(m_coreContext.data(), &CoreAccount::presenceStateChanged, this,
                        &MainWindowController::ownPresenceChanged);
    } else {
        LOG(4) << "The main window has no signed-in account";
    }

    setTitle(QCoreApplication::applicationName());
}

// Saves under the keys restoreGeometry() reads, so the two must change together. The widths come
// from the members that the setters maintain, while height and position are taken from the window
// itself, which must therefore still exist here.
MainWindowController::~MainWindowController()
{
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    scope.write(scope.makeKey(leftAreaWidthSetting), m_leftAreaWidth);
    scope.write(scope.makeKey(communicationAreaWidthSetting), m_communicationAreaWidth);
    scope.write(scope.makeKey(heightSetting), height());
    saveWindowPlacement(positionXSetting, positionYSetting, clampedWindowPosition(this),
                        mainWindowPlacementKind);
    if (windowStates() & Qt::WindowMaximized)
        showNormal();
    LOG(1) << "Main window controller destroyed";
}

QString MainWindowController::pageUrl()
{
    return QStringLiteral("qrc:/windows/MainWindow/MainWindow.qml");
}

// Returns whether the page loaded. A failure is logged, but the window is still sized and placed
// and the mode signal still goes out. The method may run again: the focus helper is reused and the
// presence connection is not doubled.
bool MainWindowController::publishContextProperties()
{
    // Has to come first: it sets the area widths before the page loads and fills the stored
    // position and size used for placing below.
    restoreGeometry();

    // Without a UiController the names are still published, as null, so expressions in the page
    // find them defined.
    PresenceHelper *presence = m_uiController ? m_uiController->presenceHelper() : nullptr;
    setContextProperty(QStringLiteral("configXml"), m_uiController ? m_uiController->configXml() : nullptr);
    setContextProperty(QStringLiteral("presenceHelper"), presence);
    setContextProperty(QStringLiteral("profilePictureHelper"),
                       m_uiController ? m_uiController->profilePictureHelper() : nullptr);
    setContextProperty(QStringLiteral("mediaAudioHelper"),
                       m_uiController ? m_uiController->mediaAudioHelper() : nullptr);
    // Published once: a second publish keeps the helper the page already has.
    if (!m_focusHelper)
        m_focusHelper = new FocusHelper(this);
    // Context properties are set before loadPage(), because the page's bindings look them up while
    // it is being created.
    setContextProperty(QStringLiteral("focusHelper"), m_focusHelper);
    if (presence) {
        presence->addExtraItem();
        // The unique connection keeps a repeated publish from asking for the settings twice per
        // request.
        CHECKED_CONNECT(presence, &PresenceHelper::presenceSettingsRequested, this,
                        &MainWindowController::openPresenceSettings, Qt::UniqueConnection);
    }

    const bool loaded = loadPage(pageUrl());
    if (!loaded)
        LOG(5) << "The main window page could not be loaded";

    // Placing, after the page exists. A stored rectangle counts only with a
    // size and a position other than the origin, which means "none".
    QSize size = m_storedSize.boundedTo(maximumWindowSize()).expandedTo(minimumSize());
    // The size above is first cut to the maximum and then raised to the minimum, so the minimum
    // wins where the two conflict. A stored height of 700 with a maximum of 500 and a minimum of
    // 588 becomes 500, then 588.
    const bool stored = m_storedSize.isValid() && !m_storedSize.isEmpty() && !m_storedPosition.isNull();
    LOG(2) << "Main window at" << m_storedPosition << "size" << size << "stored:" << stored;
    if (stored && fitsAScreen(QRect(m_storedPosition, size))) {
        restoreWindowGeometry(this, QRect(m_storedPosition, size));
    } else {
        // The framework would show a window to centre it; whether and how
        // the main window shows is the application's choice.
        resize(size);
        centerOnOwnScreen(this);
    }

    // Sent even though nothing may have changed, so that listeners learn the mode once the window
    // is set up.
    emit singleClickModeChanged(singleClickMode());
    return loaded;
}

// Looks for a screen whose available area holds the whole rectangle. On a single screen 1920 wide,
// a window 400 wide at x 1800 would end at 2200, so it fails and the caller centres it. With
// several screens, a rectangle spanning two of them passes as well.
bool MainWindowController::fitsAScreen(const QRect &rectangle)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *candidate : screens) {
        if (candidate->availableGeometry().contains(rectangle))
            return true;
    }
    return screens.size() > 1;
}

// Reads the stored geometry and moves the window to the matching screen; size and exact position
// are applied later, by publishContextProperties(). On a first start the defaults give the origin,
// which stands for "no position", together with the smallest height and the standard width.
void MainWindowController::restoreGeometry()
{
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const int y = scope.read(scope.makeKey(positionYSetting), 0).toInt();
    const int x = scope.read(scope.makeKey(positionXSetting), 0).toInt();
    const int height = scope.read(scope.makeKey(heightSetting), getMinimumHeight()).toInt();
    const int width = scope.read(scope.makeKey(leftAreaWidthSetting), MaxWidthExcludingTabs).toInt();
    const int kind = scope.read(scope.makeKey(placementKindSetting), 0).toInt();

    QPoint position(x, y);
    // Choosing the screen early matters because maximumWindowSize() later measures the screen the
    // window is on.
    if (!position.isNull())
        moveToScreenAtPoint(this, position);
    if (kind == secondPointPlacementKind) {
        const int secondY = scope.read(scope.makeKey(secondPointYSetting), 0).toInt();
        const int secondX = scope.read(scope.makeKey(secondPointXSetting), 0).toInt();
        // On another screen than the stored position, the window goes to the
        // second point's screen and the stored position no longer counts.
        moveToScreenOfPoint(QPoint(secondX, secondY), position);
    }

    // Goes through the setters, so listeners are told when a stored width differs from the current
    // one.
    setLeftAreaWidth(width);
    setCommunicationAreaWidth(
        scope.read(scope.makeKey(communicationAreaWidthSetting), DefaultCommunicationAreaWidth).toInt());
    // Kept only now, since the second-point step above may have discarded the position.
    m_storedPosition = position;
    m_storedSize = QSize(width, height);
}

void MainWindowController::openPresenceSettings()
{
    emit openSettingsRequested(presenceSettingsPage, presenceSettingsSection, -1);
}

// An unchanged value ends here without a signal, which stops a page that both sets and follows the
// width from looping. The value is also what the destructor saves.
void MainWindowController::setLeftAreaWidth(int width)
{
    if (width == m_leftAreaWidth)
        return;
    m_leftAreaWidth = width;
    emit leftAreaWidthChanged(width);
}

void MainWindowController::setCommunicationAreaWidth(int width)
{
    // Same guard as for the left area: no signal without a change.
    if (width == m_communicationAreaWidth)
        return;
    m_communicationAreaWidth = width;
    emit communicationAreaWidthChanged(width);
}

SettingsModel *MainWindowController::settingsModel() const
{
    return m_settingsModel.data();
}

// A display name that is empty or only blanks gives way to the user name, so the result is empty
// only without an account or when the user name is empty too.
QString MainWindowController::ownDisplayName() const
{
    if (!m_coreContext)
        return QString();
    const QString name = m_coreContext->displayName().trimmed();
    return name.isEmpty() ? m_coreContext->userName() : name;
}

QString MainWindowController::ownUserName() const
{
    return m_coreContext ? m_coreContext->userName() : QString();
}

QString MainWindowController::ownInitials() const
{
    return initialsOf(ownDisplayName());
}

QString MainWindowController::initialsOf(const QString &name)
{
    // The first letter of the first and of the last word of the name.
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString initials;
    for (const QString &word : words) {
        // Words that start with a sign are passed over, and from the second accepted word on each
        // one overwrites the second initial. "Red (old) green Blue" goes R, R, Rg, RB. A single
        // word gives one letter, and a name with no usable word gives none. Reading the first
        // character is valid because empty parts were skipped in the split.
        if (word.at(0).isLetterOrNumber()) {
            if (initials.size() < 2)
                initials.append(word.at(0));
            else
                initials[1] = word.at(0);
        }
    }
    return initials.toUpper();
}

int MainWindowController::ownPresenceState() const
{
    // The cast gives both branches the type int. Without an account, Unknown falls to the default
    // of both switches below, giving "Presence unknown" and "WidgetOff".
    return m_coreContext ? m_coreContext->presenceState() : int(PresenceState::Unknown);
}

QString MainWindowController::ownPresenceText() const
{
    return presenceText(ownPresenceState());
}

QString MainWindowController::ownPresenceColorName() const
{
    return presenceColorName(ownPresenceState());
}

// Folds the finer states into the words shown to users, so automatic and idle variants read like
// their plain state. A new state needs an entry here and in presenceColorName(), or it shows as
// unknown.
QString MainWindowController::presenceText(int state)
{
    switch (state) {
    case PresenceState::Offline:
        return tr("Offline");
    case PresenceState::Inactive:
    case PresenceState::InactiveManual:
        return tr("Inactive");
    case PresenceState::AwayIdle:
    case PresenceState::Away:
    case PresenceState::AwayExtended:
        return tr("Away");
    case PresenceState::Unavailable:
    case PresenceState::UnavailableMobile:
        return tr("Unavailable");
    case PresenceState::OnThePhone:
        return tr("On the phone");
    case PresenceState::AvailableIdle:
    case PresenceState::Available:
    case PresenceState::AutomaticAvailable:
        return tr("Available");
    case PresenceState::BeRightBack:
        return tr("Be right back");
    case PresenceState::BusyIdle:
    case PresenceState::BusyExtended:
    case PresenceState::Busy:
        return tr("Busy");
    case PresenceState::Presenting:
    case PresenceState::PresentingScreen:
    case PresenceState::PresentingCustom:
        return tr("Presenting");
    case PresenceState::InACall:
        return tr("In a call");
    case PresenceState::InAMeeting:
        return tr("In a meeting");
    case PresenceState::OutOfOffice:
        return tr("Out of office");
    case PresenceState::DoNotDisturb:
        return tr("Do not disturb");
    default:
        return tr("Presence unknown");
    }
}

// Groups more coarsely than the text: being in a call, presenting and busy all share red, while
// away, inactive and out of office share orange. States not listed, such as Offline and
// Unavailable, take the default.
QString MainWindowController::presenceColorName(int state)
{
    switch (state) {
    case PresenceState::AvailableIdle:
    case PresenceState::Available:
    case PresenceState::AutomaticAvailable:
        return QStringLiteral("SymbolicGreen");
    case PresenceState::OnThePhone:
    case PresenceState::BusyIdle:
    case PresenceState::Presenting:
    case PresenceState::PresentingScreen:
    case PresenceState::InACall:
    case PresenceState::InAMeeting:
    case PresenceState::BusyExtended:
    case PresenceState::Busy:
    case PresenceState::DoNotDisturb:
    case PresenceState::PresentingCustom:
        return QStringLiteral("SymbolicRed");
    case PresenceState::Inactive:
    case PresenceState::InactiveManual:
    case PresenceState::AwayIdle:
    case PresenceState::Away:
    case PresenceState::AwayExtended:
    case PresenceState::BeRightBack:
    case PresenceState::OutOfOffice:
        return QStringLiteral("SymbolicOrange");
    default:
        return QStringLiteral("WidgetOff");
    }
}

// Adds the header, the fixed content height and the system menu bar. A custom header of 80 with
// the executive selector on gives 80 + 28 = 108, and 108 + 532 = 640 before the menu bar. With no
// configuration it is 56 + 532 = 588.
int MainWindowController::getMinimumHeight() const
{
    int header = lowestHeaderHeight;
    // The custom header takes precedence: the branded height is read only when the custom one is
    // off.
    if (CoreConfiguration *configuration = m_coreSession ? m_coreSession->configuration() : nullptr) {
        if (configuration->boolValue(customHeaderConfiguration))
            header = configuration->intValue(customHeaderHeightConfiguration);
        else if (configuration->boolValue(brandedHeaderConfiguration))
            header = configuration->intValue(brandedHeaderHeightConfiguration);
        // Applied before the selector is added, so a configured height of 40 counts as 56 and the
        // selector's 28 still comes on top.
        header = std::max(header, lowestHeaderHeight);
        if (configuration->boolValue(executiveSelectorConfiguration))
            header += executiveSelectorHeight;
    }
    return header + baseMinimumHeight + systemMenuBarHeight();
}

// The width does not depend on configuration; only the height does. publishContextProperties()
// uses this size as the lower bound for a stored one.
QSize MainWindowController::minimumSize() const
{
    return QSize(MaxWidthExcludingTabs, getMinimumHeight());
}

// Shares the bound with publishContextProperties(), so the limit reported here and the one applied
// to a stored size agree.
QSize MainWindowController::maximumSize() const
{
    return maximumWindowSize();
}

QSize MainWindowController::maximumWindowSize() const
{
    QScreen *current = screen();
    // With no screen to measure, or in full screen, the limit is so large that bounding a size by
    // it leaves ordinary sizes unchanged.
    if (!current || isFullscreen())
        return QSize(unboundedSize, unboundedSize);
    const QRect available = current->availableGeometry();
    const qreal ratio = current->devicePixelRatio();
    const int screenWidth = static_cast<int>(available.width() * ratio);
    const int screenHeight = static_cast<int>(available.height() * ratio);
    // Without sessions the window is as wide as its left area.
    const int width = singleClickMode() ? screenWidth : MaxWidthExcludingTabs;
    return QSize(width, screenHeight);
}

void MainWindowController::setCallMode(int mode)
{
    // The signal carries no value and is sent only on a real change; the member is set first, so a
    // slot reading it back gets the new mode.
    if (mode == m_callMode)
        return;
    m_callMode = mode;
    emit callModeChanged();
}

void MainWindowController::markCloseRequested()
{
    LOG(2) << "Closing the main window was requested";
    // Set before the signal, so that slots reading the flag already see it. This method only
    // records the request and does not close anything.
    m_closeRequested = true;
    emit closeRequestedChanged();
}

void MainWindowController::destroyWindow()
{
    LOG(0) << "Destroying the main window controller";
    // Requires an object created with new, and callers must not touch it afterwards. The
    // destructor runs at once and saves the geometry.
    delete this;
}

void MainWindowController::applyStoredSettingToWebButtons()
{
    // The provider configures no web buttons for this window yet.
    LOG(0) << "No web buttons to apply the stored language to";
}

void MainWindowController::refreshFilterModels()
{
    // The contact and directory lists come with their own issue.
    LOG(0) << "No filter models to refresh";
}

void MainWindowController::triggerSignOut()
{
    triggerRegistryAction(ActionRegistry::ActionSignOut);
}

void MainWindowController::triggerExit()
{
    triggerRegistryAction(ActionRegistry::ActionExit);
}

// Runs the same QAction object that the account menu lists, so both ways reach the same handlers.
// A missing registry or action is logged and otherwise ignored.
void MainWindowController::triggerRegistryAction(int id)
{
    QAction *action = m_actionRegistry ? m_actionRegistry->action(id) : nullptr;
    if (!action) {
        LOG(3) << "No action" << ActionRegistry::actionIdName(id) << "to trigger";
        return;
    }
    action->activate(QAction::Trigger);
}

// Builds a fresh menu on each call, sign-out before exit, and leaves out an entry the registry
// does not have. Adding an action to a menu does not transfer ownership, so the registry's actions
// outlive the menu.
void MainWindowController::openAccountMenu(const QPoint &position)
{
    if (!m_actionRegistry) {
        LOG(3) << "No action registry: the account menu has no entries";
        return;
    }
    auto *menu = new QMenu();
    for (const int id : {ActionRegistry::ActionSignOut, ActionRegistry::ActionExit}) {
        if (QAction *action = m_actionRegistry->action(id))
            menu->addAction(action);
    }
    openMenu(menu, position, true, nullptr);
}

bool MainWindowController::canClose()
{
    // The main window stays while the client runs: it goes out of the way,
    // and the tray icon or a second start brings it back. Without a tray,
    // a hidden window could not be reached, so it is minimised instead.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        hide();
    else
        showMinimized();
    // Refuses the close on both paths; hiding or minimising above takes its place.
    return false;
}
