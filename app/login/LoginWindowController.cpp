/*
 * Drives the login window: it exposes the login object and the menu bar to the QML page, reacts to
 * the login object's signals and shows the settings inside the same window. The constructor sets
 * the context properties, loadLoginPage() then loads the page, and showWindow() puts it on screen.
 * The remember-password choice goes to stored setting 28 on commit and comes back when the window
 * appears anew. The position is read in restorePlacement() and saved on destruction. Login object,
 * settings model and prompt adapter come from outside, and each may be null.
 */
#include "app/login/LoginWindowController.h"

#include "app/start/Application.h"
#include "app/start/ApplicationIdentity.h"
#include "app/wiring/CorePromptAdapter.h"
#include "commscore/account/signin/LoginHandler.h"
#include "commscore/services/CoreDocuments.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "menus/actions/LocalPageUrl.h"
#include "menus/definitions/MenuDefinitions.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/ActionRegistry.h"
#include "menus/model/MenuBarWindowType.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "settings/model/SettingsContext.h"
#include "settings/model/SettingsModel.h"
#include "settings/model/SettingsPage.h"
#include "settings/model/SettingsPageType.h"
#include "ui/framework/images/LogoImageProvider.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/QmlEngineHolder.h"
#include "ui/framework/window/WindowPlacement.h"
#include "ui/framework/window/WindowServices.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QQmlEngine>
#include <QScreen>
#include <QUrlQuery>

#include <algorithm>

namespace {

// Stored settings of the global scope.
constexpr int storedLoginOptionSetting = 26;
constexpr int committedLoginOptionSetting = 28;
constexpr int positionXSetting = 34;
constexpr int positionYSetting = 35;
// Selects the pair that restorePlacement() takes as its reference: 0 reads settings 17 and 18, 2
// reads 39 and 40. Other values, this window's own 1 among them, give no reference.
constexpr int placementKindSetting = 47;
// Where the window that saved last stood: kind 0 and kind 2 have a point.
constexpr int kind0XSetting = 17;
constexpr int kind0YSetting = 18;
constexpr int kind2XSetting = 39;
constexpr int kind2YSetting = 40;
// This window saves as kind 1.
constexpr int loginPlacementKind = 1;

// What the core library hands the return-to-login operation when the
// client comes back from the main window.
constexpr int returnFromMainWindow = 8;

constexpr int exitAction = ActionRegistry::ActionExit;
// Used as the available height while the window has no screen; it is so large that the fixed
// height limits win in minimumSize() and maximumSize().
constexpr int noScreenHeight = 16777215;

// The type scale of the pages (Metrics in "Quorvane.Styles").
constexpr int captionPixelSize = 11;
constexpr int bodyPixelSize = 13;
constexpr int titlePixelSize = 20;

} // namespace

LoginWindowController::LoginWindowController(LoginHandler *loginObject, SettingsModel *settingsModel,
                                             CorePromptAdapter *promptAdapter, QWindow *parent)
    : QmlWindow(false, true, false, parent)
    , m_settingsModel(settingsModel)
    , m_loginObject(loginObject)
    , m_promptAdapter(promptAdapter)
{
    if (!loginObject)
        LOG(4) << "Login window without a login object";
    setTitle(ApplicationIdentity::applicationName());
    // The engine's loader thread may wait for this thread (loadLoginPage).
    passRequestsOfQmlLoaders();

    TextFieldActionsHandler *textFieldActions = ensureTextFieldActionsHandler(textFieldActionsHandler());
    const MenuDefinitions definitions(MenuBarWindowType::ELoginWindow, MenuDefinitions::DefaultMenuSet);
    m_menuBarHandler = new MenuBarHandler(definitions, WindowServices::actionRegistry(), textFieldActions, this);
    m_menuBarHandler->initialise();

    // Set before loadLoginPage(), so the page finds both names when its bindings are first
    // evaluated. A null login object is passed on as null.
    setContextProperty(QStringLiteral("menuBarHandler"), m_menuBarHandler);
    setContextProperty(QStringLiteral("loginHandler"), loginObject);

    // Each connection is checked and a refused one logged with its line;
    // the window works on without it.
    if (loginObject) {
        CHECKED_CONNECT(loginObject, &LoginHandler::stateChanged, this, &LoginWindowController::onLoginStateChanged);
        CHECKED_CONNECT(loginObject, &LoginHandler::raiseRequested, this, [this] { bringWindowToFront(this); });
    }
    CHECKED_CONNECT(this, &QWindow::activeChanged, this, &QmlWindow::connectApplicationSignal);
    if (loginObject) {
        // raiseRequested is connected twice. Qt runs slots in the order of their connection, so
        // bringWindowToFront() comes before activateForeground().
        CHECKED_CONNECT(loginObject, &LoginHandler::raiseRequested, this, &QmlWindow::activateForeground);
        CHECKED_CONNECT(loginObject, &LoginHandler::showRequested, this, &LoginWindowController::showWindow);
        CHECKED_CONNECT(loginObject, &LoginHandler::loginOptionCommitted, this,
                        &LoginWindowController::rememberLoginOption);
    }
    takeCommittedLoginOption();
}

