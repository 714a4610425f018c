/*
 * Builds the surroundings of a login window in a fixed order: the constructor makes everything but
 * the session, startSession() adds that, and createWindow() then takes the login object from it.
 * Without a session login() is null. The engine holder, style, registry and settings model get
 * m_owner as their parent, while the windows reach the registry and the desktop functions through
 * hooks that the destructor removes first.
 */
#include "tests/app/login/LoginWindowFixture.h"

#include "app/login/LoginWindowController.h"
#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/control/CoreControl.h"
#include "commscore/session/CoreSession.h"
#include "menus/model/ActionRegistry.h"
#include "settings/content/SettingsContents.h"
#include "settings/model/SettingsModel.h"
#include "tests/support/RecordingDesktopFunctions.h"
#include "ui/framework/images/LogoImageProvider.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/QmlEngineHolder.h"
#include "ui/framework/window/WindowServices.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QSignalSpy>

LoginWindowFixture::LoginWindowFixture()
    : m_desktop(std::make_shared<RecordingDesktopFunctions>())
{
    CoreControl::reset();
    CoreControl::setStepInterval(0);

    // Made before the sharedQmlEngine() call below, which needs the engine.
    m_holder = new QmlEngineHolder(&m_owner);
    m_style = new UiStyle(true, &m_owner);
    addStyleImageProviders(sharedQmlEngine(), m_style);
    registerQmlTypes();

    m_registry = createAppActionRegistry(&m_owner);
    registerSettingsContents();
    m_settingsModel = new SettingsModel(nullptr, &m_owner);

    WindowServices::Hooks hooks;
    // The hooks capture local copies instead of this. The shared_ptr copy keeps the desktop object
    // alive as long as its hook, but the registry is a bare pointer that is valid only while the
    // fixture lives.
    const std::shared_ptr<RecordingDesktopFunctions> desktop = m_desktop;
    ActionRegistry *registry = m_registry;
    hooks.desktopFunctions = [desktop]() -> DesktopFunctions * { return desktop.get(); };
    hooks.actionRegistry = [registry] { return registry; };
    WindowServices::install(std::move(hooks));
}

LoginWindowFixture::~LoginWindowFixture()
{
    WindowServices::uninstall();
    m_session.reset();
}

bool LoginWindowFixture::startSession()
{
    m_session = std::make_unique<CoreSession>();
    // Connected before start(). wait() returns true only for a signal emitted while it waits, so
    // started has to come from the event loop, within five seconds.
    QSignalSpy started(m_session.get(), &CoreSession::started);
    if (!m_session->start(m_folder.filePath(QStringLiteral("settings")), m_folder.filePath(QStringLiteral("cache"))))
        return false;
    return started.wait(5000);
}

bool LoginWindowFixture::restartOfferingRememberPassword(bool offered)
{
    QFile builtIn(QStringLiteral(":/commscore/provider.json"));
    if (!builtIn.open(QIODevice::ReadOnly))
        return false;
    QJsonObject provider = QJsonDocument::fromJson(builtIn.readAll()).object();
    provider.insert(QStringLiteral("rememberPasswordAvailable"), offered);
    const QString path = m_folder.filePath(QStringLiteral("provider.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(provider).toJson()) < 0)
        return false;
    // Closing flushes the buffered text, so that loadProviderFile() finds the whole file.
    file.close();
    if (!CoreControl::loadProviderFile(path))
        return false;
    return startSession();
}

void LoginWindowFixture::endSession()
{
    m_session.reset();
}

LoginHandler *LoginWindowFixture::login() const
{
    return m_session ? m_session->loginHandler() : nullptr;
}

LoginWindowController *LoginWindowFixture::createWindow()
{
    return new LoginWindowController(login(), m_settingsModel, nullptr, nullptr);
}

QString LoginWindowFixture::demoUser()
{
    return QStringLiteral("demo@lumeris.test");
}

QString LoginWindowFixture::demoPassword()
{
    QFile file(QStringLiteral(":/commscore/provider.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QJsonArray accounts =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("accounts")).toArray();
    // Takes the first account without comparing it with demoUser(), so that user has to come first
    // in the file. A missing array or key ends in an empty string.
    return accounts.at(0).toObject().value(QStringLiteral("password")).toString();
}