LoginWindowController::~LoginWindowController()
{
    // A window that never reached the screen has no position worth keeping,
    // and saving one would replace the last good one.
    if (m_wasShown)
        saveWindowPlacement(positionXSetting, positionYSetting, clampedWindowPosition(this), loginPlacementKind);
}

// The size and weight pairs that loadLoginPage() has prepared before the page is loaded. Body text
// comes in two weights, so its size stands here twice.
QVector<FontFace> LoginWindowController::pageFontFaces()
{
    return {{titlePixelSize, QFont::Medium},
            {bodyPixelSize, QFont::Normal},
            {bodyPixelSize, QFont::Medium},
            {captionPixelSize, QFont::Normal}};
}

bool LoginWindowController::loadLoginPage()
{
    LOG(1) << "Loading the login page";
    // The engine's loader thread may still read the page's imports (the page
    // was asked for at start); a worker thread reads the logo and this one
    // readies the faces meanwhile, and the loader's requests to this thread
    // pass between them.
    passRequestsOfQmlLoaders();
    if (QQmlEngine *pageEngine = engine()) {
        if (auto *logo = dynamic_cast<LogoImageProvider *>(pageEngine->imageProvider(LogoImageProvider::providerId())))
            logo->readAhead();
    }
    if (const UiStyle *style = UiStyle::instance())
        FontFacePreparer::prepare(style->fontFamily(), pageFontFaces(), &passRequestsOfQmlLoaders);
    const bool loaded = loadPage(pageUrl(), true);
    // The login object is told only after a successful load; a failed one shows in the return
    // value alone.
    if (loaded && m_loginObject)
        m_loginObject->onLoginPageReady();
    return loaded;
}

// Works with two points: where this window last stood, and where the window that saved last stood.
// The second one is applied first, to choose the screen. With kind 0, settings 17 and 18 at 2000
// and 100 and nothing remembered, the window is first moved by the point (2000, 100) and then
// centred.
void LoginWindowController::restorePlacement()
{
    QPoint remembered;
    QPoint reference;
    {
        const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        // A missing value reads as 0, so an unset pair becomes (0, 0), which QPoint::isNull()
        // reports as null. A saved (0, 0) therefore counts as unset too.
        const auto readInt = [&scope](int id) { return scope.read(scope.makeKey(id), 0).toInt(); };
        remembered = QPoint(readInt(positionXSetting), readInt(positionYSetting));
        const int kind = readInt(placementKindSetting);
        if (kind == 0)
            reference = QPoint(readInt(kind0XSetting), readInt(kind0YSetting));
        else if (kind == 2)
            reference = QPoint(readInt(kind2XSetting), readInt(kind2YSetting));
    }
    if (!reference.isNull())
        moveToScreenOfPoint(reference, remembered);
    if (!remembered.isNull())
        restoreWindowGeometry(this, QRect(remembered, size()));
    else
        centerOnOwnScreen(this);
}

void LoginWindowController::setPreferencesAction(QAction *action)
{
    m_preferencesAction = action;
    emit showPreferencesLinkChanged();
}

LoginHandler *LoginWindowController::loginHandler() const
{
    return m_loginObject.data();
}

void LoginWindowController::enterSettingsOnlyMode()
{
    if (m_settingsOnlyMode)
        return;
    // Set before the action is triggered, because showSettings() tests it: login state 0, for
    // example, is refused without it. It also keeps a second call from creating the pages again.
    m_settingsOnlyMode = true;
    const auto *application = qobject_cast<Application *>(QCoreApplication::instance());
    CoreAccount *account = application ? application->primaryCoreObject() : nullptr;
    if (m_settingsModel) {
        m_settingsModel->createPage(SettingsContext::forAccount(account), SettingsPageType::IncomingCalls);
        m_settingsModel->createPage(SettingsContext::forAccount(account), SettingsPageType::VoiceMail);
    } else {
        LOG(3) << "No settings model for the settings-only login window";
    }
    // Comes after the pages are created, so the model has been asked for them before the action
    // runs.
    triggerPreferencesAction();
    emit settingsOnlyModeChanged();
}

bool LoginWindowController::showHelpLink() const
{
    return CoreDocuments::hasHelpDocument();
}

bool LoginWindowController::showPreferencesLink() const
{
    return !m_preferencesAction.isNull();
}

bool LoginWindowController::showPwHelpLink() const
{
    const QString path = CoreDocuments::passwordHelpPagePath();
    LOG(0) << "Password-help page:" << path;
    return !path.isEmpty();
}

// Emits only on a change, unlike showSettings() and hideSettings(), which emit even when the value
// stays the same.
void LoginWindowController::setSettingsVisible(bool visible)
{
    if (visible == m_settingsVisible)
        return;
    m_settingsVisible = visible;
    emit settingsVisibleChanged(visible);
}

SettingsModel *LoginWindowController::settingsModel() const
{
    return m_settingsModel.data();
}

QObject *LoginWindowController::settingsModelObject() const
{
    return m_settingsModel.data();
}

// The title bar is taken off because a window's size counts only the area inside its frame: 1040
// pixels available and a bar of 32 leave 1008.
int LoginWindowController::availableScreenHeight() const
{
    const QScreen *current = screen();
    if (!current)
        return noScreenHeight;
    return current->availableGeometry().height() - titleBarHeight();
}

QSize LoginWindowController::minimumSize() const
{
    // The width equals that of maximumSize(), so only the height can vary. On a screen lower than
    // both height limits the two sizes become equal, and the height is fixed as well.
    return QSize(WindowWidth, std::min(MinimumHeight, availableScreenHeight()));
}

QSize LoginWindowController::maximumSize() const
{
    return QSize(WindowWidth, std::min(MaximumHeight, availableScreenHeight()));
}

QString LoginWindowController::pageUrl()
{
    return QStringLiteral("qrc:/windows/LoginWindow/LoginWindow.qml");
}

QString LoginWindowController::loginHelpTopic()
{
    return QStringLiteral("sign-in");
}

// Asks the visible settings page first and falls back to the sign-in topic when the settings are
// hidden, no page is active or the page names no topic.
QString LoginWindowController::helpTopic() const
{
    // With no page asked for (type -1) the model still keeps its last page.
    if (m_settingsVisible && m_settingsModel && m_settingsModel->activeType() != -1) {
        if (const SettingsPage *page = m_settingsModel->activePage()) {
            const QString topic = page->contextTopic();
            if (!topic.isEmpty())
                return topic;
        }
    }
    return loginHelpTopic();
}

void LoginWindowController::showPwHelp()
{
    const QUrl url = makeLocalPageUrl();
    LOG(2) << "Opening the password-help page" << url.toString();
    if (url.isEmpty())
        return;
    if (!QDesktopServices::openUrl(url))
        LOG(3) << "The password-help page could not be opened";
}

// Overwrites the login object's current choice, so it must not run while the user may have an
// uncommitted tick in the window. With nothing stored the choice becomes false.
void LoginWindowController::takeCommittedLoginOption()
{
    if (!m_loginObject)
        return;
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    m_loginObject->setRememberPassword(scope.read(scope.makeKey(committedLoginOptionSetting), false).toBool());
}

void LoginWindowController::showWindow(bool noActivate)
{
    // A window that appears anew shows the stored choice; one shown again
    // while it is up keeps what the user has just ticked.
    if (!m_shown)
        takeCommittedLoginOption();
    showNormal();
    // Unlike m_wasShown, which stays set for the destructor, this flag is cleared by
    // rememberLoginOption(), so the first showing after a commit reads the stored choice again.
    m_shown = true;
    if (!noActivate)
        showAndActivate(true);
}

void LoginWindowController::resetForReturn()
{
    LOG_SCOPE();
    if (m_loginObject)
        m_loginObject->prepareForReturn(returnFromMainWindow);
    if (UiStyle *style = UiStyle::instance())
        style->setDarkMode(false);
    requestUpdate();
}

// Applies setting 26, not the committed choice in 28, and only when there is a user name and the
// choice is available. Otherwise the login object keeps its value.
void LoginWindowController::applyStoredLoginOption()
{
    if (!m_loginObject || m_loginObject->userName().isEmpty() || !m_loginObject->rememberPasswordAvailable())
        return;
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const bool remember = scope.read(scope.makeKey(storedLoginOptionSetting), false).toBool();
    m_loginObject->setRememberPassword(remember);
}

void LoginWindowController::showSettings()
{
    // Without a login object the state is -1, which is refused like other states than 1 and 5
    // unless settings-only mode is on.
    const int state = m_loginObject ? m_loginObject->state() : -1;
    if (state == 1 || state == 5 || m_settingsOnlyMode) {
        LOG(2) << "Showing the settings in the login window";
        m_settingsVisible = true;
        emit settingsVisibleChanged(true);
        return;
    }
    LOG(4) << "Settings are not shown in the login window in login state" << state;
}

void LoginWindowController::hideSettings()
{
    LOG(2) << "Hiding the settings of the login window";
    m_settingsVisible = false;
    emit settingsVisibleChanged(false);
}

void LoginWindowController::onEditAccessCodeTriggered()
{
    // The defaults are reloaded before the signal, so its receivers already work with them.
    if (UiStyle *style = UiStyle::instance())
        style->reloadDefaults();
    emit editAccessCode();
}

// Creates the general page on entry to states 1 and 5, the same two in which showSettings() agrees
// to show the settings, so the page is built for the current login object.
void LoginWindowController::onLoginStateChanged(int state)
{
    if (state != 5 && state != 1)
        return;
    if (!m_settingsModel) {
        LOG(3) << "No settings model to rebuild the general page for";
        return;
    }
    m_settingsModel->createPage(SettingsContext::forLocal(m_loginObject), SettingsPageType::General);
}

void LoginWindowController::rememberLoginOption()
{
    if (m_loginObject) {
        CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
        scope.write(scope.makeKey(committedLoginOptionSetting), m_loginObject->rememberPassword());
    }
    // Cleared even without a login object; the next showWindow() then counts as a new appearance.
    m_shown = false;
}

bool LoginWindowController::reshowWindow(bool ask)
{
    const bool reshownNow = reshow(ask);
    if (reshownNow)
        emit reshown();
    return reshownNow;
}

QString LoginWindowController::getTranslatedNameFor(int loginMode) const
{
    // Modes 8 and 9 share a name. Each literal stays inside its own tr() call because Qt's lupdate
    // collects the texts from the source; a text passed in a variable would not be collected.
    switch (loginMode) {
    case 0:
        return tr("User name and password");
    case 1:
        return tr("Access code");
    case 2:
        return tr("Smart card");
    case 3:
        return tr("Company single sign-on");
    case 4:
        return tr("Web sign-in");
    case 5:
        return tr("Certificate");
    case 6:
        return tr("Phone number and PIN");
    case 7:
        return tr("Guest access");
    case 8:
    case 9:
        return tr("Standard sign-in");
    default:
        LOG(4) << "No name for login mode" << loginMode;
        return QString();
    }
}

void LoginWindowController::triggerPreferencesAction()
{
    if (m_preferencesAction)
        m_preferencesAction->activate(QAction::Trigger);
}

QString LoginWindowController::getTranslatedStringForIntendedPurpose(const QString &purpose) const
{
    if (!m_promptAdapter)
        return purpose;
    const QByteArray source = purpose.toUtf8();
    // tr() files its texts under the class name, so the adapter's class name serves as the
    // context. A text without a translation comes back unchanged.
    return QCoreApplication::translate(m_promptAdapter->metaObject()->className(), source.constData());
}

void LoginWindowController::resizeLoginWindow(bool smartCardForm)
{
    resize(WindowWidth, smartCardForm ? SmartCardFormHeight : FormHeight);
}

// In settings-only mode the exit action takes over: it is triggered and the close is refused,
// which leaves the rest to the action. If that action cannot be found, the window closes the
// ordinary way, with the settings already hidden.
bool LoginWindowController::canClose()
{
    if (m_settingsOnlyMode) {
        hideSettings();
        ActionRegistry *registry = WindowServices::actionRegistry();
        if (QAction *exit = registry ? registry->action(exitAction) : nullptr) {
            exit->activate(QAction::Trigger);
            return false;
        }
    }
    // Emitted before the answer is returned, so receivers run while the window is still open.
    emit loginWindowClosed();
    return true;
}

void LoginWindowController::showEvent(QShowEvent *event)
{
    // Set here and not in showWindow(), so that a showing by another route counts for the
    // destructor too.
    m_wasShown = true;
    QmlWindow::showEvent(event);
}
